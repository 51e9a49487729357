# The Qt side: app/, model/, views/, editor/ and exchange/ form one static
# library (they call each other freely), app/main.cpp the executable.
find_package(Qt5 5.15 REQUIRED COMPONENTS Core Gui Widgets PrintSupport Xml Svg Test)
find_package(Freetype REQUIRED)
# moc, uic and rcc run only for the Qt targets (see velmo_qt_target).
macro(velmo_qt_target target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON AUTOUIC ON AUTORCC ON)
endmacro()

set(VELMO_QT_DIRS app model views editor exchange)
set(VELMO_QT_SOURCES)
set(VELMO_UI_DIRS)
foreach(d ${VELMO_QT_DIRS})
  file(GLOB_RECURSE s CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${d}/*.cpp ${CMAKE_SOURCE_DIR}/${d}/*.h ${CMAKE_SOURCE_DIR}/${d}/*.ui)
  list(APPEND VELMO_QT_SOURCES ${s})
  list(APPEND VELMO_UI_DIRS ${CMAKE_SOURCE_DIR}/${d})
endforeach()
list(FILTER VELMO_QT_SOURCES EXCLUDE REGEX "/app/main\\.cpp$")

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

if(VELMO_QT_SOURCES)
  add_library(velmoui STATIC ${VELMO_QT_SOURCES})
  velmo_qt_target(velmoui)
  set_target_properties(velmoui PROPERTIES AUTOUIC_SEARCH_PATHS "${VELMO_UI_DIRS}")
  # The generated form headers (ui_*.h) are seen by every user of the library.
  target_include_directories(velmoui PUBLIC ${VELMO_UI_DIRS} ${CMAKE_CURRENT_BINARY_DIR}
    ${CMAKE_BINARY_DIR}/velmoui_autogen/include)
  target_link_libraries(velmoui PUBLIC fontlib Qt5::Core Qt5::Gui Qt5::Widgets Qt5::PrintSupport Qt5::Xml Qt5::Svg Freetype::Freetype)
  if(TARGET psgeo)
    target_link_libraries(velmoui PUBLIC psgeo)
  endif()
endif()

# Resources (icons, translations) are an object library: a static library
# would drop their unreferenced initialisers.
add_library(velmores OBJECT ${VELMO_QRC_FILES} ${VELMO_TR_QRC} ${VELMO_QM_FILES})
velmo_qt_target(velmores)
target_link_libraries(velmores PRIVATE Qt5::Core)

# Links a program (the application or a Qt test) with the Qt side and its resources.
function(velmo_link_qt target)
  velmo_qt_target(${target})
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:velmores>)
  if(TARGET velmoui)
    target_link_libraries(${target} PRIVATE velmoui)
  endif()
  target_link_libraries(${target} PRIVATE fontlib Qt5::Core Qt5::Gui Qt5::Widgets Qt5::PrintSupport Qt5::Xml Qt5::Svg Qt5::Test Freetype::Freetype)
endfunction()

if(EXISTS ${CMAKE_SOURCE_DIR}/app/main.cpp)
  add_executable(velmo ${CMAKE_SOURCE_DIR}/app/main.cpp)
  velmo_link_qt(velmo)
  set_target_properties(velmo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
endif()
