# The normaliser's part of the front end library (included by this folder's CMakeLists.txt).
target_sources(velarn_frontend PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Normalize.cpp ${CMAKE_CURRENT_LIST_DIR}/Normalize.h
  ${CMAKE_CURRENT_LIST_DIR}/Normalizer.h ${CMAKE_CURRENT_LIST_DIR}/NormalizeNumbers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NormalizeTimes.cpp ${CMAKE_CURRENT_LIST_DIR}/NormalizeSigns.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NormalizeLab.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NormalizeWords.h
  ${CMAKE_CURRENT_LIST_DIR}/NumberWords.cpp ${CMAKE_CURRENT_LIST_DIR}/NumberWords.h)
