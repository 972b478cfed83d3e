#!/usr/bin/env bash
# The translation files, from the texts of the code (Qt's lupdate):
#   bash scripts/translations.sh update   brings translations/*.ts up to date with the code
#   bash scripts/translations.sh check    fails when the code has a text that a .ts file lacks,
#                                         a .ts file keeps a text the code no longer has, or a
#                                         text is left untranslated: lupdate is run on copies of
#                                         the files, and its report and output, and lrelease's
#                                         report, are read
# velmora_en.ts is the English interface; velmora_ru.ts holds only the Russian plural forms
# of the texts with a count, the other texts of the code being Russian already.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=/usr/lib/qt6/bin
lupdate=${LUPDATE:-$bin/lupdate}
lrelease=${LRELEASE:-$bin/lrelease}
# The core says its sentences with Say and SayN (gamedb/Phrase.h) and names its words with
# SayWord; lupdate reads them as it reads Qt's own marks.
aliases=QT_TRANSLATE_NOOP+=Say,QT_TRANSLATE_NOOP+=SayWord,QT_TRANSLATE_N_NOOP+=SayN
sources=(app ui pages character equipment monsters quests info loadout gamedb tools/readme)

lupdate_en() {  # folder with the .ts files
  "$lupdate" -tr-function-alias "$aliases" -I . -extensions cpp,h -locations none -no-obsolete \
    -source-language ru -target-language en "${sources[@]}" -ts "$1/velmora_en.ts"
}
lupdate_ru() {
  "$lupdate" -tr-function-alias "$aliases" -I . -extensions cpp,h -locations none -no-obsolete \
    -source-language ru -target-language ru -pluralonly "${sources[@]}" -ts "$1/velmora_ru.ts"
}

case ${1:-check} in
  update)
    lupdate_en translations
    lupdate_ru translations
    ;;
  check)
    copy=$(mktemp -d)
    trap 'rm -rf "$copy"' EXIT
    cp translations/velmora_en.ts translations/velmora_ru.ts "$copy/"
    en=$(lupdate_en "$copy" 2>&1)
    ru=$(lupdate_ru "$copy" 2>&1)
    echo "$en"
    echo "$ru"
    status=0
    # lupdate: "Found 412 source text(s) (0 new and 412 already existing)". The Russian file
    # keeps only the plural forms, so every other text is "new" to it before it is stripped:
    # new texts are judged by the English file.
    if grep -E '\(([1-9][0-9]*) new and' <<<"$en" >/dev/null; then
      echo "The code has texts that a translation file lacks: run scripts/translations.sh update and translate them." >&2
      status=1
    fi
    # lupdate drops an entry the code no longer has (-no-obsolete) without a word in its
    # report, so its output is compared with the file: any difference is a text to add or to
    # drop.
    for ts in velmora_en.ts velmora_ru.ts; do
      if ! diff -u "translations/$ts" "$copy/$ts"; then
        echo "translations/$ts is not what lupdate makes of the code (above: - to drop, + to add): run scripts/translations.sh update and translate." >&2
        status=1
      fi
    done
    for ts in "$copy"/velmora_en.ts "$copy"/velmora_ru.ts; do
      made=$("$lrelease" "$ts" -qm "$copy/out.qm" 2>&1)
      echo "$made"
      # lrelease: "Generated 412 translation(s) (412 finished and 0 unfinished)"
      if grep -E 'and [1-9][0-9]* unfinished|Ignored [1-9][0-9]* untranslated' <<<"$made" >/dev/null; then
        echo "$(basename "$ts") has unfinished translations." >&2
        status=1
      fi
    done
    exit $status
    ;;
  *)
    echo "usage: $0 update|check" >&2
    exit 2
    ;;
esac
