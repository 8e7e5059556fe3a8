# Build settings: account identifiers, server addresses, tokens and keys. They are written into one
# generated header (build_settings.h). The defaults point at the local reference level server and
# are development values only; a release build sets its own with -D.
set(VANTLE_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

set(VANTLE_APP_IDENTIFIER "com.vantle.wordsurvey" CACHE STRING "The app's own identifier")
set(VANTLE_APP_NAME "Word Survey" CACHE STRING "The app's display name")
set(VANTLE_LEVEL_SERVER_HOST "127.0.0.1" CACHE STRING "Loopback host of the local level server")
set(VANTLE_LEVEL_SERVER_PORT "8765" CACHE STRING "Port of the local level server")
set(VANTLE_ENDPOINT_URL "http://${VANTLE_LEVEL_SERVER_HOST}:${VANTLE_LEVEL_SERVER_PORT}/v8"
    CACHE STRING "Root of the level server's API, without a trailing slash")
set(VANTLE_STATIC_URL "http://${VANTLE_LEVEL_SERVER_HOST}:${VANTLE_LEVEL_SERVER_PORT}/static"
    CACHE STRING "Root of the static file host (cross-promotion catalogue, remote configuration)")
set(VANTLE_LEVEL_SERVER_TOKEN "Qm7Vx2Kp9Lr4Tz8Nc3Hw6Jd1Fs5Gb0Ya" CACHE STRING "Bearer token of the level server")
set(VANTLE_CONTENT_KEY "6f1c2b9e4a7d3f8051e6c2a9b4d7f03e" CACHE STRING "AES-128 key of the level content, 32 hex digits")
set(VANTLE_PRIVACY_POLICY_URL "https://vantle.example/privacy" CACHE STRING "Privacy policy address")
set(VANTLE_STORE_URL "https://vantle.example/store/wordsurvey" CACHE STRING "Store page of the game")
set(VANTLE_SIMULATED_NOTCH_TOP "0" CACHE STRING "Top inset in logical pixels simulating a phone notch (0: none)")

if(NOT VANTLE_CONTENT_KEY MATCHES "^[0-9a-fA-F]+$")
  message(FATAL_ERROR "VANTLE_CONTENT_KEY must be hexadecimal digits")
endif()
string(LENGTH "${VANTLE_CONTENT_KEY}" _key_length)
if(NOT _key_length EQUAL 32)
  message(FATAL_ERROR "VANTLE_CONTENT_KEY must be 32 hexadecimal digits")
endif()

configure_file(${PROJECT_SOURCE_DIR}/cmake/build_settings.h.in ${VANTLE_GENERATED_DIR}/build_settings.h @ONLY)

# The local level server reads the same key and token from files readable by the owner only.
set(VANTLE_SECRETS_DIR ${PROJECT_BINARY_DIR}/secrets)
file(MAKE_DIRECTORY ${VANTLE_SECRETS_DIR})
file(CHMOD ${VANTLE_SECRETS_DIR} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(CONFIGURE OUTPUT ${VANTLE_SECRETS_DIR}/content-key CONTENT "${VANTLE_CONTENT_KEY}\n")
file(CONFIGURE OUTPUT ${VANTLE_SECRETS_DIR}/level-token CONTENT "${VANTLE_LEVEL_SERVER_TOKEN}\n")
file(CHMOD ${VANTLE_SECRETS_DIR}/content-key ${VANTLE_SECRETS_DIR}/level-token PERMISSIONS OWNER_READ OWNER_WRITE)
