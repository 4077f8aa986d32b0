add_subdirectory(platform/jni)
