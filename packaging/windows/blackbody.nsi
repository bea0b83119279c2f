; SPDX-License-Identifier: MIT
; The Windows installer (NSIS 3, makensis). The build passes what it knows with -D:
; VERSION, TITLE (the program's Czech title), PUBLISHER, PROGRAM (blackbody.exe), LICENCE
; (the copyright file), ICON and OUTFILE; packaging/windows/CMakeLists.txt runs it.
;
; For the current user by default, which needs no administrator: into
; %LOCALAPPDATA%\Programs\blackbody, the shortcut into the user's Start menu, the entry in
; "Apps and features" under HKCU. /AllUsers (run as administrator) installs into
; Program Files for everyone, under HKLM. /S is silent; the uninstaller takes the same
; switches, and its registered command line carries the mode it was installed in.

Unicode true
; The program is 64-bit; so is the installer, which then sees the 64-bit Program Files
; and registry without redirection (and runs under a 64-bit wine alone).
Target amd64-unicode
SetCompressor /SOLID lzma
; The files get the time they are installed, not that of the build's copies: the same
; files then make the same installer.
SetDateSave off
ManifestDPIAware true

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\blackbody"
!define SHORTCUT "$SMPROGRAMS\${TITLE}.lnk"

Name "${TITLE}"
OutFile "${OUTFILE}"
BrandingText "${TITLE} ${VERSION}"

; Administrators are asked to elevate, so that /AllUsers and an uninstall of an
; installation for everyone work; everyone else installs for themselves without asking.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_INSTALLMODE_DEFAULT_CURRENTUSER
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR blackbody
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_MUI
!include MultiUser.nsh
!include MUI2.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\blackbody.exe"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE Czech

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_CZECH} ProductName "${TITLE}"
VIAddVersionKey /LANG=${LANG_CZECH} ProductVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} FileVersion "${VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} FileDescription "${TITLE} ${VERSION}"
VIAddVersionKey /LANG=${LANG_CZECH} CompanyName "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_CZECH} LegalCopyright "${PUBLISHER}, MIT"

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "/oname=blackbody.exe" "${PROGRAM}"
  File "/oname=copyright.txt" "${LICENCE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\blackbody.exe"

  ; MultiUser's mode decides SHCTX: HKCU for the current user, HKLM for all users.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayName "${TITLE}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\blackbody.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" NoRepair 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" EstimatedSize $0
SectionEnd

Section Uninstall
  Delete "${SHORTCUT}"
  Delete "$INSTDIR\blackbody.exe"
  Delete "$INSTDIR\copyright.txt"
  Delete "$INSTDIR\uninstall.exe"
  ; Only if empty: whatever else someone put there stays.
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
