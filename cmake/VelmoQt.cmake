# The Qt side: five static libraries stacked in layers, each linking only the
# layers below it, and the executable on top (see README.md, Layers):
#   velmocore   application object, log, settings, utilities, display, modal
#   velmomodel  node tree, file and table nodes, node dictionary
#   velmoviews  node views, display widgets (font grid, glyph cells, text),
#               glyph view model
#   velmotools  editor framework, glyph commands and tools, table viewers,
#               lookup displays, checker, exchange dialogs
#   velmoapp    the application proper (browser, main windows, preferences)
#   velmo       app/main.cpp
# A file's folder gives its layer (below); new files need no entry here. A
# layer that calls upward fails its link check (velmo_layercheck_<layer>); a
# layer that includes upward fails the include check
# (tests/tools/layer_includes.py, CTest velmo_layer_includes), which also
# sees templates and inline code.
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Xml Svg Test)
find_package(Freetype REQUIRED)
# moc, uic and rcc run only for the Qt targets (see velmo_qt_target).
macro(velmo_qt_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
endmacro()

set(VELMO_LAYERS core model views tools app)
set(VELMO_LAYER_NAMES lib ${VELMO_LAYERS})
# A file's folder gives its layer: a top folder's files belong to the layer
# VELMO_QT_FOLDERS gives it (CMakeLists.txt), those of a subfolder named after
# a layer (app/core/, views/tools/, exchange/lib/ ...) to that layer; lib/
# subfolders hold library code, which fontlib/CMakeLists.txt builds. Value
# classes sit in the folder of the lowest layer that uses them. The layer's
# folders (VELMO_LAYER_DIRS_<layer>, relative to the source folder) are its
# include folders, handed on to the layers above.
set(VELMO_UI_DIRS)
foreach(l lib ${VELMO_LAYERS})
  set(VELMO_LAYER_DIRS_${l})
  set(VELMO_LAYER_SOURCES_${l})
endforeach()
foreach(pair ${VELMO_QT_FOLDERS})
  string(REPLACE ":" ";" pair ${pair})
  list(GET pair 0 d)
  list(GET pair 1 home)
  list(APPEND VELMO_LAYER_DIRS_${home} ${d})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${d}/*.cpp ${CMAKE_SOURCE_DIR}/${d}/*.h ${CMAKE_SOURCE_DIR}/${d}/*.ui)
  foreach(f ${files})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/${d} ${f})
    set(layer ${home})
    if(rel MATCHES "^([^/]+)/" AND CMAKE_MATCH_1 IN_LIST VELMO_LAYER_NAMES)
      set(layer ${CMAKE_MATCH_1})
      list(APPEND VELMO_LAYER_DIRS_${layer} ${d}/${layer})
    endif()
    list(APPEND VELMO_LAYER_SOURCES_${layer} ${f})
  endforeach()
endforeach()
foreach(l lib ${VELMO_LAYERS})
  list(REMOVE_DUPLICATES VELMO_LAYER_DIRS_${l})
  foreach(d ${VELMO_LAYER_DIRS_${l}})
    list(APPEND VELMO_UI_DIRS ${CMAKE_SOURCE_DIR}/${d})
  endforeach()
endforeach()
list(FILTER VELMO_LAYER_SOURCES_app EXCLUDE REGEX "/app/main\\.cpp$")

# Translations: every resources/*.ts becomes a .qm file, embedded as ":/<name>".
find_program(LRELEASE_EXECUTABLE NAMES lrelease-qt5 lrelease HINTS /usr/lib/qt5/bin)
file(GLOB VELMO_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.ts)
set(VELMO_QM_FILES)
foreach(ts ${VELMO_TS_FILES})
  get_filename_component(n ${ts} NAME_WE)
  set(qm ${CMAKE_BINARY_DIR}/translations/${n}.qm)
  add_custom_command(OUTPUT ${qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/translations
    COMMAND ${LRELEASE_EXECUTABLE} -silent ${ts} -qm ${qm}
    DEPENDS ${ts} VERBATIM)
  list(APPEND VELMO_QM_FILES ${qm})
endforeach()
set(VELMO_TR_QRC ${CMAKE_BINARY_DIR}/translations/velmo_translations.qrc)
set(qrc_body "<RCC><qresource prefix=\"/\">\n")
foreach(qm ${VELMO_QM_FILES})
  get_filename_component(n ${qm} NAME_WE)
  string(APPEND qrc_body "<file alias=\"${n}\">${qm}</file>\n")
endforeach()
string(APPEND qrc_body "</qresource></RCC>\n")
file(WRITE ${VELMO_TR_QRC}.in "${qrc_body}")
configure_file(${VELMO_TR_QRC}.in ${VELMO_TR_QRC} COPYONLY)

file(GLOB VELMO_QRC_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*.qrc)

# The Qt and standard headers most Qt sources include, precompiled once (for
# the first layer) and used by every layer: the Qt headers are most of the
# compile time of a small source.
set(VELMO_QT_PCH <QApplication> <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QList> <QObject>
  <QRegularExpression> <QString> <QStringList> <QVariant> <QWidget> <algorithm> <cstdint> <cstdio> <cstdlib>
  <cstring> <memory> <string> <vector>)
set(VELMO_QT_PCH_TARGET)

# The layers. A layer's include folders are its own folders and its
# generated headers (moc, ui_*.h), handed on to the layers above with the
# link: a layer sees the headers of its own and the lower layers, and what it
# may call is what it links. uic finds a form in any Qt folder.
set(VELMO_LAYER_BELOW)
set(VELMO_LAYER_TARGETS)
foreach(l ${VELMO_LAYERS})
  set(t velmo${l})
  if(VELMO_LAYER_SOURCES_${l})
    add_library(${t} STATIC ${VELMO_LAYER_SOURCES_${l}})
    velmo_qt_target(${t})
    if(VELMO_QT_PCH_TARGET)
      target_precompile_headers(${t} REUSE_FROM ${VELMO_QT_PCH_TARGET})
    else()
      target_precompile_headers(${t} PRIVATE ${VELMO_QT_PCH})
      set(VELMO_QT_PCH_TARGET ${t})
    endif()
    set_target_properties(${t} PROPERTIES AUTOUIC_SEARCH_PATHS "${VELMO_UI_DIRS}")
    set(dirs)
    foreach(d ${VELMO_LAYER_DIRS_${l}})
      list(APPEND dirs ${CMAKE_SOURCE_DIR}/${d})
    endforeach()
    target_include_directories(${t} PUBLIC ${dirs} ${CMAKE_CURRENT_BINARY_DIR}/${t}_autogen/include)
    set(scope PUBLIC)
  else()
    # No files yet: the layer only passes on the layers below.
    add_library(${t} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_link_libraries(${t} ${scope} ${VELMO_LAYER_BELOW} fontlib Qt5::Core Qt5::Gui Qt5::Widgets
    Qt5::PrintSupport Qt5::Xml Qt5::Svg Freetype::Freetype)
  set(VELMO_LAYER_BELOW ${t})
  list(APPEND VELMO_LAYER_TARGETS ${t})
endforeach()

# Link checks: each layer linked whole with only the layers below it. A call
# into a higher layer leaves an undefined symbol and fails the build.
set(VELMO_LAYERCHECK_MAIN ${CMAKE_CURRENT_BINARY_DIR}/layercheck/main.cpp)
file(WRITE ${VELMO_LAYERCHECK_MAIN}.in "int main() { return 0; }\n")
configure_file(${VELMO_LAYERCHECK_MAIN}.in ${VELMO_LAYERCHECK_MAIN} COPYONLY)
# One object for the main of every check.
add_library(velmo_layercheck_main OBJECT ${VELMO_LAYERCHECK_MAIN})
foreach(l ${VELMO_LAYERS})
  if(VELMO_LAYER_SOURCES_${l})
    add_executable(velmo_layercheck_${l} $<TARGET_OBJECTS:velmo_layercheck_main>)
    target_link_libraries(velmo_layercheck_${l} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,velmo${l}>")
    set_target_properties(velmo_layercheck_${l} PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/layercheck)
  endif()
endforeach()

# The layer table of the include check (tests/tools/layer_includes.py): the
# layers from the bottom with their targets and folders (a file belongs to the
# layer of the deepest folder that holds it) and every target's include
# folders as the compiler gets them, so that the check resolves and judges
# includes with exactly what the build uses. The PostScript/geometry library
# (Util/) and the font library (fontlib/, with the lib/ subfolders of the Qt
# folders) lie below the Qt layers. README.md's layer table is compared with
# it (tests/tools/readme_layers.py, CTest velmo_readme_layers).
set(VELMO_LAYER_TABLE ${CMAKE_BINARY_DIR}/layercheck/layers.txt)
set(table "source\t${CMAKE_SOURCE_DIR}\n")
set(targets)
if(TARGET psgeo)
  string(APPEND table "layer\tpsgeo\tpsgeo\tUtil\n")
  list(APPEND targets psgeo)
else()
  string(APPEND table "layer\tpsgeo\t-\tUtil\n")
endif()
string(REPLACE ";" "\t" dirs "fontlib;${VELMO_LAYER_DIRS_lib}")
string(APPEND table "layer\tlib\tfontlib\t${dirs}\n")
list(APPEND targets fontlib)
foreach(l ${VELMO_LAYERS})
  string(REPLACE ";" "\t" dirs "${VELMO_LAYER_DIRS_${l}}")
  string(APPEND table "layer\t${l}\tvelmo${l}\t${dirs}\n")
  if(VELMO_LAYER_SOURCES_${l})
    list(APPEND targets velmo${l})
  endif()
endforeach()
foreach(t ${targets})
  string(APPEND table "include\t${t}\t$<JOIN:$<TARGET_PROPERTY:${t},INCLUDE_DIRECTORIES>,\t>\n")
endforeach()
file(GENERATE OUTPUT ${VELMO_LAYER_TABLE} CONTENT "${table}")

# Resources (icons, translations) are an object library: a static library
# would drop their unreferenced initialisers.
add_library(velmores OBJECT ${VELMO_QRC_FILES} ${VELMO_TR_QRC} ${VELMO_QM_FILES})
velmo_qt_target(velmores)
target_link_libraries(velmores PRIVATE Qt5::Core)

# Links a program (the application or a Qt test) with the whole Qt side and its resources.
# moc and uic run for the program only where one of its own sources (or the
# header of the same name) declares a meta-object class or includes a
# generated moc or form file: most test programs have none, and their
# generator step would wait for every library below to be built (it depends
# on what the program links) before their compiles could start, then compile
# an empty file. The sources are read when cmake runs: a source that gains a
# Q_OBJECT class needs cmake to run again (until then the program's link
# misses the class's meta-object).
function(velmo_link_qt target)
  get_target_property(srcs ${target} SOURCES)
  foreach(src ${srcs})
    if(src MATCHES "^\\$<")
      continue()
    endif()
    get_filename_component(src ${src} ABSOLUTE)
    string(REGEX REPLACE "\\.[^./]*$" ".h" header ${src})
    foreach(f ${src} ${header})
      if(EXISTS ${f})
        file(STRINGS ${f} moc_lines REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#include *[\"<](moc_|ui_|[^\">]*\\.moc[\">])")
        if(moc_lines)
          velmo_qt_target(${target})
          break()
        endif()
      endif()
    endforeach()
  endforeach()
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:velmores>)
  target_link_libraries(${target} PRIVATE velmoapp fontlib Qt5::Core Qt5::Gui Qt5::Widgets
    Qt5::PrintSupport Qt5::Xml Qt5::Svg Qt5::Test Freetype::Freetype)
endfunction()

if(EXISTS ${CMAKE_SOURCE_DIR}/app/main.cpp)
  add_executable(velmo ${CMAKE_SOURCE_DIR}/app/main.cpp)
  velmo_link_qt(velmo)
  set_target_properties(velmo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()

# unihan.db beside velmo: the installed Unihan text files (package
# unicode-data) read into one database and written in binary form. The text
# files stay in unihan/ of the build folder, where the tests compare with them.
find_program(BZCAT_EXECUTABLE bzcat)
set(VELMO_UNIHAN_DIR /usr/share/unicode CACHE PATH "Folder of the compressed Unihan text files")
set(VELMO_UNIHAN_PARTS DictionaryIndices DictionaryLikeData IRGSources NumericValues OtherMappings
  RadicalStrokeCounts Readings Variants)
set(VELMO_UNIHAN_TEXTS)
foreach(part ${VELMO_UNIHAN_PARTS})
  if(NOT EXISTS ${VELMO_UNIHAN_DIR}/Unihan_${part}.txt.bz2)
    set(VELMO_UNIHAN_TEXTS)
    break()
  endif()
  list(APPEND VELMO_UNIHAN_TEXTS ${CMAKE_BINARY_DIR}/unihan/Unihan_${part}.txt)
endforeach()
if(TARGET velmo AND BZCAT_EXECUTABLE AND VELMO_UNIHAN_TEXTS)
  add_executable(make_unihandb ${CMAKE_SOURCE_DIR}/resources/make_unihandb.cpp)
  target_link_libraries(make_unihandb PRIVATE fontlib)
  foreach(part ${VELMO_UNIHAN_PARTS})
    set(txt ${CMAKE_BINARY_DIR}/unihan/Unihan_${part}.txt)
    add_custom_command(OUTPUT ${txt}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/unihan
      COMMAND sh -c "'${BZCAT_EXECUTABLE}' -c '${VELMO_UNIHAN_DIR}/Unihan_${part}.txt.bz2' > '${txt}.part' && mv '${txt}.part' '${txt}'"
      DEPENDS ${VELMO_UNIHAN_DIR}/Unihan_${part}.txt.bz2 VERBATIM)
  endforeach()
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/unihan.db
    COMMAND make_unihandb ${CMAKE_BINARY_DIR}/unihan.db ${VELMO_UNIHAN_TEXTS}
    DEPENDS make_unihandb ${VELMO_UNIHAN_TEXTS} VERBATIM)
  add_custom_target(velmo_unihandb DEPENDS ${CMAKE_BINARY_DIR}/unihan.db)
  add_dependencies(velmo velmo_unihandb)
else()
  message(STATUS "No Unihan text files in ${VELMO_UNIHAN_DIR} (package unicode-data) or no bzcat: velmo ships without unihan.db")
endif()
