#pragma once

namespace ostrik {

// Catches SIGTERM, SIGINT and SIGHUP from now on. Needs no application object: main() calls
// it before anything else, so that no signal finds the program without its handlers. A
// signal ignored when the program started (nohup) stays ignored.
//
// The first signal caught is handed to the event loop (see endOnTerminationSignals); a
// second one before the program has ended ends it at once, from the handler, with 128 plus
// its number: the event loop may never come back (a busy main thread), and nothing is
// removed on that way out (the next run removes what is left).
void catchTerminationSignals();

// Makes a caught signal, also one caught before, end the application as Quit does, so that
// what the program removes on its way out (the web engine's private folder) is removed. It
// then exits with 128 plus the signal's number (143, 130, 129), the status a shell reports
// for a program ended by that signal. Needs the application object; catches the signals
// if catchTerminationSignals has not.
void endOnTerminationSignals();

} // namespace ostrik
