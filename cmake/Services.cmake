# The ids and secrets of the outside services. They go into a generated header, so no command line shows them.
set(DREADHAULER_AD_APP_ID "" CACHE STRING "The advertisement service's application id")
set(DREADHAULER_AD_APP_SIGNATURE "" CACHE STRING "The advertisement service's application signature")
set(DREADHAULER_STORE_STORAGE_SECRET "" CACHE STRING "The purchase service's storage secret")
set(DREADHAULER_STORE_CUSTOM_SECRET "" CACHE STRING "The purchase service's custom secret")
set(DREADHAULER_STORE_PUBLIC_KEY "" CACHE STRING "The store's public key")

configure_file(Classes/core/ServiceSettings.h.in generated/ServiceSettings.h @ONLY)
target_include_directories(dreadhauler_library PRIVATE ${PROJECT_BINARY_DIR}/generated)
