// Linked into every sanitized program. Leak detection stays on; only the graphics driver's own leaks are excused.
extern "C" {

// Keeps the driver's modules loaded, so that their leaks can be told by name.
int dlclose(void*) { return 0; }

const char* __lsan_default_suppressions() {
    return "leak:libEGL\nleak:_dri.so\nleak:libLLVM\nleak:libglapi\nleak:libdbus\n";
}
const char* __lsan_default_options() { return "print_suppressions=0"; }
const char* __ubsan_default_options() { return "print_stacktrace=1"; }
}
