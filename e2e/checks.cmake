# The Wine checks, registered in the native tree (whose ctest runs them) from the mingw
# build's programs; the fixtures themselves are built by e2e/CMakeLists.txt in the mingw tree.
# Each is labelled `wine`, so that a run can take or leave them all (the asan preset leaves
# them out: they run the Windows build, not the sanitised one).
set(POINTSEEK_MINGW_BUILD_DIR "${PROJECT_SOURCE_DIR}/build/mingw" CACHE PATH
    "mingw build dir with PointSeekHook.dll and the e2e fixtures")

# pointseek_wine_check(NAME [PROPERTY VALUE...]): e2e/NAME_e2e.sh as the test NAME_e2e_wine,
# its logs and pictures in e2e/NAME of the build tree; exit 77 (no Wine) is a skip.
function(pointseek_wine_check name)
  add_test(NAME ${name}_e2e_wine
           COMMAND bash ${PROJECT_SOURCE_DIR}/e2e/${name}_e2e.sh ${POINTSEEK_MINGW_BUILD_DIR}
                   ${CMAKE_BINARY_DIR}/e2e/${name})
  set_tests_properties(${name}_e2e_wine PROPERTIES LABELS wine SKIP_RETURN_CODE 77 TIMEOUT 300
                       ${ARGN})
endfunction()

# The real hook library drives a real window.
pointseek_wine_check(hook)
# The real tray program starts, refuses a second copy, ends, and saves.
pointseek_wine_check(pointseek)
# The four settings dialogs through the real tray icon and menu, real keys in their lists, OK
# and Cancel, and the values in the registry after 退出.
pointseek_wine_check(settings)
# The bar and the tip during and after the start-up freeze, and provider switching.
pointseek_wine_check(search)
# The release files; the installer, the installed program started elsewhere, the uninstaller.
pointseek_wine_check(release)
# The gestures in a fixture browser, with the real program and real X input, end in the
# search addresses the shell is asked to open, the corner navigation and paging. Its double
# clicks must come within the double-click time: it runs alone, so that the other Wine
# checks' load cannot stretch them.
pointseek_wine_check(gestures RUN_SERIAL TRUE)
# The browsers' program files, their address boxes read through accessibility and the focus
# events of real clicks, with the program's own adapters on copies of the modern browser
# fixture. A cold reading under Wine takes about two thirds of its 100 ms budget (each new
# object a cross-process proxy): it runs alone, so that the other checks' load cannot push
# it past.
pointseek_wine_check(browsers RUN_SERIAL TRUE)
# The clipboard keeper on the real clipboard, every format put back byte for byte.
pointseek_wine_check(clipboard)
# Under an English locale (ANSI code page 1252): the bar's engines, the About box's Chinese
# texts read back as UTF-16, and a right drag over Korean text searched with every character.
pointseek_wine_check(codepage)
# The user's text, image and file list on the real clipboard survive real right drags over
# the fixture browser and over Wine's Notepad, byte for byte. Real input with timing in it:
# it runs alone, as the gestures' check does.
pointseek_wine_check(clipboard_gesture RUN_SERIAL TRUE)
# Pause and resume from the real tray menu, a right drag in a terminal left alone (the fixture
# as putty.exe), the diagnostic log's lines of them, and the exclusions dialog. Real input
# with timing in it: it runs alone, as the gestures' check does.
pointseek_wine_check(pause RUN_SERIAL TRUE)
