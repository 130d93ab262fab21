# Writes the pages' service worker (cmake -P): TEMPLATE filled in as OUTPUT, with the files
# FILES (a list, relative to FOLDER) and a hash of their contents, so that every build whose
# files differ gets a cache of its own.
set(hashes "")
set(names "")
foreach(file ${FILES})
  file(SHA256 ${FOLDER}/${file} hash)
  string(APPEND hashes "${file}:${hash}\n")
  list(APPEND names "'${file}'")
endforeach()
string(SHA256 content "${hashes}")
string(SUBSTRING ${content} 0 16 CONTENT_HASH)
list(JOIN names ", " PAGE_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
