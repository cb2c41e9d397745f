#pragma once

namespace ostrik {

// Makes SIGTERM, SIGINT and SIGHUP end the application as Quit does, so that what the
// program removes on its way out (the web engine's private folder) is removed. It then
// exits with 128 plus the signal's number (143, 130, 129), the status a shell reports for
// a program ended by that signal. A signal ignored when the program started (nohup)
// stays ignored. Needs the application object.
void endOnTerminationSignals();

} // namespace ostrik
