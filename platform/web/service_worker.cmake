# Writes the pages' service worker (cmake -P): TEMPLATE filled in as OUTPUT, with the files
# FILES, which it fetches when it is installed, and LATER, which it keeps once a page fetched
# them, each with its SHA-256 (lists, relative to FOLDER), and a hash of all of their contents,
# so that every build whose files differ gets a cache of its own.
set(hashes "")
set(names "")
set(later "")
foreach(file IN LISTS FILES LATER)
  file(SHA256 ${FOLDER}/${file} hash)
  string(APPEND hashes "${file}:${hash}\n")
  list(FIND LATER ${file} kept_later)
  if(kept_later LESS 0)
    list(APPEND names "'${file}'")
  else()
    list(APPEND later "'${file}': '${hash}'")
  endif()
endforeach()
string(SHA256 content "${hashes}")
string(SUBSTRING ${content} 0 16 CONTENT_HASH)
list(JOIN names ", " PAGE_FILES)
list(JOIN later ", " LATER_FILES)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
