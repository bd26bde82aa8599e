# Debian's hardening flags (what dpkg-buildflags gives a package), for every target of a build
# that is not instrumented: fortified string and memory functions (they need optimisation),
# stack protection, and a read-only relocation table bound at start.
if(NOT PASTORO_SANITIZE AND NOT PASTORO_FUZZ)
  add_compile_options(-fstack-protector-strong
                      "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
