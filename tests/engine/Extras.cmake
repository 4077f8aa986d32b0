target_link_libraries(engine_tests PRIVATE PkgConfig::sndfile PNG::PNG)
