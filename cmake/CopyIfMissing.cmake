# cmake -DSRC=file -DDST=file -P CopyIfMissing.cmake: copies SRC to DST only when DST does not
# exist, so a file the player already has is never overwritten.
if(NOT EXISTS "${DST}")
  file(COPY_FILE "${SRC}" "${DST}")
endif()
