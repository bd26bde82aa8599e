# Read by cpack at packaging time. Every file in the package gets one time stamp (the last
# commit's, or the sources' without git) unless the caller set SOURCE_DATE_EPOCH: two runs
# give the same package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND CPACK_PASTORO_SOURCE_DATE_EPOCH)
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_PASTORO_SOURCE_DATE_EPOCH}")
endif()
