# The flags Debian builds its packages with, for the build the package is made from (the
# release preset turns OSTRIK_DEBIAN_BUILDFLAGS on): dpkg-buildflags gives them, with every
# hardening feature on, as a package's debian/rules would ask for them. That is the stack
# protector, _FORTIFY_SOURCE (which needs optimisation: not for a Debug build), -z relro -z now,
# -Wdate-time, and -ffile-prefix-map of the source folder, so that the binaries hold no path of
# the folder they were built in (the package is reproducible). Included before any target, so
# that everything built here, the tests too, is built as the package is.
option(OSTRIK_DEBIAN_BUILDFLAGS "Build with the flags of dpkg-buildflags, as the Debian package is" OFF)
if(NOT OSTRIK_DEBIAN_BUILDFLAGS)
    return()
endif()
if(CMAKE_BUILD_TYPE STREQUAL "Debug" OR CMAKE_BUILD_TYPE STREQUAL "")
    message(FATAL_ERROR "OSTRIK_DEBIAN_BUILDFLAGS needs an optimised build (_FORTIFY_SOURCE): "
                        "set CMAKE_BUILD_TYPE to RelWithDebInfo or Release")
endif()
find_program(OSTRIK_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

# ostrik_debian_flags(VAR NAME): VAR is the list of the flags dpkg-buildflags gives as NAME.
function(ostrik_debian_flags var name)
    # Run in the source folder: the file prefix map it gives is that of its working folder.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${OSTRIK_DPKG_BUILDFLAGS} --get ${name}
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${var} ${flags} PARENT_SCOPE)
endfunction()
ostrik_debian_flags(cppflags CPPFLAGS)
ostrik_debian_flags(cxxflags CXXFLAGS)
ostrik_debian_flags(ldflags LDFLAGS)
# Control-flow protection came to dpkg-buildflags (hardening feature "branch") after Debian 12's
# dpkg 1.21: where it does not give it, add what later versions give, if the compiler takes it.
if(NOT cxxflags MATCHES "-fcf-protection|-mbranch-protection")
    include(CheckCXXCompilerFlag)
    check_cxx_compiler_flag(-fcf-protection OSTRIK_HAS_CF_PROTECTION)
    if(OSTRIK_HAS_CF_PROTECTION)
        list(APPEND cxxflags -fcf-protection)
    else()
        check_cxx_compiler_flag(-mbranch-protection=standard OSTRIK_HAS_BRANCH_PROTECTION)
        if(OSTRIK_HAS_BRANCH_PROTECTION)
            list(APPEND cxxflags -mbranch-protection=standard)
        endif()
    endif()
endif()
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
message(STATUS "Debian's build flags: ${cppflags} ${cxxflags}; linker: ${ldflags}")
