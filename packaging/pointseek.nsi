; The PointSeek installer. Built by the release_files target (packaging/CMakeLists.txt):
;   makensis -INPUTCHARSET UTF8 -DVERSION=3.20 -DVERSION_NUMBERS=3.20.0.1 -DSTAGE=DIR
;            -DOUTFILE=FILE -DICON=resources/pointseek.ico pointseek.nsi
; STAGE holds the files of the portable zip.
;
; Installer switches (with /S nothing is asked):
;   /ALLUSERS     for all users, into Program Files (needs administrator rights)
;   /CURRENTUSER  for the current user only, into %LOCALAPPDATA%\Programs (the default)
;   /AUTOSTART    start with Windows
;   /D=DIR        the install folder (last on the command line)
; Uninstaller switches:
;   /S                silent
;   /REMOVESETTINGS   also remove the user's settings key (kept otherwise)

!ifndef VERSION | VERSION_NUMBERS | STAGE | OUTFILE | ICON
  !error "VERSION, VERSION_NUMBERS, STAGE, OUTFILE and ICON must be given with -D"
!endif

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel highest
ManifestDPIAware true

!include "MUI2.nsh"
!include "nsDialogs.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "WinMessages.nsh"

!define PRODUCT "PointSeek"
!define PUBLISHER "Larkspur"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\PointSeek"
; The program's own names: its settings key, its start-with-Windows entry, its frame window
; and the tray menu's exit command.
!define SETTINGS_KEY "Software\Larkspur\PointSeekVer3.20"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define RUN_VALUE "PointSeek"
!define FRAME_CLASS "PointSeekMainFrame"
!define EXIT_COMMAND 57665
!define SYNCHRONIZE 0x00100000

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails show
ShowUninstDetails show


Var IsAdmin        ; 1 when the installer runs with administrator rights
Var AllUsers       ; 1: for all users
Var AutoStart      ; 1: start with Windows
Var DirGiven       ; 1 when /D named the folder
Var RemoveSettings ; uninstaller: 1 removes the settings key
Var Dialog
Var CurrentUserRadio
Var AllUsersRadio
Var AutoStartBox
Var RemoveSettingsBox

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

!insertmacro MUI_PAGE_WELCOME
Page custom OptionsPage OptionsPageLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\PointSeek.exe"
!define MUI_FINISHPAGE_RUN_TEXT "现在启动 PointSeek"
!insertmacro MUI_PAGE_FINISH

UninstPage custom un.OptionsPage un.OptionsPageLeave
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "SimpChinese"

VIProductVersion "${VERSION_NUMBERS}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileDescription" "${PRODUCT} ${VERSION} 安装程序"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SIMPCHINESE} "LegalCopyright" "${PUBLISHER}"

; ---- shared by the installer and the uninstaller

; Ends a running PointSeek the way its tray menu does (the exit command to its frame), so
; that it saves its settings and puts the system cursors back; waits for its process to end.
; $0 is 1 when no PointSeek runs any more.
!macro DEFINE_END_RUNNING_PROGRAM prefix
Function ${prefix}EndRunningProgram
  StrCpy $0 1
  FindWindow $1 "${FRAME_CLASS}"
  ${If} $1 = 0
    Return
  ${EndIf}
  DetailPrint "PointSeek 正在运行，先让它退出"
  System::Call 'user32::GetWindowThreadProcessId(p r1, *i .r2)'
  System::Call 'kernel32::OpenProcess(i ${SYNCHRONIZE}, i 0, i r2) p .r3'
  System::Call 'user32::PostMessage(p r1, i ${WM_COMMAND}, p ${EXIT_COMMAND}, p 0)'
  ${If} $3 != 0
    ; The browser control can hold the program's thread for seconds under load.
    System::Call 'kernel32::WaitForSingleObject(p r3, i 20000) i .r4'
    System::Call 'kernel32::CloseHandle(p r3)'
    ${If} $4 <> 0
      StrCpy $0 0
    ${EndIf}
  ${Else}
    ; No handle on the process: wait for the frame to go instead.
    StrCpy $4 0
    ${Do}
      Sleep 100
      IntOp $4 $4 + 1
      FindWindow $1 "${FRAME_CLASS}"
      ${If} $1 = 0
      ${OrIf} $4 >= 200
        ${ExitDo}
      ${EndIf}
    ${Loop}
    ${If} $1 <> 0
      StrCpy $0 0
    ${EndIf}
  ${EndIf}
FunctionEnd
!macroend
!insertmacro DEFINE_END_RUNNING_PROGRAM ""
!insertmacro DEFINE_END_RUNNING_PROGRAM "un."

