#!/usr/bin/env python3
"""Fills the translation files velmo_{de,en,jp}.ts beside this script after lupdate.

English translations repeat the source text; German and Japanese ones come
from the table below. Messages without an entry stay unfinished (Qt then
shows the source text). The context QZYNffOTFNodeDict is left alone: its
messages are written by model/generated/gen_nodedict.py. Run
`python3 resources/fill_translations.py` from the
repository root after
`lupdate app model views editor exchange -ts resources/velmo_xx.ts` (name
only the folders that exist). lupdate cannot see the generated source texts
of QZYNffOTFNodeDict and marks them vanished: run gen_nodedict.py on its
document afterwards, which writes that context back.
"""
import re
import sys
from pathlib import Path
from xml.sax.saxutils import escape, unescape

TABLE = {
    'Choose Shape to Construct': ('Zu konstruierende Form wählen', '作図する図形を選択'),
    'Triangle': ('Dreieck', '三角形'),
    'Rectangle': ('Rechteck', '長方形'),
    'Polygon with': ('Vieleck mit', '多角形'),
    'corners': ('Ecken', '角'),
    'Star with': ('Stern mit', '星形'),
    'points': ('Zacken', '頂点'),
    'Circle': ('Kreis', '円'),
    'Ellipse': ('Ellipse', '楕円'),
    'Execute Construction': ('Konstruktion ausführen', '作図を実行'),
    'Construct': ('Konstruieren', '作図'),
    'Polygon': ('Vieleck', '多角形'),
    'Star': ('Stern', '星形'),
    # The glyph editor's coordinates, cross hairs, magnifier and point list.
    '&Mouse Meter': ('&Mausmesser', 'マウスメーター(&M)'),
    '&Grid': ('&Raster', 'グリッド(&G)'),
    'C&oordinates': ('K&oordinaten', '座標(&O)'),
    'Cross Hairs': ('Fadenkreuz', '十字線'),
    'Magnifying View': ('Lupe', '拡大表示'),
    'Point List': ('Punktliste', 'ポイントリスト'),
    'Duplicate': ('Duplizieren', '複製'),
    '[ERROR] Failed to duplicate character %1 as %2.': ('[ERROR] Zeichen %1 konnte nicht als %2 dupliziert werden.', '[ERROR] 文字 %1 を %2 として複製できませんでした。'),
    '%1 %2 | %3 %4 | %5 %6': ('%1 %2 | %3 %4 | %5 %6', '%1 %2 | %3 %4 | %5 %6'),
    'keep partial contours or groups': ('angeschnittene Konturen oder Gruppen behalten', '一部がかかる輪郭やグループを残す'),
    'crop partial contours or groups': ('angeschnittene Konturen oder Gruppen entfernen', '一部がかかる輪郭やグループを削除'),
    'Crop to selection rectangle or ...': ('Auf Auswahlrechteck zuschneiden oder ...', '選択矩形で切り抜くか ...'),
    'Crop to Em square': ('Auf Geviert zuschneiden', 'Em 正方形で切り抜く'),
    'glyph outline not available': ('Glyphenkontur nicht verfügbar', 'グリフのアウトラインがありません'),
    'Type of Adjustment:': ('Art der Anpassung:', '調整の種類:'),
    'relative [%]': ('relativ [%]', '相対 [%]'),
    'absolute [units]': ('absolut [Einheiten]', '絶対 [ユニット]'),
    'fixed [units]': ('fest [Einheiten]', '固定 [ユニット]'),
    'Adjustment Values for ...': ('Anpassungswerte für ...', '調整値 ...'),
    'horizontal straight stems:': ('horizontale gerade Stämme:', '水平の直線ステム:'),
    'vertical straight stems:': ('vertikale gerade Stämme:', '垂直の直線ステム:'),
    'horizontal curve stems:': ('horizontale Kurvenstämme:', '水平の曲線ステム:'),
    'vertical curve stems:': ('vertikale Kurvenstämme:', '垂直の曲線ステム:'),
    'diagonal straight stems:': ('diagonale gerade Stämme:', '斜めの直線ステム:'),
    'Execute Stem Adjustment': ('Stammanpassung ausführen', 'ステム調整を実行'),
    '[ERROR] Stem adjustment not supported for current outline format.': ('[ERROR] Stammanpassung wird für das aktuelle Konturformat nicht unterstützt.', '[ERROR] 現在のアウトライン形式ではステム調整はできません。'),
    '[ERROR] Stem Adjustment failed with error code %1.': ('[ERROR] Stammanpassung mit Fehlercode %1 fehlgeschlagen.', '[ERROR] ステム調整がエラーコード %1 で失敗しました。'),
    'No name string selected.': ('Kein Namensstring ausgewählt.', '名前文字列が選択されていません。'),
    'No OTF guideline information available about Font Subfamily names with Platform ID/Language ID other than 3/1033 (Microsoft, English (American)) or 1/0 (Macintosh, English).': ('Keine OTF-Richtlinien zu Font-Subfamily-Namen mit Platform ID/Language ID außer 3/1033 (Microsoft, Englisch (amerikanisch)) oder 1/0 (Macintosh, Englisch).', 'Platform ID/Language ID が 3/1033 (Microsoft, 英語 (米国)) または 1/0 (Macintosh, 英語) 以外のフォントサブファミリー名については OTF ガイドラインの情報がありません。'),
    'The Font Subfamily name distiguishes the font in a group with the same Font Family name (name ID 1). This is assumed to address style (italic, oblique) and weight (light, bold, black, etc.). A font with no particular differences in weight or style should have the string "Regular" stored in this position.': ('Der Font-Subfamily-Name unterscheidet den Font innerhalb einer Gruppe mit demselben Font-Family-Namen (name ID 1). Er soll Stil (kursiv, schräg) und Strichstärke (light, bold, black usw.) bezeichnen. Ein Font ohne besondere Unterschiede in Strichstärke oder Stil sollte hier den String "Regular" haben.', 'フォントサブファミリー名は、同じフォントファミリー名 (name ID 1) を持つグループの中でフォントを区別します。スタイル (イタリック、斜体) とウェイト (ライト、ボールド、ブラックなど) を表すものとされます。ウェイトやスタイルに特別な違いのないフォントは、ここに文字列 "Regular" を持つべきです。'),
    'Current style/weight settings : fsSelection = %1 (%2), macStyle = %3 (%4), usWeightClass = %5 (%6), italicAngle = %7.': ('Aktuelle Stil-/Strichstärke-Einstellungen : fsSelection = %1 (%2), macStyle = %3 (%4), usWeightClass = %5 (%6), italicAngle = %7.', '現在のスタイル/ウェイト設定 : fsSelection = %1 (%2), macStyle = %3 (%4), usWeightClass = %5 (%6), italicAngle = %7。'),
    'This Font Subfamily name seems to fit the OTF guidelines.': ('Dieser Font-Subfamily-Name scheint den OTF-Richtlinien zu entsprechen.', 'このフォントサブファミリー名は OTF ガイドラインに合っているようです。'),
    'This Font Subfamily name does not fit the OTF guidelines.': ('Dieser Font-Subfamily-Name entspricht nicht den OTF-Richtlinien.', 'このフォントサブファミリー名は OTF ガイドラインに合っていません。'),
    'The Full font name should be a combination of strings 1 and 2. - Exception 1: if the font is "Regular" as indicated in string 2, then use only the family name contained in string 1. - Exception 2: for Microsoft platform strings for CFF OpenType fonts the Full font name string must be identical to the PostScript FontName in the CFF Name INDEX.': ('Der vollständige Fontname sollte aus den Strings 1 und 2 bestehen. - Ausnahme 1: ist der Font laut String 2 "Regular", wird nur der Familienname aus String 1 verwendet. - Ausnahme 2: bei Strings der Microsoft-Plattform in CFF-OpenType-Fonts muss der vollständige Fontname mit dem PostScript-FontName im CFF Name INDEX übereinstimmen.', '完全なフォント名は文字列 1 と 2 の組み合わせであるべきです。- 例外 1: 文字列 2 が示すようにフォントが "Regular" の場合は、文字列 1 のファミリー名だけを使います。- 例外 2: CFF OpenType フォントの Microsoft プラットフォームの文字列では、完全なフォント名は CFF Name INDEX の PostScript FontName と同一でなければなりません。'),
    'PostScript FontName of this CFF OpenType font is "%1".': ('Der PostScript-FontName dieses CFF-OpenType-Fonts ist "%1".', 'この CFF OpenType フォントの PostScript FontName は "%1" です。'),
    'Font Family name (ID 1 ) is "%1", Font Subfamily name (ID 2) is "%2".': ('Der Font-Family-Name (ID 1 ) ist "%1", der Font-Subfamily-Name (ID 2) ist "%2".', 'フォントファミリー名 (ID 1 ) は "%1"、フォントサブファミリー名 (ID 2) は "%2" です。'),
    'This Full font name string seems to fit the OTF guidelines.': ('Dieser vollständige Fontname scheint den OTF-Richtlinien zu entsprechen.', 'この完全なフォント名は OTF ガイドラインに合っているようです。'),
    'This Full font name string does not fit the OTF guidelines.': ('Dieser vollständige Fontname entspricht nicht den OTF-Richtlinien.', 'この完全なフォント名は OTF ガイドラインに合っていません。'),
    'Version string should begin with the syntax \'Version <number>.<number>\' (upper case, lower case, or mixed, with a space between "Version" and the number). The string must contain a version number of the following form: one or more digits (0-9) of value less than 65,535, followed by a period, followed by one or more digits of value less than 65,535. Any character other than a digit will terminate the minor number. A character such as ";" is helpful to separate different pieces of version information.': ('Der Versionsstring sollte mit der Syntax \'Version <Zahl>.<Zahl>\' beginnen (groß, klein oder gemischt geschrieben, mit einem Leerzeichen zwischen "Version" und der Zahl). Der String muss eine Versionsnummer dieser Form enthalten: eine oder mehrere Ziffern (0-9) mit einem Wert unter 65.535, ein Punkt, dann eine oder mehrere Ziffern mit einem Wert unter 65.535. Jedes Zeichen außer einer Ziffer beendet die Unterversion. Ein Zeichen wie ";" hilft, verschiedene Versionsangaben zu trennen.', 'バージョン文字列は \'Version <数値>.<数値>\' の構文で始まるべきです (大文字、小文字または混在、"Version" と数値の間に空白 1 つ)。文字列は次の形式のバージョン番号を含まなければなりません: 値が 65,535 未満の 1 桁以上の数字 (0-9)、ピリオド、値が 65,535 未満の 1 桁以上の数字。数字以外の文字でマイナー番号は終わります。";" のような文字はバージョン情報の区切りに役立ちます。'),
    'This version string seems to fit the OTF guidelines.': ('Dieser Versionsstring scheint den OTF-Richtlinien zu entsprechen.', 'このバージョン文字列は OTF ガイドラインに合っているようです。'),
    'This version string does not fit the OTF guidelines.': ('Dieser Versionsstring entspricht nicht den OTF-Richtlinien.', 'このバージョン文字列は OTF ガイドラインに合っていません。'),
    "This PostScript name string does not fit the OTF guidelines because it's longer than 63 characters.": ('Dieser PostScript-Name entspricht nicht den OTF-Richtlinien, weil er länger als 63 Zeichen ist.', 'この PostScript 名は 63 文字より長いため OTF ガイドラインに合っていません。'),
    "This PostScript name string does not fit the OTF guidelines because it's not restricted to the permitted character subset.": ('Dieser PostScript-Name entspricht nicht den OTF-Richtlinien, weil er nicht auf die erlaubten Zeichen beschränkt ist.', 'この PostScript 名は許可された文字に限られていないため OTF ガイドラインに合っていません。'),
    'This Macintosh PostScript name string does not fit the OTF guidelines because the respective Microsoft PostScript name string does not exist.': ('Dieser Macintosh-PostScript-Name entspricht nicht den OTF-Richtlinien, weil der zugehörige Microsoft-PostScript-Name fehlt.', 'この Macintosh PostScript 名は、対応する Microsoft PostScript 名がないため OTF ガイドラインに合っていません。'),
    'This Macintosh PostScript name string does not fit the OTF guidelines because it differs from the respective Microsoft PostScript name string "%1".': ('Dieser Macintosh-PostScript-Name entspricht nicht den OTF-Richtlinien, weil er vom zugehörigen Microsoft-PostScript-Namen "%1" abweicht.', 'この Macintosh PostScript 名は、対応する Microsoft PostScript 名 "%1" と異なるため OTF ガイドラインに合っていません。'),
    'This Microsoft PostScript name string does not fit the OTF guidelines because the respective Macintosh PostScript name string does not exist.': ('Dieser Microsoft-PostScript-Name entspricht nicht den OTF-Richtlinien, weil der zugehörige Macintosh-PostScript-Name fehlt.', 'この Microsoft PostScript 名は、対応する Macintosh PostScript 名がないため OTF ガイドラインに合っていません。'),
    'This Microsoft PostScript name string does not fit the OTF guidelines because it differs from the respective Macintosh PostScript name string "%1".': ('Dieser Microsoft-PostScript-Name entspricht nicht den OTF-Richtlinien, weil er vom zugehörigen Macintosh-PostScript-Namen "%1" abweicht.', 'この Microsoft PostScript 名は、対応する Macintosh PostScript 名 "%1" と異なるため OTF ガイドラインに合っていません。'),
    "This PostScript name string does not fit the OTF guidelines because it's none of the required (Platform;Encoding;Language) sets.": ('Dieser PostScript-Name entspricht nicht den OTF-Richtlinien, weil er zu keinem der geforderten (Platform;Encoding;Language)-Sätze gehört.', 'この PostScript 名は必要な (Platform;Encoding;Language) の組のどれでもないため OTF ガイドラインに合っていません。'),
    'This PostScript name string seems to fit the OTF guidelines.': ('Dieser PostScript-Name scheint den OTF-Richtlinien zu entsprechen.', 'この PostScript 名は OTF ガイドラインに合っているようです。'),
    'This PostScript name string does not fit the OTF guidelines because it differs from the CFF PostScript FontName "%1".': ('Dieser PostScript-Name entspricht nicht den OTF-Richtlinien, weil er vom CFF-PostScript-FontName "%1" abweicht.', 'この PostScript 名は CFF の PostScript FontName "%1" と異なるため OTF ガイドラインに合っていません。'),
    "The PostScript name string must be no longer than 63 characters, and restricted to the printable ASCII subset, codes 33 through 126, except for the 10 characters '[](){}<>/%'. OpenType fonts which include a name with name ID of 6 shall include identical names for the two (Platform;Encoding;Language) sets (1;0;0) (Macintosh;Roman;English) and (3;1;1033) (Microsoft;Unicode;English(American)) In CFF OpenType fonts, these two name strings must also be identical to the font name as stored in the CFF's Name INDEX.": ("Der PostScript-Name darf höchstens 63 Zeichen lang sein und nur druckbare ASCII-Zeichen mit den Codes 33 bis 126 enthalten, außer den 10 Zeichen '[](){}<>/%'. OpenType-Fonts mit einem Namen der name ID 6 müssen identische Namen für die beiden (Platform;Encoding;Language)-Sätze (1;0;0) (Macintosh;Roman;English) und (3;1;1033) (Microsoft;Unicode;English(American)) enthalten. In CFF-OpenType-Fonts müssen diese beiden Namen außerdem mit dem Fontnamen im Name INDEX des CFF übereinstimmen.", "PostScript 名は 63 文字以内で、コード 33 から 126 の印字可能な ASCII 文字に限られます。ただし 10 文字 '[](){}<>/%' は除きます。name ID 6 の名前を持つ OpenType フォントは、2 つの (Platform;Encoding;Language) の組 (1;0;0) (Macintosh;Roman;English) と (3;1;1033) (Microsoft;Unicode;English(American)) に同一の名前を持たなければなりません。CFF OpenType フォントでは、この 2 つの名前は CFF の Name INDEX に格納されたフォント名とも同一でなければなりません。"),
    'Trademark is used to save any trademark notice/information for this font. Such information should be based on legal advice. This is distinctly separate from the copyright.': ('Das Warenzeichen enthält Markenhinweise und -informationen zu diesem Font. Sie sollten auf rechtlicher Beratung beruhen. Es ist klar vom Copyright getrennt.', '商標には、このフォントの商標に関する告知や情報を保存します。このような情報は法的助言に基づくべきです。これは著作権とは明確に別のものです。'),
    'This Trademark string seems to fit the OTF guidelines.': ('Dieser Warenzeichen-String scheint den OTF-Richtlinien zu entsprechen.', 'この商標文字列は OTF ガイドラインに合っているようです。'),
    'This Trademark string does not fit the OTF guidelines because it exactly matches the copyright notice in the name ID 0 string.': ('Dieser Warenzeichen-String entspricht nicht den OTF-Richtlinien, weil er genau dem Copyright-Vermerk im String der name ID 0 gleicht.', 'この商標文字列は name ID 0 の著作権表示と完全に一致するため OTF ガイドラインに合っていません。'),
    'No OTF guideline information available about this name string.': ('Zu diesem Namensstring gibt es keine OTF-Richtlinien.', 'この名前文字列については OTF ガイドラインの情報がありません。'),
    "'name' table is empty": ("'name'-Tabelle ist leer", "'name' テーブルは空です"),
    'no name string selected': ('kein Namensstring ausgewählt', '名前文字列が選択されていません'),
    "'name' table index %1 out of range 0 - %2.": ("'name'-Tabellenindex %1 außerhalb des Bereichs 0 - %2.", "'name' テーブルのインデックス %1 は範囲 0 - %2 の外です。"),
    'Name String': ('Namensstring', '名前文字列'),
    'OTFCheckerName': ('OTFCheckerName', 'OTFCheckerName'),
    "'name' table string info": ("Information zum String der 'name'-Tabelle", "'name' テーブルの文字列情報"),
    "Press 'Apply' to make your changes take effect.": ("Drücken Sie 'Übernehmen', damit Ihre Änderungen wirksam werden.", '変更を有効にするには「適用」を押してください。'),
    'Select a name string for further information.': ('Wählen Sie einen Namensstring für weitere Informationen.', '詳しい情報を見るには名前文字列を選んでください。'),
    'adjust horizontally': ('horizontal anpassen', '水平方向に合わせる'),
    'adjust vertically': ('vertikal anpassen', '垂直方向に合わせる'),
    'adjust orthogonally': ('orthogonal anpassen', '直交方向に合わせる'),
    'adjust to intersections': ('an Schnittpunkte anpassen', '交点に合わせる'),
    'include horizontal font lines': ('horizontale Fontlinien einbeziehen', 'フォントの水平線を含める'),
    'Execute Adjustment': ('Anpassung ausführen', '調整を実行'),
    'tolerance': ('Toleranz', '許容差'),
    'italic angle': ('Kursivwinkel', '斜体角度'),
    'Execute Channelizing': ('Kanalisierung ausführen', 'チャネル化を実行'),
    '[ERROR] Bad point selection .': ('[ERROR] Ungültige Punktauswahl .', '[ERROR] 点の選択が不正です 。'),
    'Outer contours': ('Äußere Konturen', '外側の輪郭'),
    '    Radius for outer corners': ('    Radius für äußere Ecken', '    外側の角の半径'),
    '    Radius for inner corners': ('    Radius für innere Ecken', '    内側の角の半径'),
    '    Minimal angle [degrees]': ('    Minimaler Winkel [Grad]', '    最小角度 [度]'),
    '    Maximal angle [degrees] ': ('    Maximaler Winkel [Grad] ', '    最大角度 [度] '),
    '    Maximal angle [degrees]': ('    Maximaler Winkel [Grad]', '    最大角度 [度]'),
    'Inner contours': ('Innere Konturen', '内側の輪郭'),
    'Double corners': ('Doppelecken', '二重の角'),
    '    Minimal distance': ('    Minimaler Abstand', '    最小距離'),
    '    Maximal distance': ('    Maximaler Abstand', '    最大距離'),
    '    Overhang': ('    Überhang', '    張り出し'),
    '    Factor': ('    Faktor', '    係数'),
    'Execute rounding': ('Abrundung ausführen', '丸めを実行'),
    'OTF Consistency Checker': ('OTF-Konsistenzprüfung', 'OTF 整合性チェッカー'),
    'Header': ('Kopfdaten', 'ヘッダー'),
    "Click on values you don't want to apply.": ('Klicken Sie auf Werte, die Sie nicht übernehmen wollen.', '適用しない値をクリックしてください。'),
    'All values match.': ('Alle Werte stimmen überein.', 'すべての値が一致しています。'),
    'Weight and Style': ('Strichstärke und Stil', 'ウェイトとスタイル'),
    'use macStyle': ('macStyle verwenden', 'macStyle を使用'),
    'use fsSelection': ('fsSelection verwenden', 'fsSelection を使用'),
    'use usWeightClass': ('usWeightClass verwenden', 'usWeightClass を使用'),
    "'head' table : macStyle": ("'head'-Tabelle : macStyle", "'head' テーブル : macStyle"),
    'description of current macStyle value': ('Beschreibung des aktuellen macStyle-Werts', '現在の macStyle 値の説明'),
    "'OS/2' table : fsSelection": ("'OS/2'-Tabelle : fsSelection", "'OS/2' テーブル : fsSelection"),
    'description of current fsSelection value': ('Beschreibung des aktuellen fsSelection-Werts', '現在の fsSelection 値の説明'),
    "'OS/2' table : usWeightClass": ("'OS/2'-Tabelle : usWeightClass", "'OS/2' テーブル : usWeightClass"),
    'description of current usWeightClass value': ('Beschreibung des aktuellen usWeightClass-Werts', '現在の usWeightClass 値の説明'),
    'message': ('Meldung', 'メッセージ'),
    'Check': ('Prüfen', 'チェック'),
    'Uncheck': ('Verwerfen', 'チェック解除'),
    'Apply': ('Übernehmen', '適用'),
    'use hhea entries': ('hhea-Einträge verwenden', 'hhea の値を使用'),
    'use typo entries': ('typo-Einträge verwenden', 'typo の値を使用'),
    'use win entries': ('win-Einträge verwenden', 'win の値を使用'),
    'use font box for win entries': ('Fontbox für win-Einträge verwenden', 'win の値にフォントボックスを使用'),
    "'hhea' table : ascender": ("'hhea'-Tabelle : ascender", "'hhea' テーブル : ascender"),
    "'OS/2' table : sTypoAscender": ("'OS/2'-Tabelle : sTypoAscender", "'OS/2' テーブル : sTypoAscender"),
    "'hhea' table : descender": ("'hhea'-Tabelle : descender", "'hhea' テーブル : descender"),
    "'OS/2' table : sTypoDescender": ("'OS/2'-Tabelle : sTypoDescender", "'OS/2' テーブル : sTypoDescender"),
    "'hhea' table : lineGap": ("'hhea'-Tabelle : lineGap", "'hhea' テーブル : lineGap"),
    "'OS/2' table : sTypoLineGap": ("'OS/2'-Tabelle : sTypoLineGap", "'OS/2' テーブル : sTypoLineGap"),
    "'OS/2' table : usWinAscent": ("'OS/2'-Tabelle : usWinAscent", "'OS/2' テーブル : usWinAscent"),
    "'OS/2' table : usWinDescent": ("'OS/2'-Tabelle : usWinDescent", "'OS/2' テーブル : usWinDescent"),
    'Italic Angle': ('Kursivwinkel', 'イタリック角'),
    "use 'post' angle": ("'post'-Winkel verwenden", "'post' の角度を使用"),
    "use 'CFF ' angle": ("'CFF '-Winkel verwenden", "'CFF ' の角度を使用"),
    "'post' table : italicAngle": ("'post'-Tabelle : italicAngle", "'post' テーブル : italicAngle"),
    "'CFF ' table : ItalicAngle": ("'CFF '-Tabelle : ItalicAngle", "'CFF ' テーブル : ItalicAngle"),
    "'hhea' table : caretSlopeRise": ("'hhea'-Tabelle : caretSlopeRise", "'hhea' テーブル : caretSlopeRise"),
    "'vhea' table : caretSlopeRise": ("'vhea'-Tabelle : caretSlopeRise", "'vhea' テーブル : caretSlopeRise"),
    "'hhea' table : caretSlopeRun": ("'hhea'-Tabelle : caretSlopeRun", "'hhea' テーブル : caretSlopeRun"),
    "'vhea' table : caretSlopeRun": ("'vhea'-Tabelle : caretSlopeRun", "'vhea' テーブル : caretSlopeRun"),
    'OTF Bitmap Display': ('OTF-Bitmapanzeige', 'OTF ビットマップ表示'),
    'Glyph Metrics': ('Glyphenmetriken', 'グリフメトリクス'),
    'width': ('Breite', '幅'),
    'height': ('Höhe', '高さ'),
    'horiBearingX': ('horiBearingX', 'horiBearingX'),
    'vertBearingX': ('vertBearingX', 'vertBearingX'),
    'horiBearingY': ('horiBearingY', 'horiBearingY'),
    'vertBearingY': ('vertBearingY', 'vertBearingY'),
    'horiAdvance': ('horiAdvance', 'horiAdvance'),
    'vertAdvance': ('vertAdvance', 'vertAdvance'),
    'Tables:': ('Tabellen:', 'テーブル:'),
    'Sizes:': ('Größen:', 'サイズ:'),
    'Glyphs:': ('Glyphen:', 'グリフ:'),
    'Bitmap Viewer': ('Bitmap-Betrachter', 'ビットマップビューア'),
    'Bitmap Viewer 2': ('Bitmap-Betrachter 2', 'ビットマップビューア 2'),
    'Import BMP': ('BMP importieren', 'BMP をインポート'),
    'New Strike...': ('Neuer Strike...', '新しいストライク...'),
    'Create a new strike with ppemX = ppemY = ': ('Neuen Strike anlegen mit ppemX = ppemY = ', '新しいストライクを作成 ppemX = ppemY = '),
    'Initialize strike with bitmaps for all glyphs.': ('Strike mit Bitmaps für alle Glyphen füllen.', 'すべてのグリフのビットマップでストライクを初期化する。'),
    'New Strike': ('Neuer Strike', '新しいストライク'),
    '[NOTE] Create new strike canceled by user.': ('[NOTE] Anlegen des neuen Strikes vom Benutzer abgebrochen.', '[NOTE] 新しいストライクの作成はユーザーによって取り消されました。'),
    'Pixels per Em %1 out of range 1 - 255.': ('Pixel pro Em %1 außerhalb des Bereichs 1 - 255.', 'Em あたりのピクセル数 %1 は範囲 1 - 255 の外です。'),
    'A strike with %1 pixels per Em is already existing.': ('Ein Strike mit %1 Pixeln pro Em existiert bereits.', 'Em あたり %1 ピクセルのストライクは既に存在します。'),
    '(use shift key to skip dialogs)': ('(Umschalttaste überspringt die Dialoge)', '(Shift キーでダイアログを省略)'),
    'Import bitmap for glyph': ('Bitmap importieren für Glyphe', 'グリフのビットマップをインポート'),
    'Import Bitmap': ('Bitmap importieren', 'ビットマップのインポート'),
    '[NOTE] Import bitmap canceled by user.': ('[NOTE] Bitmap-Import vom Benutzer abgebrochen.', '[NOTE] ビットマップのインポートはユーザーによって取り消されました。'),
    'Glyph identifier %1 out of range 0 - %2.': ('Glyphennummer %1 außerhalb des Bereichs 0 - %2.', 'グリフ番号 %1 は範囲 0 - %2 の外です。'),
    'Replace existing bitmap for glyph %1 (%2)': ('Vorhandene Bitmap der Glyphe %1 (%2) ersetzen', 'グリフ %1 (%2) の既存のビットマップを置き換える'),
    'use control key to keep the target': ('Strg-Taste behält das Ziel bei', 'Ctrl キーでターゲットを保持'),
    'use shift key to skip dialogs': ('Umschalttaste überspringt die Dialoge', 'Shift キーでダイアログを省略'),
    'Replace Bitmap': ('Bitmap ersetzen', 'ビットマップの置き換え'),
    '[NOTE] User refused to replace existing glyph %1 (%2).': ('[NOTE] Der Benutzer hat das Ersetzen der vorhandenen Glyphe %1 (%2) abgelehnt.', '[NOTE] ユーザーは既存のグリフ %1 (%2) の置き換えを拒否しました。'),
    '[ERROR] Failed to create a new strike, font information not availble.': ('[ERROR] Neuer Strike konnte nicht angelegt werden, Fontinformationen nicht verfügbar.', '[ERROR] 新しいストライクを作成できません。フォント情報がありません。'),
    '[ERROR] Failed to create a new strike with xem = %1, yem = %2.': ('[ERROR] Neuer Strike mit xem = %1, yem = %2 konnte nicht angelegt werden.', '[ERROR] xem = %1, yem = %2 の新しいストライクを作成できません。'),
    '[ERROR] Initialize strike, %1.': ('[ERROR] Strike füllen, %1.', '[ERROR] ストライクの初期化、%1。'),
    'size information not available': ('Größeninformationen nicht verfügbar', 'サイズ情報がありません'),
    'unable to set bitmap of size %1 x %2 for glyph %3 (%4)': ('Bitmap der Größe %1 x %2 kann für Glyphe %3 (%4) nicht gesetzt werden', 'グリフ %3 (%4) にサイズ %1 x %2 のビットマップを設定できません'),
    'BMP files': ('BMP-Dateien', 'BMP ファイル'),
    'unable to read file "%1"': ('Datei "%1" kann nicht gelesen werden', 'ファイル "%1" を読み込めません'),
    'font information not available': ('Fontinformationen nicht verfügbar', 'フォント情報がありません'),
    '[ERROR] Bitmap import failed, %1.': ('[ERROR] Bitmap-Import fehlgeschlagen, %1.', '[ERROR] ビットマップのインポートに失敗しました、%1。'),
    'internal strike list not available': ('interne Strike-Liste nicht verfügbar', '内部ストライクリストがありません'),
    'unable to copy internal strike list': ('interne Strike-Liste kann nicht kopiert werden', '内部ストライクリストをコピーできません'),
    'unable to extend internal strike list': ('interne Strike-Liste kann nicht erweitert werden', '内部ストライクリストを拡張できません'),
    'unable to render bitmap for glyph %1': ('Bitmap für Glyphe %1 kann nicht gerastert werden', 'グリフ %1 のビットマップをレンダリングできません'),
    'strike conversion error for glyph %1': ('Strike-Umwandlungsfehler bei Glyphe %1', 'グリフ %1 のストライク変換エラー'),
    'unable to reduce internal strike list': ('interne Strike-Liste kann nicht verkleinert werden', '内部ストライクリストを縮小できません'),
    'source bitmap not specified': ('Quell-Bitmap nicht angegeben', 'ソースビットマップが指定されていません'),
    'Line Edit Dialog': ('Eingabedialog', '入力ダイアログ'),
    'Do something with line edit text:': ('Text der Eingabezeile verwenden:', '入力テキストの処理:'),
    'Choose another option': ('Andere Option wählen', '別のオプションを選択'),
    'Some additional information, e.g. on keyboard modifiers.': ('Zusätzliche Informationen, z. B. zu Zusatztasten.', '追加情報 (修飾キーなど)。'),
    'Font Viewer': ('Font-Betrachter', 'フォントビューア'),
    'Side by Side Viewer': ('Vergleichsansicht', '並列ビューア'),
    'Embedded Bitmap Viewer': ('Betrachter eingebetteter Bitmaps', '埋め込みビットマップビューア'),
    'Bitmap Strike Viewer': ('Strike-Betrachter für Bitmaps', 'ビットマップストライクビューア'),
    'Color Viewer': ('Farbbetrachter', 'カラービューア'),
    "'kern' Table Viewer": ("'kern'-Tabellenbetrachter", "'kern' テーブルビューア"),
    "'GPOS'/'GSUB' Table Viewer": ("'GPOS'/'GSUB'-Tabellenbetrachter", "'GPOS'/'GSUB' テーブルビューア"),
    'Consistency Checker': ('Konsistenzprüfung', '整合性チェッカー'),
    'Table Comparator': ('Tabellenvergleich', 'テーブル比較'),
    'Glyph Copy Tool': ('Glyphen kopieren', 'グリフコピーツール'),
    'Edit': ('Bearbeiten', '編集'),
    '&Decimal': ('&Dezimal', '10進数(&D)'),
    '&Hexadecimal': ('&Hexadezimal', '16進数(&H)'),
    '&Composite': ('&Zusammengesetzt', '複合(&C)'),
    'Glyph Set': ('Glyphensatz', 'グリフセット'),
    'Character Number': ('Zeichennummer', '文字番号'),
    '&Reset': ('&Zurücksetzen', 'リセット(&R)'),
    'N&ew': ('N&eu', '新規(&E)'),
    'Select Points': ('Punkte auswählen', '点を選択'),
    'Select Contours': ('Konturen auswählen', '輪郭を選択'),
    'Select Contour Groups': ('Konturgruppen auswählen', '輪郭グループを選択'),
    'Select Character': ('Zeichen auswählen', '文字を選択'),
    'Deselect All': ('Auswahl aufheben', 'すべての選択を解除'),
    'shift': ('Verschieben', '移動'),
    'scale': ('Skalieren', '拡大縮小'),
    'scale intelligent': ('intelligent skalieren', 'インテリジェント拡大縮小'),
    'rotate': ('Drehen', '回転'),
    'mirror': ('Spiegeln', '反転'),
    'affine transformation': ('affine Transformation', 'アフィン変換'),
    'matrix transformation': ('Matrixtransformation', '行列変換'),
    'dx': ('dx', 'dx'),
    'dy': ('dy', 'dy'),
    "x' = x + dx\ny' = y + dy": ("x' = x + dx\ny' = y + dy", "x' = x + dx\ny' = y + dy"),
    'arrow shift base': ('Pfeiltasten-Schrittweite', '矢印キーの移動量'),
    'paste & shift dx': ('Einfügen & Verschieben dx', '貼り付けて移動 dx'),
    'paste & shift dy': ('Einfügen & Verschieben dy', '貼り付けて移動 dy'),
    'Execute Shift': ('Verschieben ausführen', '移動を実行'),
    'Invalid file name "%1", please keep to character set "%2".':
        ('Ungültiger Dateiname "%1", bitte nur Zeichen aus "%2" verwenden.',
         '無効なファイル名 "%1"。文字セット "%2" を使用してください。'),
    'Invalid file name "%1", please keep to extension set "%2".':
        ('Ungültiger Dateiname "%1", bitte nur Endungen aus "%2" verwenden.',
         '無効なファイル名 "%1"。拡張子 "%2" を使用してください。'),
    '[NOTE] Open log for %1 on %2.': ('[NOTE] Protokoll für %1 geöffnet am %2.', '[NOTE] %1 のログを開きました (%2)。'),
    '[NOTE] Close log for %1 on %2.': ('[NOTE] Protokoll für %1 geschlossen am %2.', '[NOTE] %1 のログを閉じました (%2)。'),
    '%1 %2%3 %4': ('%1 %2%3 %4', '%1 %2%3 %4'),
    '%1 Version %2%3 %4 by %5': ('%1 Version %2%3 %4 von %5', '%1 バージョン %2%3 %4 (%5)'),
    '[ERROR] Unable to load internal translation file "%1".':
        ('[ERROR] Interne Übersetzungsdatei "%1" kann nicht geladen werden.',
         '[ERROR] 内部翻訳ファイル "%1" を読み込めません。'),
    'About %1': ('Über %1', '%1 について'),
    'Display': ('Anzeige', '表示'),
    'left to right': ('von links nach rechts', '左から右'),
    'right to left': ('von rechts nach links', '右から左'),
    'top to bottom': ('von oben nach unten', '上から下'),
    'no lines of nothing': ('keine Zeilen', '行がありません'),
    'line %1-%2 of %3': ('Zeile %1-%2 von %3', '%3 行中 %1-%2 行'),
    'mouse button pressed at line %1 of %2': ('Maustaste in Zeile %1 von %2 gedrückt', '%2 行中 %1 行目でクリック'),
    'expression found at line %1 of %2': ('Ausdruck in Zeile %1 von %2 gefunden', '%2 行中 %1 行目で見つかりました'),
    'expression not found starting from line %1': ('Ausdruck ab Zeile %1 nicht gefunden', '%1 行目以降に見つかりません'),
    'text file (*.txt)': ('Textdatei (*.txt)', 'テキストファイル (*.txt)'),
    'Messenger': ('Meldungen', 'メッセージ'),
    'Clear': ('Löschen', 'クリア'),
    'Save As Text File ...': ('Als Textdatei speichern ...', 'テキストファイルとして保存 ...'),
    'Find': ('Suchen', '検索'),
    'Help ...': ('Hilfe ...', 'ヘルプ ...'),
    'line info': ('Zeileninfo', '行情報'),
    'Messages': ('Meldungen', 'メッセージ'),
    'Save Log Messages': ('Meldungen speichern', 'ログメッセージを保存'),
    '[ERROR] Don\'t know how to remove child node "%1".':
        ('[ERROR] Unterknoten "%1" kann nicht entfernt werden.', '[ERROR] 子ノード "%1" を削除できません。'),
    '[NOTE] "%1" has been changed at "%2".': ('[NOTE] "%1" wurde bei "%2" geändert.', '[NOTE] "%1" の "%2" が変更されました。'),
    '[ERROR] File "%1" access denied.': ('[ERROR] Zugriff auf Datei "%1" verweigert.', '[ERROR] ファイル "%1" へのアクセスが拒否されました。'),
    'File not specified.': ('Keine Datei angegeben.', 'ファイルが指定されていません。'),
    'File "%1" does not exist.': ('Datei "%1" existiert nicht.', 'ファイル "%1" が存在しません。'),
    'File "%1" is not a regular file.': ('"%1" ist keine reguläre Datei.', '"%1" は通常のファイルではありません。'),
    'Format of file "%1" not supported.': ('Format der Datei "%1" wird nicht unterstützt.', 'ファイル "%1" の形式はサポートされていません。'),
    '[ERROR] %1': ('[ERROR] %1', '[ERROR] %1'),
    'void': ('leer', 'なし'),
    'node dictionary is empty': ('Knotenverzeichnis ist leer', 'ノード辞書が空です'),
    'node is empty': ('Knoten ist leer', 'ノードが空です'),
    'no further information': ('keine weiteren Informationen', '詳細情報はありません'),
    '[ERROR] Node "%1" value %2 out of range (%3 - %4).':
        ('[ERROR] Knoten "%1": Wert %2 außerhalb des Bereichs (%3 - %4).', '[ERROR] ノード "%1" の値 %2 は範囲外です (%3 - %4)。'),
    '[ERROR] Node "%1" invalid integer number format "%2".':
        ('[ERROR] Knoten "%1": ungültige ganze Zahl "%2".', '[ERROR] ノード "%1" の整数形式 "%2" が不正です。'),
    '[ERROR] Node path overflow with "%1".': ('[ERROR] Knotenpfad "%1" ist zu lang.', '[ERROR] ノードパス "%1" が長すぎます。'),
    '[WARNING] Element index given for none list node "%1".':
        ('[WARNING] Elementindex für Knoten "%1" angegeben, der keine Liste ist.',
         '[WARNING] リストでないノード "%1" に要素番号が指定されました。'),
    '[WARNING] No index given for unloaded intermediate list node "%1".':
        ('[WARNING] Kein Index für die nicht geladene Zwischenliste "%1" angegeben.',
         '[WARNING] 読み込まれていない中間リスト "%1" に番号が指定されていません。'),
    # Dialog items, file filters, path selectors, layout selector
    '[WARNING] Failed to read %1 settings with key %2 into %3 object.':
        ('[WARNING] %1-Einstellungen unter dem Schlüssel %2 können nicht in ein %3-Objekt gelesen werden.',
         '[WARNING] キー %2 の %1 設定を %3 オブジェクトに読み込めません。'),
    'yes or no or cancel question': ('Frage: Ja, Nein oder Abbrechen', 'はい・いいえ・キャンセルの質問'),
    'ok or cancel question': ('Frage: OK oder Abbrechen', 'OK・キャンセルの質問'),
    'yes or no question': ('Frage: Ja oder Nein', 'はい・いいえの質問'),
    'SMF': ('SMF', 'SMF'),
    'Element Number:': ('Elementnummer:', '要素番号:'),
    'Element Name:': ('Elementname:', '要素名:'),
    'Previous Glyph:': ('Vorige Glyphe:', '前のグリフ:'),
    'Next Glyph:': ('Nächste Glyphe:', '次のグリフ:'),
    'Is used in': ('Verwendet in', '使用地域'),
    'Meaning': ('Bedeutung', '意味'),
    'Radical/# add.strokes': ('Radikal/# zus. Striche', '部首/追加画数'),
    'Frequency of use:': ('Häufigkeit:', '使用頻度:'),
    'Total number of strokes:': ('Gesamtzahl der Striche:', '総画数:'),
    'ZVariant:': ('Z-Variante:', 'Z異体字:'),
    '1 of 5 (very common)': ('1 von 5 (sehr häufig)', '5段階中1 (非常に一般的)'),
    '2 of 5 (common)': ('2 von 5 (häufig)', '5段階中2 (一般的)'),
    '3 of 5 (average)': ('3 von 5 (mittel)', '5段階中3 (普通)'),
    '4 of 5 (seldom)': ('4 von 5 (selten)', '5段階中4 (まれ)'),
    '5 of 5 (very seldom)': ('5 von 5 (sehr selten)', '5段階中5 (非常にまれ)'),
    'alert': ('Warnung', '警告'),
    'confirmation': ('Bestätigung', '確認'),
    'Replace existing file "%1"?': ('Vorhandene Datei "%1" ersetzen?', '既存のファイル "%1" を置き換えますか?'),
    'Replace existing files "%1"?': ('Vorhandene Dateien "%1" ersetzen?', '既存のファイル "%1" を置き換えますか?'),
    'File "%1" does not exist.': ('Die Datei "%1" existiert nicht.', 'ファイル "%1" は存在しません。'),
    'Directory "%1" does not exist.': ('Das Verzeichnis "%1" existiert nicht.', 'フォルダ "%1" は存在しません。'),
    '"%1" is a directory but should be a file.':
        ('"%1" ist ein Verzeichnis, sollte aber eine Datei sein.', '"%1" はフォルダですが、ファイルである必要があります。'),
    '"%1" is a file but should be a directory.':
        ('"%1" ist eine Datei, sollte aber ein Verzeichnis sein.', '"%1" はファイルですが、フォルダである必要があります。'),
    'Please enter a valid file name.': ('Bitte einen gültigen Dateinamen eingeben.', '有効なファイル名を入力してください。'),
    'Unknown': ('Unbekannt', '不明'),
    'ZYN++ character layout files': ('ZYN++-Zeichenlayoutdateien', 'ZYN++ 文字レイアウトファイル'),
    'All files': ('Alle Dateien', 'すべてのファイル'),
    # SMF and Unihan reference data
    'SMF file': ('SMF-Datei', 'SMF ファイル'),
    'Form': ('Formular', 'フォーム'),
    ' Activate SMF Tool': (' SMF-Werkzeug aktivieren', ' SMF ツールを有効にする'),
    'Element file path:': ('Pfad der Elementdatei:', '要素ファイルのパス:'),
    'Stroke file path:': ('Pfad der Strichdatei:', 'ストロークファイルのパス:'),
    'Browse ...': ('Durchsuchen ...', '参照 ...'),
    'SMF element file not specified': ('SMF-Elementdatei nicht angegeben', 'SMF 要素ファイルが指定されていません'),
    'SMF stroke file not specified': ('SMF-Strichdatei nicht angegeben', 'SMF ストロークファイルが指定されていません'),
    'Failed to open SMF files "%1" and "%2"':
        ('SMF-Dateien "%1" und "%2" können nicht geöffnet werden', 'SMF ファイル "%1" と "%2" を開けません'),
    '; sorted by glyph': ('; nach Glyphe sortiert', '; グリフ順'),
    '; sorted by element': ('; nach Element sortiert', '; 要素順'),
    'Failed to open Unihan DB file "%1"':
        ('Unihan-Datenbankdatei "%1" kann nicht geöffnet werden', 'Unihan データベースファイル "%1" を開けません'),
    # Outline drawing
    '[ERROR] The outline cannot be made: out of memory or a point beyond its capacity.':
        ('[ERROR] Die Kontur kann nicht erstellt werden: kein Speicher mehr oder ein Punkt über ihre Kapazität hinaus.',
         '[ERROR] アウトラインを作成できません: メモリ不足か、点が容量を超えています。'),
    '[WARNING] Invalid sequence of bezier points in glyph %1.':
        ('[WARNING] Ungültige Folge von Bezierpunkten in Glyphe %1.', '[WARNING] グリフ %1 のベジェ点の並びが不正です。'),
    '[WARNING] Invalid point type %1 in glyph %2.':
        ('[WARNING] Ungültiger Punkttyp %1 in Glyphe %2.', '[WARNING] グリフ %2 の点の種類 %1 が不正です。'),
    'Mouse Options': ('Mausoptionen', 'マウスオプション'),
    'Point Snap Distance [pixel]:': ('Fangabstand für Punkte [Pixel]:', '点のスナップ距離 [ピクセル]:'),
    'Zoom Rate Up/Down [%]:': ('Zoomstufe vergrößern/verkleinern [%]:', 'ズーム率 拡大/縮小 [%]:'),
    '#': ('#', '#'),
    '&Affine Transformation': ('&Affine Transformation', 'アフィン変換(&A)'),
    '&Copy': ('&Kopieren', 'コピー(&C)'),
    '&Delete': ('&Löschen', '削除(&D)'),
    '&Next': ('&Nächstes', '次へ(&N)'),
    '&Previous': ('&Vorheriges', '前へ(&P)'),
    '&Rotate': ('&Drehen', '回転(&R)'),
    '&Scale': ('&Skalieren', '拡大縮小(&S)'),
    '&Scroll by Hand': ('&Verschieben von Hand', '手のひらスクロール(&S)'),
    '&Undo': ('&Rückgängig', '元に戻す(&U)'),
    '&Zoom': ('&Zoom', 'ズーム(&Z)'),
    '0x00000000': ('0x00000000', '0x00000000'),
    '2nd Options': ('2. Optionen', '第2オプション'),
    'Action': ('Aktion', '動作'),
    'Adjust to Guidelines': ('An Hilfslinien ausrichten', 'ガイドラインに合わせる'),
    'Anchor Points': ('Ankerpunkte', 'アンカーポイント'),
    'Application Clipboard': ('Zwischenablage der Anwendung', 'アプリケーションのクリップボード'),
    'Application Messages': ('Meldungen der Anwendung', 'アプリケーションのメッセージ'),
    'Application Preferences': ('Einstellungen der Anwendung', 'アプリケーションの設定'),
    'Autohint': ('Automatisch hinten', '自動ヒント'),
    'Autohint all unhinted glyphs when saving font.': ('Beim Speichern alle Glyphen ohne Hints automatisch hinten.', 'フォント保存時にヒントのないグリフをすべて自動ヒントする。'),
    'Autohinting': ('Automatisches Hinting', '自動ヒント'),
    'lookups: %1, features: %2': ('Lookups: %1, Features: %2', 'ルックアップ: %1、フィーチャー: %2'),
    "The font has no 'name' table: the imported one (records: %1) is added.": ("Der Font hat keine 'name'-Tabelle: die importierte (Einträge: %1) wird hinzugefügt.", "フォントに 'name' テーブルがありません: インポートしたテーブル (レコード: %1) を追加します。"),
    "The imported records (%1) are merged into the font's 'name' table: the font's records of the same name IDs are replaced, the others kept.": ("Die importierten Einträge (%1) werden mit der 'name'-Tabelle des Fonts zusammengeführt: Einträge des Fonts mit denselben name IDs werden ersetzt, die übrigen bleiben.", "インポートしたレコード (%1) をフォントの 'name' テーブルに統合します: 同じ name ID のフォントのレコードは置き換えられ、その他は残ります。"),
    "The font has no '%1' table: the imported one is added.": ("Der Font hat keine '%1'-Tabelle: die importierte wird hinzugefügt.", "フォントに '%1' テーブルがありません: インポートしたテーブルを追加します。"),
    "The font has no '%1' table: the imported one (%2) is added.": ("Der Font hat keine '%1'-Tabelle: die importierte (%2) wird hinzugefügt.", "フォントに '%1' テーブルがありません: インポートしたテーブル (%2) を追加します。"),
    "The font's whole '%1' table is replaced by the imported one.": ("Die ganze '%1'-Tabelle des Fonts wird durch die importierte ersetzt.", "フォントの '%1' テーブル全体がインポートしたテーブルで置き換えられます。"),
    "The font's whole '%1' table (%2) is replaced by the imported one (%3): features and lookups that the feature file does not hold are lost.": ("Die ganze '%1'-Tabelle des Fonts (%2) wird durch die importierte (%3) ersetzt: Features und Lookups, die die Feature-Datei nicht enthält, gehen verloren.", "フォントの '%1' テーブル全体 (%2) がインポートしたテーブル (%3) で置き換えられます: フィーチャーファイルにないフィーチャーとルックアップは失われます。"),
    'unreadable': ('nicht lesbar', '読み取れません'),
    'SMF Reference Data': ('SMF-Referenzdaten', 'SMF 参照データ'),
    '%1 already exists.\nDo you want to replace it?': ('%1 existiert bereits.\nSoll die Datei ersetzt werden?', '%1 は既に存在します。\n置き換えますか?'),
    'Background': ('Hintergrund', '背景'),
    'Background Character': ('Hintergrundzeichen', '背景文字'),
    'Background Glyph': ('Hintergrundglyphe', '背景グリフ'),
    'Base Line': ('Grundlinie', 'ベースライン'),
    'Base Size [unitsPerEm]:': ('Basisgröße [unitsPerEm]:', '基準サイズ [unitsPerEm]:'),
    'Baseline': ('Grundlinie', 'ベースライン'),
    'C-Stems': ('C-Stämme', 'Cステム'),
    'Channelize': ('Kanalisieren', 'チャネル化'),
    'Choose color for ascender and descender line.': ('Farbe der Ober- und Unterlängenlinie wählen.', 'アセンダ・ディセンダ線の色を選択します。'),
    'Choose color for base line.': ('Farbe der Grundlinie wählen.', 'ベースラインの色を選択します。'),
    'Choose color for control point marks.': ('Farbe der Kontrollpunktmarken wählen.', '制御点マークの色を選択します。'),
    'Choose color for glyph image.': ('Farbe des Glyphenbilds wählen.', 'グリフ画像の色を選択します。'),
    'Choose color for glyph outline.': ('Farbe der Glyphenkontur wählen.', 'グリフ輪郭の色を選択します。'),
    'Choose color for point index numbers.': ('Farbe der Punktnummern wählen.', '点番号の色を選択します。'),
    'Choose color for regular anchor point marks.': ('Farbe der normalen Ankerpunktmarken wählen.', '通常のアンカーポイントマークの色を選択します。'),
    'Choose color for selection display.': ('Farbe der Auswahlanzeige wählen.', '選択表示の色を選択します。'),
    'Choose color for sidebearing marks.': ('Farbe der Vor- und Nachbreitenmarken wählen.', 'サイドベアリングマークの色を選択します。'),
    'Choose color for smooth anchor point marks.': ('Farbe der glatten Ankerpunktmarken wählen.', 'スムーズアンカーマークの色を選択します。'),
    'Choose color for start point marks.': ('Farbe der Startpunktmarken wählen.', '始点マークの色を選択します。'),
    'Choose color for typographic ascender and descender line.': ('Farbe der typografischen Ober- und Unterlängenlinie wählen.', 'タイポグラフィックアセンダ・ディセンダ線の色を選択します。'),
    'Choose color for windows ascender and descender line.': ('Farbe der Windows-Ober- und Unterlängenlinie wählen.', 'Windowsアセンダ・ディセンダ線の色を選択します。'),
    'Close All Files': ('Alle Dateien schließen', 'すべてのファイルを閉じる'),
    'Close File': ('Datei schließen', 'ファイルを閉じる'),
    'Close Window (on Mac OS X only)': ('Fenster schließen (nur unter Mac OS X)', 'ウィンドウを閉じる (Mac OS X のみ)'),
    'Colors': ('Farben', '色'),
    'Construction': ('Konstruktion', '作図'),
    'Contour Indices': ('Konturnummern', '輪郭番号'),
    'Contouring': ('Konturieren', '輪郭化'),
    'Control Points': ('Kontrollpunkte', '制御点'),
    'Crop': ('Beschneiden', '切り抜き'),
    'Cu&t': ('&Ausschneiden', '切り取り(&T)'),
    'Curve Stems': ('Kurvenstämme', '曲線ステム'),
    'D-Stems': ('D-Stämme', 'Dステム'),
    'Diagonal Stems': ('Diagonale Stämme', '斜めステム'),
    'Digitize': ('Digitalisieren', 'デジタイズ'),
    'Display Option %1': ('Anzeigeoption %1', '表示オプション %1'),
    'Display Options': ('Anzeigeoptionen', '表示オプション'),
    'Duplicate Character': ('Zeichen duplizieren', '文字を複製'),
    'Export': ('Exportieren', 'エクスポート'),
    'File Options': ('Dateioptionen', 'ファイルオプション'),
    'Fill using non zero winding rule.': ('Mit der Nonzero-Winding-Regel füllen.', '非ゼロ巻き数規則で塗りつぶします。'),
    'Flat Curves': ('Flache Kurven', '平坦な曲線'),
    'Foreground Character': ('Vordergrundzeichen', '前景文字'),
    'G-Guidelines': ('G-Hilfslinien', 'Gガイドライン'),
    'GID': ('GID', 'GID'),
    'Glyph Editor Options': ('Optionen des Glypheneditors', 'グリフエディタのオプション'),
    'Grid': ('Raster', 'グリッド'),
    'Grow': ('Vergrößern', '拡張'),
    'Guidelines': ('Hilfslinien', 'ガイドライン'),
    'H-Guidelines': ('H-Hilfslinien', 'Hガイドライン'),
    'H-Stems': ('H-Stämme', 'Hステム'),
    'Hidden Lines': ('Verdeckte Linien', '隠れ線'),
    'Hints': ('Hints', 'ヒント'),
    'I-Disconnector': ('I-Trenner', 'I分離'),
    'Ignore Baselines': ('Grundlinien ignorieren', 'ベースラインを無視'),
    'Image': ('Bild', '画像'),
    'Import': ('Importieren', 'インポート'),
    'Improve ...': ('Verbessern ...', '改善 ...'),
    'Indices': ('Nummern', '番号'),
    'Inflections': ('Wendepunkte', '変曲点'),
    'Interpolation': ('Interpolation', '補間'),
    'Italization': ('Kursivierung', 'イタリック化'),
    'Key': ('Schlüssel', 'キー'),
    'Key Characters': ('Schlüsselzeichen', 'キー文字'),
    'Large lsb/rsb': ('Große lsb/rsb', '大きい lsb/rsb'),
    'Measure': ('Messen', '計測'),
    'Merge': ('Verschmelzen', '結合'),
    'Minimum Length of Straight Stems [units]': ('Mindestlänge gerader Stämme [Einheiten]', '直線ステムの最小長 [ユニット]'),
    'Mirror and Fold': ('Spiegeln und Falten', '鏡映と折り返し'),
    'Native': ('Nativ', 'ネイティブ'),
    'New Character': ('Neues Zeichen', '新しい文字'),
    'New File': ('Neue Datei', '新しいファイル'),
    'Next File Above': ('Nächste Datei darüber', '上の次のファイル'),
    'Next File Below': ('Nächste Datei darunter', '下の次のファイル'),
    'OTF Options': ('OTF-Optionen', 'OTF オプション'),
    'Open File': ('Datei öffnen', 'ファイルを開く'),
    'Outline': ('Kontur', '輪郭'),
    'P&aste': ('E&infügen', '貼り付け(&A)'),
    'Paste && Shift': ('Einfügen && Verschieben', '貼り付け && 移動'),
    'Point Indices': ('Punktnummern', '点番号'),
    'Points': ('Punkte', '点'),
    'Portable': ('Portabel', 'ポータブル'),
    'Complex': ('Komplex', '複合'),
    'In-Glyph': ('In-Glyphe', 'グリフ内'),
    'Execute ...': ('Ausführen ...', '実行 ...'),
    'x-factor [%]:': ('x-Faktor [%]:', 'x係数 [%]:'),
    'y-factor [%]:': ('y-Faktor [%]:', 'y係数 [%]:'),
    'y-factor = x-factor': ('y-Faktor = x-Faktor', 'y係数 = x係数'),
    'Preferences': ('Einstellungen', '設定'),
    'Print': ('Drucken', '印刷'),
    'Quick Mode': ('Schnellmodus', 'クイックモード'),
    'Quit Application': ('Anwendung beenden', 'アプリケーションを終了'),
    'Recognition of Stems': ('Erkennung von Stämmen', 'ステムの認識'),
    'Redo': ('Wiederholen', 'やり直し'),
    'Reset Display': ('Anzeige zurücksetzen', '表示をリセット'),
    'Revert to Saved': ('Gespeicherte Fassung wiederherstellen', '保存時の状態に戻す'),
    'Review Changes': ('Änderungen prüfen', '変更を確認'),
    'Rounding': ('Abrunden', '角丸め'),
    'Save All Files': ('Alle Dateien speichern', 'すべてのファイルを保存'),
    'Save File': ('Datei speichern', 'ファイルを保存'),
    'Save File As': ('Datei speichern unter', '名前を付けてファイルを保存'),
    'Scale Intelligent': ('Intelligent skalieren', 'インテリジェント拡大縮小'),
    'Select All': ('Alles auswählen', 'すべて選択'),
    'Selection': ('Auswahl', '選択'),
    'Selection Level Character': ('Auswahlebene Zeichen', '選択レベル 文字'),
    'Selection Level Contours': ('Auswahlebene Konturen', '選択レベル 輪郭'),
    'Selection Level Groups': ('Auswahlebene Gruppen', '選択レベル グループ'),
    'Selection Level Points': ('Auswahlebene Punkte', '選択レベル 点'),
    'Sense of &Rotation': ('&Drehsinn', '回転方向(&R)'),
    'Sequence of Points / Contours': ('Reihenfolge von Punkten / Konturen', '点 / 輪郭の順序'),
    'Shift': ('Verschieben', '移動'),
    'Shift Smooth': ('Glatt verschieben', 'スムーズ移動'),
    'Shortcuts': ('Tastenkürzel', 'ショートカット'),
    'Show Data as Text': ('Daten als Text zeigen', 'データをテキストで表示'),
    'Show Numbers as Appropriate': ('Zahlen passend zeigen', '数値を適切な形式で表示'),
    'Show Numbers as Composite': ('Zahlen zusammengesetzt zeigen', '数値を複合形式で表示'),
    'Show Numbers as Decimal': ('Zahlen dezimal zeigen', '数値を10進数で表示'),
    'Show Numbers as Hexadecimal': ('Zahlen hexadezimal zeigen', '数値を16進数で表示'),
    'Show ascender and descender line.': ('Ober- und Unterlängenlinie zeigen.', 'アセンダ・ディセンダ線を表示します。'),
    'Show glyph box.': ('Glyphenrahmen zeigen.', 'グリフボックスを表示します。'),
    'Show glyph image.': ('Glyphenbild zeigen.', 'グリフ画像を表示します。'),
    'Show glyph outline.': ('Glyphenkontur zeigen.', 'グリフ輪郭を表示します。'),
    'Show hinting information.': ('Hinting-Informationen zeigen.', 'ヒント情報を表示します。'),
    'Show outline point index numbers.': ('Nummern der Konturpunkte zeigen.', '輪郭点の番号を表示します。'),
    'Show outline point marks.': ('Marken der Konturpunkte zeigen.', '輪郭点のマークを表示します。'),
    'Show typographic ascender and descender line.': ('Typografische Ober- und Unterlängenlinie zeigen.', 'タイポグラフィックアセンダ・ディセンダ線を表示します。'),
    'Show windows ascender and descender lines.': ('Windows-Ober- und Unterlängenlinien zeigen.', 'Windowsアセンダ・ディセンダ線を表示します。'),
    'Side Bearings': ('Vor- und Nachbreite', 'サイドベアリング'),
    'Smooth Anchors': ('Glatte Anker', 'スムーズアンカー'),
    'Start Points': ('Startpunkte', '始点'),
    'Stem Adjustment': ('Stammanpassung', 'ステム調整'),
    'Straight Stems': ('Gerade Stämme', '直線ステム'),
    "Subroutinize charstrings when writing 'CFF ' table.": ("Charstrings beim Schreiben der 'CFF '-Tabelle in Unterprogramme zerlegen.", "'CFF ' テーブルの書き込み時に charstring をサブルーチン化する。"),
    'Swap Background Character': ('Hintergrundzeichen tauschen', '背景文字を入れ替え'),
    'T-Disconnector': ('T-Trenner', 'T分離'),
    'Target Image': ('Zielbild', 'ターゲット画像'),
    'Target Outline': ('Zielkontur', 'ターゲット輪郭'),
    'Title': ('Titel', 'タイトル'),
    'Tolerance for Recognition of Straight Stems [units]:': ('Toleranz für die Erkennung gerader Stämme [Einheiten]:', '直線ステム認識の許容誤差 [ユニット]:'),
    'Tool %1': ('Werkzeug %1', 'ツール %1'),
    'Undefined Action (should never happen)': ('Undefinierte Aktion (sollte nie vorkommen)', '未定義の動作 (発生しないはず)'),
    'Unicode': ('Unicode', 'Unicode'),
    'User Interface': ('Benutzeroberfläche', 'ユーザーインターフェース'),
    'V-Guidelines': ('V-Hilfslinien', 'Vガイドライン'),
    'V-Stems': ('V-Stämme', 'Vステム'),
    'Winding Fill': ('Winding-Füllung', 'ワインディング塗り'),
    'X-Disconnector': ('X-Trenner', 'X分離'),
    'Zoom In': ('Vergrößern', '拡大'),
    'Tools': ('Werkzeuge', 'ツール'),
    'Main Window': ('Hauptfenster', 'メインウィンドウ'),
    'Zoom Out': ('Verkleinern', '縮小'),
    'ascender overshoot:': ('Oberlänge Überhang:', 'アセンダのオーバーシュート:'),
    'ascender:': ('Oberlänge:', 'アセンダ:'),
    'baseline overshoot:': ('Grundlinie Überhang:', 'ベースラインのオーバーシュート:'),
    'baseline:': ('Grundlinie:', 'ベースライン:'),
    'capheight overshoot:': ('Versalhöhe Überhang:', 'キャップハイトのオーバーシュート:'),
    'capheight:': ('Versalhöhe:', 'キャップハイト:'),
    'descender:': ('Unterlänge:', 'ディセンダ:'),
    'figureheight overshoot:': ('Ziffernhöhe Überhang:', '数字の高さのオーバーシュート:'),
    'figureheight:': ('Ziffernhöhe:', '数字の高さ:'),
    'hhea asc/dsc': ('hhea asc/dsc', 'hhea asc/dsc'),
    'no options page selected': ('keine Optionsseite gewählt', 'オプションページが選択されていません'),
    'typo asc/dsc': ('typo asc/dsc', 'typo asc/dsc'),
    'win asc/dsc': ('win asc/dsc', 'win asc/dsc'),
    'xheight overshoot:': ('x-Höhe Überhang:', 'xハイトのオーバーシュート:'),
    'xheight:': ('x-Höhe:', 'xハイト:'),
    'Tool Box': ('Werkzeugkasten', 'ツールボックス'),
    'Tool Name': ('Werkzeugname', 'ツール名'),
    'no parameters or options required': ('keine Parameter oder Optionen nötig', 'パラメータやオプションは不要です'),
    '- no tool selected -': ('- kein Werkzeug gewählt -', '- ツールが選択されていません -'),
    ' (read only)': (' (nur lesen)', ' (読み取り専用)'),
    '(read only)': ('(nur lesen)', '(読み取り専用)'),
    ':': (':', ':'),
    'Font Metrics': ('Schriftmetrik', 'フォントメトリクス'),
    'File Close': ('Datei schließen', 'ファイルを閉じる'),
    'Save changes to file "%1"?': ('Änderungen an Datei "%1" speichern?', 'ファイル "%1" への変更を保存しますか?'),
    'Discard changes to read only file "%1"?':
        ('Änderungen an der schreibgeschützten Datei "%1" verwerfen?', '読み取り専用ファイル "%1" への変更を破棄しますか?'),
    'no file': ('keine Datei', 'ファイルなし'),
    'Dumper': ('Ausgabe', 'ダンプ'),
    'XML': ('XML', 'XML'),
    'Dump File Format Node': ('Knoten der Datei ausgeben', 'ファイル形式ノードのダンプ'),
    'Clipboard Display': ('Zwischenablage-Anzeige', 'クリップボード表示'),
    'Clipboard': ('Zwischenablage', 'クリップボード'),
    'Clipboard %1: %2': ('Zwischenablage %1: %2', 'クリップボード %1: %2'),
    'Paste': ('Einfügen', '貼り付け'),
    'Delete': ('Entfernen', '削除'),
    'outline contents not available': ('Umrissinhalt nicht verfügbar', 'アウトラインの内容はありません'),
    'Diff': ('Vergleich', '比較'),
    '%1 list entries': ('%1 Listeneinträge', '%1 個のリスト項目'),
    '%1 child nodes': ('%1 Unterknoten', '%1 個の子ノード'),
    'Description': ('Beschreibung', '説明'),
    '&Edit': ('&Bearbeiten', '編集(&E)'),
    # Glyph images and embedded bitmaps of a font.
    '[ERROR] Create embedded bitmap tables failed with error code %1.':
        ('[ERROR] Die Tabellen für eingebettete Bitmaps konnten nicht angelegt werden (Fehlercode %1).',
         '[ERROR] 埋め込みビットマップのテーブルを作成できませんでした (エラーコード %1)。'),
    '[ERROR] Setting FT char size to %1,%2 failed with error code %3.':
        ('[ERROR] Die FreeType-Zeichengröße %1,%2 konnte nicht gesetzt werden (Fehlercode %3).',
         '[ERROR] FreeType の文字サイズを %1,%2 に設定できませんでした (エラーコード %3)。'),
    '[ERROR] embedded bitmap index format %1 not supported (gid=%2,xem=%3,yem=%4).':
        ('[ERROR] Indexformat %1 eingebetteter Bitmaps wird nicht unterstützt (gid=%2,xem=%3,yem=%4).',
         '[ERROR] 埋め込みビットマップのインデックス形式 %1 はサポートされていません (gid=%2,xem=%3,yem=%4)。'),
    '[ERROR] Glyph %1 of font %2 not changed: its image cannot be stored.':
        ('[ERROR] Glyphe %1 des Fonts %2 nicht geändert: ihr Bild kann nicht gespeichert werden.',
         '[ERROR] フォント %2 のグリフ %1 は変更されていません: 画像を格納できません。'),
    # Glyph copy, cut, paste and delete between fonts.
    'missing source font interface':
        ('Schriftschnittstelle der Quelle fehlt',
         'コピー元のフォントインターフェースがありません'),
    'missing source glyph list':
        ('Glyphenliste der Quelle fehlt',
         'コピー元のグリフリストがありません'),
    'gid (%1) missing in source font':
        ('GID (%1) fehlt in der Quellschrift',
         'GID (%1) がコピー元フォントにありません'),
    'copy of gid (%1) failed':
        ('Kopieren von GID (%1) fehlgeschlagen',
         'GID (%1) のコピーに失敗しました'),
    'missing target font interface':
        ('Schriftschnittstelle des Ziels fehlt',
         'コピー先のフォントインターフェースがありません'),
    'missing target glyph list':
        ('Glyphenliste des Ziels fehlt',
         'コピー先のグリフリストがありません'),
    'no source glyphs to paste':
        ('keine Quellglyphen zum Einfügen',
         '貼り付けるコピー元グリフがありません'),
    '[WARNING] Cannot paste "%1" to "%2".':
        ('[WARNING] "%1" kann nicht in "%2" eingefügt werden.',
         '[WARNING] "%1" を "%2" に貼り付けられません。'),
    '[WARNING] %1 source glyphs left to paste.':
        ('[WARNING] %1 Quellglyphen nicht eingefügt.',
         '[WARNING] 貼り付けられなかったコピー元グリフが %1 個あります。'),
    '[WARNING] %1 target glyphs left unchanged.':
        ('[WARNING] %1 Zielglyphen unverändert.',
         '[WARNING] 変更されなかったコピー先グリフが %1 個あります。'),
    'missing target':
        ('Ziel fehlt',
         'コピー先がありません'),
    'missing source':
        ('Quelle fehlt',
         'コピー元がありません'),
    'paste target failed':
        ('Einfügen ins Ziel fehlgeschlagen',
         'コピー先への貼り付けに失敗しました'),
    'set target gid failed':
        ('Setzen der Ziel-GID fehlgeschlagen',
         'コピー先の GID の設定に失敗しました'),
    # Font interface and OpenType file node: glyph names, layout files, outlines, metrics, encodings.
    '[ERROR] The value of node "%1" cannot be stored: it takes %2 bytes, its field %3.':
        ('[ERROR] Der Wert des Knotens "%1" kann nicht gespeichert werden: er belegt %2 Bytes, sein Feld %3.',
         '[ERROR] ノード "%1" の値を格納できません: 値は %2 バイト、フィールドは %3 バイトです。'),
    '[ERROR] The value of node "%1" cannot be stored: out of memory.':
        ('[ERROR] Der Wert des Knotens "%1" kann nicht gespeichert werden: kein Speicher mehr.',
         '[ERROR] ノード "%1" の値を格納できません: メモリ不足です。'),
    'font-index%1-name-string-id%2-not-available':
        ('font-index%1-name-string-id%2-not-available', 'font-index%1-name-string-id%2-not-available'),
    'Font %1': ('Schrift %1', 'フォント %1'),
    '[ERROR] No glyph can be added to font %1: this kind of file does not support it.':
        ('[ERROR] Dem Font %1 kann keine Glyphe hinzugefügt werden: diese Art von Datei unterstützt das nicht.',
         '[ERROR] フォント %1 にグリフを追加できません: この種類のファイルでは対応していません。'),
    '[ERROR] The saved version of glyph %1 of font %2 is not known: this kind of file does not support it.':
        ('[ERROR] Die gespeicherte Fassung der Glyphe %1 des Fonts %2 ist nicht bekannt: diese Art von Datei unterstützt das nicht.',
         '[ERROR] フォント %2 のグリフ %1 の保存された版は分かりません: この種類のファイルでは対応していません。'),
    '[ERROR] The current version of glyph %1 of font %2 is not known: this kind of file does not support it.':
        ('[ERROR] Die aktuelle Fassung der Glyphe %1 des Fonts %2 ist nicht bekannt: diese Art von Datei unterstützt das nicht.',
         '[ERROR] フォント %2 のグリフ %1 の現在の版は分かりません: この種類のファイルでは対応していません。'),
    '[ERROR] The change of glyph %1 of font %2 cannot be counted (by %3): this kind of file does not support it.':
        ('[ERROR] Die Änderung der Glyphe %1 des Fonts %2 kann nicht gezählt werden (um %3): diese Art von Datei unterstützt das nicht.',
         '[ERROR] フォント %2 のグリフ %1 の変更を数えられません (%3): この種類のファイルでは対応していません。'),
    '[ERROR] The state of glyph %1 of font %2 is not known: this kind of file does not support it.':
        ('[ERROR] Der Zustand der Glyphe %1 des Fonts %2 ist nicht bekannt: diese Art von Datei unterstützt das nicht.',
         '[ERROR] フォント %2 のグリフ %1 の状態は分かりません: この種類のファイルでは対応していません。'),
    '[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support setting its side bearing to %3 and its advance width to %4.':
        ('[ERROR] Glyphe %1 des Fonts %2 nicht geändert: diese Art von Datei unterstützt nicht, ihre Seitenbreite auf %3 und ihre Dickte auf %4 zu setzen.',
         '[ERROR] フォント %2 のグリフ %1 は変更されていません: この種類のファイルではサイドベアリングを %3、送り幅を %4 に設定できません。'),
    '[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support setting its top side bearing to %3 and its advance height to %4.':
        ('[ERROR] Glyphe %1 des Fonts %2 nicht geändert: diese Art von Datei unterstützt nicht, ihren oberen Randabstand auf %3 und ihre Vorschubhöhe auf %4 zu setzen.',
         '[ERROR] フォント %2 のグリフ %1 は変更されていません: この種類のファイルでは上サイドベアリングを %3、送り高さを %4 に設定できません。'),
    '[ERROR] Glyph %1 of font %2 cannot be reverted to its saved version: this kind of file does not support it.':
        ('[ERROR] Glyphe %1 des Fonts %2 kann nicht auf ihre gespeicherte Fassung zurückgesetzt werden: diese Art von Datei unterstützt das nicht.',
         '[ERROR] フォント %2 のグリフ %1 を保存された版に戻せません: この種類のファイルでは対応していません。'),
    '[ERROR] Glyph %1 of font %2 cannot be saved on its own: this kind of file does not support it.':
        ('[ERROR] Glyphe %1 des Fonts %2 kann nicht einzeln gespeichert werden: diese Art von Datei unterstützt das nicht.',
         '[ERROR] フォント %2 のグリフ %1 を単独では保存できません: この種類のファイルでは対応していません。'),
    'Unknown Glyph Encoding': ('Unbekannte Glyphenkodierung', '不明なグリフエンコーディング'),
    '[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support outline edits.':
        ('[ERROR] Glyphe %1 des Fonts %2 nicht geändert: diese Art von Datei unterstützt keine Konturänderungen.',
         '[ERROR] フォント %2 のグリフ %1 は変更されていません: この種類のファイルではアウトラインを編集できません。'),
    '[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support image edits.':
        ('[ERROR] Glyphe %1 des Fonts %2 nicht geändert: diese Art von Datei unterstützt keine Bildänderungen.',
         '[ERROR] フォント %2 のグリフ %1 は変更されていません: この種類のファイルでは画像を編集できません。'),
    'Glyph Index (GID)': ('Glyphenindex (GID)', 'グリフ番号 (GID)'),
    '%1; %2': ('%1; %2', '%1; %2'),
    '%1; invalid key at index %2': ('%1; ungültiger Schlüssel bei Index %2', '%1; 番号 %2 のキーは無効です'),
    'invalid encoding at index %1': ('ungültige Kodierung bei Index %1', '番号 %1 のエンコーディングは無効です'),
    '[ERROR] Failed to fill code to gid list by CHA file code index %1.':
        ('[ERROR] Code-zu-GID-Liste aus der CHA-Datei (Codeindex %1) kann nicht gefüllt werden.',
         '[ERROR] CHA ファイルのコード番号 %1 からコードと GID の対応表を作れません。'),
    'Character Identifier (CID)': ('Zeichenkennung (CID)', '文字識別子 (CID)'),
    '[ERROR] Reading the font failed, error code %1.':
        ('[ERROR] Das Lesen des Fonts ist fehlgeschlagen, Fehlercode %1.',
         '[ERROR] フォントの読み込みに失敗しました (エラーコード %1)。'),
    '[ERROR] Failed to read sfnt font file "%1".':
        ('[ERROR] sfnt-Schriftdatei "%1" kann nicht gelesen werden.', '[ERROR] sfnt フォントファイル "%1" を読み込めません。'),
    '[ERROR] Reading the font collection failed, error code %1.':
        ('[ERROR] Das Lesen der Fontsammlung ist fehlgeschlagen, Fehlercode %1.',
         '[ERROR] フォントコレクションの読み込みに失敗しました (エラーコード %1)。'),
    '[ERROR] Failed to read TTC font file "%1".':
        ('[ERROR] TTC-Schriftdatei "%1" kann nicht gelesen werden.', '[ERROR] TTC フォントファイル "%1" を読み込めません。'),
    '[ERROR] Writing the font failed, error code %1.':
        ('[ERROR] Das Schreiben des Fonts ist fehlgeschlagen, Fehlercode %1.',
         '[ERROR] フォントの書き込みに失敗しました (エラーコード %1)。'),
    '[ERROR] Failed to write OpenType font file "%1".':
        ('[ERROR] OpenType-Schriftdatei "%1" kann nicht geschrieben werden.',
         '[ERROR] OpenType フォントファイル "%1" を書き込めません。'),
    '[ERROR] Writing the font collection failed, error code %1.':
        ('[ERROR] Das Schreiben der Fontsammlung ist fehlgeschlagen, Fehlercode %1.',
         '[ERROR] フォントコレクションの書き込みに失敗しました (エラーコード %1)。'),
    '[ERROR] Failed to write TrueType font collection file "%1".':
        ('[ERROR] TrueType-Schriftsammlung "%1" kann nicht geschrieben werden.',
         '[ERROR] TrueType フォントコレクションファイル "%1" を書き込めません。'),
    '[ERROR] Not enough memory for new file name.':
        ('[ERROR] Zu wenig Speicher für den neuen Dateinamen.', '[ERROR] 新しいファイル名のためのメモリが足りません。'),
    '[ERROR] Table "%1" could not be converted: file "%2" not written.':
        ('[ERROR] Tabelle "%1" konnte nicht umgewandelt werden: Datei "%2" nicht geschrieben.',
         '[ERROR] テーブル "%1" を変換できませんでした: ファイル "%2" は書き込まれていません。'),
    '[ERROR] Glyph %1 of font %2 not changed: its outline cannot be stored.':
        ('[ERROR] Glyphe %1 des Fonts %2 nicht geändert: ihre Kontur kann nicht gespeichert werden.',
         '[ERROR] フォント %2 のグリフ %1 は変更されていません: アウトラインを格納できません。'),
    '[WARNING] Missing key "GlyInd" in character layout file "%1"':
        ('[WARNING] Schlüssel "GlyInd" fehlt in der Zeichenbelegungsdatei "%1"',
         '[WARNING] 文字レイアウトファイル "%1" にキー "GlyInd" がありません'),
    '[WARNING] Missing key "PSName" in character layout file "%1"':
        ('[WARNING] Schlüssel "PSName" fehlt in der Zeichenbelegungsdatei "%1"',
         '[WARNING] 文字レイアウトファイル "%1" にキー "PSName" がありません'),
    '[ERROR] Font encoding index %1 out of range [0-%2].':
        ('[ERROR] Kodierungsindex %1 außerhalb des Bereichs [0-%2].',
         '[ERROR] エンコーディング番号 %1 が範囲 [0-%2] の外です。'),
    "[ERROR] Failed to load 'cmap' code to gid list, error code %1.":
        ("[ERROR] Die Zuordnung von Codes zu Glyphen der 'cmap'-Tabelle konnte nicht geladen werden, Fehlercode %1.",
         "[ERROR] 'cmap' のコードとグリフの対応を読み込めませんでした (エラーコード %1)。"),
    "[ERROR] Failed to load 'cmap' code to gid list at subtable index %1.":
        ("[ERROR] Code-zu-GID-Liste der 'cmap'-Untertabelle %1 kann nicht geladen werden.",
         "[ERROR] 'cmap' サブテーブル %1 のコードと GID の対応表を読み込めません。"),
    '[ERROR] Failed to load CID code to gid list.':
        ('[ERROR] CID-zu-GID-Liste kann nicht geladen werden.', '[ERROR] CID と GID の対応表を読み込めません。'),
    '[ERROR] Unknown font format or missing glyph list.':
        ('[ERROR] Unbekanntes Schriftformat oder fehlende Glyphenliste.',
         '[ERROR] 不明なフォント形式か、グリフリストがありません。'),
    '[ERROR] Failed to revert metrics entries at GID %1 out of original range 0 - %2.':
        ('[ERROR] Metrik von GID %1 außerhalb des ursprünglichen Bereichs 0 - %2 kann nicht zurückgesetzt werden.',
         '[ERROR] GID %1 は元の範囲 0 - %2 の外にあり、メトリクスを元に戻せません。'),
    '[ERROR] Not enough memory to paste clipboard data "%1".':
        ('[ERROR] Zu wenig Speicher zum Einfügen der Zwischenablagedaten "%1".',
         '[ERROR] クリップボードデータ "%1" を貼り付けるためのメモリが足りません。'),
    "[ERROR] The '%1' table cannot be pasted into the font, error code %2.":
        ("[ERROR] Die '%1'-Tabelle kann nicht in den Font eingefügt werden, Fehlercode %2.",
         "[ERROR] '%1' テーブルをフォントに貼り付けられません (エラーコード %2)。"),
    '[ERROR] The text dump of node "%1" failed, error code %2.':
        ('[ERROR] Die Textausgabe des Knotens "%1" ist fehlgeschlagen, Fehlercode %2.',
         '[ERROR] ノード "%1" のテキストダンプに失敗しました (エラーコード %2)。'),
    ', PSName': (', PSName', ', PSName'),
    ', PSName missing': (', PSName fehlt', ', PSName なし'),
    ', GID %1 out of charset range': (', GID %1 außerhalb der Zeichensätze', ', GID %1 は文字セットの範囲外'),
    ', ISOAdobe': (', ISOAdobe', ', ISOAdobe'),
    ', Expert': (', Expert', ', Expert'),
    ', ISOAdobe or Expert': (', ISOAdobe oder Expert', ', ISOAdobe または Expert'),
    ', Expert Subset': (', Expert Subset', ', Expert Subset'),
    ', ISOAdobe or Expert Subset': (', ISOAdobe oder Expert Subset', ', ISOAdobe または Expert Subset'),
    ', Expert or Expert Subset': (', Expert oder Expert Subset', ', Expert または Expert Subset'),
    ', ISOAdobe or Expert or Expert Subset':
        (', ISOAdobe oder Expert oder Expert Subset', ', ISOAdobe または Expert または Expert Subset'),
    ', iso=%1': (', iso=%1', ', iso=%1'),
    ', exp=%1': (', exp=%1', ', exp=%1'),
    ', sub=%1': (', sub=%1', ', sub=%1'),
    '[ERROR] The font cannot be opened to render its glyphs, error code %1.':
        ('[ERROR] Der Font kann nicht zum Darstellen seiner Glyphen geöffnet werden, Fehlercode %1.',
         '[ERROR] グリフを描画するためにフォントを開けません (エラーコード %1)。'),
    "[ERROR] 'cmap' table not found.": ("[ERROR] 'cmap'-Tabelle nicht gefunden.", "[ERROR] 'cmap' テーブルが見つかりません。"),
    '[ERROR] Failed to load cmap subtable %1.':
        ('[ERROR] cmap-Untertabelle %1 kann nicht geladen werden.', '[ERROR] cmap サブテーブル %1 を読み込めません。'),
    # The font browser: menus, file dialogs and their notes.
    '&New...': ('&Neu...', '新規(&N)...'),
    '&Open...': ('Ö&ffnen...', '開く(&O)...'),
    '&Close': ('&Schließen', '閉じる(&C)'),
    'Clos&e All': ('&Alle schließen', 'すべて閉じる(&E)'),
    '&Save': ('S&peichern', '保存(&S)'),
    'Save &As...': ('Speichern &unter...', '名前を付けて保存(&A)...'),
    'Save A&ll': ('A&lle speichern', 'すべて保存(&L)'),
    '&Import...': ('&Importieren...', 'インポート(&I)...'),
    'E&xport...': ('E&xportieren...', 'エクスポート(&X)...'),
    '&Print...': ('&Drucken...', '印刷(&P)...'),
    'Pre&ferences': ('&Einstellungen', '設定(&F)'),
    '&Messages': ('&Meldungen', 'メッセージ(&M)'),
    'Clipboar&d': ('&Zwischenablage', 'クリップボード(&D)'),
    '&Quit': ('&Beenden', '終了(&Q)'),
    'C&ut': ('&Ausschneiden', '切り取り(&U)'),
    'Co&py': ('&Kopieren', 'コピー(&P)'),
    'Pas&te': ('E&infügen', '貼り付け(&T)'),
    '&Grow': ('&Erweitern', '拡張(&G)'),
    'Sort': ('Sortieren', '並べ替え'),
    'Fixup': ('Korrigieren', '修正'),
    '&Nested Tables': ('&Verschachtelte Tabellen', '入れ子のテーブル(&N)'),
    '&Text Dump': ('&Textausgabe', 'テキストダンプ(&T)'),
    '&hex': ('&hex', '16進(&H)'),
    '&dec': ('&dez', '10進(&D)'),
    'best &fitting': ('&passend', '最適な形式(&F)'),
    'About...': ('Über...', 'バージョン情報...'),
    '&File': ('&Datei', 'ファイル(&F)'),
    '&View': ('&Ansicht', '表示(&V)'),
    '&Help': ('&Hilfe', 'ヘルプ(&H)'),
    '&Tools': ('&Werkzeuge', 'ツール(&T)'),
    'Up': ('Nach oben', '上へ'),
    'Dump': ('Ausgeben', 'ダンプ'),
    '%1': ('%1', '%1'),
    'File Open': ('Datei öffnen', 'ファイルを開く'),
    'File Save': ('Datei speichern', 'ファイルを保存'),
    'File Save As': ('Datei speichern unter', '名前を付けてファイルを保存'),
    'File "%1" is read only. Any changes will be discarded on close.':
        ('Die Datei "%1" ist schreibgeschützt. Alle Änderungen werden beim Schließen verworfen.',
         'ファイル "%1" は読み取り専用です。変更はすべて閉じるときに破棄されます。'),
    'File "%1" is read only, try Save As with a different file name.':
        ('Die Datei "%1" ist schreibgeschützt, bitte mit „Speichern unter“ einen anderen Dateinamen wählen.',
         'ファイル "%1" は読み取り専用です。別のファイル名で「名前を付けて保存」してください。'),
    'Refused to replace file "%1" which is currently open, please close this file first.':
        ('Die geöffnete Datei "%1" wird nicht ersetzt, bitte diese Datei zuerst schließen.',
         'ファイル "%1" は開いているため置き換えません。先にこのファイルを閉じてください。'),
    '[NOTE] Open file without write permission canceled by user.':
        ('[NOTE] Öffnen ohne Schreibrecht vom Benutzer abgebrochen.',
         '[NOTE] 書き込み権限なしでのファイルを開く操作はユーザーによりキャンセルされました。'),
    '[NOTE] Open file canceled by user.':
        ('[NOTE] Öffnen der Datei vom Benutzer abgebrochen.', '[NOTE] ファイルを開く操作はユーザーによりキャンセルされました。'),
    '[NOTE] Close all canceled by user.':
        ('[NOTE] Schließen aller Dateien vom Benutzer abgebrochen.', '[NOTE] すべて閉じる操作はユーザーによりキャンセルされました。'),
    '[NOTE] Save as canceled by user.':
        ('[NOTE] Speichern unter vom Benutzer abgebrochen.', '[NOTE] 名前を付けて保存はユーザーによりキャンセルされました。'),
    '[NOTE] Import file canceled by user.':
        ('[NOTE] Import der Datei vom Benutzer abgebrochen.', '[NOTE] ファイルのインポートはユーザーによりキャンセルされました。'),
    '[NOTE] %1': ('[NOTE] %1', '[NOTE] %1'),
    'All fonts (*.otf *.ttf *.ttc);;OpenType fonts (*.otf);;TrueType fonts (*.ttf);;TrueType font collections (*.ttc);;All files (*)':
        ('Alle Schriften (*.otf *.ttf *.ttc);;OpenType-Schriften (*.otf);;TrueType-Schriften (*.ttf);;'
         'TrueType-Schriftsammlungen (*.ttc);;Alle Dateien (*)',
         'すべてのフォント (*.otf *.ttf *.ttc);;OpenType フォント (*.otf);;TrueType フォント (*.ttf);;'
         'TrueType フォントコレクション (*.ttc);;すべてのファイル (*)'),
    # The first filter of the list above, to the letter.
    'All fonts (*.otf *.ttf *.ttc)': ('Alle Schriften (*.otf *.ttf *.ttc)', 'すべてのフォント (*.otf *.ttf *.ttc)'),
    'ZYN++ character layout file (*.cha)': ('ZYN++-Zeichenlayoutdatei (*.cha)', 'ZYN++ 文字レイアウトファイル (*.cha)'),
    'Feature file (*.fea *.txt)': ('Feature-Datei (*.fea *.txt)', 'フィーチャファイル (*.fea *.txt)'),
    'Unicode variation sequence file (*.uvs *.txt)':
        ('Unicode-Variantensequenzdatei (*.uvs *.txt)', 'Unicode 異体字シーケンスファイル (*.uvs *.txt)'),
    'Select one or more files to open': ('Eine oder mehrere Dateien zum Öffnen wählen', '開くファイルを 1 つ以上選択してください'),
    'Enter file name to save under': ('Dateinamen zum Speichern eingeben', '保存するファイル名を入力してください'),
    'Select file to import': ('Datei zum Importieren wählen', 'インポートするファイルを選択してください'),
    '[NOTE] Import ZYN++ character layout file "%1".':
        ('[NOTE] ZYN++-Zeichenlayoutdatei "%1" wird importiert.', '[NOTE] ZYN++ 文字レイアウトファイル "%1" をインポートします。'),
    '[ERROR] Failed to import ZYN++ character layout file "%1" to selection "%2".':
        ('[ERROR] ZYN++-Zeichenlayoutdatei "%1" kann nicht in die Auswahl "%2" importiert werden.',
         '[ERROR] ZYN++ 文字レイアウトファイル "%1" を選択 "%2" にインポートできません。'),
    # Node windows: selection and clipboard in the status bar, table editor columns.
    '"%1" has been changed at "%2".': ('"%1" wurde bei "%2" geändert.', '"%1" の "%2" が変更されました。'),
    'selection is empty': ('Auswahl ist leer', '選択は空です'),
    'selection = "%1"': ('Auswahl = "%1"', '選択 = "%1"'),
    'selection = "%1#%2"': ('Auswahl = "%1#%2"', '選択 = "%1#%2"'),
    'selection = "%1#[%2-%3]"': ('Auswahl = "%1#[%2-%3]"', '選択 = "%1#[%2-%3]"'),
    'clipboard is empty': ('Zwischenablage ist leer', 'クリップボードは空です'),
    'clipboard = "%1"': ('Zwischenablage = "%1"', 'クリップボード = "%1"'),
    'Paste Info : %1, %2.': ('Einfüge-Info : %1, %2.', '貼り付け情報 : %1, %2。'),
    'Type': ('Typ', '型'),
    'Name': ('Name', '名前'),
    'Value': ('Wert', '値'),
    'Comment': ('Kommentar', 'コメント'),
    '[ERROR] Don\'t know how to print node "%1".':
        ('[ERROR] Knoten "%1" kann nicht gedruckt werden.', '[ERROR] ノード "%1" を印刷できません。'),
    '[ERROR] Don\'t know how to import file to node "%1".':
        ('[ERROR] In Knoten "%1" kann keine Datei importiert werden.', '[ERROR] ノード "%1" にファイルをインポートできません。'),
    '[ERROR] Don\'t know how to export node "%1" to file.':
        ('[ERROR] Knoten "%1" kann nicht in eine Datei exportiert werden.', '[ERROR] ノード "%1" をファイルにエクスポートできません。'),
    # Nodes and list nodes: dump, copy, paste, grow, remove.
    '[NOTE] Don\'t know how to dump node "%1".':
        ('[NOTE] Knoten "%1" kann nicht ausgegeben werden.', '[NOTE] ノード "%1" をダンプできません。'),
    '[ERROR] Don\'t know how to copy node "%1".':
        ('[ERROR] Knoten "%1" kann nicht kopiert werden.', '[ERROR] ノード "%1" をコピーできません。'),
    '[ERROR] Don\'t know how to paste "%1" to node "%2".':
        ('[ERROR] "%1" kann nicht in Knoten "%2" eingefügt werden.', '[ERROR] "%1" をノード "%2" に貼り付けられません。'),
    '[ERROR] Don\'t know how to grow node "%1".':
        ('[ERROR] Knoten "%1" kann nicht erweitert werden.', '[ERROR] ノード "%1" を拡張できません。'),
    '[ERROR] Paste clipboard to node "%1" failed with error code %2.':
        ('[ERROR] Einfügen der Zwischenablage in Knoten "%1" mit Fehlercode %2 fehlgeschlagen.',
         '[ERROR] ノード "%1" へのクリップボードの貼り付けがエラーコード %2 で失敗しました。'),
    '... left out %1 out of %2 <%3> nodes ...':
        ('... %1 von %2 <%3>-Knoten ausgelassen ...', '... %2 個の <%3> ノードのうち %1 個を省略 ...'),
    '[ERROR] Don\'t know how to remove range %1 - %2 from node "%3".':
        ('[ERROR] Bereich %1 - %2 kann nicht aus Knoten "%3" entfernt werden.',
         '[ERROR] ノード "%3" から範囲 %1 - %2 を削除できません。'),
    '[ERROR] Don\'t know how to copy range %1 - %2 of node "%3".':
        ('[ERROR] Bereich %1 - %2 von Knoten "%3" kann nicht kopiert werden.',
         '[ERROR] ノード "%3" の範囲 %1 - %2 をコピーできません。'),
    '[ERROR] Don\'t know how to create "%1" list item from scratch.':
        ('[ERROR] Ein neuer Listeneintrag "%1" kann nicht angelegt werden.',
         '[ERROR] リスト項目 "%1" を新しく作成できません。'),
    '[ERROR] Remove range %1 - %2 from list node "%3" failed with error code %4.':
        ('[ERROR] Entfernen des Bereichs %1 - %2 aus Listenknoten "%3" mit Fehlercode %4 fehlgeschlagen.',
         '[ERROR] リストノード "%3" からの範囲 %1 - %2 の削除がエラーコード %4 で失敗しました。'),
    '[ERROR] Copy range %1 - %2 from list node "%3" to clipboard failed with error code %4.':
        ('[ERROR] Kopieren des Bereichs %1 - %2 aus Listenknoten "%3" in die Zwischenablage mit Fehlercode %4 fehlgeschlagen.',
         '[ERROR] リストノード "%3" の範囲 %1 - %2 のクリップボードへのコピーがエラーコード %4 で失敗しました。'),
    '[ERROR] Create initial item for list node "%1" failed with error code %2.':
        ('[ERROR] Anlegen des ersten Eintrags von Listenknoten "%1" mit Fehlercode %2 fehlgeschlagen.',
         '[ERROR] リストノード "%1" の最初の項目の作成がエラーコード %2 で失敗しました。'),
    '[ERROR] Fix up node "%1" failed with error code %2.':
        ('[ERROR] Korrektur von Knoten "%1" mit Fehlercode %2 fehlgeschlagen.',
         '[ERROR] ノード "%1" の修正がエラーコード %2 で失敗しました。'),
    '[ERROR] Fixup list node "%1" to format level failed with error code %2.':
        ('[ERROR] Anpassen des Listenknotens "%1" an die Formatebene mit Fehlercode %2 fehlgeschlagen.',
         '[ERROR] リストノード "%1" の形式レベルへの修正がエラーコード %2 で失敗しました。'),
    '... (%1 more)': ('... (%1 weitere)', '... (他 %1 個)'),
    # Table list nodes: memory, clipboard data and ranges.
    '[ERROR] Unknown memory allocation type %1.':
        ('[ERROR] Unbekannte Art der Speicherbelegung %1.', '[ERROR] 不明なメモリ割り当ての種類 %1 です。'),
    '[ERROR] Out of memory while creating initial item for list node "%1".':
        ('[ERROR] Zu wenig Speicher beim Anlegen des ersten Eintrags von Listenknoten "%1".',
         '[ERROR] リストノード "%1" の最初の項目を作成するためのメモリが足りません。'),
    '[ERROR] %1 while removing items %2 to %3 from list node "%4".':
        ('[ERROR] %1 beim Entfernen der Einträge %2 bis %3 aus Listenknoten "%4".',
         '[ERROR] リストノード "%4" から項目 %2 から %3 を削除中: %1。'),
    '[ERROR] %1 while pasting new items to list node "%2".':
        ('[ERROR] %1 beim Einfügen neuer Einträge in Listenknoten "%2".',
         '[ERROR] リストノード "%2" に新しい項目を貼り付け中: %1。'),
    'Invalid internal data': ('Ungültige interne Daten', '不正な内部データ'),
    'Out of memory': ('Zu wenig Speicher', 'メモリ不足'),
    'Invalid clipboard data': ('Ungültige Daten in der Zwischenablage', '不正なクリップボードデータ'),
    '[ERROR] Failed to copy items %1 to %2 from list node "%3" to clipboard.':
        ('[ERROR] Einträge %1 bis %2 von Listenknoten "%3" können nicht in die Zwischenablage kopiert werden.',
         '[ERROR] リストノード "%3" の項目 %1 から %2 をクリップボードにコピーできません。'),
    '[ERROR] Invalid internal data when pasting clipboard data.':
        ('[ERROR] Ungültige interne Daten beim Einfügen der Zwischenablagedaten.',
         '[ERROR] クリップボードデータの貼り付け中に内部データが不正です。'),
    '[ERROR] Clipboard data "%1" do not match target "%2".':
        ('[ERROR] Zwischenablagedaten "%1" passen nicht zum Ziel "%2".',
         '[ERROR] クリップボードデータ "%1" は貼り付け先 "%2" に合いません。'),
    '[ERROR] No memory to paste clipboard data.':
        ('[ERROR] Kein Speicher zum Einfügen der Zwischenablagedaten.',
         '[ERROR] クリップボードデータを貼り付けるためのメモリがありません。'),
    # Table nodes: conversion between the file's bytes and the internal form.
    "[ERROR] External '%1' table data access failed with error code %2.":
        ("[ERROR] Zugriff auf die externen Daten der '%1'-Tabelle mit Fehlercode %2 fehlgeschlagen.",
         "[ERROR] '%1' テーブルの外部データへのアクセスがエラーコード %2 で失敗しました。"),
    "[ERROR] Adding or replacing external '%1' table failed with error code %2.":
        ("[ERROR] Hinzufügen oder Ersetzen der externen '%1'-Tabelle mit Fehlercode %2 fehlgeschlagen.",
         "[ERROR] 外部 '%1' テーブルの追加または置き換えがエラーコード %2 で失敗しました。"),
    "[ERROR] Extern to intern conversion of '%1' table failed with error code %2.":
        ("[ERROR] Umwandlung der '%1'-Tabelle von extern nach intern mit Fehlercode %2 fehlgeschlagen.",
         "[ERROR] '%1' テーブルの外部形式から内部形式への変換がエラーコード %2 で失敗しました。"),
    "[NOTE] Extern to intern conversion of '%1' table successfully done.":
        ("[NOTE] Umwandlung der '%1'-Tabelle von extern nach intern erfolgreich.",
         "[NOTE] '%1' テーブルの外部形式から内部形式への変換が完了しました。"),
    "[ERROR] Intern to extern conversion of '%1' table failed with error code %2.":
        ("[ERROR] Umwandlung der '%1'-Tabelle von intern nach extern mit Fehlercode %2 fehlgeschlagen.",
         "[ERROR] '%1' テーブルの内部形式から外部形式への変換がエラーコード %2 で失敗しました。"),
    "[NOTE] Intern to extern conversion of '%1' table successfully done.":
        ("[NOTE] Umwandlung der '%1'-Tabelle von intern nach extern erfolgreich.",
         "[NOTE] '%1' テーブルの内部形式から外部形式への変換が完了しました。"),
    "[ERROR] Cannot save empty '%1' table.":
        ("[ERROR] Die leere '%1'-Tabelle kann nicht gespeichert werden.", "[ERROR] 空の '%1' テーブルは保存できません。"),
    "[ERROR] Cannot copy empty '%1' table to clipboard.":
        ("[ERROR] Die leere '%1'-Tabelle kann nicht in die Zwischenablage kopiert werden.",
         "[ERROR] 空の '%1' テーブルはクリップボードにコピーできません。"),
    '[NOTE] There is no text dump of %1 yet.':
        ('[NOTE] Für %1 gibt es noch keine Textausgabe.',
         '[NOTE] %1 のテキストダンプはまだありません。'),
    "[ERROR] Intern to extern conversion of '%1' and '%2' tables failed with error code %3.":
        ("[ERROR] Umwandlung der Tabellen '%1' und '%2' von intern nach extern mit Fehlercode %3 fehlgeschlagen.",
         "[ERROR] '%1' と '%2' テーブルの内部形式から外部形式への変換がエラーコード %3 で失敗しました。"),
    "[NOTE] Intern to extern conversion of '%1' and '%2' tables successfully done.":
        ("[NOTE] Umwandlung der Tabellen '%1' und '%2' von intern nach extern erfolgreich.",
         "[NOTE] '%1' と '%2' テーブルの内部形式から外部形式への変換が完了しました。"),
    "[ERROR] Cannot save '%1' and '%2' tables because both tables are empty.":
        ("[ERROR] Die Tabellen '%1' und '%2' können nicht gespeichert werden, weil beide leer sind.",
         "[ERROR] '%1' と '%2' テーブルはどちらも空のため保存できません。"),
    "[ERROR] Cannot save '%1' and '%2' tables because '%3' table is empty.":
        ("[ERROR] Die Tabellen '%1' und '%2' können nicht gespeichert werden, weil die '%3'-Tabelle leer ist.",
         "[ERROR] '%3' テーブルが空のため、'%1' と '%2' テーブルを保存できません。"),
    '[ERROR] The bitmap locations cannot be brought up to date, error code %1.':
        ('[ERROR] Die Bitmap-Positionen können nicht aktualisiert werden, Fehlercode %1.',
         '[ERROR] ビットマップの位置情報を更新できません (エラーコード %1)。'),
    # 'glyf' and 'loca', glyph removal and renumbering.
    "[ERROR] Extern to intern conversion of 'glyf' and 'loca' tables failed with eror code %1.":
        ("[ERROR] Umwandlung der Tabellen 'glyf' und 'loca' von extern nach intern mit Fehlercode %1 fehlgeschlagen.",
         "[ERROR] 'glyf' と 'loca' テーブルの外部形式から内部形式への変換がエラーコード %1 で失敗しました。"),
    "[NOTE] Extern to intern conversion of 'glyf' and 'loca' tables successfully done.":
        ("[NOTE] Umwandlung der Tabellen 'glyf' und 'loca' von extern nach intern erfolgreich.",
         "[NOTE] 'glyf' と 'loca' テーブルの外部形式から内部形式への変換が完了しました。"),
    "[ERROR] Intern to extern conversion of 'glyf' and 'loca' tables failed with error code %1.":
        ("[ERROR] Umwandlung der Tabellen 'glyf' und 'loca' von intern nach extern mit Fehlercode %1 fehlgeschlagen.",
         "[ERROR] 'glyf' と 'loca' テーブルの内部形式から外部形式への変換がエラーコード %1 で失敗しました。"),
    "[NOTE] Intern to extern conversion of 'glyf' and 'loca' tables successfully done.":
        ("[NOTE] Umwandlung der Tabellen 'glyf' und 'loca' von intern nach extern erfolgreich.",
         "[NOTE] 'glyf' と 'loca' テーブルの内部形式から外部形式への変換が完了しました。"),
    "[ERROR] Cannot save 'glyf' and 'loca' tables because both tables are empty.":
        ("[ERROR] Die Tabellen 'glyf' und 'loca' können nicht gespeichert werden, weil beide leer sind.",
         "[ERROR] 'glyf' と 'loca' テーブルはどちらも空のため保存できません。"),
    "[ERROR] Cannot save 'glyf' and 'loca' tables because '%1' table is empty.":
        ("[ERROR] Die Tabellen 'glyf' und 'loca' können nicht gespeichert werden, weil die '%1'-Tabelle leer ist.",
         "[ERROR] '%1' テーブルが空のため、'glyf' と 'loca' テーブルを保存できません。"),
    '[ERROR] The outline of glyph %1 cannot be stored, error code %2.':
        ('[ERROR] Die Kontur der Glyphe %1 kann nicht gespeichert werden, Fehlercode %2.',
         '[ERROR] グリフ %1 のアウトラインを格納できません (エラーコード %2)。'),
    '[ERROR] Failed to revert newly created glyph %1 missing in saved file.':
        ('[ERROR] Die neu angelegte Glyphe %1 fehlt in der gespeicherten Datei und kann nicht zurückgesetzt werden.',
         '[ERROR] 新しく作成したグリフ %1 は保存済みのファイルにないため、元に戻せません。'),
    '[ERROR] Glyph %1 cannot be reverted to its saved outline, error code %2.':
        ('[ERROR] Glyphe %1 kann nicht auf ihre gespeicherte Kontur zurückgesetzt werden, Fehlercode %2.',
         '[ERROR] グリフ %1 を保存されたアウトラインに戻せません (エラーコード %2)。'),
    '[ERROR] Glyphs not removed: glyph %1 is a component of glyph %2.':
        ('[ERROR] Glyphen nicht entfernt: Glyphe %1 ist eine Komponente von Glyphe %2.',
         '[ERROR] グリフは削除されていません: グリフ %1 はグリフ %2 の構成要素です。'),
    'glyphs not removed: components of other glyphs':
        ('Glyphen nicht entfernt: Komponenten anderer Glyphen', 'グリフは削除されていません: 他のグリフの構成要素です'),
    "[WARNING] Glyph ids of the '%1' table were not renumbered after glyphs were removed or inserted.":
        ("[WARNING] Die GIDs der '%1'-Tabelle wurden nach dem Entfernen oder Einfügen von Glyphen nicht umnummeriert.",
         "[WARNING] グリフの削除または挿入の後、'%1' テーブルの GID は振り直されていません。"),
    "[ERROR] 'post' table name list fitting error %1.":
        ("[ERROR] Fehler %1 beim Anpassen der Namensliste der 'post'-Tabelle.",
         "[ERROR] 'post' テーブルの名前リストの調整でエラー %1 が発生しました。"),
    '[ERROR] The instructions cannot be shown as mnemonics, error code %1.':
        ('[ERROR] Die Instruktionen können nicht als Mnemonics gezeigt werden, Fehlercode %1.',
         '[ERROR] 命令をニーモニックで表示できません (エラーコード %1)。'),
    '[ERROR] update bezier data failed.':
        ('[ERROR] Aktualisieren der Bezierdaten fehlgeschlagen.', '[ERROR] ベジェデータの更新に失敗しました。'),
    # 'cmap' subtables.
    "[WARNING] Left out some 'cmap' table entries with GIDs > 65534.":
        ("[WARNING] Einige Einträge der 'cmap'-Tabelle mit GIDs > 65534 wurden ausgelassen.",
         "[WARNING] GID > 65534 の 'cmap' テーブル項目の一部を省略しました。"),
    "[ERROR] The length of the 'cmap' subtable cannot be found, error code %1.":
        ("[ERROR] Die Länge der 'cmap'-Subtabelle kann nicht ermittelt werden, Fehlercode %1.",
         "[ERROR] 'cmap' サブテーブルの長さを求められません (エラーコード %1)。"),
    '[ERROR] Not enough memory to copy cmap subtables.':
        ('[ERROR] Zu wenig Speicher zum Kopieren der cmap-Untertabellen.', '[ERROR] cmap サブテーブルをコピーするためのメモリが足りません。'),
    '[ERROR] Not enough memory to paste cmap subtables.':
        ('[ERROR] Zu wenig Speicher zum Einfügen der cmap-Untertabellen.', '[ERROR] cmap サブテーブルを貼り付けるためのメモリが足りません。'),
    '[ERROR] Cannot remove cmap subtable range [%1 - %2].':
        ('[ERROR] cmap-Untertabellen [%1 - %2] können nicht entfernt werden.', '[ERROR] cmap サブテーブルの範囲 [%1 - %2] を削除できません。'),
    '[ERROR] Not enough memory to remove cmap subtables.':
        ('[ERROR] Zu wenig Speicher zum Entfernen der cmap-Untertabellen.', '[ERROR] cmap サブテーブルを削除するためのメモリが足りません。'),
    '[ERROR] Invalid data pointer when creating initial cmap subtable.':
        ('[ERROR] Ungültiger Datenzeiger beim Anlegen der ersten cmap-Untertabelle.',
         '[ERROR] 最初の cmap サブテーブルの作成中にデータポインタが不正です。'),
    '[ERROR] Not enough memory to create initial cmap subtable.':
        ('[ERROR] Zu wenig Speicher zum Anlegen der ersten cmap-Untertabelle.',
         '[ERROR] 最初の cmap サブテーブルを作成するためのメモリが足りません。'),
    # 'kern' subtables and pairs.
    "[NOTE] 'kern' table version %1 not supported.":
        ("[NOTE] Version %1 der 'kern'-Tabelle wird nicht unterstützt.", "[NOTE] 'kern' テーブルのバージョン %1 はサポートされていません。"),
    '[ERROR] Cannot remove kerning pair range [%1 - %2].':
        ('[ERROR] Kerningpaare [%1 - %2] können nicht entfernt werden.', '[ERROR] カーニングペアの範囲 [%1 - %2] を削除できません。'),
    '[ERROR] No memory to remove kerning pairs.':
        ('[ERROR] Kein Speicher zum Entfernen der Kerningpaare.', '[ERROR] カーニングペアを削除するためのメモリがありません。'),
    '[ERROR] Invalid data pointer when creating initial kerning pair.':
        ('[ERROR] Ungültiger Datenzeiger beim Anlegen des ersten Kerningpaars.',
         '[ERROR] 最初のカーニングペアの作成中にデータポインタが不正です。'),
    '[ERROR] Not enough memory to create initial kerning pair.':
        ('[ERROR] Zu wenig Speicher zum Anlegen des ersten Kerningpaars.',
         '[ERROR] 最初のカーニングペアを作成するためのメモリが足りません。'),
    '[ERROR] Not enough memory to copy kern subtables.':
        ('[ERROR] Zu wenig Speicher zum Kopieren der kern-Untertabellen.', '[ERROR] kern サブテーブルをコピーするためのメモリが足りません。'),
    '[ERROR] Cannot copy version %1 subtables to version %2 kern table':
        ('[ERROR] Untertabellen der Version %1 können nicht in eine kern-Tabelle der Version %2 kopiert werden',
         '[ERROR] バージョン %1 のサブテーブルはバージョン %2 の kern テーブルにコピーできません'),
    '[ERROR] Not enough memory to paste kern subtables.':
        ('[ERROR] Zu wenig Speicher zum Einfügen der kern-Untertabellen.', '[ERROR] kern サブテーブルを貼り付けるためのメモリが足りません。'),
    '[ERROR] Cannot remove kern subtable range [%1 - %2].':
        ('[ERROR] kern-Untertabellen [%1 - %2] können nicht entfernt werden.', '[ERROR] kern サブテーブルの範囲 [%1 - %2] を削除できません。'),
    '[ERROR] Not enough memory to remove kern subtables.':
        ('[ERROR] Zu wenig Speicher zum Entfernen der kern-Untertabellen.', '[ERROR] kern サブテーブルを削除するためのメモリが足りません。'),
    '[ERROR] Invalid data pointer when creating initial kern subtable.':
        ('[ERROR] Ungültiger Datenzeiger beim Anlegen der ersten kern-Untertabelle.',
         '[ERROR] 最初の kern サブテーブルの作成中にデータポインタが不正です。'),
    '[ERROR] Not enough memory to create initial kern subtable.':
        ('[ERROR] Zu wenig Speicher zum Anlegen der ersten kern-Untertabelle.',
         '[ERROR] 最初の kern サブテーブルを作成するためのメモリが足りません。'),
    # 'name' records and their text codecs.
    '[WARNING] No text codec for platform %1, encoding %2, language %3. Using undecoded data instead.':
        ('[WARNING] Kein Textcodec für Plattform %1, Kodierung %2, Sprache %3. Die Daten werden undekodiert verwendet.',
         '[WARNING] プラットフォーム %1、エンコーディング %2、言語 %3 のテキストコーデックがありません。デコードせずにデータを使用します。'),
    '[WARNING] Cannot fully encode "%1" with text codec "%2".':
        ('[WARNING] "%1" kann mit dem Textcodec "%2" nicht vollständig kodiert werden.',
         '[WARNING] "%1" はテキストコーデック "%2" で完全にはエンコードできません。'),
    '[WARNING] No codec for platform %1, encoding %2, language %3. Using ASCII encoding instead.':
        ('[WARNING] Kein Codec für Plattform %1, Kodierung %2, Sprache %3. Stattdessen wird ASCII verwendet.',
         '[WARNING] プラットフォーム %1、エンコーディング %2、言語 %3 のコーデックがありません。代わりに ASCII エンコーディングを使用します。'),
    '[ERROR] Out of memory when allocating name string.':
        ('[ERROR] Zu wenig Speicher für die Namenszeichenkette.', '[ERROR] 名前文字列を確保するためのメモリが足りません。'),
    'unknown': ('unbekannt', '不明'),
    '[ERROR] Failed to save name string "%1".':
        ('[ERROR] Namenszeichenkette "%1" kann nicht gespeichert werden.', '[ERROR] 名前文字列 "%1" を保存できません。'),
    '[ERROR] Not enough memory to paste name table records.':
        ('[ERROR] Zu wenig Speicher zum Einfügen der Einträge der name-Tabelle.',
         '[ERROR] name テーブルのレコードを貼り付けるためのメモリが足りません。'),
    '[ERROR] Cannot remove naming range [%1 - %2].':
        ('[ERROR] Namenseinträge [%1 - %2] können nicht entfernt werden.', '[ERROR] 名前レコードの範囲 [%1 - %2] を削除できません。'),
    '[ERROR] Not enough memory to resize name table.':
        ('[ERROR] Zu wenig Speicher zum Ändern der Größe der name-Tabelle.', '[ERROR] name テーブルのサイズを変更するためのメモリが足りません。'),
    '[ERROR] Invalid data pointer when creating initial name entry.':
        ('[ERROR] Ungültiger Datenzeiger beim Anlegen des ersten Namenseintrags.',
         '[ERROR] 最初の名前レコードの作成中にデータポインタが不正です。'),
    '[ERROR] Not enough memory to create initial name record.':
        ('[ERROR] Zu wenig Speicher zum Anlegen des ersten Namenseintrags.',
         '[ERROR] 最初の名前レコードを作成するためのメモリが足りません。'),
    "[ERROR] The imported 'name' table cannot be merged into the font's, error code %1.":
        ("[ERROR] Die importierte 'name'-Tabelle kann nicht mit der des Fonts zusammengeführt werden, Fehlercode %1.",
         "[ERROR] 取り込んだ 'name' テーブルをフォントのものに統合できません (エラーコード %1)。"),
    # Layout tables: 'GPOS' and 'GSUB' lookups and their lists.
    '[ERROR] The glyphs to attach marks to cannot be listed, error code %1 %2.':
        ('[ERROR] Die Glyphen, an die Marken angefügt werden, können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] マークを付けるグリフを一覧にできません (エラーコード %1 %2)。'),
    '[ERROR] The ligatures to attach marks to cannot be listed, error code %1 %2.':
        ('[ERROR] Die Ligaturen, an die Marken angefügt werden, können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] マークを付ける合字を一覧にできません (エラーコード %1 %2)。'),
    '[ERROR] The single adjustments cannot be listed, error code %1 %2.':
        ('[ERROR] Die Einzelanpassungen können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] 単独調整を一覧にできません (エラーコード %1 %2)。'),
    '[ERROR] The adjustment pairs cannot be listed, error code %1 %2.':
        ('[ERROR] Die Anpassungspaare können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] 調整ペアを一覧にできません (エラーコード %1 %2)。'),
    '[ERROR] The glyph classes cannot be listed, error code %1 %2.':
        ('[ERROR] Die Glyphenklassen können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] グリフクラスを一覧にできません (エラーコード %1 %2)。'),
    '[ERROR] The coverage glyphs cannot be listed, error code %1 %2.':
        ('[ERROR] Die Glyphen der Abdeckung können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] カバレッジのグリフを一覧にできません (エラーコード %1 %2)。'),
    '[ERROR] The cursive entries and exits cannot be listed, error code %1 %2.':
        ('[ERROR] Die Ein- und Ausgänge der Kursivanbindung können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] 筆記体接続の入口と出口を一覧にできません (エラーコード %1 %2)。'),
    '[ERROR] The contextual positioning rules cannot be listed, error code %1 %2.':
        ('[ERROR] Die Regeln der kontextuellen Positionierung können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] 文脈依存の位置調整の規則を一覧にできません (エラーコード %1 %2)。'),
    '[ERROR] The chaining positioning rules cannot be listed, error code %1 %2.':
        ('[ERROR] Die Regeln der verketteten Positionierung können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] 連鎖文脈の位置調整の規則を一覧にできません (エラーコード %1 %2)。'),
    '[ERROR] The marks to attach cannot be listed, error code %1 %2.':
        ('[ERROR] Die anzufügenden Marken können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] 付けるマークを一覧にできません (エラーコード %1 %2)。'),
    '[ERROR] The single substitutions cannot be listed, error code %1 %2.':
        ('[ERROR] Die Einzelersetzungen können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] 単独置換を一覧にできません (エラーコード %1 %2)。'),
    '[ERROR] The ligature substitutions cannot be listed, error code %1 %2.':
        ('[ERROR] Die Ligaturersetzungen können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] 合字置換を一覧にできません (エラーコード %1 %2)。'),
    '[ERROR] The contextual substitution rules cannot be listed, error code %1 %2.':
        ('[ERROR] Die Regeln der kontextuellen Ersetzung können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] 文脈依存の置換の規則を一覧にできません (エラーコード %1 %2)。'),
    '[ERROR] The chaining substitution rules cannot be listed, error code %1 %2.':
        ('[ERROR] Die Regeln der verketteten Ersetzung können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] 連鎖文脈の置換の規則を一覧にできません (エラーコード %1 %2)。'),
    '[ERROR] The coverages of the chaining substitution cannot be listed, error code %1 %2.':
        ('[ERROR] Die Abdeckungen der verketteten Ersetzung können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] 連鎖文脈の置換のカバレッジを一覧にできません (エラーコード %1 %2)。'),
    '[ERROR] The coverages of the chaining positioning cannot be listed, error code %1 %2.':
        ('[ERROR] Die Abdeckungen der verketteten Positionierung können nicht aufgelistet werden, Fehlercode %1 %2.',
         '[ERROR] 連鎖文脈の位置調整のカバレッジを一覧にできません (エラーコード %1 %2)。'),
    '[WARNING] Node %1 : coverage table too short (only %2 of %3 required GIDs).':
        ('[WARNING] Knoten %1 : Coverage-Tabelle zu kurz (nur %2 von %3 benötigten GIDs).',
         '[WARNING] ノード %1 : カバレッジテーブルが短すぎます (必要な GID %3 個のうち %2 個のみ)。'),
    "[WARNING] %1 feature in '%2' table, FeatureParams offset %3 != NULL, not supported.":
        ("[WARNING] Feature %1 in der '%2'-Tabelle: FeatureParams-Offset %3 != NULL wird nicht unterstützt.",
         "[WARNING] '%2' テーブルのフィーチャ %1: FeatureParams オフセット %3 != NULL はサポートされていません。"),
    "[WARNING] 'GPOS' lookup type %1 not supported.":
        ("[WARNING] 'GPOS'-Lookup-Typ %1 wird nicht unterstützt.", "[WARNING] 'GPOS' ルックアップタイプ %1 はサポートされていません。"),
    "[WARNING] 'GSUB' lookup type %1 not supported.":
        ("[WARNING] 'GSUB'-Lookup-Typ %1 wird nicht unterstützt.", "[WARNING] 'GSUB' ルックアップタイプ %1 はサポートされていません。"),
    "[WARNING] 'GPOS' positioning format %1 not supported for lookup type %2.":
        ("[WARNING] 'GPOS'-Positionierungsformat %1 wird für Lookup-Typ %2 nicht unterstützt.",
         "[WARNING] 'GPOS' の位置調整形式 %1 はルックアップタイプ %2 ではサポートされていません。"),
    "[WARNING] 'GSUB' substitution format %1 not supported for lookup type %2.":
        ("[WARNING] 'GSUB'-Ersetzungsformat %1 wird für Lookup-Typ %2 nicht unterstützt.",
         "[WARNING] 'GSUB' の置換形式 %1 はルックアップタイプ %2 ではサポートされていません。"),
    '[NOTE] Writing extension %1 lookups to avoid offset overflow.':
        ('[NOTE] %1-Lookups werden als Extension-Lookups geschrieben, um einen Offsetüberlauf zu vermeiden.',
         '[NOTE] オフセットのオーバーフローを避けるため、%1 ルックアップを拡張ルックアップとして書き込みます。'),
    "[ERROR] Failed to save '%1' table, error code %2.":
        ("[ERROR] Die '%1'-Tabelle konnte nicht gespeichert werden, Fehlercode %2.",
         "[ERROR] '%1' テーブルを保存できませんでした (エラーコード %2)。"),
    "[WARNING] Reverting to original '%1' table instead.":
        ("[WARNING] Stattdessen wird die ursprüngliche '%1'-Tabelle wiederhergestellt.",
         "[WARNING] 代わりに元の '%1' テーブルに戻します。"),
    # Node values.
    '[ERROR] Node "%1" value %2%3 out of range (%4 - %5).':
        ('[ERROR] Knoten "%1": Wert %2%3 außerhalb des Bereichs (%4 - %5).', '[ERROR] ノード "%1" の値 %2%3 は範囲外です (%4 - %5)。'),
    '[ERROR] Node "%1" floating point value %2 out of range.':
        ('[ERROR] Knoten "%1": Gleitkommawert %2 außerhalb des Bereichs.', '[ERROR] ノード "%1" の浮動小数点値 %2 は範囲外です。'),
    '[ERROR] Node "%1" string "%2" has more than %3 characters.':
        ('[ERROR] Knoten "%1": Zeichenkette "%2" hat mehr als %3 Zeichen.', '[ERROR] ノード "%1" の文字列 "%2" は %3 文字を超えています。'),
    '[ERROR] Node "%1" invalid date/time string "%2".':
        ('[ERROR] Knoten "%1": ungültige Datums-/Zeitangabe "%2".', '[ERROR] ノード "%1" の日付/時刻文字列 "%2" が不正です。'),
    '[ERROR] Node "%1" invalid floating point number format "%2".':
        ('[ERROR] Knoten "%1": ungültige Gleitkommazahl "%2".', '[ERROR] ノード "%1" の浮動小数点数の形式 "%2" が不正です。'),
    # The export command and its dialogs.
    'OTF Export Dialog': ('OTF-Exportdialog', 'OTF エクスポート ダイアログ'),
    'Export ZYN++ Font File (*.be *.zb *.zq *.zz *.qq):': ('ZYN++-Schriftdatei exportieren (*.be *.zb *.zq *.zz *.qq):', 'ZYN++ フォントファイルをエクスポート (*.be *.zb *.zq *.zz *.qq):'),
    'Export ZYN++ Font Metadata File (*.zfm):': ('ZYN++-Schriftmetadatendatei exportieren (*.zfm):', 'ZYN++ フォントメタデータファイルをエクスポート (*.zfm):'),
    'Export ZYN++ Character Layout File (*.cha):': ('ZYN++-Zeichenbelegungsdatei exportieren (*.cha):', 'ZYN++ 文字レイアウトファイルをエクスポート (*.cha):'),
    'Export Adobe Font Metrics File (*.afm):': ('Adobe-Font-Metrics-Datei exportieren (*.afm):', 'Adobe フォントメトリクスファイルをエクスポート (*.afm):'),
    'Export Unicode Variation Sequence File (*.uvs)': ('Unicode-Variantenfolgendatei exportieren (*.uvs)', 'Unicode 異体字シーケンスファイルをエクスポート (*.uvs)'),
    'Export Feature File (*.fea):': ('Feature-Datei exportieren (*.fea):', 'フィーチャーファイルをエクスポート (*.fea):'),
    "'BASE' Table": ("'BASE'-Tabelle", "'BASE' テーブル"),
    "'GDEF' Table": ("'GDEF'-Tabelle", "'GDEF' テーブル"),
    "'GPOS' Table": ("'GPOS'-Tabelle", "'GPOS' テーブル"),
    "'GSUB' Table": ("'GSUB'-Tabelle", "'GSUB' テーブル"),
    "'name' Table": ("'name'-Tabelle", "'name' テーブル"),
    'ZYN++ Outline Font File': ('ZYN++-Umrissschriftdatei', 'ZYN++ アウトラインフォントファイル'),
    'ZYN++ Font Meta Data File': ('ZYN++-Schriftmetadatendatei', 'ZYN++ フォントメタデータファイル'),
    'ZYN++ Character Layout File': ('ZYN++-Zeichenbelegungsdatei', 'ZYN++ 文字レイアウトファイル'),
    'Adobe Font Metrics File': ('Adobe-Font-Metrics-Datei', 'Adobe フォントメトリクスファイル'),
    'Unicode Variation Sequence File': ('Unicode-Variantenfolgendatei', 'Unicode 異体字シーケンスファイル'),
    'Feature File': ('Feature-Datei', 'フィーチャーファイル'),
    '[NOTE] Export canceled by user.': ('[NOTE] Export vom Benutzer abgebrochen.', '[NOTE] エクスポートはユーザーによって取り消されました。'),
    'Invalid File Name': ('Ungültiger Dateiname', '無効なファイル名'),
    'Feature Export Dialog': ('Feature-Exportdialog', 'フィーチャー エクスポート ダイアログ'),
    'Choose which of the existing tables you wish to export:': ('Wählen Sie, welche der vorhandenen Tabellen exportiert werden sollen:', 'エクスポートする既存のテーブルを選択してください:'),
    "Export 'BASE' table.": ("'BASE'-Tabelle exportieren.", "'BASE' テーブルをエクスポートする。"),
    "Export 'GDEF' table.": ("'GDEF'-Tabelle exportieren.", "'GDEF' テーブルをエクスポートする。"),
    "Export 'GPOS' table.": ("'GPOS'-Tabelle exportieren.", "'GPOS' テーブルをエクスポートする。"),
    "Export 'GSUB' table.": ("'GSUB'-Tabelle exportieren.", "'GSUB' テーブルをエクスポートする。"),
    "Export 'name' table.": ("'name'-Tabelle exportieren.", "'name' テーブルをエクスポートする。"),
    '[NOTE] Export feature file canceled by user.': ('[NOTE] Export der Feature-Datei vom Benutzer abgebrochen.', '[NOTE] フィーチャーファイルのエクスポートはユーザーによって取り消されました。'),
    '[NOTE] Export ZYN++ font file "%1".': ('[NOTE] ZYN++-Schriftdatei "%1" wird exportiert.', '[NOTE] ZYN++ フォントファイル "%1" をエクスポートします。'),
    '[ERROR] Export ZYN++ Font failure : %1.': ('[ERROR] Export der ZYN++-Schrift fehlgeschlagen: %1.', '[ERROR] ZYN++ フォントのエクスポートに失敗しました: %1。'),
    '[NOTE] Export ZYN++ font metadata file "%1".': ('[NOTE] ZYN++-Schriftmetadatendatei "%1" wird exportiert.', '[NOTE] ZYN++ フォントメタデータファイル "%1" をエクスポートします。'),
    '[ERROR] Export ZFM failure : %1.': ('[ERROR] ZFM-Export fehlgeschlagen: %1.', '[ERROR] ZFM のエクスポートに失敗しました: %1。'),
    '[NOTE] Export ZYN++ character layout file "%1".': ('[NOTE] ZYN++-Zeichenbelegungsdatei "%1" wird exportiert.', '[NOTE] ZYN++ 文字レイアウトファイル "%1" をエクスポートします。'),
    '[ERROR] Export CHA failure : %1.': ('[ERROR] CHA-Export fehlgeschlagen: %1.', '[ERROR] CHA のエクスポートに失敗しました: %1。'),
    '[NOTE] Export Adobe font metrics file "%1".': ('[NOTE] Adobe-Font-Metrics-Datei "%1" wird exportiert.', '[NOTE] Adobe フォントメトリクスファイル "%1" をエクスポートします。'),
    '[ERROR] Export AFM failure : %1.': ('[ERROR] AFM-Export fehlgeschlagen: %1.', '[ERROR] AFM のエクスポートに失敗しました: %1。'),
    '[NOTE] Export unicode variation sequence file "%1".': ('[NOTE] Unicode-Variantenfolgendatei "%1" wird exportiert.', '[NOTE] Unicode 異体字シーケンスファイル "%1" をエクスポートします。'),
    '[ERROR] Export UVS failure : %1.': ('[ERROR] UVS-Export fehlgeschlagen: %1.', '[ERROR] UVS のエクスポートに失敗しました: %1。'),
    '[NOTE] Export feature file "%1".': ('[NOTE] Feature-Datei "%1" wird exportiert.', '[NOTE] フィーチャーファイル "%1" をエクスポートします。'),
    '[ERROR] Export features failure : %1.': ('[ERROR] Feature-Export fehlgeschlagen: %1.', '[ERROR] フィーチャーのエクスポートに失敗しました: %1。'),
    'missing OTF main node': ('OTF-Hauptknoten fehlt', 'OTF メインノードがありません'),
    'the outline font file "%1" cannot be made, error code %2':
        ('die Konturfontdatei "%1" kann nicht angelegt werden, Fehlercode %2',
         'アウトラインフォントファイル "%1" を作成できません (エラーコード %2)'),
    'the font\'s glyphs cannot be read for "%1", error code %2':
        ('die Glyphen des Fonts können für "%1" nicht gelesen werden, Fehlercode %2',
         '"%1" のためにフォントのグリフを読み込めません (エラーコード %2)'),
    'the glyphs cannot be put into "%1", error code %2':
        ('die Glyphen können nicht in "%1" übernommen werden, Fehlercode %2',
         'グリフを "%1" に入れられません (エラーコード %2)'),
    'the font\'s kind of glyphs (%1) cannot be written into "%2"':
        ('die Art der Glyphen des Fonts (%1) kann nicht in "%2" geschrieben werden',
         'このフォントのグリフの種類 (%1) は "%2" に書き込めません'),
    'the outline font file "%1" cannot be written, error code %2':
        ('die Konturfontdatei "%1" kann nicht geschrieben werden, Fehlercode %2',
         'アウトラインフォントファイル "%1" を書き込めません (エラーコード %2)'),
    'error writing file "%1"': ('Fehler beim Schreiben der Datei "%1"', 'ファイル "%1" の書き込みエラー'),
    'not enough memory for the glyph entries': ('nicht genug Speicher für die Glypheneinträge', 'グリフエントリ用のメモリが不足しています'),
    'the font metadata file "%1" cannot be written, error code %2':
        ('die Font-Metadatendatei "%1" kann nicht geschrieben werden, Fehlercode %2',
         'フォントメタデータファイル "%1" を書き込めません (エラーコード %2)'),
    'missing font interface': ('Schriftschnittstelle fehlt', 'フォントインターフェースがありません'),
    'no write access to file "%1"': ('kein Schreibzugriff auf Datei "%1"', 'ファイル "%1" への書き込み権限がありません'),
    'not enough memory for c-string glyph name list': ('nicht genug Speicher für die C-String-Glyphennamenliste', 'C 文字列グリフ名リスト用のメモリが不足しています'),
    'failed to open file "%1" for writing': ('Datei "%1" konnte nicht zum Schreiben geöffnet werden', 'ファイル "%1" を書き込み用に開けませんでした'),
    'not enough memory for the feature details': ('nicht genug Speicher für die Feature-Angaben', 'フィーチャー詳細用のメモリが不足しています'),
    # 'cmap' subtables, variation sequence files and the AFM export.
    "failed to create new format 12 'cmap' subtable for unicode %1%2":
        ("Neue 'cmap'-Untertabelle im Format 12 für Unicode %1%2 konnte nicht angelegt werden",
         "Unicode %1%2 用のフォーマット 12 の新しい 'cmap' サブテーブルを作成できませんでした"),
    "[NOTE] 'cmap' subtable %1=3 %2=10 %3=12 created for unicode %4%5 > 0xffff.":
        ("[NOTE] 'cmap'-Untertabelle %1=3 %2=10 %3=12 für Unicode %4%5 > 0xffff angelegt.",
         "[NOTE] Unicode %4%5 > 0xffff のために 'cmap' サブテーブル %1=3 %2=10 %3=12 を作成しました。"),
    "failed to add new code/GID entry at 'cmap' subtable #%1":
        ("Neuer Code/GID-Eintrag in 'cmap'-Untertabelle #%1 konnte nicht hinzugefügt werden",
         "'cmap' サブテーブル #%1 に新しいコード/GID エントリを追加できませんでした"),
    'missing source font interface': ('Schriftschnittstelle der Quelle fehlt', 'ソースのフォントインターフェースがありません'),
    'missing UVS encoding list': ('UVS-Codeliste fehlt', 'UVS エンコーディングリストがありません'),
    'missing target font interface': ('Schriftschnittstelle des Ziels fehlt', 'ターゲットのフォントインターフェースがありません'),
    'failed to build glyph name encoding list':
        ('Glyphennamen-Codeliste konnte nicht erstellt werden', 'グリフ名エンコーディングリストを作成できませんでした'),
    'no read access to file "%1"': ('kein Lesezugriff auf Datei "%1"', 'ファイル "%1" への読み取り権限がありません'),
    'the variation sequence file "%1" cannot be read, error code %2':
        ('die Variantensequenzdatei "%1" kann nicht gelesen werden, Fehlercode %2',
         '異体字シーケンスファイル "%1" を読み込めません (エラーコード %2)'),
    'missing cmap subtable list': ('cmap-Untertabellenliste fehlt', 'cmap サブテーブルリストがありません'),
    'failed to grow variation sequences subtable':
        ('Untertabelle der Variantenfolgen konnte nicht angelegt werden', '異体字シーケンスのサブテーブルを追加できませんでした'),
    'missing variation sequences mapping list':
        ('Zuordnungsliste der Variantenfolgen fehlt', '異体字シーケンスの対応リストがありません'),
    '[WARNING] %1 lines of the variation sequence file "%2" were skipped: a field is missing or bad, or the glyph is not in the font.':
        ('[WARNING] %1 Zeilen der Variantenfolgendatei "%2" wurden übersprungen: ein Feld fehlt oder ist ungültig, oder die Glyphe ist nicht in der Schrift.',
         '[WARNING] 異体字シーケンスファイル "%2" の %1 行をスキップしました: フィールドがないか不正、またはグリフがフォントにありません。'),
    'missing OTF file format node': ('OTF-Dateiformatknoten fehlt', 'OTF ファイル形式ノードがありません'),
    "the kerning pairs of 'kern' cannot be read, error code %1":
        ("die Unterschneidungspaare der 'kern'-Tabelle können nicht gelesen werden, Fehlercode %1",
         "'kern' のカーニングペアを読み込めません (エラーコード %1)"),
    "the kerning pairs of 'GPOS' cannot be read, error code %1":
        ("die Unterschneidungspaare der 'GPOS'-Tabelle können nicht gelesen werden, Fehlercode %1",
         "'GPOS' のカーニングペアを読み込めません (エラーコード %1)"),
    # 'kern' table conversions and the glyph copy between fonts.
    '[WARNING] %1 pair(s) left out because of missing glyph name(s).':
        ('[WARNING] %1 Paar(e) wegen fehlender Glyphennamen ausgelassen.',
         '[WARNING] グリフ名がないため %1 個のペアを除外しました。'),
    "'kern' table pair list missing or empty":
        ("Paarliste der 'kern'-Tabelle fehlt oder ist leer",
         "'kern' テーブルのペアリストがないか空です"),
    'failed to resize output string':
        ('Ausgabezeichenkette konnte nicht vergrößert werden',
         '出力文字列のサイズを変更できませんでした'),
    "missing 'kern' table pair list":
        ("Paarliste der 'kern'-Tabelle fehlt",
         "'kern' テーブルのペアリストがありません"),
    "the 'kern' pair list cannot be made, error code %1":
        ("die Paarliste der 'kern'-Tabelle kann nicht angelegt werden, Fehlercode %1",
         "'kern' のペアリストを作成できません (エラーコード %1)"),
    "a pair cannot be added to the 'kern' pair list, error code %1":
        ("der Paarliste der 'kern'-Tabelle kann kein Paar hinzugefügt werden, Fehlercode %1",
         "'kern' のペアリストにペアを追加できません (エラーコード %1)"),
    'empty source file node':
        ('Dateiknoten der Quelle ist leer',
         'ソースのファイルノードが空です'),
    'empty target file node':
        ('Dateiknoten des Ziels ist leer',
         'ターゲットのファイルノードが空です'),
    'no write permission for target file node':
        ('keine Schreibberechtigung für den Dateiknoten des Ziels',
         'ターゲットのファイルノードへの書き込み権限がありません'),
    'missing source OTF main node':
        ('OTF-Hauptknoten der Quelle fehlt',
         'ソースの OTF メインノードがありません'),
    'missing target OTF main node':
        ('OTF-Hauptknoten des Ziels fehlt',
         'ターゲットの OTF メインノードがありません'),
    "missing source 'glyf' or 'CFF ' table":
        ("'glyf'- oder 'CFF '-Tabelle der Quelle fehlt",
         "ソースの 'glyf' または 'CFF ' テーブルがありません"),
    "missing target 'glyf' or 'CFF ' table":
        ("'glyf'- oder 'CFF '-Tabelle des Ziels fehlt",
         "ターゲットの 'glyf' または 'CFF ' テーブルがありません"),
    'invalid source glyph index %1':
        ('ungültiger Glyphenindex %1 der Quelle',
         '無効なソースのグリフインデックス %1'),
    'invalid target glyph index %1':
        ('ungültiger Glyphenindex %1 des Ziels',
         '無効なターゲットのグリフインデックス %1'),
    'source GID %1 has a cyclic component tree or one deeper than %2 levels':
        ('Quell-GID %1 hat einen zyklischen Komponentenbaum oder einen mit mehr als %2 Ebenen',
         'ソース GID %1 のコンポーネントツリーが循環しているか %2 階層より深いです'),
    'refused to copy GID %1 to itself':
        ('Kopieren von GID %1 auf sich selbst abgelehnt',
         'GID %1 をそれ自身へコピーすることは拒否されました'),
    'cannot copy GID %1 to GID %2 which is a component of GID %1':
        ('GID %1 kann nicht nach GID %2 kopiert werden, die eine Komponente von GID %1 ist',
         'GID %1 のコンポーネントである GID %2 へ GID %1 をコピーできません'),
    'missing target CFF glyph id':
        ('CFF-Glyphenkennung des Ziels fehlt',
         'ターゲットの CFF グリフ ID がありません'),
    'copy source GID %1 to clipboard failed':
        ('Kopieren der Quell-GID %1 in die Zwischenablage fehlgeschlagen',
         'ソース GID %1 をクリップボードへコピーできませんでした'),
    'update component %1 GID to %2 failed':
        ('Aktualisieren der GID von Komponente %1 auf %2 fehlgeschlagen',
         'コンポーネント %1 の GID を %2 に更新できませんでした'),
    'copy clipboard to target GID %1 failed':
        ('Einfügen der Zwischenablage in Ziel-GID %1 fehlgeschlagen',
         'クリップボードをターゲット GID %1 へコピーできませんでした'),
    # The glyph display window and printing.
    'Font Index Selector': ('Schrift der Sammlung', 'フォント番号の選択'),
    'Glyph Set and Code Selector': ('Glyphensatz und Code', 'グリフセットとコードの選択'),
    'GID:': ('GID:', 'GID:'),
    'Enter': ('Übernehmen', '入力'),
    'Glyph Encoding Editor': ('Kodierung der Glyphe', 'グリフのエンコーディング'),
    'Glyph Name:': ('Glyphenname:', 'グリフ名:'),
    'View': ('Ansicht', '表示'),
    'Box': ('Rahmen', 'ボックス'),
    'Gridfit': ('Rasteranpassung', 'グリッドフィット'),
    'Grayscale': ('Graustufen', 'グレースケール'),
    'ppem:': ('ppem:', 'ppem:'),
    'Zoom:': ('Zoom:', 'ズーム:'),
    'Bounding Box': ('Begrenzungsrahmen', 'バウンディングボックス'),
    'xMin:': ('xMin:', 'xMin:'),
    'yMin:': ('yMin:', 'yMin:'),
    'xMax:': ('xMax:', 'xMax:'),
    'yMax:': ('yMax:', 'yMax:'),
    'Metrics Editor': ('Metriken', 'メトリクス'),
    # The glyph editor's import and export, hinting switch and review.
    '&Import ...': ('&Importieren ...', 'インポート(&I) ...'),
    'E&xport ...': ('E&xportieren ...', 'エクスポート(&X) ...'),
    'SVG Scalable Vector Graphics file (*.svg)': ('SVG-Datei (Scalable Vector Graphics) (*.svg)',
                                                  'SVG スケーラブルベクターグラフィックファイル (*.svg)'),
    'Editable SVG Scalable Vector Graphics file (*.svg)': ('Bearbeitbare SVG-Datei (Scalable Vector Graphics) (*.svg)',
                                                           '編集可能な SVG スケーラブルベクターグラフィックファイル (*.svg)'),
    'Select file to export': ('Datei zum Exportieren wählen', 'エクスポートするファイルを選択してください'),
    '[NOTE] Character import canceled by user.': ('[NOTE] Zeichenimport vom Benutzer abgebrochen.',
                                                  '[NOTE] 文字のインポートはユーザーによって取り消されました。'),
    'import SVG': ('SVG importieren', 'SVG のインポート'),
    '[ERROR] Cannot import mixed path types in SVG file "%1".':
        ('[ERROR] Gemischte Pfadtypen in der SVG-Datei "%1" können nicht importiert werden.',
         '[ERROR] SVG ファイル "%1" の混在したパスタイプはインポートできません。'),
    '[WARNING] Left out some unknown path elements in SVG file "%1".':
        ('[WARNING] Unbekannte Pfadelemente in der SVG-Datei "%1" wurden ausgelassen.',
         '[WARNING] SVG ファイル "%1" の不明なパス要素を省略しました。'),
    '[ERROR] The SVG file "%1" cannot be imported, error code %2.':
        ('[ERROR] Die SVG-Datei "%1" kann nicht importiert werden, Fehlercode %2.',
         '[ERROR] SVG ファイル "%1" をインポートできません (エラーコード %2)。'),
    '[NOTE] Refused to import empty outline from file "%1".':
        ('[NOTE] Leere Kontur aus der Datei "%1" nicht importiert.',
         '[NOTE] ファイル "%1" の空のアウトラインはインポートしませんでした。'),
    '[ERROR] Refused to import outline with invalid coordinates from file "%1".':
        ('[ERROR] Kontur mit ungültigen Koordinaten aus der Datei "%1" nicht importiert.',
         '[ERROR] ファイル "%1" の無効な座標を持つアウトラインはインポートしませんでした。'),
    '[NOTE] Export of character outline canceled by user.':
        ('[NOTE] Export der Zeichenkontur vom Benutzer abgebrochen.',
         '[NOTE] 文字アウトラインのエクスポートはユーザーによって取り消されました。'),
    '[ERROR] No character outline to export to file %1.':
        ('[ERROR] Keine Zeichenkontur für den Export in die Datei %1.',
         '[ERROR] ファイル %1 にエクスポートする文字アウトラインがありません。'),
    '[ERROR] SVG file %1 not written, error code %2.':
        ('[ERROR] SVG-Datei %1 nicht geschrieben, Fehlercode %2.',
         '[ERROR] SVG ファイル %1 は書き込まれませんでした (エラーコード %2)。'),
    'EPS Import': ('EPS-Import', 'EPS インポート'),
    'EPS Bounding Box in Font Units [1/100 mm]': ('EPS-Begrenzungsrahmen in Schrifteinheiten [1/100 mm]',
                                                  'フォント単位の EPS バウンディングボックス [1/100 mm]'),
    'EPS Character Metrics': ('EPS-Zeichenmetriken', 'EPS 文字メトリクス'),
    'scale by factor of:': ('skalieren um den Faktor:', '拡大縮小率:'),
    'keep original size': ('Originalgröße beibehalten', '元のサイズを維持'),
    'Code Page': ('Codepage', 'コードページ'),
    'Latin 1': ('Latein 1', 'ラテン 1'),
    'Latin 2: Eastern Europe': ('Latein 2: Osteuropa', 'ラテン 2: 東ヨーロッパ'),
    'Cyrillic': ('Kyrillisch', 'キリル文字'),
    'Greek': ('Griechisch', 'ギリシャ文字'),
    'Turkish': ('Türkisch', 'トルコ語'),
    'Hebrew': ('Hebräisch', 'ヘブライ文字'),
    'Arabic': ('Arabisch', 'アラビア文字'),
    'Windows Baltic': ('Windows Baltisch', 'Windows バルト'),
    'Vietnamese': ('Vietnamesisch', 'ベトナム語'),
    'Reserved for Alternate ANSI': ('Reserviert für alternatives ANSI', '代替 ANSI 用に予約'),
    'Thai': ('Thailändisch', 'タイ文字'),
    'JIS/Japan': ('JIS/Japan', 'JIS/日本'),
    'Chinese: Simplified chars--PRC and Singapore': ('Chinesisch: vereinfachte Zeichen--VR China und Singapur', '中国語: 簡体字--中国とシンガポール'),
    'Korean Wansung': ('Koreanisch Wansung', '韓国語 Wansung'),
    'Chinese: Traditional chars--Taiwan and Hong Kong': ('Chinesisch: traditionelle Zeichen--Taiwan und Hongkong', '中国語: 繁体字--台湾と香港'),
    'Korean Johab': ('Koreanisch Johab', '韓国語 Johab'),
    'Reserved for Alternate ANSI & OEM': ('Reserviert für alternatives ANSI & OEM', '代替 ANSI と OEM 用に予約'),
    'Macintosh Character Set (US Roman)': ('Macintosh-Zeichensatz (US Roman)', 'Macintosh 文字セット (US Roman)'),
    'OEM Character Set': ('OEM-Zeichensatz', 'OEM 文字セット'),
    'Symbol Character Set': ('Symbol-Zeichensatz', 'シンボル文字セット'),
    'Reserved for OEM': ('Reserviert für OEM', 'OEM 用に予約'),
    'IBM Greek': ('IBM Griechisch', 'IBM ギリシャ文字'),
    'MS-DOS Russian': ('MS-DOS Russisch', 'MS-DOS ロシア語'),
    'MS-DOS Nordic': ('MS-DOS Nordisch', 'MS-DOS 北欧'),
    'MS-DOS Canadian French': ('MS-DOS Kanadisches Französisch', 'MS-DOS カナダフランス語'),
    'MS-DOS Icelandic': ('MS-DOS Isländisch', 'MS-DOS アイスランド語'),
    'MS-DOS Portuguese': ('MS-DOS Portugiesisch', 'MS-DOS ポルトガル語'),
    'IBM Turkish': ('IBM Türkisch', 'IBM トルコ語'),
    'IBM Cyrillic; primarily Russian': ('IBM Kyrillisch; vor allem Russisch', 'IBM キリル文字; 主にロシア語'),
    'Latin 2': ('Latein 2', 'ラテン 2'),
    'MS-DOS Baltic': ('MS-DOS Baltisch', 'MS-DOS バルト'),
    'Greek; former 437 G': ('Griechisch; früher 437 G', 'ギリシャ文字; 旧 437 G'),
    'Arabic; ASMO 708': ('Arabisch; ASMO 708', 'アラビア文字; ASMO 708'),
    'WE/Latin 1': ('WE/Latein 1', 'WE/ラテン 1'),
    'US': ('US', '米国'),
    'Unicode Bit %1': ('Unicode-Bit %1', 'Unicode ビット %1'),
    'Code Page Bit %1': ('Codepage-Bit %1', 'コードページビット %1'),
    'Code Page %1': ('Codepage %1', 'コードページ %1'),
    'not available': ('nicht verfügbar', '利用できません'),
    '%1 codes mapped': ('%1 Codes zugeordnet', '%1 個のコードを割り当て済み'),
    '%1 of %2 codes mapped': ('%1 von %2 Codes zugeordnet', '%2 個中 %1 個のコードを割り当て済み'),
    'Bit': ('Bit', 'ビット'),
    'Range': ('Bereich', '範囲'),
    'Status': ('Status', '状態'),
    '[ERROR] Calculation of character ranges failed.': ('[ERROR] Die Berechnung der Zeichenbereiche ist fehlgeschlagen.', '[ERROR] 文字範囲の計算に失敗しました。'),
    'Uniocde Statistics: not available.': ('Unicode-Statistik: nicht verfügbar.', 'Unicode 統計: 利用できません。'),
    'Unicode Statistics: not available.': ('Unicode-Statistik: nicht verfügbar.', 'Unicode 統計: 利用できません。'),
    'Unicode Statistics: %1 unicodes mapped to %2 of %3 glyphs, %4 glyphs unmapped.': ('Unicode-Statistik: %1 Unicodes auf %2 von %3 Glyphen abgebildet, %4 Glyphen ohne Zuordnung.', 'Unicode 統計: %1 個の Unicode を %3 個中 %2 個のグリフに割り当て、%4 個のグリフは未割り当て。'),
    ', entrywise': (', je Eintrag', '、項目別'),
    ', bitwise': (', je Bit', '、ビット別'),
    "'OS/2' Table Character Ranges": ("Zeichenbereiche der 'OS/2'-Tabelle", "'OS/2' テーブルの文字範囲"),
    'ucr1 name': ('ucr1 name', 'ucr1 name'),
    'ucr1 description': ('ucr1 description', 'ucr1 description'),
    'ucr2 name': ('ucr2 name', 'ucr2 name'),
    'ucr2 description': ('ucr2 description', 'ucr2 description'),
    'ucr3 name': ('ucr3 name', 'ucr3 name'),
    'ucr3 description': ('ucr3 description', 'ucr3 description'),
    'ucr4 name': ('ucr4 name', 'ucr4 name'),
    'ucr4 description': ('ucr4 description', 'ucr4 description'),
    'cpr1 name': ('cpr1 name', 'cpr1 name'),
    'cpr1 description': ('cpr1 description', 'cpr1 description'),
    'cpr2 name': ('cpr2 name', 'cpr2 name'),
    'cpr2 description': ('cpr2 description', 'cpr2 description'),
    'Script / Language': ('Schrift / Sprache', '文字体系 / 言語'),
    '%1 of %2 unicodes mapped (%3%)': ('%1 von %2 Unicodes zugeordnet (%3%)', '%2 個中 %1 個の Unicode を割り当て済み (%3%)'),
    'all of %1 languages missing': ('alle %1 Sprachen fehlen', '%1 言語すべてが不足'),
    '%1 of %2 languages faulty': ('%1 von %2 Sprachen lückenhaft', '%2 言語中 %1 言語が不完全'),
    '%1 of %2 languages complete': ('%1 von %2 Sprachen vollständig', '%2 言語中 %1 言語が完全'),
    'Unicode Glyph Mapping: .../...': ('Unicode-Glyphenzuordnung: .../...', 'Unicode グリフ割り当て: .../...'),
    '\nAll unicodes mapped, this language is fully supported.': ('\nAlle Unicodes zugeordnet, diese Sprache wird vollständig unterstützt.', '\nすべての Unicode が割り当て済みで、この言語は完全にサポートされています。'),
    '\nMissing unicodes:': ('\nFehlende Unicodes:', '\n不足している Unicode:'),
    '\n... (%1 more)': ('\n... (%1 weitere)', '\n... (ほか %1 個)'),
    'Glyph Set: %1': ('Glyphensatz: %1', 'グリフセット: %1'),
    '%1 languages, %2 complete, %3 faulty, %4 missing': ('%1 Sprachen, %2 vollständig, %3 lückenhaft, %4 fehlend', '%1 言語、完全 %2、不完全 %3、不足 %4'),
    'Status information not available.': ('Statusinformationen nicht verfügbar.', '状態情報はありません。'),
    'Please press the check button.': ('Bitte drücken Sie den Prüfen-Knopf.', 'チェックボタンを押してください。'),
    'hide missing scripts': ('fehlende Schriften ausblenden', '不足している文字体系を隠す'),
    'hide missing languages': ('fehlende Sprachen ausblenden', '不足している言語を隠す'),
    'hide incomplete': ('unvollständige ausblenden', '不完全なものを隠す'),
    'hide complete': ('vollständige ausblenden', '完全なものを隠す'),
    'Unicode Glyphs': ('Unicode-Glyphen', 'Unicode グリフ'),
    'Print Status ...': ('Status drucken ...', '状態を印刷 ...'),
    'Print Glyphs ...': ('Glyphen drucken ...', 'グリフを印刷 ...'),
    'Print Missing ...': ('Fehlende drucken ...', '不足分を印刷 ...'),
    'Character Import Dialog': ('Zeichenimport', '文字のインポート'),
    'Choose treatment of character metrics.': ('Behandlung der Zeichenmetriken wählen.',
                                               '文字メトリクスの扱いを選択してください。'),
    'Use metrics of imported character.': ('Metriken des importierten Zeichens verwenden.',
                                           'インポートした文字のメトリクスを使用する。'),
    'Use metrics of original character.': ('Metriken des ursprünglichen Zeichens verwenden.',
                                           '元の文字のメトリクスを使用する。'),
    'Character Hinting': ('Zeichen-Hinting', '文字のヒンティング'),
    'Autohinting Off': ('Automatisches Hinting aus', '自動ヒント オフ'),
    'Autohinting On': ('Automatisches Hinting ein', '自動ヒント オン'),
    'Use Original Hints': ('Ursprüngliche Hints verwenden', '元のヒントを使用'),
    'Omit Original Hints': ('Ursprüngliche Hints weglassen', '元のヒントを省略'),
    'Choose Hinting Mode': ('Hinting-Modus wählen', 'ヒンティングモードの選択'),
    'Original Hinting': ('Ursprüngliches Hinting', '元のヒンティング'),
    'revert to saved': ('gespeicherte Fassung wiederherstellen', '保存時の状態に戻す'),
    'Previous': ('Zurück', '前へ'),
    'Next': ('Weiter', '次へ'),
    'Undo': ('Rückgängig', '元に戻す'),
    'Clear Undo Stack': ('Rückgängig-Liste leeren', '元に戻す履歴を消去'),
    'Revert All': ('Alle wiederherstellen', 'すべて元に戻す'),
    'Clear All': ('Alles leeren', 'すべて消去'),
    # The glyph editor's display setup, title, printing and metrics.
    '&Messages ...': ('&Meldungen ...', 'メッセージ(&M) ...'),
    '&Print ...': ('&Drucken ...', '印刷(&P) ...'),
    'Pre&ferences ...': ('&Einstellungen ...', '環境設定(&F) ...'),
    'Clipboar&d ...': ('&Zwischenablage ...', 'クリップボード(&D) ...'),
    'File': ('Datei', 'ファイル'),
    'Properties': ('Eigenschaften', 'プロパティ'),
    'Character Metrics': ('Zeichenmetriken', '文字メトリクス'),
    'Glyph Editor': ('Glyphen-Editor', 'グリフエディタ'),
    'Bounding Box (%1 points, %2 contours)': ('Begrenzungsrahmen (%1 Punkte, %2 Konturen)',
                                              'バウンディングボックス (%1 点, %2 輪郭)'),
    'Execute Metrics Editor': ('Metriken anwenden', 'メトリクスを適用'),
    'minimum x: ': ('minimales x: ', '最小 x: '),
    'minimum y: ': ('minimales y: ', '最小 y: '),
    'maximum x: ': ('maximales x: ', '最大 x: '),
    'maximum y: ': ('maximales y: ', '最大 y: '),
    'left side bearing: ': ('linker Rand: ', '左サイドベアリング: '),
    'advance width: ': ('Dickte: ', '送り幅: '),
    'right side bearing:': ('rechter Rand:', '右サイドベアリング:'),
    'top side bearing: ': ('oberer Rand: ', '上サイドベアリング: '),
    'advance height: ': ('Vorschubhöhe: ', '送り高さ: '),
    'bottom side bearing:': ('unterer Rand:', '下サイドベアリング:'),
    'ADW:': ('ADW:', 'ADW:'),
    'LSB:': ('LSB:', 'LSB:'),
    'ADH:': ('ADH:', 'ADH:'),
    'TSB:': ('TSB:', 'TSB:'),
    'Print ...': ('Drucken ...', '印刷 ...'),
    'Glyph Viewer': ('Glyphenbetrachter', 'グリフビューア'),
    'Font File: %1\nEncoding: %2': ('Schriftdatei: %1\nKodierung: %2', 'フォントファイル: %1\nエンコーディング: %2'),
    '\nSelection: %1': ('\nAuswahl: %1', '\n選択範囲: %1'),
    '%1\npage %2 of %3': ('%1\nSeite %2 von %3', '%1\n%2 / %3 ページ'),
    'page %1 of %2': ('Seite %1 von %2', '%1 / %2 ページ'),
    'Name:': ('Name:', '名前:'),
    '%1:': ('%1:', '%1:'),
    'xMin:\nyMin:\nxMax:\nyMax:': ('xMin:\nyMin:\nxMax:\nyMax:', 'xMin:\nyMin:\nxMax:\nyMax:'),
    'LSB:\nADW:': ('LSB:\nADW:', 'LSB:\nADW:'),
    '\nTSB:\nADH:': ('\nTSB:\nADH:', '\nTSB:\nADH:'),
    'Unknown Glyph Identifier': ('Unbekannte Glyphenkennung', '不明なグリフ識別子'),
    '[NOTE] Print font canceled by user.': ('[NOTE] Drucken vom Benutzer abgebrochen.', '[NOTE] 印刷はユーザーによって取り消されました。'),
    '[ERROR] No printer selected.': ('[ERROR] Kein Drucker ausgewählt.', '[ERROR] プリンターが選択されていません。'),
    '[ERROR] Failed to start new page #%1.': ('[ERROR] Neue Seite #%1 konnte nicht begonnen werden.', '[ERROR] 新しいページ #%1 を開始できませんでした。'),
    "[ERROR] Don't know which font to print.": ('[ERROR] Unbekannt, welche Schrift gedruckt werden soll.', '[ERROR] 印刷するフォントが不明です。'),
    'Move Left': ('Nach links', '左へ移動'),
    'Move Right': ('Nach rechts', '右へ移動'),
    'Hide %1': ('%1 ausblenden', '%1 を隠す'),
    'Show Hidden Left': ('Ausgeblendete links zeigen', '隠したものを左に表示'),
    'Show Hidden Right': ('Ausgeblendete rechts zeigen', '隠したものを右に表示'),
    'Reset': ('Zurücksetzen', 'リセット'),
    '%1 Side by Side Viewer - %2': ('%1 Vergleichsansicht - %2', '%1 並列ビューア - %2'),
    'Code Ranges:': ('Codebereiche:', 'コード範囲:'),
    'Code Set:': ('Codemenge:', 'コードセット:'),
    'm11': ('m11', 'm11'),
    'm22': ('m22', 'm22'),
    'm21': ('m21', 'm21'),
    'm12': ('m12', 'm12'),
    '<html><head/><body><p style="margin:0px;">x\' = m11*x + m21*y + dx</p><p style="margin:0px;">y\' = m22*y + m12*x + dy</p></body></html>': ('<html><head/><body><p style="margin:0px;">x\' = m11*x + m21*y + dx</p><p style="margin:0px;">y\' = m22*y + m12*x + dy</p></body></html>', '<html><head/><body><p style="margin:0px;">x\' = m11*x + m21*y + dx</p><p style="margin:0px;">y\' = m22*y + m12*x + dy</p></body></html>'),
    'Reset Matrix': ('Matrix zurücksetzen', '行列をリセット'),
    'Execute Transformation': ('Transformation ausführen', '変換を実行'),
    'shift point': ('Punkt verschieben', '点を移動'),
    'rotation angle': ('Drehwinkel', '回転角度'),
    'Execute Rotate': ('Drehung ausführen', '回転を実行'),
    'fx': ('fx', 'fx'),
    'fy': ('fy', 'fy'),
    'curve stem control': ('Kurvenstammkontrolle', '曲線ステム制御'),
    "x' = fx*x + dx\ny' = fy*y + dy": ("x' = fx*x + dx\ny' = fy*y + dy", "x' = fx*x + dx\ny' = fy*y + dy"),
    'Execute Scale': ('Skalierung ausführen', '拡大縮小を実行'),
    # The 'GPOS'/'GSUB' table viewer, its substitution display, the lookup application and the report.
    'OTFContextualDisplay':
        ('OTFContextualDisplay',
         'OTFContextualDisplay'),
    'OTFLayoutDisplay':
        ('OTFLayoutDisplay',
         'OTFLayoutDisplay'),
    'Substitution Lookup':
        ('Ersetzungs-Lookup',
         '置換ルックアップ'),
    'Subtable information display.':
        ('Anzeige der Untertabellen-Information.',
         'サブテーブル情報の表示。'),
    'Substitution information not available.':
        ('Keine Ersetzungsinformation verfügbar.',
         '置換情報がありません。'),
    '[WARNING] Failed to apply rule #%1 in (chaining) contextual ':
        ('[WARNING] Regel #%1 konnte nicht angewendet werden im (verketteten) kontextuellen ',
         '[WARNING] ルール #%1 を適用できませんでした: (連鎖)文脈'),
    'positioning lookup #%1, subtable #%2.':
        ('Positionierungs-Lookup #%1, Untertabelle #%2.',
         '位置調整ルックアップ #%1、サブテーブル #%2。'),
    'substitution lookup #%1, subtable #%2.':
        ('Ersetzungs-Lookup #%1, Untertabelle #%2.',
         '置換ルックアップ #%1、サブテーブル #%2。'),
    "[ERROR] The lookups of a context rule cannot be applied: the rule is in no 'GSUB' or 'GPOS' table.":
        ("[ERROR] Die Lookups einer Kontextregel können nicht angewendet werden: die Regel steht in keiner 'GSUB'- oder 'GPOS'-Tabelle.",
         "[ERROR] 文脈規則のルックアップを適用できません: 規則が 'GSUB' にも 'GPOS' にもありません。"),
    '[ERROR] Access to GSUB lookup list failed at index %1.':
        ('[ERROR] Zugriff auf die GSUB-Lookup-Liste bei Index %1 fehlgeschlagen.',
         '[ERROR] GSUB ルックアップリストのインデックス %1 にアクセスできませんでした。'),
    '[WARNING] Failed to apply single substitution lookup #%1.':
        ('[WARNING] Einfaches Ersetzungs-Lookup #%1 konnte nicht angewendet werden.',
         '[WARNING] 単一置換ルックアップ #%1 を適用できませんでした。'),
    '[WARNING] Failed to apply multiple substitution lookup #%1.':
        ('[WARNING] Mehrfach-Ersetzungs-Lookup #%1 konnte nicht angewendet werden.',
         '[WARNING] 複数置換ルックアップ #%1 を適用できませんでした。'),
    '[WARNING] Failed to apply ligature substitution lookup #%1.':
        ('[WARNING] Ligatur-Ersetzungs-Lookup #%1 konnte nicht angewendet werden.',
         '[WARNING] 合字置換ルックアップ #%1 を適用できませんでした。'),
    "[WARNING] Don't know how to apply a substitution lookup of type %1.":
        ('[WARNING] Ein Ersetzungs-Lookup vom Typ %1 kann nicht angewendet werden.',
         '[WARNING] タイプ %1 の置換ルックアップの適用方法が不明です。'),
    '[ERROR] Access to GPOS lookup list index failed at index %1.':
        ('[ERROR] Zugriff auf die GPOS-Lookup-Liste bei Index %1 fehlgeschlagen.',
         '[ERROR] GPOS ルックアップリストのインデックス %1 にアクセスできませんでした。'),
    '[WARNING] Failed to apply single adjustment lookup #%1.':
        ('[WARNING] Einzelanpassungs-Lookup #%1 konnte nicht angewendet werden.',
         '[WARNING] 単一調整ルックアップ #%1 を適用できませんでした。'),
    '[WARNING] Failed to apply pair adjustment lookup #%1.':
        ('[WARNING] Paaranpassungs-Lookup #%1 konnte nicht angewendet werden.',
         '[WARNING] ペア調整ルックアップ #%1 を適用できませんでした。'),
    "[WARNING] Don't know how to apply a positioning lookup of type %1.":
        ('[WARNING] Ein Positionierungs-Lookup vom Typ %1 kann nicht angewendet werden.',
         '[WARNING] タイプ %1 の位置調整ルックアップの適用方法が不明です。'),
    '[WARNING] Cannot apply unknown pair adjustment subtable format %1.':
        ('[WARNING] Unbekanntes Format %1 einer Paaranpassungs-Untertabelle kann nicht angewendet werden.',
         '[WARNING] 不明なペア調整サブテーブル形式 %1 は適用できません。'),
    'TTC Selector':
        ('TTC-Auswahl',
         'TTC 選択'),
    'Layout Table':
        ('Layout-Tabelle',
         'レイアウトテーブル'),
    'Script':
        ('Schriftsystem',
         '用字系'),
    'Language':
        ('Sprache',
         '言語'),
    'Feature':
        ('Feature',
         'フィーチャー'),
    'Lookup':
        ('Lookup',
         'ルックアップ'),
    'Writing Direction':
        ('Schreibrichtung',
         '書字方向'),
    'Subtable View':
        ('Untertabellen-Ansicht',
         'サブテーブル表示'),
    'Data':
        ('Daten',
         'データ'),
    'Report':
        ('Bericht',
         'レポート'),
    '<any>':
        ('<alle>',
         '<すべて>'),
    '<default>':
        ('<Standard>',
         '<既定>'),
    'GPOS/GSUB Viewer':
        ('GPOS/GSUB-Betrachter',
         'GPOS/GSUB ビューア'),
    "Sorry, no '%1' table lookup selected for display.":
        ("Leider ist kein Lookup der Tabelle '%1' zur Anzeige ausgewählt.",
         "表示する '%1' テーブルのルックアップが選択されていません。"),
    "Sorry, no display available for '%1' lookup type %2.":
        ("Leider gibt es keine Anzeige für '%1'-Lookups vom Typ %2.",
         "'%1' のルックアップタイプ %2 の表示はありません。"),
    "Sorry, no 'GPOS' or 'GSUB' table in this font.":
        ("Leider hat diese Schrift keine Tabelle 'GPOS' oder 'GSUB'.",
         "このフォントには 'GPOS' も 'GSUB' テーブルもありません。"),
    '(%1) Single Adjustment':
        ('(%1) Einzelanpassung',
         '(%1) 単一調整'),
    '(%1) Pair Adjustment':
        ('(%1) Paaranpassung',
         '(%1) ペア調整'),
    '(%1) Cursive Attachment':
        ('(%1) Kursive Verbindung',
         '(%1) 筆記体接続'),
    '(%1) Mark to Base Attachment':
        ('(%1) Zeichen an Basis',
         '(%1) マークから基底への接続'),
    '(%1) Mark to Ligature Attachment':
        ('(%1) Zeichen an Ligatur',
         '(%1) マークから合字への接続'),
    '(%1) Mark to Mark Attachment':
        ('(%1) Zeichen an Zeichen',
         '(%1) マークからマークへの接続'),
    '(%1) Contextual Positioning':
        ('(%1) Kontextuelle Positionierung',
         '(%1) 文脈依存位置調整'),
    '(%1) Chaining Contextual Positioning':
        ('(%1) Verkettete kontextuelle Positionierung',
         '(%1) 連鎖文脈依存位置調整'),
    '(%1) Unknown GPOS Lookup Type %2':
        ('(%1) Unbekannter GPOS-Lookup-Typ %2',
         '(%1) 不明な GPOS ルックアップタイプ %2'),
    '(%1) Single Substitution':
        ('(%1) Einfache Ersetzung',
         '(%1) 単一置換'),
    '(%1) Multiple Substitution':
        ('(%1) Mehrfachersetzung',
         '(%1) 複数置換'),
    '(%1) Alternate Substitution':
        ('(%1) Alternativersetzung',
         '(%1) 代替置換'),
    '(%1) Ligature Substitution':
        ('(%1) Ligaturersetzung',
         '(%1) 合字置換'),
    '(%1) Contextual Substitution':
        ('(%1) Kontextuelle Ersetzung',
         '(%1) 文脈依存置換'),
    '(%1) Chaining Contextual Substitution':
        ('(%1) Verkettete kontextuelle Ersetzung',
         '(%1) 連鎖文脈依存置換'),
    '(%1) Unknown GSUB Lookup Type %2':
        ('(%1) Unbekannter GSUB-Lookup-Typ %2',
         '(%1) 不明な GSUB ルックアップタイプ %2'),
    'Unknown OTF Layout Table':
        ('Unbekannte OTF-Layout-Tabelle',
         '不明な OTF レイアウトテーブル'),
    'no lookups specified to apply at any position':
        ('keine Lookups zur Anwendung an einer Position angegeben',
         'どの位置にも適用するルックアップがありません'),
    '<li><i>at input position %1 apply lookup:</i><br /> (index=%2,type=%3) ':
        ('<li><i>an Eingabeposition %1 Lookup anwenden:</i><br /> (index=%2,type=%3) ',
         '<li><i>入力位置 %1 に適用するルックアップ:</i><br /> (index=%2,type=%3) '),
    '<td><b>position %1</b></td>':
        ('<td><b>Position %1</b></td>',
         '<td><b>位置 %1</b></td>'),
    "'%1' Table Report":
        ("Bericht der Tabelle '%1'",
         "'%1' テーブルレポート"),
    'no layout table selected':
        ('keine Layout-Tabelle ausgewählt',
         'レイアウトテーブルが選択されていません'),
    '<b>script:</b> <i>not specified</i>':
        ('<b>Schriftsystem:</b> <i>nicht angegeben</i>',
         '<b>用字系:</b> <i>指定なし</i>'),
    '<b>script:</b> (index=%1) ':
        ('<b>Schriftsystem:</b> (index=%1) ',
         '<b>用字系:</b> (index=%1) '),
    '<b>language system:</b> <i>not specified</i>':
        ('<b>Sprachsystem:</b> <i>nicht angegeben</i>',
         '<b>言語システム:</b> <i>指定なし</i>'),
    '<b>language system:</b> <i>default</i>':
        ('<b>Sprachsystem:</b> <i>Standard</i>',
         '<b>言語システム:</b> <i>既定</i>'),
    '<b>language system:</b> (index=%1) ':
        ('<b>Sprachsystem:</b> (index=%1) ',
         '<b>言語システム:</b> (index=%1) '),
    '<b>feature:</b> <i>not specified</i>':
        ('<b>Feature:</b> <i>nicht angegeben</i>',
         '<b>フィーチャー:</b> <i>指定なし</i>'),
    '<b>feature:</b> (index=%1) ':
        ('<b>Feature:</b> (index=%1) ',
         '<b>フィーチャー:</b> (index=%1) '),
    '<b>lookup:</b> <i>not specified</i>':
        ('<b>Lookup:</b> <i>nicht angegeben</i>',
         '<b>ルックアップ:</b> <i>指定なし</i>'),
    '<b>lookup:</b> (index=%1,type=%2) ':
        ('<b>Lookup:</b> (index=%1,type=%2) ',
         '<b>ルックアップ:</b> (index=%1,type=%2) '),
    'not directly refered to by any feature.':
        ('von keinem Feature direkt verwendet.',
         'どのフィーチャーからも直接参照されていません。'),
    'refered to by features: ':
        ('verwendet von den Features: ',
         '参照元フィーチャー: '),
    '<li><i>Sorry, no report available for GPOS lookup type %1.</i></li>':
        ('<li><i>Leider kein Bericht für GPOS-Lookups vom Typ %1 verfügbar.</i></li>',
         '<li><i>GPOS ルックアップタイプ %1 のレポートはありません。</i></li>'),
    '<li><i>Sorry, no report available for GSUB lookup type %1.</i></li>':
        ('<li><i>Leider kein Bericht für GSUB-Lookups vom Typ %1 verfügbar.</i></li>',
         '<li><i>GSUB ルックアップタイプ %1 のレポートはありません。</i></li>'),
    'positioning table:':
        ('Positionierungstabelle:',
         '位置調整テーブル:'),
    'substitution table:':
        ('Ersetzungstabelle:',
         '置換テーブル:'),
    '<b>substitution table:</b><br />\n':
        ('<b>Ersetzungstabelle:</b><br />\n',
         '<b>置換テーブル:</b><br />\n'),
    'mark array:':
        ('Zeichen-Array:',
         'マーク配列:'),
    'mark 1 array:':
        ('Zeichen-1-Array:',
         'マーク 1 配列:'),
    'mark':
        ('Zeichen',
         'マーク'),
    'mark 1':
        ('Zeichen 1',
         'マーク 1'),
    'base array:':
        ('Basis-Array:',
         '基底配列:'),
    'mark 2 array:':
        ('Zeichen-2-Array:',
         'マーク 2 配列:'),
    'ligature array:':
        ('Ligatur-Array:',
         '合字配列:'),
    'class':
        ('Klasse',
         'クラス'),
    'anchor':
        ('Anker',
         'アンカー'),
    'base':
        ('Basis',
         '基底'),
    'mark 2':
        ('Zeichen 2',
         'マーク 2'),
    'ligature':
        ('Ligatur',
         '合字'),
    'component':
        ('Komponente',
         '構成要素'),
    '<li><b>context %1:</b><br /></li>\n':
        ('<li><b>Kontext %1:</b><br /></li>\n',
         '<li><b>文脈 %1:</b><br /></li>\n'),
    '<li><i>backtrack sequence:</i><br />\n':
        ('<li><i>Rückwärtsfolge:</i><br />\n',
         '<li><i>後方シーケンス:</i><br />\n'),
    '<li><i>backtrack sequence is empty</i><br /></li>\n':
        ('<li><i>Rückwärtsfolge ist leer</i><br /></li>\n',
         '<li><i>後方シーケンスは空です</i><br /></li>\n'),
    '<li><i>input sequence:</i><br />\n':
        ('<li><i>Eingabefolge:</i><br />\n',
         '<li><i>入力シーケンス:</i><br />\n'),
    '<li><i>input sequence is empty</i><br /></li>\n':
        ('<li><i>Eingabefolge ist leer</i><br /></li>\n',
         '<li><i>入力シーケンスは空です</i><br /></li>\n'),
    '<li><i>lookahead sequence:</i><br />\n':
        ('<li><i>Vorausfolge:</i><br />\n',
         '<li><i>先読みシーケンス:</i><br />\n'),
    '<li><i>lookahead sequence is empty</i><br /></li>\n':
        ('<li><i>Vorausfolge ist leer</i><br /></li>\n',
         '<li><i>先読みシーケンスは空です</i><br /></li>\n'),
    '<table><tr><td><b>#</b></td><td><b>glyph</b></td><td><b>positioning</b></td></tr>\n':
        ('<table><tr><td><b>#</b></td><td><b>Glyphe</b></td><td><b>Positionierung</b></td></tr>\n',
         '<table><tr><td><b>#</b></td><td><b>グリフ</b></td><td><b>位置調整</b></td></tr>\n'),
    '<table><tr><td><b>#</b></td><td><b>glyph 1</b></td><td><b>glyph 2</b></td><td><b>positioning</b></td></tr>\n':
        ('<table><tr><td><b>#</b></td><td><b>Glyphe 1</b></td><td><b>Glyphe 2</b></td><td><b>Positionierung</b></td></tr>\n',
         '<table><tr><td><b>#</b></td><td><b>グリフ 1</b></td><td><b>グリフ 2</b></td><td><b>位置調整</b></td></tr>\n'),
    '<table><tr><td><b>#</b></td><td><b>replace glyph</b></td><td><b>with glyph</b></td></tr>\n':
        ('<table><tr><td><b>#</b></td><td><b>Glyphe ersetzen</b></td><td><b>durch Glyphe</b></td></tr>\n',
         '<table><tr><td><b>#</b></td><td><b>置換するグリフ</b></td><td><b>置換後のグリフ</b></td></tr>\n'),
    '<table><tr><td><b>#</b></td><td><b>glyph</b></td><td><b>alternatives</b></td></tr>\n':
        ('<table><tr><td><b>#</b></td><td><b>Glyphe</b></td><td><b>Alternativen</b></td></tr>\n',
         '<table><tr><td><b>#</b></td><td><b>グリフ</b></td><td><b>代替</b></td></tr>\n'),
    '<table><tr><td><b>#</b></td><td><b>ligature</b></td><td><b>components</b></td></tr>\n':
        ('<table><tr><td><b>#</b></td><td><b>Ligatur</b></td><td><b>Komponenten</b></td></tr>\n',
         '<table><tr><td><b>#</b></td><td><b>合字</b></td><td><b>構成要素</b></td></tr>\n'),
    # The glyph editor's display aids: grid, guidelines, measure and background glyph.
    'Swap Background': ('Hintergrund tauschen', '背景と入れ替え'),
    'Grid Display': ('Rasteranzeige', 'グリッド表示'),
    'Grid definition method': ('Festlegung des Rasters', 'グリッドの定義方法'),
    'define line distance in font units': ('Linienabstand in Schrifteinheiten', '線の間隔をフォント単位で指定'),
    '    in X': ('    in X', '    X 方向'),
    'in Y': ('in Y', 'Y 方向'),
    'define number of lines per Em square': ('Linienzahl je Geviert', 'Em 正方形あたりの線の数を指定'),
    'Grid origin X-position': ('X-Lage des Rasterursprungs', 'グリッド原点の X 位置'),
    'on LSB': ('am linken Rand', 'LSB に'),
    'on Xmin': ('an Xmin', 'Xmin に'),
    'Display grid inside Em square only': ('Raster nur im Geviert zeigen', 'グリッドを Em 正方形内にのみ表示'),
    'Cancel': ('Abbrechen', 'キャンセル'),
    'OK': ('OK', 'OK'),
    'vertical': ('vertikal', '垂直'),
    'horizontal': ('horizontal', '水平'),
    'LSB': ('LSB', 'LSB'),
    'RSB': ('RSB', 'RSB'),
    'Xmin': ('Xmin', 'Xmin'),
    'Xmax': ('Xmax', 'Xmax'),
    'Center width': ('Mitte der Breite', '幅の中央'),
    'Center total width': ('Mitte der Dickte', '送り幅の中央'),
    'Em square': ('Geviert', 'Em 正方形'),
    'Em square size:': ('Geviertgröße:', 'Em 正方形のサイズ:'),
    'Em square offset Y:': ('Y-Versatz des Gevierts:', 'Em 正方形の Y オフセット:'),
    'Frame within Em square': ('Rahmen im Geviert', 'Em 正方形内の枠'),
    'Percentage of Em square:': ('Anteil am Geviert (%):', 'Em 正方形に対する割合:'),
    'Italic angle:': ('Kursivwinkel:', 'イタリック角:'),
    'Clear Glyph Guidelines': ('Glyphen-Hilfslinien löschen', 'グリフのガイドラインを消去'),
    'Default': ('Standard', 'デフォルト'),
    'x1:': ('x1:', 'x1:'),
    'y1:': ('y1:', 'y1:'),
    'x2:': ('x2:', 'x2:'),
    'y2:': ('y2:', 'y2:'),
    'dx:': ('dx:', 'dx:'),
    'dy:': ('dy:', 'dy:'),
    'distance:': ('Abstand:', '距離:'),
    'angle:': ('Winkel:', '角度:'),
    'Show Background Glyph': ('Hintergrundglyphe zeigen', '背景グリフを表示'),
    'Font': ('Schrift', 'フォント'),
    'Open Fonts ...': ('Schriften öffnen ...', 'フォントを開く ...'),
    'Glyph': ('Glyphe', 'グリフ'),
    'Glyph Index (GID):': ('Glyphenindex (GID):', 'グリフインデックス (GID):'),
    'Unicode:': ('Unicode:', 'Unicode:'),
    'Match with Foreground': ('Wie Vordergrund', '前景に合わせる'),
    'Position': ('Lage', '位置'),
    'LSB / LSB': ('LSB / LSB', 'LSB / LSB'),
    'RSB / RSB': ('RSB / RSB', 'RSB / RSB'),
    'XMIN / XMIN': ('XMIN / XMIN', 'XMIN / XMIN'),
    'XMAX / XMAX': ('XMAX / XMAX', 'XMAX / XMAX'),
    'Center Width': ('Mitte der Breite', '幅の中央'),
    '[WARNING] No unicode mapped to foreground glyph %1.':
        ('[WARNING] Der Vordergrundglyphe %1 ist kein Unicode zugeordnet.',
         '[WARNING] 前景グリフ %1 に Unicode が割り当てられていません。'),
    '[WARNING] Unicode %1 not mapped to any background glyph.':
        ('[WARNING] Unicode %1 ist keiner Hintergrundglyphe zugeordnet.',
         '[WARNING] Unicode %1 はどの背景グリフにも割り当てられていません。'),
    # The glyph editor's EPS import and export.
    'EPS Encapsulated PostScript file (*.eps)': ('EPS-Datei (Encapsulated PostScript) (*.eps)', 'EPS Encapsulated PostScript ファイル (*.eps)'),
    'import EPS': ('EPS importieren', 'EPS をインポート'),
    '[ERROR] The EPS file %1 cannot be imported, error code %2 (%3).':
        ('[ERROR] Die EPS-Datei %1 kann nicht importiert werden, Fehlercode %2 (%3).',
         '[ERROR] EPS ファイル %1 をインポートできません (エラーコード %2 (%3))。'),
    '[ERROR] The EPS file %1 cannot be imported, error code %2.':
        ('[ERROR] Die EPS-Datei %1 kann nicht importiert werden, Fehlercode %2.',
         '[ERROR] EPS ファイル %1 をインポートできません (エラーコード %2)。'),
    '[WARNING] EPS file %1 paints nothing.': ('[WARNING] EPS-Datei %1 zeichnet nichts.', '[WARNING] EPS ファイル %1 は何も描画しません。'),
    '[WARNING] Left out the text in fonts that EPS file %1 does not embed: %2.': ('[WARNING] Der Text in Schriften, die die EPS-Datei %1 nicht einbettet, wurde ausgelassen: %2.', '[WARNING] EPS ファイル %1 が埋め込んでいないフォントのテキストは省きました: %2。'),
    '[WARNING] EPS file %1: %2.': ('[WARNING] EPS-Datei %1: %2.', '[WARNING] EPS ファイル %1: %2。'),
    'Importing EPS file %1 ...': ('EPS-Datei %1 wird importiert ...', 'EPS ファイル %1 をインポート中 ...'),
    '[NOTE] EPS import of %1 canceled by user: the glyph is unchanged.': ('[NOTE] EPS-Import von %1 vom Benutzer abgebrochen: die Glyphe ist unverändert.', '[NOTE] %1 の EPS のインポートはユーザーによって取り消されました: グリフは変更されていません。'),
    '[ERROR] EPS file %1 not written: the outline has a coordinate that is not finite.': ('[ERROR] EPS-Datei %1 nicht geschrieben: die Kontur hat eine Koordinate, die nicht endlich ist.', '[ERROR] EPS ファイル %1 は書き込まれませんでした: アウトラインに有限でない座標があります。'),
    '[NOTE] EPS import canceled by user.': ('[NOTE] EPS-Import vom Benutzer abgebrochen.', '[NOTE] EPS のインポートはユーザーによって取り消されました。'),
    ', %1': (', %1', ', %1'),
    '[ERROR] Failed to open EPS file %1.': ('[ERROR] EPS-Datei %1 konnte nicht geöffnet werden.', '[ERROR] EPS ファイル %1 を開けませんでした。'),
    '[WARNING] Invalid path element(s) found during export of EPS file %1.': ('[WARNING] Beim Export der EPS-Datei %1 wurden ungültige Pfadelemente gefunden.', '[WARNING] EPS ファイル %1 のエクスポート中に無効なパス要素が見つかりました。'),
    '[ERROR] Failed to finish EPS file %1.': ('[ERROR] EPS-Datei %1 konnte nicht abgeschlossen werden.', '[ERROR] EPS ファイル %1 を完了できませんでした。'),
    '[ERROR] EPS file %1 not written, error code %2.':
        ('[ERROR] EPS-Datei %1 nicht geschrieben, Fehlercode %2.',
         '[ERROR] EPS ファイル %1 は書き込まれませんでした (エラーコード %2)。'),
    # The glyph editor's worker tools.
    'X': ('X', 'X'),
    'Y': ('Y', 'Y'),
    '1. contour': ('1. Kontur', '第1輪郭'),
    '2. contour': ('2. Kontur', '第2輪郭'),
    '3. contour': ('3. Kontur', '第3輪郭'),
    'factor': ('Faktor', '係数'),
    'with original contour': ('mit Originalkontur', '元の輪郭を残す'),
    'remove overlaps': ('Überlappungen entfernen', '重なりを除去'),
    'keep baseline': ('Grundlinie beibehalten', 'ベースラインを保持'),
    'Corners': ('Ecken', '角'),
    'no cutting or rounding': ('weder abschneiden noch runden', '切り落とし・丸めなし'),
    'cut sharp corners': ('spitze Ecken abschneiden', '鋭角を切り落とす'),
    'round corners': ('Ecken runden', '角を丸める'),
    'Execute Contouring ': ('Konturierung ausführen ', '輪郭付けを実行 '),
    'Extreme points': ('Extrempunkte', '極値点'),
    'max. shift': ('max. Verschiebung', '最大移動'),
    'Remove small contours': ('Kleine Konturen entfernen', '小さい輪郭を除去'),
    'max. area ': ('max. Fläche ', '最大面積 '),
    'Check lines': ('Linien prüfen', '直線を検査'),
    'max. dev.': ('max. Abw.', '最大偏差'),
    'Remove double points': ('Doppelte Punkte entfernen', '重複点を除去'),
    'max. dist.': ('max. Abst.', '最大距離'),
    'Double contours': ('Doppelte Konturen', '重複輪郭'),
    'Check inflections (BE only)': ('Wendepunkte prüfen (nur BE)', '変曲点を検査 (BEのみ)'),
    'Fit conic (ZQ only)': ('Kegelschnitt anpassen (nur ZQ)', '円錐曲線に当てはめ (ZQのみ)'),
    'Sequence of contours': ('Reihenfolge der Konturen', '輪郭の順序'),
    'Overlaps': ('Überlappungen', '重なり'),
    'Open contours': ('Offene Konturen', '開いた輪郭'),
    'Start point correction ': ('Startpunktkorrektur ', '始点の補正 '),
    'Single tangent points (ZQ only)': ('Einzelne Tangentenpunkte (nur ZQ)', '単独の接点 (ZQのみ)'),
    'Tangent continuity (BE only)': ('Tangentenstetigkeit (nur BE)', '接線の連続性 (BEのみ)'),
    'Display only': ('Nur anzeigen', '表示のみ'),
    'Clear marks': ('Markierungen löschen', 'マークを消去'),
    'Execute': ('Ausführen', '実行'),
    'Move to End': ('Ans Ende', '末尾へ移動'),
    'Move to Start': ('An den Anfang', '先頭へ移動'),
    'Automatic': ('Automatisch', '自動'),
    'Move by Mouse Click': ('Per Mausklick verschieben', 'マウスクリックで移動'),
    'Execute Sequence of Points': ('Punktreihenfolge ausführen', '点の順序を実行'),
    'Move Start Point': ('Startpunkt verschieben', '始点を移動'),
    'Move Contours': ('Konturen verschieben', '輪郭を移動'),
    'Reverse': ('Umkehren', '反転'),
    'Clockwise': ('Im Uhrzeigersinn', '時計回り'),
    'Counter-Clockwise': ('Gegen den Uhrzeigersinn', '反時計回り'),
    'Right Black': ('Rechts schwarz', '右側が黒'),
    'Left Black': ('Links schwarz', '左側が黒'),
    'Execute Sense of Rotation': ('Drehsinn ausführen', '回転方向を実行'),
    '[ERROR] Contouring failed with error code %1': ('[ERROR] Konturierung mit Fehlercode %1 fehlgeschlagen', '[ERROR] 輪郭付けがエラーコード %1 で失敗しました'),
    '[ERROR] Bad status .': ('[ERROR] Fehlerhafter Status .', '[ERROR] 不正な状態です 。'),
    '[ERROR] Failed to move start point to point index %1.': ('[ERROR] Startpunkt konnte nicht auf Punktindex %1 verschoben werden.', '[ERROR] 始点を点インデックス %1 へ移動できませんでした。'),
    '[NOTE] Refused to move start point at index %1 to itself.': ('[NOTE] Startpunkt an Index %1 nicht auf sich selbst verschoben.', '[NOTE] インデックス %1 の始点をそれ自身へは移動しません。'),
    '[ERROR] Invalid input data for function "%1".': ('[ERROR] Ungültige Eingabedaten für Funktion "%1".', '[ERROR] 関数 "%1" の入力データが不正です。'),
    '[ERROR] The automatic sequence of contours failed with error code %1.':
        ('[ERROR] Die automatische Reihenfolge der Konturen ist mit Fehlercode %1 fehlgeschlagen.',
         '[ERROR] 輪郭の自動並べ替えがエラーコード %1 で失敗しました。'),
    '[ERROR] The selected contours cannot be moved, error code %1.':
        ('[ERROR] Die ausgewählten Konturen können nicht verschoben werden, Fehlercode %1.',
         '[ERROR] 選択した輪郭を移動できません (エラーコード %1)。'),
    '[ERROR] Sense of Rotation failed with error code %1.': ('[ERROR] Drehsinn mit Fehlercode %1 fehlgeschlagen.', '[ERROR] 回転方向がエラーコード %1 で失敗しました。'),
    "'cmap' subtable codes:": ("Codes der 'cmap'-Untertabelle:", "'cmap' サブテーブルのコード:"),
    "Click on values you don't want to apply.": ('Klicken Sie auf Werte, die nicht übernommen werden sollen.', '適用しない値をクリックしてください。'),
    'All values match.': ('Alle Werte stimmen überein.', 'すべての値が一致しています。'),
    'Glyph Set and Code Ranges': ('Glyphensatz und Codebereiche', 'グリフセットとコード範囲'),
    'Dist:': ('Abst.:', '間隔:'),
    'Split:': ('Teilung:', '分割:'),
    'Print...': ('Drucken...', '印刷...'),
    'PostScript Name:': ('PostScript-Name:', 'PostScript 名:'),
    "[ERROR] Unknown edit 'cmap' task number %1.": ("[ERROR] Unbekannte 'cmap'-Bearbeitungsaufgabe Nummer %1.", "[ERROR] 不明な 'cmap' 編集タスク番号 %1。"),
    'del': ('entf.', '削除'),
    # The adjustment and mark attachment lookup displays.
    'OTFGPOSDisplay3': ('OTFGPOSDisplay3', 'OTFGPOSDisplay3'),
    'Single Adjustment Lookup': ('Einzelanpassungs-Lookup', '単一調整ルックアップ'),
    'write horizontally': ('horizontal schreiben', '横書き'),
    'write vertically': ('vertikal schreiben', '縦書き'),
    'Glyph 1': ('Glyphe 1', 'グリフ 1'),
    'Glyph 2': ('Glyphe 2', 'グリフ 2'),
    'Glyph Index:': ('Glyphenindex:', 'グリフインデックス:'),
    'XPlacement:': ('XPlatzierung:', 'X 配置:'),
    'YPlacement:': ('YPlatzierung:', 'Y 配置:'),
    'XAdvance:': ('XVorschub:', 'X 送り:'),
    'YAdvance:': ('YVorschub:', 'Y 送り:'),
    "[NOTE] 'GPOS' positioning format %1 not supported for lookup type %2.":
        ("[NOTE] 'GPOS'-Positionierungsformat %1 wird für Lookup-Typ %2 nicht unterstützt.",
         "[NOTE] 'GPOS' の位置指定フォーマット %1 はルックアップタイプ %2 では未対応です。"),
    'Class Value': ('Klassenwert', 'クラス値'),
    'Glyph Index': ('Glyphenindex', 'グリフインデックス'),
    'SubTable information not available.': ('Keine Informationen zur Subtabelle.', 'サブテーブル情報はありません。'),
    'PosFormat %1 (one value for all glyphs), GIDValues#%2.':
        ('PosFormat %1 (ein Wert für alle Glyphen), GIDValues#%2.', 'PosFormat %1 (全グリフに一つの値), GIDValues#%2.'),
    'PosFormat %1 (one value for each glyph), GIDValues#%2.':
        ('PosFormat %1 (ein Wert je Glyphe), GIDValues#%2.', 'PosFormat %1 (グリフごとの値), GIDValues#%2.'),
    'PosFormat %1 (glyph index based), GIDPairValues#%2.':
        ('PosFormat %1 (nach Glyphenindex), GIDPairValues#%2.', 'PosFormat %1 (グリフインデックス基準), GIDPairValues#%2.'),
    'PosFormat %1 (glyph class based), ClassPairValues#%2.':
        ('PosFormat %1 (nach Glyphenklasse), ClassPairValues#%2.', 'PosFormat %1 (グリフクラス基準), ClassPairValues#%2.'),
    'PosFormat %1 (unknown format), pair value list #%2.':
        ('PosFormat %1 (unbekanntes Format), Paarwertliste #%2.', 'PosFormat %1 (不明なフォーマット), ペア値リスト #%2.'),
    'PosFormat %1 (unknown format), value list #%2.':
        ('PosFormat %1 (unbekanntes Format), Wertliste #%2.', 'PosFormat %1 (不明なフォーマット), 値リスト #%2.'),
    'SubTable#%1, ': ('SubTable#%1, ', 'SubTable#%1, '),
    'size [ppem]': ('Größe [ppem]', 'サイズ [ppem]'),
    'spacing [%]': ('Abstand [%]', '間隔 [%]'),
    'all glyphs one by one': ('alle Glyphen einzeln', '全グリフを一つずつ'),
    'mark glyphs all at once': ('alle Markenglyphen zugleich', 'マークグリフを一度に'),
    'base glyphs all at once': ('alle Basisglyphen zugleich', '基底グリフを一度に'),
    'all glyphs all at once': ('alle Glyphen zugleich', '全グリフを一度に'),
    'Filter': ('Filter', 'フィルタ'),
    'Classes': ('Klassen', 'クラス'),
    'Mark Array #': ('Markenfeld #', 'マーク配列 #'),
    'Base Array #': ('Basisfeld #', '基底配列 #'),
    'Mark Glyph': ('Markenglyphe', 'マークグリフ'),
    'Base Glyph': ('Basisglyphe', '基底グリフ'),
    'X': ('X', 'X'),
    'Y': ('Y', 'Y'),
    'Component': ('Komponente', '構成要素'),
    '[WARNING] More than 1 subtables per attachment lookup not supported.':
        ('[WARNING] Mehr als 1 Subtabelle je Anbindungs-Lookup wird nicht unterstützt.',
         '[WARNING] 接続ルックアップごとに複数のサブテーブルは未対応です。'),
    'Mark1 Glyph (#%1,GID=%2,Class=%3)': ('Marke-1-Glyphe (#%1,GID=%2,Klasse=%3)', 'マーク1グリフ (#%1,GID=%2,クラス=%3)'),
    'Mark Glyph (#%1,GID=%2,Class=%3)': ('Markenglyphe (#%1,GID=%2,Klasse=%3)', 'マークグリフ (#%1,GID=%2,クラス=%3)'),
    'Base Glyph (#%1,GID=%2)': ('Basisglyphe (#%1,GID=%2)', '基底グリフ (#%1,GID=%2)'),
    'Ligature Glyph (#%1,GID=%2)': ('Ligaturglyphe (#%1,GID=%2)', '合字グリフ (#%1,GID=%2)'),
    'Mark2 Glyph (#%1,GID=%2)': ('Marke-2-Glyphe (#%1,GID=%2)', 'マーク2グリフ (#%1,GID=%2)'),
    # The colour glyph viewer, the 'kern' viewer, the table comparator and the glyph copy tool.
    'ppem':
        ('ppem',
         'ppem'),
    'Subtable':
        ('Untertabelle',
         'サブテーブル'),
    'Subtable %1':
        ('Untertabelle %1',
         'サブテーブル %1'),
    'Select Source Glyph':
        ('Quellglyphe wählen',
         'コピー元グリフを選択'),
    'Source Font:':
        ('Quellschrift:',
         'コピー元フォント:'),
    'Source Glyph Index (GID):':
        ('Quellglyphenindex (GID):',
         'コピー元グリフインデックス (GID):'),
    'Source Unicode:':
        ('Quell-Unicode:',
         'コピー元 Unicode:'),
    'Select Target Glyph':
        ('Zielglyphe wählen',
         'コピー先グリフを選択'),
    'Target Font:':
        ('Zielschrift:',
         'コピー先フォント:'),
    'same as source font':
        ('wie Quellschrift',
         'コピー元と同じフォント'),
    'Target Glyph Index (GID):':
        ('Zielglyphenindex (GID):',
         'コピー先グリフインデックス (GID):'),
    'Glyph Index (GID) Selector:':
        ('Glyphenindex-Auswahl (GID):',
         'グリフインデックス (GID) 選択:'),
    'Supersede Existing Glyph':
        ('Vorhandene Glyphe ersetzen',
         '既存のグリフを置き換える'),
    'Target Unicode:':
        ('Ziel-Unicode:',
         'コピー先 Unicode:'),
    'Copy Instructions':
        ('Instruktionen kopieren',
         '命令をコピー'),
    'Save Target Font after Copy':
        ('Zielschrift nach dem Kopieren speichern',
         'コピー後にコピー先フォントを保存'),
    'Copy Source Glyph To Target Glyph':
        ('Quellglyphe auf Zielglyphe kopieren',
         'コピー元グリフをコピー先グリフへコピー'),
    'Supersede Target Glyph by Source Glyph':
        ('Zielglyphe durch Quellglyphe ersetzen',
         'コピー先グリフをコピー元グリフで置き換える'),
    'Append Source Glyph to Target Font':
        ('Quellglyphe an Zielschrift anhängen',
         'コピー元グリフをコピー先フォントに追加'),
    'Match with Source Glyph':
        ('Mit Quellglyphe abgleichen',
         'コピー元グリフに合わせる'),
    '[ERROR] Glyph Copy Tool failure : %1.':
        ('[ERROR] Fehler des Glyphen-Kopierwerkzeugs: %1.',
         '[ERROR] グリフコピーツールのエラー: %1。'),
    '[WARNING] Glyph display may fail because target font has not been saved.':
        ('[WARNING] Die Glyphenanzeige kann fehlschlagen, weil die Zielschrift nicht gespeichert wurde.',
         '[WARNING] コピー先フォントが保存されていないため、グリフの表示に失敗する可能性があります。'),
    # The cursive attachment display.
    'apply positioning': ('Positionierung anwenden', '位置指定を適用'),
    'Previous Glyph': ('Vorherige Glyphe', '前のグリフ'),
    'Next Glyph': ('Nächste Glyphe', '次のグリフ'),
    'Positioning': ('Positionierung', '位置指定'),
    'Positioning#%1': ('Positionierung#%1', '位置指定#%1'),
    'glyph name': ('Glyphenname', 'グリフ名'),
    'EntryAnchor': ('EntryAnchor', 'EntryAnchor'),
    'ExitAnchor': ('ExitAnchor', 'ExitAnchor'),
    'XCoord': ('XCoord', 'XCoord'),
    'YCoord': ('YCoord', 'YCoord'),
    '[WARNING] More than 1 subtables per cursive attachment lookup not supported.':
        ('[WARNING] Mehr als 1 Subtabelle je Lookup für kursive Anbindung wird nicht unterstützt.',
         '[WARNING] 筆記体接続ルックアップごとに複数のサブテーブルは未対応です。'),
    # The glyph editor's italic, mirror and fold and hidden lines tools.
    'Italic angle': ('Kursivwinkel', '斜体角度'),
    'Execute Italization': ('Kursivierung ausführen', '斜体化を実行'),
    'mirror left / right': ('links / rechts spiegeln', '左右に反転'),
    'mirror top / bottom': ('oben / unten spiegeln', '上下に反転'),
    'mirror top left / bottom right': ('oben links / unten rechts spiegeln', '左上 / 右下に反転'),
    'fold bottom to top': ('unten nach oben falten', '下を上へ折り返す'),
    'fold left to right': ('links nach rechts falten', '左を右へ折り返す'),
    'fold top to bottom': ('oben nach unten falten', '上を下へ折り返す'),
    'Version': ('Version', 'バージョン'),
    'Statistics': ('Statistik', '統計'),
    "'head' table : fontRevision": ("'head'-Tabelle : fontRevision", "'head' テーブル : fontRevision"),
    "'CFF ' table : CIDFontRevision ": ("'CFF '-Tabelle : CIDFontRevision ", "'CFF ' テーブル : CIDFontRevision "),
    "'CFF ' table : version": ("'CFF '-Tabelle : version", "'CFF ' テーブル : version"),
    "'CFF ' table : CIDFontVersion": ("'CFF '-Tabelle : CIDFontVersion", "'CFF ' テーブル : CIDFontVersion"),
    "'name' table nameID 5 Version strings": ("Versionsstrings der 'name'-Tabelle (nameID 5)", "'name' テーブル nameID 5 のバージョン文字列"),
    '(5) [1;0;0;5] Macintosh; Roman; English; Version string': ('(5) [1;0;0;5] Macintosh; Roman; Englisch; Versionsstring', '(5) [1;0;0;5] Macintosh; Roman; 英語; バージョン文字列'),
    "no version strings in 'name' table": ("keine Versionsstrings in der 'name'-Tabelle", "'name' テーブルにバージョン文字列がありません"),
    "'name' table is missing": ("'name'-Tabelle fehlt", "'name' テーブルがありません"),
    "'head' table": ("'head'-Tabelle", "'head' テーブル"),
    "'CFF ' table": ("'CFF '-Tabelle", "'CFF ' テーブル"),
    "'hhea' table": ("'hhea'-Tabelle", "'hhea' テーブル"),
    "'vhea' table": ("'vhea'-Tabelle", "'vhea' テーブル"),
    "'maxp' table": ("'maxp'-Tabelle", "'maxp' テーブル"),
    "'OS/2' table": ("'OS/2'-Tabelle", "'OS/2' テーブル"),
    'xMin': ('xMin', 'xMin'),
    'yMin': ('yMin', 'yMin'),
    'xMax': ('xMax', 'xMax'),
    'yMax': ('yMax', 'yMax'),
    'FontBBox.left': ('FontBBox.left', 'FontBBox.left'),
    'FontBBox.bottom': ('FontBBox.bottom', 'FontBBox.bottom'),
    'FontBBox.right': ('FontBBox.right', 'FontBBox.right'),
    'FontBBox.top': ('FontBBox.top', 'FontBBox.top'),
    'advanceWidthMax': ('advanceWidthMax', 'advanceWidthMax'),
    'minLeftSideBearing': ('minLeftSideBearing', 'minLeftSideBearing'),
    'minRightSideBearing': ('minRightSideBearing', 'minRightSideBearing'),
    'xMaxExtent': ('xMaxExtent', 'xMaxExtent'),
    'advanceHeightMax': ('advanceHeightMax', 'advanceHeightMax'),
    'minTopSideBearing': ('minTopSideBearing', 'minTopSideBearing'),
    'minBottomSideBearing': ('minBottomSideBearing', 'minBottomSideBearing'),
    'yMaxExtent': ('yMaxExtent', 'yMaxExtent'),
    'maxPoints': ('maxPoints', 'maxPoints'),
    'maxContours': ('maxContours', 'maxContours'),
    'maxCompositePoints': ('maxCompositePoints', 'maxCompositePoints'),
    'maxCompositeContours': ('maxCompositeContours', 'maxCompositeContours'),
    'maxZones': ('maxZones', 'maxZones'),
    'maxTwilightPoints': ('maxTwilightPoints', 'maxTwilightPoints'),
    'maxStorage': ('maxStorage', 'maxStorage'),
    'maxFunctionDefs': ('maxFunctionDefs', 'maxFunctionDefs'),
    'maxInstructionDefs': ('maxInstructionDefs', 'maxInstructionDefs'),
    'maxStackElements': ('maxStackElements', 'maxStackElements'),
    'maxSizeOfInstructions': ('maxSizeOfInstructions', 'maxSizeOfInstructions'),
    'maxComponentElements': ('maxComponentElements', 'maxComponentElements'),
    'maxComponentDepth': ('maxComponentDepth', 'maxComponentDepth'),
    'usWinAscent': ('usWinAscent', 'usWinAscent'),
    'usWinDescent': ('usWinDescent', 'usWinDescent'),
    "'%1'": ("'%1'", "'%1'"),
    '[ERROR] Calculation of font statistics failed.': ('[ERROR] Die Berechnung der Fontstatistik ist fehlgeschlagen.', '[ERROR] フォント統計の計算に失敗しました。'),
    'fold right to left': ('rechts nach links falten', '右を左へ折り返す'),
    'fold quadrant I (right top)': ('Quadrant I falten (rechts oben)', '第1象限を折り返す (右上)'),
    'fold quadrant II (left top)': ('Quadrant II falten (links oben)', '第2象限を折り返す (左上)'),
    'fold quadrant III (left bottom)': ('Quadrant III falten (links unten)', '第3象限を折り返す (左下)'),
    'fold quadrant IV (right bottom)': ('Quadrant IV falten (rechts unten)', '第4象限を折り返す (右下)'),
    'fold quadrant I': ('Quadrant I falten', '第1象限を折り返す'),
    'fold quadrant II': ('Quadrant II falten', '第2象限を折り返す'),
    'fold quadrant III': ('Quadrant III falten', '第3象限を折り返す'),
    'fold quadrant IV': ('Quadrant IV falten', '第4象限を折り返す'),
    'Execute Mirror / Fold': ('Spiegeln / Falten ausführen', '反転 / 折り返しを実行'),
    '[ERROR] Mirror and fold failed with error code %1.':
        ('[ERROR] Spiegeln und Falten mit Fehlercode %1 fehlgeschlagen.',
         '[ERROR] 鏡映と折り返しがエラーコード %1 で失敗しました。'),
    'Union': ('Vereinigung', '和'),
    'Intersection': ('Schnittmenge', '積'),
    '1 - 2': ('1 - 2', '1 - 2'),
    '2 - 1': ('2 - 1', '2 - 1'),
    'Execute Hidden Lines': ('Verdeckte Linien ausführen', '隠れ線処理を実行'),
    '[ERROR] Hidden lines failed with error code %1': ('[ERROR] Verdeckte Linien mit Fehlercode %1 fehlgeschlagen', '[ERROR] 隠れ線処理がエラーコード %1 で失敗しました'),
    # The contextual lookup display.
    'Contextual Lookup': ('Kontext-Lookup', '文脈ルックアップ'),
    'Backtrack': ('Rückblick', '後方参照'),
    'Input': ('Eingabe', '入力'),
    'Lookahead': ('Vorausschau', '前方参照'),
    '[WARNING] Unknown Context type in %1 Lookup #%2 Subtable #%3':
        ('[WARNING] Unbekannter Kontexttyp in %1-Lookup #%2, Subtabelle #%3',
         '[WARNING] %1 ルックアップ #%2 サブテーブル #%3 の文脈タイプが不明です'),
    '[NOTE] Glyph based (chaining) contextual lookup not yet supported.':
        ('[NOTE] Glyphenbasierte (verkettete) Kontext-Lookups werden noch nicht unterstützt.',
         '[NOTE] グリフ基準の(連鎖)文脈ルックアップはまだ未対応です。'),
    '%1#%2, %3 %4 ': ('%1#%2, %3 %4 ', '%1#%2, %3 %4 '),
    '(glyph class based), %1#%2.': ('(nach Glyphenklasse), %1#%2.', '(グリフクラス基準), %1#%2.'),
    '(glyph coverage based).': ('(nach Glyphenabdeckung).', '(グリフカバレッジ基準)。'),
    'Subtable information not available.': ('Keine Informationen zur Subtabelle.', 'サブテーブル情報はありません。'),
    # The glyph editor's disconnectors.
    'Overlap': ('Überlappung', '重なり幅'),
    'Execute T-Disconnector': ('T-Trenner ausführen', 'T分離を実行'),
    'Execute X-Disconnector': ('X-Trenner ausführen', 'X分離を実行'),
    'Execute I-Disconnector': ('I-Trenner ausführen', 'I分離を実行'),
    '[ERROR] Bad point selection.': ('[ERROR] Ungültige Punktauswahl.', '[ERROR] 点の選択が不正です。'),
    '[ERROR] Bad point selection .': ('[ERROR] Ungültige Punktauswahl .', '[ERROR] 点の選択が不正です 。'),
    '[ERROR] in  I  disconnector.': ('[ERROR] im  I  -Trenner.', '[ERROR]  I  分離でエラー。'),
    # The glyph editor's merge tool.
    'Adjustment': ('Ausrichtung', '位置合わせ'),
    'Options': ('Optionen', 'オプション'),
    'y-Offset': ('y-Versatz', 'y オフセット'),
    'Numeric:': ('Numerisch:', '数値:'),
    'Keep Character Width': ('Zeichenbreite beibehalten', '文字幅を保持'),
    'LSB / RSB': ('LSB / RSB', 'LSB / RSB'),
    'RSB / LSB': ('RSB / LSB', 'RSB / LSB'),
    'Center Total Width': ('Gesamtbreite zentrieren', '全幅で中央揃え'),
    'Execute Merge': ('Zusammenfügen ausführen', '合成を実行'),
    'QSpline': ('QSpline', 'QSpline'),
    'Bezier': ('Bezier', 'ベジェ'),
    'Sorven': ('Sorven', 'Sorven'),
    '[ERROR] Cannot merge %1 outline into %2 outline.': ('[ERROR] %1-Kontur kann nicht mit %2-Kontur zusammengefügt werden.', '[ERROR] %1 アウトラインを %2 アウトラインに合成できません。'),
    # Writes and edits that refuse what the tables cannot hold, checked codes.
    '[ERROR] Glyph %1 "%2" cannot be saved into the \'%3\' table: %4.': ('[ERROR] Die Glyphe %1 "%2" kann nicht in die \'%3\'-Tabelle gespeichert werden: %4.', '[ERROR] グリフ %1 "%2" を \'%3\' テーブルに保存できません: %4。'),
    '[ERROR] Transformation refused: its matrix is not finite.': ('[ERROR] Transformation abgelehnt: ihre Matrix ist nicht endlich.', '[ERROR] 変換を拒否しました: 行列が有限ではありません。'),
    '[ERROR] Transformation refused: it leaves point %1 not finite.': ('[ERROR] Transformation abgelehnt: sie macht den Punkt %1 unendlich.', '[ERROR] 変換を拒否しました: 点 %1 が有限でなくなります。'),
    '[ERROR] Transformation refused: it moves point %1 to (%2, %3), beyond the 16-bit coordinate range of -32768 to 32767.': ('[ERROR] Transformation abgelehnt: sie verschiebt den Punkt %1 nach (%2, %3), außerhalb des 16-Bit-Koordinatenbereichs von -32768 bis 32767.', '[ERROR] 変換を拒否しました: 点 %1 が (%2, %3) に移動し、16 ビット座標範囲 -32768～32767 を超えます。'),
    '[ERROR] Transformation refused: it would leave a point not finite or move one beyond the 16-bit coordinate range of -32768 to 32767 (error code %1).': ('[ERROR] Transformation abgelehnt: sie würde einen Punkt unendlich machen oder außerhalb des 16-Bit-Koordinatenbereichs von -32768 bis 32767 verschieben (Fehlercode %1).', '[ERROR] 変換を拒否しました: 点が有限でなくなるか、16 ビット座標範囲 -32768～32767 を超えて移動します (エラーコード %1)。'),
    '[ERROR] The outline of SVG file "%1" lies beyond -32767 to 32767 units, which no font table holds; it is not imported.': ('[ERROR] Die Kontur der SVG-Datei "%1" liegt außerhalb von -32767 bis 32767 Einheiten, die keine Schrifttabelle fasst; sie wird nicht importiert.', '[ERROR] SVG ファイル "%1" のアウトラインはどのフォントテーブルにも収まらない -32767～32767 単位の範囲外にあるため、インポートしません。'),
    '[WARNING] %1 of them name a character above 10FFFF or a surrogate, or a selector outside FE00-FE0F, E0100-E01EF, 180B-180D and 180F.': ('[WARNING] %1 davon nennen ein Zeichen über 10FFFF oder ein Ersatzzeichen (Surrogat) oder einen Selektor außerhalb von FE00-FE0F, E0100-E01EF, 180B-180D und 180F.', '[WARNING] そのうち %1 行は 10FFFF を超える文字かサロゲート、または FE00-FE0F、E0100-E01EF、180B-180D、180F 以外のセレクターを指定しています。'),
    'code %1%2 is no Unicode character (above 10FFFF or a surrogate)': ('Code %1%2 ist kein Unicode-Zeichen (über 10FFFF oder ein Surrogat)', 'コード %1%2 は Unicode 文字ではありません (10FFFF 超またはサロゲート)'),
    "[WARNING] The source's 'maxp' is damaged (maxZones %1): none of its font program maxima is carried over.": ("[WARNING] Die 'maxp'-Tabelle der Quelle ist beschädigt (maxZones %1): keines ihrer Fontprogramm-Maxima wird übernommen.", "[WARNING] コピー元の 'maxp' が壊れています (maxZones %1): そのフォントプログラムの最大値は引き継ぎません。"),
    '[WARNING] Export features: the \'%1\' table could not be read (%2); the feature file "%3" holds the other tables only.': ('[WARNING] Feature-Export: die \'%1\'-Tabelle konnte nicht gelesen werden (%2); die Feature-Datei "%3" enthält nur die übrigen Tabellen.', '[WARNING] フィーチャーのエクスポート: \'%1\' テーブルを読めませんでした (%2)。フィーチャーファイル "%3" には他のテーブルだけが入っています。'),
    "the '%1' table could not be read (%2)": ("die '%1'-Tabelle konnte nicht gelesen werden (%2)", "'%1' テーブルを読めませんでした (%2)"),
    'not everything was written: %1': ('nicht alles wurde geschrieben: %1', 'すべては書き込まれませんでした: %1'),
    # Failures that say what failed, not which function.
    '[WARNING] The glyph box cannot be drawn: no painter or no view transformation.':
        ('[WARNING] Der Glyphenrahmen kann nicht gezeichnet werden: kein Zeichengerät oder keine Ansichtstransformation.',
         '[WARNING] グリフの枠を描けません: 描画先か表示の変換がありません。'),
    "[ERROR] Not enough memory for the glyph's own display data: the shared data is used instead.":
        ('[ERROR] Nicht genug Speicher für die eigenen Anzeigedaten der Glyphe: stattdessen werden die gemeinsamen verwendet.',
         '[ERROR] グリフ固有の表示データ用のメモリが足りません: 共有データを代わりに使います。'),
    '[ERROR] The outline cannot be made ready for the font, error code %1.':
        ('[ERROR] Die Kontur kann nicht für den Font vorbereitet werden, Fehlercode %1.',
         '[ERROR] アウトラインをフォント用に整えられません (エラーコード %1)。'),
    '[ERROR] The selected points cannot be removed, error code %1.':
        ('[ERROR] Die ausgewählten Punkte können nicht entfernt werden, Fehlercode %1.',
         '[ERROR] 選択した点を削除できません (エラーコード %1)。'),
    '[ERROR] The selected contours cannot be removed, error code %1.':
        ('[ERROR] Die ausgewählten Konturen können nicht entfernt werden, Fehlercode %1.',
         '[ERROR] 選択した輪郭を削除できません (エラーコード %1)。'),
    '[ERROR] The selected points cannot be inserted, error code %1.':
        ('[ERROR] Die ausgewählten Punkte können nicht eingefügt werden, Fehlercode %1.',
         '[ERROR] 選択した点を挿入できません (エラーコード %1)。'),
    '[ERROR] The selected contours cannot be inserted, error code %1.':
        ('[ERROR] Die ausgewählten Konturen können nicht eingefügt werden, Fehlercode %1.',
         '[ERROR] 選択した輪郭を挿入できません (エラーコード %1)。'),
    '[ERROR] The selected points cannot be shifted: the selection cannot be taken, error code %1.':
        ('[ERROR] Die ausgewählten Punkte können nicht verschoben werden: die Auswahl kann nicht übernommen werden, Fehlercode %1.',
         '[ERROR] 選択した点を移動できません: 選択を取り込めません (エラーコード %1)。'),
    '[ERROR] The selected points cannot be shifted smoothly, error code %1.':
        ('[ERROR] Die ausgewählten Punkte können nicht glatt verschoben werden, Fehlercode %1.',
         '[ERROR] 選択した点を滑らかに移動できません (エラーコード %1)。'),
    '[ERROR] The selected points cannot be shifted along their tangents, error code %1.':
        ('[ERROR] Die ausgewählten Punkte können nicht entlang ihrer Tangenten verschoben werden, Fehlercode %1.',
         '[ERROR] 選択した点を接線に沿って移動できません (エラーコード %1)。'),
    '[ERROR] The selected points cannot be shifted with their contour sections, error code %1.':
        ('[ERROR] Die ausgewählten Punkte können nicht mit ihren Konturabschnitten verschoben werden, Fehlercode %1.',
         '[ERROR] 選択した点を輪郭の区間ごと移動できません (エラーコード %1)。'),
    '[ERROR] The selected points cannot be shifted, error code %1.':
        ('[ERROR] Die ausgewählten Punkte können nicht verschoben werden, Fehlercode %1.',
         '[ERROR] 選択した点を移動できません (エラーコード %1)。'),
    '[ERROR] Stem keeping scale: the contour headers of the selection cannot be made, error code %1.':
        ('[ERROR] Skalieren mit erhaltenen Stämmen: die Konturköpfe der Auswahl können nicht angelegt werden, Fehlercode %1.',
         '[ERROR] ステム保持スケール: 選択範囲の輪郭ヘッダーを作成できません (エラーコード %1)。'),
    '[ERROR] Stem keeping scale: the selected contours cannot be scaled, error code %1.':
        ('[ERROR] Skalieren mit erhaltenen Stämmen: die ausgewählten Konturen können nicht skaliert werden, Fehlercode %1.',
         '[ERROR] ステム保持スケール: 選択した輪郭を拡大縮小できません (エラーコード %1)。'),
    '[ERROR] Stem keeping scale: the scaled points cannot be put into the outline, error code %1.':
        ('[ERROR] Skalieren mit erhaltenen Stämmen: die skalierten Punkte können nicht in die Kontur übernommen werden, Fehlercode %1.',
         '[ERROR] ステム保持スケール: 拡大縮小した点をアウトラインに入れられません (エラーコード %1)。'),
    '[ERROR] Failed to load CID code to gid list, error code %1.':
        ('[ERROR] Die Zuordnung von CIDs zu Glyphen konnte nicht geladen werden, Fehlercode %1.',
         '[ERROR] CID とグリフの対応を読み込めませんでした (エラーコード %1)。'),
    'no table was taken from the feature file "%1" (every rule was left out, or it holds no table asked for): the font is unchanged':
        ('aus der Feature-Datei "%1" wurde keine Tabelle übernommen (jede Regel wurde weggelassen, oder sie enthält keine der verlangten Tabellen): der Font bleibt unverändert',
         'フィーチャーファイル "%1" からテーブルは取り込まれませんでした (すべての規則が除かれたか、求めたテーブルが含まれていません): フォントは変更されていません'),
    'the file has no font %1 to import the feature file "%2" into':
        ('die Datei hat keinen Font %1, in den die Feature-Datei "%2" importiert werden könnte',
         'このファイルにはフィーチャーファイル "%2" を取り込むフォント %1 がありません'),
    'failed to create intermediate name to glyph index lookup file for the feature file "%1"':
        ('die Zuordnung von Glyphennamen zu Glyphenindizes für die Feature-Datei "%1" kann nicht angelegt werden',
         'フィーチャーファイル "%1" のためのグリフ名とグリフ番号の対応表を作成できません'),
    'no private folder for the compilation of "%1" in "%2": %3':
        ('kein eigener Ordner für die Übersetzung von "%1" in "%2": %3',
         '"%1" のコンパイル用の専用フォルダーを "%2" に作成できません: %3'),
}

# Contexts whose messages another tool owns.
KEEP_CONTEXTS = {'QZYNffOTFNodeDict'}
CONTEXT = re.compile(r'<context>\s*<name>([^<]*)</name>.*?</context>', re.S)
MSG = re.compile(r'(<message>\s*(?:<location[^>]*/>\s*)*<source>([^<]*)</source>\s*)<translation type="unfinished">(.*?)</translation>', re.S)


def fill(path, lang):
    text = path.read_text(encoding='utf-8')

    def repl(m):
        source = unescape(m.group(2), {'&quot;': '"', '&apos;': "'"})
        if lang == 'en':
            tr = source
        elif source in TABLE:
            tr = TABLE[source][0 if lang == 'de' else 1]
        else:
            return m.group(0)
        return m.group(1) + '<translation>' + escape(tr, {'"': '&quot;', "'": '&apos;'}) + '</translation>'

    def context(m):
        return m.group(0) if m.group(1) in KEEP_CONTEXTS else MSG.sub(repl, m.group(0))

    path.write_text(CONTEXT.sub(context, text), encoding='utf-8')


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent
    for lang in ('de', 'en', 'jp'):
        fill(root / f'velmo_{lang}.ts', lang)


if __name__ == '__main__':
    main()
