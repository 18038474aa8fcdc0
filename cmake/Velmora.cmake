set(VELMORA_SAMPLE_COMPANY ${CMAKE_BINARY_DIR}/share/velmora/sample_company)
# The sample company packed for a content host, as the local backend serves it.
set(VELMORA_SAMPLE_CONTENT ${CMAKE_BINARY_DIR}/share/velmora/sample_content)

# Runs a command on a display of its own with software OpenGL, whatever the machine has.
set(VELMORA_XVFB ${PROJECT_SOURCE_DIR}/tools/with-display)

add_library(velmora_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/Empty.cpp)
target_link_libraries(velmora_pch PUBLIC Qt6::Gui Qt6::Qml glm::glm)
target_precompile_headers(velmora_pch PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)
set_target_properties(velmora_pch PROPERTIES AUTOMOC OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    target_compile_options(velmora_pch PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
endif()

# What every target of the project shares.
function(velmora_configure target)
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_precompile_headers(${target} REUSE_FROM velmora_pch)
endfunction()

# The library velmora_<name> from all sources in and below the current folder, linked to the further arguments.
function(velmora_library name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
    add_library(velmora_${name} STATIC ${sources})
    velmora_configure(velmora_${name})
    target_include_directories(velmora_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(velmora_${name} PUBLIC ${ARGN})
endfunction()