; Removes the start-with-Windows value under ROOT when it is this copy's: the program's path
; (quoted or not) or the number the program writes when it is not to start with Windows.
; Another copy's path stays.
!macro REMOVE_RUN_VALUE ROOT
  ClearErrors
  ReadRegStr $5 ${ROOT} "${RUN_KEY}" "${RUN_VALUE}"
  ${If} ${Errors}
  ${OrIf} $5 == "$INSTDIR\PointSeek.exe"
  ${OrIf} $5 == '"$INSTDIR\PointSeek.exe"'
    DeleteRegValue ${ROOT} "${RUN_KEY}" "${RUN_VALUE}"
  ${EndIf}
!macroend

!macro CHECK_ADMIN
  StrCpy $IsAdmin 0
  UserInfo::GetAccountType
  Pop $0
  ${If} $0 == "Admin"
    StrCpy $IsAdmin 1
  ${EndIf}
!macroend

; ---- the installer

Function SetInstallMode
  ${If} $AllUsers = 1
    SetShellVarContext all
    ${IfNot} $DirGiven = 1
      StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
    ${EndIf}
  ${Else}
    SetShellVarContext current
    ${IfNot} $DirGiven = 1
      StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${PRODUCT}"
    ${EndIf}
  ${EndIf}
FunctionEnd

Function .onInit
  !insertmacro CHECK_ADMIN
  StrCpy $DirGiven 0
  ${If} $INSTDIR != ""
    StrCpy $DirGiven 1
  ${EndIf}
  ${GetParameters} $R0
  StrCpy $AllUsers 0
  ClearErrors
  ${GetOptions} $R0 "/ALLUSERS" $R1
  ${IfNot} ${Errors}
    StrCpy $AllUsers 1
  ${EndIf}
  StrCpy $AutoStart 0
  ClearErrors
  ${GetOptions} $R0 "/AUTOSTART" $R1
  ${IfNot} ${Errors}
    StrCpy $AutoStart 1
  ${EndIf}
  ${If} $AllUsers = 1
  ${AndIf} $IsAdmin = 0
    MessageBox MB_ICONSTOP "为所有用户安装需要管理员权限。" /SD IDOK
    SetErrorLevel 5
    Quit
  ${EndIf}
  Call SetInstallMode
FunctionEnd

Function OptionsPage
  !insertmacro MUI_HEADER_TEXT "安装选项" "选择为谁安装 PointSeek，以及是否随 Windows 启动。"
  nsDialogs::Create 1018
  Pop $Dialog
  ${If} $Dialog == error
    Abort
  ${EndIf}
  ${NSD_CreateRadioButton} 0 0 100% 12u "仅为我安装（当前用户）"
  Pop $CurrentUserRadio
  ${NSD_CreateRadioButton} 0 16u 100% 12u "为这台计算机的所有用户安装（需要管理员权限）"
  Pop $AllUsersRadio
  ${If} $AllUsers = 1
    ${NSD_Check} $AllUsersRadio
  ${Else}
    ${NSD_Check} $CurrentUserRadio
  ${EndIf}
  ${If} $IsAdmin = 0
    EnableWindow $AllUsersRadio 0
  ${EndIf}
  ${NSD_CreateCheckbox} 0 44u 100% 12u "随 Windows 启动 PointSeek"
  Pop $AutoStartBox
  ${If} $AutoStart = 1
    ${NSD_Check} $AutoStartBox
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function OptionsPageLeave
  ${NSD_GetState} $AllUsersRadio $0
  ${If} $0 = ${BST_CHECKED}
    StrCpy $AllUsers 1
  ${Else}
    StrCpy $AllUsers 0
  ${EndIf}
  ${NSD_GetState} $AutoStartBox $0
  ${If} $0 = ${BST_CHECKED}
    StrCpy $AutoStart 1
  ${Else}
    StrCpy $AutoStart 0
  ${EndIf}
  Call SetInstallMode
FunctionEnd

