set(VELMORA_SAMPLE_COMPANY ${CMAKE_BINARY_DIR}/share/velmora/sample_company)

# Runs a command on a display of its own with software OpenGL, whatever the machine has.
set(VELMORA_XVFB ${PROJECT_SOURCE_DIR}/tools/with-display)
