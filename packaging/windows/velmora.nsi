; The Windows installer: a per-user install (no administrator rights) of velmora.exe into
; %LOCALAPPDATA%\Programs\Velmora, the sample data into the player's own data folder
; (Documents\Velmora), which a reinstall never overwrites once it holds saved characters, a
; Start-menu shortcut that starts Velmora in that folder, and an uninstaller listed in
; "Apps & features" that asks before it removes the data folder.
; makensis -DVERSION=1.0.0 -DSIZE_KB=<installed size> -DSTAGE=<folder with velmora.exe, velmora.ico,
; README.txt, README-en.txt and data\> -DOUTFILE=<setup.exe> velmora.nsi
; 64-bit like the program it installs (and so it runs where only 64-bit programs run).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Velmora"

Name "Velmora"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Velmora"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Velmora ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1049 "ProductName" "Velmora"
VIAddVersionKey /LANG=1049 "FileDescription" "Установка Velmora"
VIAddVersionKey /LANG=1049 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1049 "CompanyName" "Velmora"
VIAddVersionKey /LANG=1049 "LegalCopyright" "Velmora"

!define MUI_ICON "${STAGE}\velmora.ico"
!define MUI_UNICON "${STAGE}\velmora.ico"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartVelmora
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

Var DataDir

Function .onInit
  SetShellVarContext current
  StrCpy $DataDir "$DOCUMENTS\Velmora"
FunctionEnd

Function un.onInit
  SetShellVarContext current
  StrCpy $DataDir "$DOCUMENTS\Velmora"
FunctionEnd

Function StartVelmora
  SetOutPath "$DataDir"
  Exec '"$INSTDIR\velmora.exe"'
FunctionEnd

Section "Velmora"
  SetOutPath "$INSTDIR"
  File "${STAGE}\velmora.exe"
  File "${STAGE}\README.txt"
  File "${STAGE}\README-en.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The sample data only into a folder that holds no saved characters yet.
  IfFileExists "$DataDir\VM-Chars.dat" dataKept
    SetOutPath "$DataDir"
    File /r "${STAGE}\data\*.*"
  dataKept:

  ; The shortcut starts Velmora in the data folder: it reads and saves there.
  SetOutPath "$DataDir"
  CreateShortCut "$SMPROGRAMS\Velmora.lnk" "$INSTDIR\velmora.exe" "" "$INSTDIR\velmora.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Velmora"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Velmora"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\velmora.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\Velmora.lnk"
  Delete "$INSTDIR\velmora.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\README-en.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The saved characters and the player's data files stay unless the player says otherwise;
  ; a silent uninstall keeps them.
  IfFileExists "$DataDir\*.*" 0 done
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 \
      "Удалить и папку данных $DataDir вместе с сохранёнными персонажами?" /SD IDNO IDNO done
    RMDir /r "$DataDir"
  done:
SectionEnd