Section "PointSeek"
  ; Over a running copy the files would be in use.
  Call EndRunningProgram
  ${If} $0 = 0
    MessageBox MB_ICONSTOP "PointSeek 仍在运行，请从它的托盘菜单选择“退出”后再安装。" /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "${STAGE}/PointSeek.exe"
  File "${STAGE}/PointSeekHook.dll"
  File "${STAGE}/SearchButtonData_ForBaidu.txt"
  File "${STAGE}/SearchButtonData_ForQQ.txt"
  File "${STAGE}/SearchButtonData_For360.txt"
  File "${STAGE}/SearchButtonData_ForSogou.txt"
  File "${STAGE}/SearchButtonData_ForDuba.txt"
  File "${STAGE}/SearchButtonData_ForMaxthon.txt"
  File "${STAGE}/readme.txt"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  ; The working folder of a shortcut is the output path: the install folder.
  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\PointSeek.exe" "" "$INSTDIR\PointSeek.exe" 0

  ; SHCTX is HKLM for all users, HKCU for the current user.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\PointSeek.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0

  ; The program reads bAutoRunning but never writes it: 0 starts with Windows, 1 does not.
  ; It writes its start-with-Windows entry under the machine's Run key at exit, which only
  ; succeeds with administrator rights; the installer writes the entry where it may (the
  ; machine's for all users, the user's otherwise), so the choice holds from the next logon.
  ${If} $AutoStart = 1
    WriteRegDWORD HKCU "${SETTINGS_KEY}" "bAutoRunning" 0
    WriteRegStr SHCTX "${RUN_KEY}" "${RUN_VALUE}" '"$INSTDIR\PointSeek.exe"'
  ${Else}
    WriteRegDWORD HKCU "${SETTINGS_KEY}" "bAutoRunning" 1
    !insertmacro REMOVE_RUN_VALUE SHCTX
  ${EndIf}
SectionEnd

; ---- the uninstaller

Function un.onInit
  !insertmacro CHECK_ADMIN
  ; An install for all users has its entry under the machine's key, naming this folder.
  SetShellVarContext current
  StrCpy $AllUsers 0
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == $INSTDIR
    ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $1 != $INSTDIR
      StrCpy $AllUsers 1
    ${EndIf}
  ${EndIf}
  ${If} $AllUsers = 1
    ${If} $IsAdmin = 0
      MessageBox MB_ICONSTOP "PointSeek 是为所有用户安装的，卸载需要管理员权限。" /SD IDOK
      SetErrorLevel 5
      Quit
    ${EndIf}
    SetShellVarContext all
  ${EndIf}
  ${GetParameters} $R0
  StrCpy $RemoveSettings 0
  ClearErrors
  ${GetOptions} $R0 "/REMOVESETTINGS" $R1
  ${IfNot} ${Errors}
    StrCpy $RemoveSettings 1
  ${EndIf}
FunctionEnd

Function un.OptionsPage
  !insertmacro MUI_HEADER_TEXT "卸载 PointSeek" "从 $INSTDIR 删除 PointSeek。"
  nsDialogs::Create 1018
  Pop $Dialog
  ${If} $Dialog == error
    Abort
  ${EndIf}
  ${NSD_CreateLabel} 0 0 100% 24u "将删除程序文件、开始菜单快捷方式和开机启动项。正在运行的 PointSeek 会先退出。"
  Pop $0
  ${NSD_CreateCheckbox} 0 30u 100% 12u "同时删除我的 PointSeek 设置"
  Pop $RemoveSettingsBox
  ${If} $RemoveSettings = 1
    ${NSD_Check} $RemoveSettingsBox
  ${EndIf}
  nsDialogs::Show
FunctionEnd

Function un.OptionsPageLeave
  ${NSD_GetState} $RemoveSettingsBox $0
  ${If} $0 = ${BST_CHECKED}
    StrCpy $RemoveSettings 1
  ${Else}
    StrCpy $RemoveSettings 0
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.EndRunningProgram
  ${If} $0 = 0
    MessageBox MB_ICONSTOP "PointSeek 没有退出，卸载已取消。" /SD IDOK
    SetErrorLevel 2
    Abort
  ${EndIf}

  ; The hook library can stay loaded in other programs for a moment after the hooks are gone.
  Delete /REBOOTOK "$INSTDIR\PointSeek.exe"
  Delete /REBOOTOK "$INSTDIR\PointSeekHook.dll"
  Delete "$INSTDIR\SearchButtonData_ForBaidu.txt"
  Delete "$INSTDIR\SearchButtonData_ForQQ.txt"
  Delete "$INSTDIR\SearchButtonData_For360.txt"
  Delete "$INSTDIR\SearchButtonData_ForSogou.txt"
  Delete "$INSTDIR\SearchButtonData_ForDuba.txt"
  Delete "$INSTDIR\SearchButtonData_ForMaxthon.txt"
  Delete "$INSTDIR\readme.txt"
  Delete "$INSTDIR\Uninstall.exe"
  ; Only when empty: files the user put there stay.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  !insertmacro REMOVE_RUN_VALUE HKCU
  !insertmacro REMOVE_RUN_VALUE HKLM
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ${If} $RemoveSettings = 1
    DeleteRegKey HKCU "${SETTINGS_KEY}"
    DeleteRegKey /ifempty HKCU "Software\Larkspur"
  ${EndIf}
SectionEnd
