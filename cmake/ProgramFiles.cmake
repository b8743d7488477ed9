# The data files of the program folder and the number of levels, named once. The build lays
# the program folder and the package out with these names; the program looks its files up by
# them (src/common generates common/program_files.h from them); the benchmark scripts and the
# tools read them from program_files.env in the build folder.
set(ORVANTA_LEVEL_COUNT 5)              # levels 1 to 5 ship with a words file each
math(EXPR ORVANTA_OWN_TEXT_LEVEL "${ORVANTA_LEVEL_COUNT} + 1")  # the player's text, imported
math(EXPR ORVANTA_COURSE_LEVEL "${ORVANTA_OWN_TEXT_LEVEL} + 1")   # the course, no words file
set(ORVANTA_WORDS_FILE_PREFIX Words)    # the words file of level n: Words<n>.txt
set(ORVANTA_WORDS_FILE_SUFFIX .txt)
set(ORVANTA_SETTINGS_FILE Mirelda.ini)  # settings and best scores
set(ORVANTA_RECORDS_FILE Records.db)   # the records of every game, beside the settings
set(ORVANTA_SOUND_PLAYER Sonello)       # the sound player program
set(ORVANTA_OK_SOUND OK.wav)            # the chime of a finished word, played by the sound player

# orvanta_words_file(level var): sets var to the name of the words file of level.
function(orvanta_words_file level var)
  set(${var} ${ORVANTA_WORDS_FILE_PREFIX}${level}${ORVANTA_WORDS_FILE_SUFFIX} PARENT_SCOPE)
endfunction()

configure_file(${CMAKE_CURRENT_LIST_DIR}/program_files.env.in
               ${CMAKE_BINARY_DIR}/program_files.env @ONLY)
