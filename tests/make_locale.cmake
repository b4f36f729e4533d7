# Makes one locale for the tests into the build folder:
#   cmake -DLOCALEDEF=<localedef> -DLOCALE=fi_FI -DOUT=<dir>/fi_FI.UTF-8 -P make_locale.cmake
# A locale that cannot be made stops the build, saying why.
file(REMOVE_RECURSE "${OUT}")
get_filename_component(parent "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${parent}")
execute_process(COMMAND "${LOCALEDEF}" -i "${LOCALE}" -f UTF-8 "${OUT}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0 OR NOT EXISTS "${OUT}/LC_NUMERIC")
  file(REMOVE_RECURSE "${OUT}")
  message(FATAL_ERROR "The tests run in the locale ${LOCALE}.UTF-8, and localedef could not make it "
                      "(exit status ${status}):\n${output}\n"
                      "Its sources come with Debian's locales package (make deps installs it).")
endif()
