// Read by the sanitizers at start-up, when they are built in. They look for these very names.
// NOLINTBEGIN(bugprone-reserved-identifier)

/// The GL driver and the desktop's libraries keep a few allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libgallium\nleak:libLLVM\nleak:libdbus\n";
}

/// GCC 12 guesses the bounds of the GL driver's thread-local storage, now and then wrongly, and its leak check crashes.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
// NOLINTEND(bugprone-reserved-identifier)
