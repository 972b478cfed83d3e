# Which source files make up which library, folder by folder.
#
# The rule: the core (VELMORA_CORE_SOURCES) never includes a Qt header, so it is built and
# tested without Qt, and cross-built for Windows on its own. Each page folder keeps its models
# and view model in the core and lists only its widgets under VELMORA_QT_SOURCES; a new file
# goes into exactly one of the two lists. scripts/check-layers.sh, run by the tests, enforces
# this and the other layer rules and names this file when one is broken.

set(VELMORA_CORE_SOURCES
  # gamedb/: record types, the tables and their builders, the 1251 codec, share code text
  gamedb/CharacterClasses.cpp gamedb/ClassTable.cpp gamedb/Cp1251.cpp gamedb/Database.cpp
  gamedb/Crc32.cpp gamedb/Phrase.cpp gamedb/Equipment.cpp gamedb/Monsters.cpp gamedb/ShareCode.cpp
  gamedb/TextFold.cpp gamedb/Upgrades.cpp gamedb/Utf8.cpp
  # draw/: draw lists and card text layout
  draw/CardLine.cpp draw/CardWrap.cpp
  # platform/: the operating system behind small interfaces (Linux and Windows branches)
  platform/ChildProgram.cpp platform/FileRead.cpp platform/FileSystem.cpp platform/FileWriter.cpp
  platform/StartupTrace.cpp platform/SystemFileSystem.cpp platform/WebAddress.cpp
  platform/Win32Error.cpp
  # session/: the typed store of what the program remembers between runs; it knows no page
  session/SessionStore.cpp session/WindowSession.cpp
  # character/
  character/CharacterCode.cpp character/CharacterRecord.cpp character/CharacterSession.cpp
  character/CharacterView.cpp
  character/CharactersFile.cpp character/Roster.cpp character/StatFormulas.cpp
  character/StatInput.cpp
  # equipment/
  equipment/CardContent.cpp equipment/ComparePlacement.cpp equipment/CraftRandom.cpp
  equipment/EquipmentSearch.cpp
  equipment/EquipmentSession.cpp
  equipment/EquipmentTree.cpp equipment/EquipmentView.cpp equipment/ItemCard.cpp
  equipment/ItemCode.cpp equipment/ItemCompare.cpp equipment/UpgradeRules.cpp
  equipment/ViewHistory.cpp equipment/Wearable.cpp
  # loadout/
  loadout/BuildCode.cpp loadout/Loadout.cpp loadout/LoadoutCode.cpp loadout/LoadoutPlan.cpp
  loadout/LoadoutSession.cpp
  loadout/LoadoutRecord.cpp loadout/LoadoutTotals.cpp
  loadout/LoadoutView.cpp loadout/SetsBook.cpp loadout/SetsFile.cpp loadout/SwapChange.cpp
  # monsters/
  monsters/MobSpawns.cpp monsters/MonsterList.cpp monsters/MonsterPanel.cpp
  monsters/MonsterSearch.cpp monsters/MonsterSession.cpp monsters/MonsterView.cpp monsters/SpawnColours.cpp
  monsters/SpawnFile.cpp
  # quests/
  quests/MarkerGeometry.cpp quests/QuestNavigation.cpp quests/QuestSearch.cpp
  quests/QuestSession.cpp
  quests/QuestView.cpp quests/QuestsFile.cpp
  # info/
  info/BrowserCommand.cpp
)

set(VELMORA_QT_SOURCES
  # ui/: the kit every page may use; it includes no page folder
  ui/Artwork.cpp ui/ArtworkCanvas.cpp ui/Bitmap.cpp ui/CellArena.cpp ui/Controls.cpp
  ui/CutTextTips.cpp ui/KeepColourDelegate.cpp
  ui/DrawListPainter.cpp ui/EmblemArtwork.cpp ui/EquipmentArtwork.cpp ui/Fonts.cpp
  ui/IconArtwork.cpp ui/MapPictures.cpp ui/MessageBoxes.cpp ui/Page.cpp ui/PaintBox.cpp
  ui/PictureFiles.cpp
  ui/PictureList.cpp ui/PictureLists.cpp ui/PictureMenu.cpp ui/ProcessLauncher.cpp
  ui/ProgramTitle.cpp ui/SaveFileChooser.cpp ui/SearchField.cpp ui/Skin.cpp ui/SkinStyle.cpp
  ui/Translations.cpp ui/UndoHistory.cpp ui/Words.cpp
  # the pages and their widgets
  character/CharacterPage.cpp
  equipment/EquipmentPage.cpp equipment/ItemCompareWidget.cpp
  loadout/LoadoutPage.cpp
  monsters/MonsterPage.cpp
  quests/QuestListWidget.cpp quests/QuestPage.cpp
  info/InfoPage.cpp
  # pages/: the list of the program's pages, the one line each page adds to join the window
  pages/ProgramPages.cpp
  # app/: the shell (main.cpp is the program's own)
  app/LoadUnit.cpp app/MainUnit.cpp app/Program.cpp app/SessionFile.cpp app/Signals.cpp
)
