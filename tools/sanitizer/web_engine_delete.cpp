// Linked into the programs of the sanitizer build that open web pages. Debian's Qt WebEngine
// (libQt6WebEngineCore, built without the sanitizers) frees some of its objects, as a web view
// closes, with a size other than the one they were made with. AddressSanitizer reports that
// as new-delete-type-mismatch and ends the program, and its suppression files cannot name that
// report. This sized delete stands in for the sanitizer's own: a delete whose size would be
// reported, called from that library, goes to the unsized delete, which checks all but the
// size; every other delete goes on to the sanitizer's sized delete unchanged.

#include <dlfcn.h>

#include <cstddef>
#include <cstring>
#include <new>

// The sanitizer's allocator, as its own header declares it (GCC ships no such header).
extern "C" int __sanitizer_get_ownership(const volatile void *pointer);
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void *pointer);

namespace {

using SizedDelete = void (*)(void *, std::size_t) noexcept;

// The sized delete that this one stands in for: the sanitizer's.
SizedDelete sanitizersSizedDelete()
{
    static const auto next = reinterpret_cast<SizedDelete>(dlsym(RTLD_NEXT, "_ZdlPvm"));
    return next;
}

bool inWebEngine(const void *code)
{
    constexpr char kLibrary[] = "libQt6WebEngineCore.so";
    Dl_info info{};
    if (dladdr(code, &info) == 0 || info.dli_fname == nullptr)
        return false;
    const char *slash = std::strrchr(info.dli_fname, '/');
    const char *name = slash != nullptr ? slash + 1 : info.dli_fname;
    return std::strncmp(name, kLibrary, sizeof kLibrary - 1) == 0;
}

} // namespace

// The unsized delete stays the sanitizer's own.
#pragma GCC diagnostic ignored "-Wsized-deallocation"
void operator delete(void *pointer, std::size_t size) noexcept
{
    if (pointer != nullptr && __sanitizer_get_ownership(pointer) != 0
        && __sanitizer_get_allocated_size(pointer) != size
        && inWebEngine(__builtin_return_address(0))) {
        ::operator delete(pointer);
        return;
    }
    sanitizersSizedDelete()(pointer, size);
}
