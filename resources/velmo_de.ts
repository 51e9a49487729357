<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>FN</name>
    <message>
        <source>Revert to Saved</source>
        <translation>Gespeicherte Fassung wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Paste &amp;&amp; Shift</source>
        <translation>Einfügen &amp;&amp; Verschieben</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriges</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächstes</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Scroll by Hand</source>
        <translation>&amp;Verschieben von Hand</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Skalieren</translation>
    </message>
    <message>
        <source>Scale Intelligent</source>
        <translation>Intelligent skalieren</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Drehen</translation>
    </message>
    <message>
        <source>&amp;Affine Transformation</source>
        <translation>&amp;Affine Transformation</translation>
    </message>
    <message>
        <source>Italization</source>
        <translation>Kursivierung</translation>
    </message>
    <message>
        <source>Mirror and Fold</source>
        <translation>Spiegeln und Falten</translation>
    </message>
    <message>
        <source>Hidden Lines</source>
        <translation>Verdeckte Linien</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Konturieren</translation>
    </message>
    <message>
        <source>T-Disconnector</source>
        <translation>T-Trenner</translation>
    </message>
    <message>
        <source>X-Disconnector</source>
        <translation>X-Trenner</translation>
    </message>
    <message>
        <source>I-Disconnector</source>
        <translation>I-Trenner</translation>
    </message>
    <message>
        <source>Improve ...</source>
        <translation>Verbessern ...</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Abrunden</translation>
    </message>
    <message>
        <source>Stem Adjustment</source>
        <translation>Stammanpassung</translation>
    </message>
    <message>
        <source>Sense of &amp;Rotation</source>
        <translation>&amp;Drehsinn</translation>
    </message>
    <message>
        <source>Sequence of Points / Contours</source>
        <translation>Reihenfolge von Punkten / Konturen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Verschmelzen</translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <source>Autohint</source>
        <translation>Automatisch hinten</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Änderungen prüfen</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <source>Quick Mode</source>
        <translation>Schnellmodus</translation>
    </message>
    <message>
        <source>Digitize</source>
        <translation>Digitalisieren</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Shift Smooth</source>
        <translation>Glatt verschieben</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Guidelines</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>Adjust to Guidelines</source>
        <translation>An Hilfslinien ausrichten</translation>
    </message>
    <message>
        <source>Background Glyph</source>
        <translation>Hintergrundglyphe</translation>
    </message>
    <message>
        <source>Channelize</source>
        <translation>Kanalisieren</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beschneiden</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Point Indices</source>
        <translation>Punktnummern</translation>
    </message>
    <message>
        <source>Contour Indices</source>
        <translation>Konturnummern</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Grundlinie</translation>
    </message>
    <message>
        <source>hhea asc/dsc</source>
        <translation>hhea asc/dsc</translation>
    </message>
    <message>
        <source>typo asc/dsc</source>
        <translation>typo asc/dsc</translation>
    </message>
    <message>
        <source>win asc/dsc</source>
        <translation>win asc/dsc</translation>
    </message>
    <message>
        <source>Inflections</source>
        <translation>Wendepunkte</translation>
    </message>
    <message>
        <source>Flat Curves</source>
        <translation>Flache Kurven</translation>
    </message>
    <message>
        <source>H-Stems</source>
        <translation>H-Stämme</translation>
    </message>
    <message>
        <source>V-Stems</source>
        <translation>V-Stämme</translation>
    </message>
    <message>
        <source>D-Stems</source>
        <translation>D-Stämme</translation>
    </message>
    <message>
        <source>C-Stems</source>
        <translation>C-Stämme</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>H-Guidelines</source>
        <translation>H-Hilfslinien</translation>
    </message>
    <message>
        <source>V-Guidelines</source>
        <translation>V-Hilfslinien</translation>
    </message>
    <message>
        <source>G-Guidelines</source>
        <translation>G-Hilfslinien</translation>
    </message>
    <message>
        <source>Target Image</source>
        <translation>Zielbild</translation>
    </message>
    <message>
        <source>Target Outline</source>
        <translation>Zielkontur</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Winding Fill</source>
        <translation>Winding-Füllung</translation>
    </message>
    <message>
        <source>2nd Options</source>
        <translation>2. Optionen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Pre&amp;ferences ...</source>
        <translation>&amp;Einstellungen ...</translation>
    </message>
    <message>
        <source>&amp;Messages ...</source>
        <translation>&amp;Meldungen ...</translation>
    </message>
    <message>
        <source>Clipboar&amp;d ...</source>
        <translation>&amp;Zwischenablage ...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Foreground Character</source>
        <translation>Vordergrundzeichen</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Anzeigeoptionen</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Drucken ...</translation>
    </message>
    <message>
        <source>Character Metrics</source>
        <translation>Zeichenmetriken</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Dezimal</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Hexadezimal</translation>
    </message>
    <message>
        <source>&amp;Composite</source>
        <translation>&amp;Zusammengesetzt</translation>
    </message>
    <message>
        <source>Glyph Set</source>
        <translation>Glyphensatz</translation>
    </message>
    <message>
        <source>Character Number</source>
        <translation>Zeichennummer</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>N&amp;eu</translation>
    </message>
    <message>
        <source>Select Points</source>
        <translation>Punkte auswählen</translation>
    </message>
    <message>
        <source>Select Contours</source>
        <translation>Konturen auswählen</translation>
    </message>
    <message>
        <source>Select Contour Groups</source>
        <translation>Konturgruppen auswählen</translation>
    </message>
    <message>
        <source>Select Character</source>
        <translation>Zeichen auswählen</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Character Hinting</source>
        <translation>Zeichen-Hinting</translation>
    </message>
    <message>
        <source>E&amp;xport ...</source>
        <translation>E&amp;xportieren ...</translation>
    </message>
    <message>
        <source>&amp;Import ...</source>
        <translation>&amp;Importieren ...</translation>
    </message>
    <message>
        <source>Swap Background</source>
        <translation>Hintergrund tauschen</translation>
    </message>
    <message>
        <source>&amp;Mouse Meter</source>
        <translation>&amp;Mausmesser</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>C&amp;oordinates</source>
        <translation>K&amp;oordinaten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Cross Hairs</source>
        <translation>Fadenkreuz</translation>
    </message>
    <message>
        <source>%1 %2 | %3 %4 | %5 %6</source>
        <translation>%1 %2 | %3 %4 | %5 %6</translation>
    </message>
    <message>
        <source>Magnifying View</source>
        <translation>Lupe</translation>
    </message>
    <message>
        <source>Point List</source>
        <translation>Punktliste</translation>
    </message>
    <message>
        <source>Construct</source>
        <translation>Konstruieren</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Vieleck</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Stern</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>SMF</source>
        <translation>SMF</translation>
    </message>
</context>
<context>
    <name>GridDisplay</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Grid Display</source>
        <translation>Rasteranzeige</translation>
    </message>
    <message>
        <source>Grid definition method</source>
        <translation>Festlegung des Rasters</translation>
    </message>
    <message>
        <source>define line distance in font units</source>
        <translation>Linienabstand in Schrifteinheiten</translation>
    </message>
    <message>
        <source>    in X</source>
        <translation>    in X</translation>
    </message>
    <message>
        <source>in Y</source>
        <translation>in Y</translation>
    </message>
    <message>
        <source>define number of lines per Em square</source>
        <translation>Linienzahl je Geviert</translation>
    </message>
    <message>
        <source>Grid origin X-position</source>
        <translation>X-Lage des Rasterursprungs</translation>
    </message>
    <message>
        <source>on LSB</source>
        <translation>am linken Rand</translation>
    </message>
    <message>
        <source>on Xmin</source>
        <translation>an Xmin</translation>
    </message>
    <message>
        <source>Display grid inside Em square only</source>
        <translation>Raster nur im Geviert zeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OTFCharacterRangesModel</name>
    <message>
        <source>Latin 1</source>
        <translation>Latein 1</translation>
    </message>
    <message>
        <source>Latin 2: Eastern Europe</source>
        <translation>Latein 2: Osteuropa</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Windows Baltic</source>
        <translation>Windows Baltisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Reserved for Alternate ANSI</source>
        <translation>Reserviert für alternatives ANSI</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>JIS/Japan</source>
        <translation>JIS/Japan</translation>
    </message>
    <message>
        <source>Chinese: Simplified chars--PRC and Singapore</source>
        <translation>Chinesisch: vereinfachte Zeichen--VR China und Singapur</translation>
    </message>
    <message>
        <source>Korean Wansung</source>
        <translation>Koreanisch Wansung</translation>
    </message>
    <message>
        <source>Chinese: Traditional chars--Taiwan and Hong Kong</source>
        <translation>Chinesisch: traditionelle Zeichen--Taiwan und Hongkong</translation>
    </message>
    <message>
        <source>Korean Johab</source>
        <translation>Koreanisch Johab</translation>
    </message>
    <message>
        <source>Reserved for Alternate ANSI &amp; OEM</source>
        <translation>Reserviert für alternatives ANSI &amp; OEM</translation>
    </message>
    <message>
        <source>Macintosh Character Set (US Roman)</source>
        <translation>Macintosh-Zeichensatz (US Roman)</translation>
    </message>
    <message>
        <source>OEM Character Set</source>
        <translation>OEM-Zeichensatz</translation>
    </message>
    <message>
        <source>Symbol Character Set</source>
        <translation>Symbol-Zeichensatz</translation>
    </message>
    <message>
        <source>Reserved for OEM</source>
        <translation>Reserviert für OEM</translation>
    </message>
    <message>
        <source>IBM Greek</source>
        <translation>IBM Griechisch</translation>
    </message>
    <message>
        <source>MS-DOS Russian</source>
        <translation>MS-DOS Russisch</translation>
    </message>
    <message>
        <source>MS-DOS Nordic</source>
        <translation>MS-DOS Nordisch</translation>
    </message>
    <message>
        <source>MS-DOS Canadian French</source>
        <translation>MS-DOS Kanadisches Französisch</translation>
    </message>
    <message>
        <source>MS-DOS Icelandic</source>
        <translation>MS-DOS Isländisch</translation>
    </message>
    <message>
        <source>MS-DOS Portuguese</source>
        <translation>MS-DOS Portugiesisch</translation>
    </message>
    <message>
        <source>IBM Turkish</source>
        <translation>IBM Türkisch</translation>
    </message>
    <message>
        <source>IBM Cyrillic; primarily Russian</source>
        <translation>IBM Kyrillisch; vor allem Russisch</translation>
    </message>
    <message>
        <source>Latin 2</source>
        <translation>Latein 2</translation>
    </message>
    <message>
        <source>MS-DOS Baltic</source>
        <translation>MS-DOS Baltisch</translation>
    </message>
    <message>
        <source>Greek; former 437 G</source>
        <translation>Griechisch; früher 437 G</translation>
    </message>
    <message>
        <source>Arabic; ASMO 708</source>
        <translation>Arabisch; ASMO 708</translation>
    </message>
    <message>
        <source>WE/Latin 1</source>
        <translation>WE/Latein 1</translation>
    </message>
    <message>
        <source>US</source>
        <translation>US</translation>
    </message>
    <message>
        <source>Unicode Bit %1</source>
        <translation>Unicode-Bit %1</translation>
    </message>
    <message>
        <source>Code Page Bit %1</source>
        <translation>Codepage-Bit %1</translation>
    </message>
    <message>
        <source>Code Page %1</source>
        <translation>Codepage %1</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>%1 codes mapped</source>
        <translation>%1 Codes zugeordnet</translation>
    </message>
    <message>
        <source>%1 of %2 codes mapped</source>
        <translation>%1 von %2 Codes zugeordnet</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Code Page</source>
        <translation>Codepage</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>OTFCheckerCharacterRanges</name>
    <message>
        <source>[ERROR] Calculation of character ranges failed.</source>
        <translation>[ERROR] Die Berechnung der Zeichenbereiche ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Uniocde Statistics: not available.</source>
        <translation>Unicode-Statistik: nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unicode Statistics: not available.</source>
        <translation>Unicode-Statistik: nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unicode Statistics: %1 unicodes mapped to %2 of %3 glyphs, %4 glyphs unmapped.</source>
        <translation>Unicode-Statistik: %1 Unicodes auf %2 von %3 Glyphen abgebildet, %4 Glyphen ohne Zuordnung.</translation>
    </message>
    <message>
        <source>, entrywise</source>
        <translation>, je Eintrag</translation>
    </message>
    <message>
        <source>, bitwise</source>
        <translation>, je Bit</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; Table Character Ranges</source>
        <translation>Zeichenbereiche der &apos;OS/2&apos;-Tabelle</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>ucr1 name</source>
        <translation>ucr1 name</translation>
    </message>
    <message>
        <source>ucr1 description</source>
        <translation>ucr1 description</translation>
    </message>
    <message>
        <source>ucr2 name</source>
        <translation>ucr2 name</translation>
    </message>
    <message>
        <source>ucr2 description</source>
        <translation>ucr2 description</translation>
    </message>
    <message>
        <source>ucr3 name</source>
        <translation>ucr3 name</translation>
    </message>
    <message>
        <source>ucr3 description</source>
        <translation>ucr3 description</translation>
    </message>
    <message>
        <source>ucr4 name</source>
        <translation>ucr4 name</translation>
    </message>
    <message>
        <source>ucr4 description</source>
        <translation>ucr4 description</translation>
    </message>
    <message>
        <source>cpr1 name</source>
        <translation>cpr1 name</translation>
    </message>
    <message>
        <source>cpr1 description</source>
        <translation>cpr1 description</translation>
    </message>
    <message>
        <source>cpr2 name</source>
        <translation>cpr2 name</translation>
    </message>
    <message>
        <source>cpr2 description</source>
        <translation>cpr2 description</translation>
    </message>
</context>
<context>
    <name>OTFCheckerLanguage</name>
    <message>
        <source>Glyph Set: %1</source>
        <translation>Glyphensatz: %1</translation>
    </message>
    <message>
        <source>%1 languages, %2 complete, %3 faulty, %4 missing</source>
        <translation>%1 Sprachen, %2 vollständig, %3 lückenhaft, %4 fehlend</translation>
    </message>
    <message>
        <source>Status information not available.</source>
        <translation>Statusinformationen nicht verfügbar.</translation>
    </message>
    <message>
        <source>Please press the check button.</source>
        <translation>Bitte drücken Sie den Prüfen-Knopf.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>hide missing scripts</source>
        <translation>fehlende Schriften ausblenden</translation>
    </message>
    <message>
        <source>hide missing languages</source>
        <translation>fehlende Sprachen ausblenden</translation>
    </message>
    <message>
        <source>hide incomplete</source>
        <translation>unvollständige ausblenden</translation>
    </message>
    <message>
        <source>hide complete</source>
        <translation>vollständige ausblenden</translation>
    </message>
    <message>
        <source>Unicode Glyphs</source>
        <translation>Unicode-Glyphen</translation>
    </message>
    <message>
        <source>Print Status ...</source>
        <translation>Status drucken ...</translation>
    </message>
    <message>
        <source>Print Glyphs ...</source>
        <translation>Glyphen drucken ...</translation>
    </message>
    <message>
        <source>Print Missing ...</source>
        <translation>Fehlende drucken ...</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>OTFCheckerStatistics</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&apos;head&apos; table</source>
        <translation>&apos;head&apos;-Tabelle</translation>
    </message>
    <message>
        <source>GID</source>
        <translation>GID</translation>
    </message>
    <message>
        <source>&apos;CFF &apos; table</source>
        <translation>&apos;CFF &apos;-Tabelle</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table</source>
        <translation>&apos;hhea&apos;-Tabelle</translation>
    </message>
    <message>
        <source>&apos;vhea&apos; table</source>
        <translation>&apos;vhea&apos;-Tabelle</translation>
    </message>
    <message>
        <source>&apos;maxp&apos; table</source>
        <translation>&apos;maxp&apos;-Tabelle</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table</source>
        <translation>&apos;OS/2&apos;-Tabelle</translation>
    </message>
    <message>
        <source>xMin</source>
        <translation>xMin</translation>
    </message>
    <message>
        <source>yMin</source>
        <translation>yMin</translation>
    </message>
    <message>
        <source>xMax</source>
        <translation>xMax</translation>
    </message>
    <message>
        <source>yMax</source>
        <translation>yMax</translation>
    </message>
    <message>
        <source>FontBBox.left</source>
        <translation>FontBBox.left</translation>
    </message>
    <message>
        <source>FontBBox.bottom</source>
        <translation>FontBBox.bottom</translation>
    </message>
    <message>
        <source>FontBBox.right</source>
        <translation>FontBBox.right</translation>
    </message>
    <message>
        <source>FontBBox.top</source>
        <translation>FontBBox.top</translation>
    </message>
    <message>
        <source>advanceWidthMax</source>
        <translation>advanceWidthMax</translation>
    </message>
    <message>
        <source>minLeftSideBearing</source>
        <translation>minLeftSideBearing</translation>
    </message>
    <message>
        <source>minRightSideBearing</source>
        <translation>minRightSideBearing</translation>
    </message>
    <message>
        <source>xMaxExtent</source>
        <translation>xMaxExtent</translation>
    </message>
    <message>
        <source>advanceHeightMax</source>
        <translation>advanceHeightMax</translation>
    </message>
    <message>
        <source>minTopSideBearing</source>
        <translation>minTopSideBearing</translation>
    </message>
    <message>
        <source>minBottomSideBearing</source>
        <translation>minBottomSideBearing</translation>
    </message>
    <message>
        <source>yMaxExtent</source>
        <translation>yMaxExtent</translation>
    </message>
    <message>
        <source>maxPoints</source>
        <translation>maxPoints</translation>
    </message>
    <message>
        <source>maxContours</source>
        <translation>maxContours</translation>
    </message>
    <message>
        <source>maxCompositePoints</source>
        <translation>maxCompositePoints</translation>
    </message>
    <message>
        <source>maxCompositeContours</source>
        <translation>maxCompositeContours</translation>
    </message>
    <message>
        <source>maxZones</source>
        <translation>maxZones</translation>
    </message>
    <message>
        <source>maxTwilightPoints</source>
        <translation>maxTwilightPoints</translation>
    </message>
    <message>
        <source>maxStorage</source>
        <translation>maxStorage</translation>
    </message>
    <message>
        <source>maxFunctionDefs</source>
        <translation>maxFunctionDefs</translation>
    </message>
    <message>
        <source>maxInstructionDefs</source>
        <translation>maxInstructionDefs</translation>
    </message>
    <message>
        <source>maxStackElements</source>
        <translation>maxStackElements</translation>
    </message>
    <message>
        <source>maxSizeOfInstructions</source>
        <translation>maxSizeOfInstructions</translation>
    </message>
    <message>
        <source>maxComponentElements</source>
        <translation>maxComponentElements</translation>
    </message>
    <message>
        <source>maxComponentDepth</source>
        <translation>maxComponentDepth</translation>
    </message>
    <message>
        <source>usWinAscent</source>
        <translation>usWinAscent</translation>
    </message>
    <message>
        <source>usWinDescent</source>
        <translation>usWinDescent</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>[ERROR] Calculation of font statistics failed.</source>
        <translation>[ERROR] Die Berechnung der Fontstatistik ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>OTFCheckerVersion</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&apos;head&apos; table : fontRevision</source>
        <translation>&apos;head&apos;-Tabelle : fontRevision</translation>
    </message>
    <message>
        <source>&apos;CFF &apos; table : CIDFontRevision </source>
        <translation>&apos;CFF &apos;-Tabelle : CIDFontRevision </translation>
    </message>
    <message>
        <source>&apos;CFF &apos; table : version</source>
        <translation>&apos;CFF &apos;-Tabelle : version</translation>
    </message>
    <message>
        <source>&apos;CFF &apos; table : CIDFontVersion</source>
        <translation>&apos;CFF &apos;-Tabelle : CIDFontVersion</translation>
    </message>
    <message>
        <source>&apos;name&apos; table nameID 5 Version strings</source>
        <translation>Versionsstrings der &apos;name&apos;-Tabelle (nameID 5)</translation>
    </message>
    <message>
        <source>(5) [1;0;0;5] Macintosh; Roman; English; Version string</source>
        <translation>(5) [1;0;0;5] Macintosh; Roman; Englisch; Versionsstring</translation>
    </message>
    <message>
        <source>no version strings in &apos;name&apos; table</source>
        <translation>keine Versionsstrings in der &apos;name&apos;-Tabelle</translation>
    </message>
    <message>
        <source>&apos;name&apos; table is missing</source>
        <translation>&apos;name&apos;-Tabelle fehlt</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>source GID %1 cannot be copied: %2</source>
        <translation>Quell-GID %1 kann nicht kopiert werden: %2</translation>
    </message>
    <message>
        <source>code %1%2 is no Unicode character (above 10FFFF or a surrogate)</source>
        <translation>Code %1%2 ist kein Unicode-Zeichen (über 10FFFF oder ein Surrogat)</translation>
    </message>
    <message>
        <source>[WARNING] Export features: the &apos;%1&apos; table could not be read (%2); the feature file &quot;%3&quot; holds the other tables only.</source>
        <translation>[WARNING] Feature-Export: die &apos;%1&apos;-Tabelle konnte nicht gelesen werden (%2); die Feature-Datei &quot;%3&quot; enthält nur die übrigen Tabellen.</translation>
    </message>
    <message>
        <source>the &apos;%1&apos; table could not be read (%2)</source>
        <translation>die &apos;%1&apos;-Tabelle konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>not everything was written: %1</source>
        <translation>nicht alles wurde geschrieben: %1</translation>
    </message>
    <message>
        <source>missing OTF main node</source>
        <translation>OTF-Hauptknoten fehlt</translation>
    </message>
    <message>
        <source>the outline font file &quot;%1&quot; cannot be made, error code %2</source>
        <translation>die Konturfontdatei &quot;%1&quot; kann nicht angelegt werden, Fehlercode %2</translation>
    </message>
    <message>
        <source>the font&apos;s glyphs cannot be read for &quot;%1&quot;, error code %2</source>
        <translation>die Glyphen des Fonts können für &quot;%1&quot; nicht gelesen werden, Fehlercode %2</translation>
    </message>
    <message>
        <source>the glyphs cannot be put into &quot;%1&quot;, error code %2</source>
        <translation>die Glyphen können nicht in &quot;%1&quot; übernommen werden, Fehlercode %2</translation>
    </message>
    <message>
        <source>the font&apos;s kind of glyphs (%1) cannot be written into &quot;%2&quot;</source>
        <translation>die Art der Glyphen des Fonts (%1) kann nicht in &quot;%2&quot; geschrieben werden</translation>
    </message>
    <message>
        <source>the outline font file &quot;%1&quot; cannot be written, error code %2</source>
        <translation>die Konturfontdatei &quot;%1&quot; kann nicht geschrieben werden, Fehlercode %2</translation>
    </message>
    <message>
        <source>error writing file &quot;%1&quot;</source>
        <translation>Fehler beim Schreiben der Datei &quot;%1&quot;</translation>
    </message>
    <message>
        <source>not enough memory for the glyph entries</source>
        <translation>nicht genug Speicher für die Glypheneinträge</translation>
    </message>
    <message>
        <source>the font metadata file &quot;%1&quot; cannot be written, error code %2</source>
        <translation>die Font-Metadatendatei &quot;%1&quot; kann nicht geschrieben werden, Fehlercode %2</translation>
    </message>
    <message>
        <source>missing font interface</source>
        <translation>Schriftschnittstelle fehlt</translation>
    </message>
    <message>
        <source>no write access to file &quot;%1&quot;</source>
        <translation>kein Schreibzugriff auf Datei &quot;%1&quot;</translation>
    </message>
    <message>
        <source>not enough memory for c-string glyph name list</source>
        <translation>nicht genug Speicher für die C-String-Glyphennamenliste</translation>
    </message>
    <message>
        <source>failed to open file &quot;%1&quot; for writing</source>
        <translation>Datei &quot;%1&quot; konnte nicht zum Schreiben geöffnet werden</translation>
    </message>
    <message>
        <source>not enough memory for the feature details</source>
        <translation>nicht genug Speicher für die Feature-Angaben</translation>
    </message>
    <message>
        <source>Invalid file name &quot;%1&quot;, please keep to character set &quot;%2&quot;.</source>
        <translation>Ungültiger Dateiname &quot;%1&quot;, bitte nur Zeichen aus &quot;%2&quot; verwenden.</translation>
    </message>
    <message>
        <source>Invalid file name &quot;%1&quot;, please keep to extension set &quot;%2&quot;.</source>
        <translation>Ungültiger Dateiname &quot;%1&quot;, bitte nur Endungen aus &quot;%2&quot; verwenden.</translation>
    </message>
    <message>
        <source>[ERROR] File &quot;%1&quot; access denied.</source>
        <translation>[ERROR] Zugriff auf Datei &quot;%1&quot; verweigert.</translation>
    </message>
    <message>
        <source>File not specified.</source>
        <translation>Keine Datei angegeben.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; does not exist.</source>
        <translation>Datei &quot;%1&quot; existiert nicht.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>Format of file &quot;%1&quot; not supported.</source>
        <translation>Format der Datei &quot;%1&quot; wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>[ERROR] %1</source>
        <translation>[ERROR] %1</translation>
    </message>
    <message>
        <source>void</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>node dictionary is empty</source>
        <translation>Knotenverzeichnis ist leer</translation>
    </message>
    <message>
        <source>[ERROR] The value of node &quot;%1&quot; cannot be stored: it takes %2 bytes, its field %3.</source>
        <translation>[ERROR] Der Wert des Knotens &quot;%1&quot; kann nicht gespeichert werden: er belegt %2 Bytes, sein Feld %3.</translation>
    </message>
    <message>
        <source>[ERROR] The value of node &quot;%1&quot; cannot be stored: out of memory.</source>
        <translation>[ERROR] Der Wert des Knotens &quot;%1&quot; kann nicht gespeichert werden: kein Speicher mehr.</translation>
    </message>
    <message>
        <source>font-index%1-name-string-id%2-not-available</source>
        <translation>font-index%1-name-string-id%2-not-available</translation>
    </message>
    <message>
        <source>Font %1</source>
        <translation>Schrift %1</translation>
    </message>
    <message>
        <source>[ERROR] No glyph can be added to font %1: this kind of file does not support it.</source>
        <translation>[ERROR] Dem Font %1 kann keine Glyphe hinzugefügt werden: diese Art von Datei unterstützt das nicht.</translation>
    </message>
    <message>
        <source>[ERROR] The saved version of glyph %1 of font %2 is not known: this kind of file does not support it.</source>
        <translation>[ERROR] Die gespeicherte Fassung der Glyphe %1 des Fonts %2 ist nicht bekannt: diese Art von Datei unterstützt das nicht.</translation>
    </message>
    <message>
        <source>[ERROR] The current version of glyph %1 of font %2 is not known: this kind of file does not support it.</source>
        <translation>[ERROR] Die aktuelle Fassung der Glyphe %1 des Fonts %2 ist nicht bekannt: diese Art von Datei unterstützt das nicht.</translation>
    </message>
    <message>
        <source>[ERROR] The change of glyph %1 of font %2 cannot be counted (by %3): this kind of file does not support it.</source>
        <translation>[ERROR] Die Änderung der Glyphe %1 des Fonts %2 kann nicht gezählt werden (um %3): diese Art von Datei unterstützt das nicht.</translation>
    </message>
    <message>
        <source>[ERROR] The state of glyph %1 of font %2 is not known: this kind of file does not support it.</source>
        <translation>[ERROR] Der Zustand der Glyphe %1 des Fonts %2 ist nicht bekannt: diese Art von Datei unterstützt das nicht.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support setting its side bearing to %3 and its advance width to %4.</source>
        <translation>[ERROR] Glyphe %1 des Fonts %2 nicht geändert: diese Art von Datei unterstützt nicht, ihre Seitenbreite auf %3 und ihre Dickte auf %4 zu setzen.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support setting its top side bearing to %3 and its advance height to %4.</source>
        <translation>[ERROR] Glyphe %1 des Fonts %2 nicht geändert: diese Art von Datei unterstützt nicht, ihren oberen Randabstand auf %3 und ihre Vorschubhöhe auf %4 zu setzen.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 cannot be reverted to its saved version: this kind of file does not support it.</source>
        <translation>[ERROR] Glyphe %1 des Fonts %2 kann nicht auf ihre gespeicherte Fassung zurückgesetzt werden: diese Art von Datei unterstützt das nicht.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 cannot be saved on its own: this kind of file does not support it.</source>
        <translation>[ERROR] Glyphe %1 des Fonts %2 kann nicht einzeln gespeichert werden: diese Art von Datei unterstützt das nicht.</translation>
    </message>
    <message>
        <source>Unknown Glyph Encoding</source>
        <translation>Unbekannte Glyphenkodierung</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support outline edits.</source>
        <translation>[ERROR] Glyphe %1 des Fonts %2 nicht geändert: diese Art von Datei unterstützt keine Konturänderungen.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support image edits.</source>
        <translation>[ERROR] Glyphe %1 des Fonts %2 nicht geändert: diese Art von Datei unterstützt keine Bildänderungen.</translation>
    </message>
    <message>
        <source>Glyph Index (GID)</source>
        <translation>Glyphenindex (GID)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1; invalid key at index %2</source>
        <translation>%1; ungültiger Schlüssel bei Index %2</translation>
    </message>
    <message>
        <source>invalid encoding at index %1</source>
        <translation>ungültige Kodierung bei Index %1</translation>
    </message>
    <message>
        <source>[ERROR] Failed to fill code to gid list by CHA file code index %1.</source>
        <translation>[ERROR] Code-zu-GID-Liste aus der CHA-Datei (Codeindex %1) kann nicht gefüllt werden.</translation>
    </message>
    <message>
        <source>SMF element file not specified</source>
        <translation>SMF-Elementdatei nicht angegeben</translation>
    </message>
    <message>
        <source>SMF stroke file not specified</source>
        <translation>SMF-Strichdatei nicht angegeben</translation>
    </message>
    <message>
        <source>Failed to open SMF files &quot;%1&quot; and &quot;%2&quot;</source>
        <translation>SMF-Dateien &quot;%1&quot; und &quot;%2&quot; können nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Failed to open Unihan DB file &quot;%1&quot;</source>
        <translation>Unihan-Datenbankdatei &quot;%1&quot; kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>(read only)</source>
        <translation>(nur lesen)</translation>
    </message>
    <message>
        <source>missing source font interface</source>
        <translation>Schriftschnittstelle der Quelle fehlt</translation>
    </message>
    <message>
        <source>missing source glyph list</source>
        <translation>Glyphenliste der Quelle fehlt</translation>
    </message>
    <message>
        <source>gid (%1) missing in source font</source>
        <translation>GID (%1) fehlt in der Quellschrift</translation>
    </message>
    <message>
        <source>copy of gid (%1) failed</source>
        <translation>Kopieren von GID (%1) fehlgeschlagen</translation>
    </message>
    <message>
        <source>missing target font interface</source>
        <translation>Schriftschnittstelle des Ziels fehlt</translation>
    </message>
    <message>
        <source>missing target glyph list</source>
        <translation>Glyphenliste des Ziels fehlt</translation>
    </message>
    <message>
        <source>no source glyphs to paste</source>
        <translation>keine Quellglyphen zum Einfügen</translation>
    </message>
    <message>
        <source>[WARNING] Cannot paste &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>[WARNING] &quot;%1&quot; kann nicht in &quot;%2&quot; eingefügt werden.</translation>
    </message>
    <message>
        <source>[WARNING] %1 source glyphs left to paste.</source>
        <translation>[WARNING] %1 Quellglyphen nicht eingefügt.</translation>
    </message>
    <message>
        <source>[WARNING] %1 target glyphs left unchanged.</source>
        <translation>[WARNING] %1 Zielglyphen unverändert.</translation>
    </message>
    <message>
        <source>missing target</source>
        <translation>Ziel fehlt</translation>
    </message>
    <message>
        <source>missing source</source>
        <translation>Quelle fehlt</translation>
    </message>
    <message>
        <source>paste target failed</source>
        <translation>Einfügen ins Ziel fehlgeschlagen</translation>
    </message>
    <message>
        <source>set target gid failed</source>
        <translation>Setzen der Ziel-GID fehlgeschlagen</translation>
    </message>
    <message>
        <source>Character Identifier (CID)</source>
        <translation>Zeichenkennung (CID)</translation>
    </message>
    <message>
        <source>glyphs not removed: components of other glyphs</source>
        <translation>Glyphen nicht entfernt: Komponenten anderer Glyphen</translation>
    </message>
    <message>
        <source>[WARNING] %1 pair(s) left out because of missing glyph name(s).</source>
        <translation>[WARNING] %1 Paar(e) wegen fehlender Glyphennamen ausgelassen.</translation>
    </message>
    <message>
        <source>&apos;kern&apos; table pair list missing or empty</source>
        <translation>Paarliste der &apos;kern&apos;-Tabelle fehlt oder ist leer</translation>
    </message>
    <message>
        <source>failed to resize output string</source>
        <translation>Ausgabezeichenkette konnte nicht vergrößert werden</translation>
    </message>
    <message>
        <source>missing &apos;kern&apos; table pair list</source>
        <translation>Paarliste der &apos;kern&apos;-Tabelle fehlt</translation>
    </message>
    <message>
        <source>the &apos;kern&apos; pair list cannot be made, error code %1</source>
        <translation>die Paarliste der &apos;kern&apos;-Tabelle kann nicht angelegt werden, Fehlercode %1</translation>
    </message>
    <message>
        <source>a pair cannot be added to the &apos;kern&apos; pair list, error code %1</source>
        <translation>der Paarliste der &apos;kern&apos;-Tabelle kann kein Paar hinzugefügt werden, Fehlercode %1</translation>
    </message>
    <message>
        <source>empty source file node</source>
        <translation>Dateiknoten der Quelle ist leer</translation>
    </message>
    <message>
        <source>empty target file node</source>
        <translation>Dateiknoten des Ziels ist leer</translation>
    </message>
    <message>
        <source>no write permission for target file node</source>
        <translation>keine Schreibberechtigung für den Dateiknoten des Ziels</translation>
    </message>
    <message>
        <source>missing source OTF main node</source>
        <translation>OTF-Hauptknoten der Quelle fehlt</translation>
    </message>
    <message>
        <source>missing target OTF main node</source>
        <translation>OTF-Hauptknoten des Ziels fehlt</translation>
    </message>
    <message>
        <source>missing source &apos;glyf&apos; or &apos;CFF &apos; table</source>
        <translation>&apos;glyf&apos;- oder &apos;CFF &apos;-Tabelle der Quelle fehlt</translation>
    </message>
    <message>
        <source>missing target &apos;glyf&apos; or &apos;CFF &apos; table</source>
        <translation>&apos;glyf&apos;- oder &apos;CFF &apos;-Tabelle des Ziels fehlt</translation>
    </message>
    <message>
        <source>invalid source glyph index %1</source>
        <translation>ungültiger Glyphenindex %1 der Quelle</translation>
    </message>
    <message>
        <source>invalid target glyph index %1</source>
        <translation>ungültiger Glyphenindex %1 des Ziels</translation>
    </message>
    <message>
        <source>source GID %1 has a cyclic component tree or one deeper than %2 levels</source>
        <translation>Quell-GID %1 hat einen zyklischen Komponentenbaum oder einen mit mehr als %2 Ebenen</translation>
    </message>
    <message>
        <source>refused to copy GID %1 to itself</source>
        <translation>Kopieren von GID %1 auf sich selbst abgelehnt</translation>
    </message>
    <message>
        <source>cannot copy GID %1 to GID %2 which is a component of GID %1</source>
        <translation>GID %1 kann nicht nach GID %2 kopiert werden, die eine Komponente von GID %1 ist</translation>
    </message>
    <message>
        <source>missing target CFF glyph id</source>
        <translation>CFF-Glyphenkennung des Ziels fehlt</translation>
    </message>
    <message>
        <source>copy source GID %1 to clipboard failed</source>
        <translation>Kopieren der Quell-GID %1 in die Zwischenablage fehlgeschlagen</translation>
    </message>
    <message>
        <source>update component %1 GID to %2 failed</source>
        <translation>Aktualisieren der GID von Komponente %1 auf %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>copy clipboard to target GID %1 failed</source>
        <translation>Einfügen der Zwischenablage in Ziel-GID %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>no lookups specified to apply at any position</source>
        <translation>keine Lookups zur Anwendung an einer Position angegeben</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;at input position %1 apply lookup:&lt;/i&gt;&lt;br /&gt; (index=%2,type=%3) </source>
        <translation>&lt;li&gt;&lt;i&gt;an Eingabeposition %1 Lookup anwenden:&lt;/i&gt;&lt;br /&gt; (index=%2,type=%3) </translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;backtrack sequence:&lt;/i&gt;&lt;br /&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;Rückwärtsfolge:&lt;/i&gt;&lt;br /&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;backtrack sequence is empty&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;Rückwärtsfolge ist leer&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;input sequence:&lt;/i&gt;&lt;br /&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;Eingabefolge:&lt;/i&gt;&lt;br /&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;input sequence is empty&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;Eingabefolge ist leer&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;lookahead sequence:&lt;/i&gt;&lt;br /&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;Vorausfolge:&lt;/i&gt;&lt;br /&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;lookahead sequence is empty&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;Vorausfolge ist leer&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;context %1:&lt;/b&gt;&lt;br /&gt;&lt;/li&gt;
</source>
        <translation>&lt;li&gt;&lt;b&gt;Kontext %1:&lt;/b&gt;&lt;br /&gt;&lt;/li&gt;
</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;b&gt;position %1&lt;/b&gt;&lt;/td&gt;</source>
        <translation>&lt;td&gt;&lt;b&gt;Position %1&lt;/b&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Table Report</source>
        <translation>Bericht der Tabelle &apos;%1&apos;</translation>
    </message>
    <message>
        <source>no layout table selected</source>
        <translation>keine Layout-Tabelle ausgewählt</translation>
    </message>
    <message>
        <source>&lt;b&gt;script:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</source>
        <translation>&lt;b&gt;Schriftsystem:&lt;/b&gt; &lt;i&gt;nicht angegeben&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;script:&lt;/b&gt; (index=%1) </source>
        <translation>&lt;b&gt;Schriftsystem:&lt;/b&gt; (index=%1) </translation>
    </message>
    <message>
        <source>&lt;b&gt;language system:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</source>
        <translation>&lt;b&gt;Sprachsystem:&lt;/b&gt; &lt;i&gt;nicht angegeben&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;language system:&lt;/b&gt; &lt;i&gt;default&lt;/i&gt;</source>
        <translation>&lt;b&gt;Sprachsystem:&lt;/b&gt; &lt;i&gt;Standard&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;language system:&lt;/b&gt; (index=%1) </source>
        <translation>&lt;b&gt;Sprachsystem:&lt;/b&gt; (index=%1) </translation>
    </message>
    <message>
        <source>&lt;b&gt;feature:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</source>
        <translation>&lt;b&gt;Feature:&lt;/b&gt; &lt;i&gt;nicht angegeben&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;feature:&lt;/b&gt; (index=%1) </source>
        <translation>&lt;b&gt;Feature:&lt;/b&gt; (index=%1) </translation>
    </message>
    <message>
        <source>&lt;b&gt;lookup:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</source>
        <translation>&lt;b&gt;Lookup:&lt;/b&gt; &lt;i&gt;nicht angegeben&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;lookup:&lt;/b&gt; (index=%1,type=%2) </source>
        <translation>&lt;b&gt;Lookup:&lt;/b&gt; (index=%1,type=%2) </translation>
    </message>
    <message>
        <source>not directly refered to by any feature.</source>
        <translation>von keinem Feature direkt verwendet.</translation>
    </message>
    <message>
        <source>refered to by features: </source>
        <translation>verwendet von den Features: </translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;Sorry, no report available for GPOS lookup type %1.&lt;/i&gt;&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;i&gt;Leider kein Bericht für GPOS-Lookups vom Typ %1 verfügbar.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;Sorry, no report available for GSUB lookup type %1.&lt;/i&gt;&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;i&gt;Leider kein Bericht für GSUB-Lookups vom Typ %1 verfügbar.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>positioning table:</source>
        <translation>Positionierungstabelle:</translation>
    </message>
    <message>
        <source>&lt;b&gt;substitution table:&lt;/b&gt;&lt;br /&gt;
</source>
        <translation>&lt;b&gt;Ersetzungstabelle:&lt;/b&gt;&lt;br /&gt;
</translation>
    </message>
    <message>
        <source>substitution table:</source>
        <translation>Ersetzungstabelle:</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;positioning&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Glyphe&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Positionierung&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph 1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph 2&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;positioning&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Glyphe 1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Glyphe 2&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Positionierung&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>mark array:</source>
        <translation>Zeichen-Array:</translation>
    </message>
    <message>
        <source>mark 1 array:</source>
        <translation>Zeichen-1-Array:</translation>
    </message>
    <message>
        <source>mark</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>mark 1</source>
        <translation>Zeichen 1</translation>
    </message>
    <message>
        <source>base array:</source>
        <translation>Basis-Array:</translation>
    </message>
    <message>
        <source>mark 2 array:</source>
        <translation>Zeichen-2-Array:</translation>
    </message>
    <message>
        <source>ligature array:</source>
        <translation>Ligatur-Array:</translation>
    </message>
    <message>
        <source>class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>anchor</source>
        <translation>Anker</translation>
    </message>
    <message>
        <source>base</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>mark 2</source>
        <translation>Zeichen 2</translation>
    </message>
    <message>
        <source>ligature</source>
        <translation>Ligatur</translation>
    </message>
    <message>
        <source>component</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;replace glyph&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;with glyph&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Glyphe ersetzen&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;durch Glyphe&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;alternatives&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Glyphe&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Alternativen&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;ligature&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;components&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Ligatur&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;Komponenten&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>[ERROR] Sense of Rotation failed with error code %1.</source>
        <translation>[ERROR] Drehsinn mit Fehlercode %1 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>QZYNApplication</name>
    <message>
        <source>[NOTE] Open log for %1 on %2.</source>
        <translation>[NOTE] Protokoll für %1 geöffnet am %2.</translation>
    </message>
    <message>
        <source>[NOTE] Close log for %1 on %2.</source>
        <translation>[NOTE] Protokoll für %1 geschlossen am %2.</translation>
    </message>
    <message>
        <source>%1 %2%3 %4</source>
        <translation>%1 %2%3 %4</translation>
    </message>
    <message>
        <source>%1 Version %2%3 %4 by %5</source>
        <translation>%1 Version %2%3 %4 von %5</translation>
    </message>
    <message>
        <source>[ERROR] Unable to load internal translation file &quot;%1&quot;.</source>
        <translation>[ERROR] Interne Übersetzungsdatei &quot;%1&quot; kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>QZYNAutohintingSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Recognition of Stems</source>
        <translation>Erkennung von Stämmen</translation>
    </message>
    <message>
        <source>Straight Stems</source>
        <translation>Gerade Stämme</translation>
    </message>
    <message>
        <source>Curve Stems</source>
        <translation>Kurvenstämme</translation>
    </message>
    <message>
        <source>Diagonal Stems</source>
        <translation>Diagonale Stämme</translation>
    </message>
    <message>
        <source>Tolerance for Recognition of Straight Stems [units]:</source>
        <translation>Toleranz für die Erkennung gerader Stämme [Einheiten]:</translation>
    </message>
    <message>
        <source>Minimum Length of Straight Stems [units]</source>
        <translation>Mindestlänge gerader Stämme [Einheiten]</translation>
    </message>
    <message>
        <source>Base Size [unitsPerEm]:</source>
        <translation>Basisgröße [unitsPerEm]:</translation>
    </message>
    <message>
        <source>Key Characters</source>
        <translation>Schlüsselzeichen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>GID</source>
        <translation>GID</translation>
    </message>
    <message>
        <source>baseline:</source>
        <translation>Grundlinie:</translation>
    </message>
    <message>
        <source>0x00000000</source>
        <translation>0x00000000</translation>
    </message>
    <message>
        <source>baseline overshoot:</source>
        <translation>Grundlinie Überhang:</translation>
    </message>
    <message>
        <source>ascender:</source>
        <translation>Oberlänge:</translation>
    </message>
    <message>
        <source>ascender overshoot:</source>
        <translation>Oberlänge Überhang:</translation>
    </message>
    <message>
        <source>xheight:</source>
        <translation>x-Höhe:</translation>
    </message>
    <message>
        <source>xheight overshoot:</source>
        <translation>x-Höhe Überhang:</translation>
    </message>
    <message>
        <source>capheight:</source>
        <translation>Versalhöhe:</translation>
    </message>
    <message>
        <source>capheight overshoot:</source>
        <translation>Versalhöhe Überhang:</translation>
    </message>
    <message>
        <source>figureheight:</source>
        <translation>Ziffernhöhe:</translation>
    </message>
    <message>
        <source>figureheight overshoot:</source>
        <translation>Ziffernhöhe Überhang:</translation>
    </message>
    <message>
        <source>descender:</source>
        <translation>Unterlänge:</translation>
    </message>
    <message>
        <source>Ignore Baselines</source>
        <translation>Grundlinien ignorieren</translation>
    </message>
    <message>
        <source>Autohint all unhinted glyphs when saving font.</source>
        <translation>Beim Speichern alle Glyphen ohne Hints automatisch hinten.</translation>
    </message>
</context>
<context>
    <name>QZYNCharSettingsSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Anzeigeoptionen</translation>
    </message>
    <message>
        <source>Show glyph image.</source>
        <translation>Glyphenbild zeigen.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Show glyph outline.</source>
        <translation>Glyphenkontur zeigen.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Show outline point marks.</source>
        <translation>Marken der Konturpunkte zeigen.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Show outline point index numbers.</source>
        <translation>Nummern der Konturpunkte zeigen.</translation>
    </message>
    <message>
        <source>Point Indices</source>
        <translation>Punktnummern</translation>
    </message>
    <message>
        <source>Contour Indices</source>
        <translation>Konturnummern</translation>
    </message>
    <message>
        <source>Show glyph box.</source>
        <translation>Glyphenrahmen zeigen.</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Grundlinie</translation>
    </message>
    <message>
        <source>Show ascender and descender line.</source>
        <translation>Ober- und Unterlängenlinie zeigen.</translation>
    </message>
    <message>
        <source>hhea asc/dsc</source>
        <translation>hhea asc/dsc</translation>
    </message>
    <message>
        <source>Show typographic ascender and descender line.</source>
        <translation>Typografische Ober- und Unterlängenlinie zeigen.</translation>
    </message>
    <message>
        <source>typo asc/dsc</source>
        <translation>typo asc/dsc</translation>
    </message>
    <message>
        <source>Show windows ascender and descender lines.</source>
        <translation>Windows-Ober- und Unterlängenlinien zeigen.</translation>
    </message>
    <message>
        <source>win asc/dsc</source>
        <translation>win asc/dsc</translation>
    </message>
    <message>
        <source>Show hinting information.</source>
        <translation>Hinting-Informationen zeigen.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Fill using non zero winding rule.</source>
        <translation>Mit der Nonzero-Winding-Regel füllen.</translation>
    </message>
    <message>
        <source>Winding Fill</source>
        <translation>Winding-Füllung</translation>
    </message>
    <message>
        <source>2nd Options</source>
        <translation>2. Optionen</translation>
    </message>
    <message>
        <source>Large lsb/rsb</source>
        <translation>Große lsb/rsb</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Choose color for glyph image.</source>
        <translation>Farbe des Glyphenbilds wählen.</translation>
    </message>
    <message>
        <source>Choose color for glyph outline.</source>
        <translation>Farbe der Glyphenkontur wählen.</translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation>Startpunkte</translation>
    </message>
    <message>
        <source>Choose color for start point marks.</source>
        <translation>Farbe der Startpunktmarken wählen.</translation>
    </message>
    <message>
        <source>Anchor Points</source>
        <translation>Ankerpunkte</translation>
    </message>
    <message>
        <source>Choose color for regular anchor point marks.</source>
        <translation>Farbe der normalen Ankerpunktmarken wählen.</translation>
    </message>
    <message>
        <source>Smooth Anchors</source>
        <translation>Glatte Anker</translation>
    </message>
    <message>
        <source>Choose color for smooth anchor point marks.</source>
        <translation>Farbe der glatten Ankerpunktmarken wählen.</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Kontrollpunkte</translation>
    </message>
    <message>
        <source>Choose color for control point marks.</source>
        <translation>Farbe der Kontrollpunktmarken wählen.</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Nummern</translation>
    </message>
    <message>
        <source>Choose color for point index numbers.</source>
        <translation>Farbe der Punktnummern wählen.</translation>
    </message>
    <message>
        <source>Inflections</source>
        <translation>Wendepunkte</translation>
    </message>
    <message>
        <source>Flat Curves</source>
        <translation>Flache Kurven</translation>
    </message>
    <message>
        <source>Straight Stems</source>
        <translation>Gerade Stämme</translation>
    </message>
    <message>
        <source>Diagonal Stems</source>
        <translation>Diagonale Stämme</translation>
    </message>
    <message>
        <source>Curve Stems</source>
        <translation>Kurvenstämme</translation>
    </message>
    <message>
        <source>Side Bearings</source>
        <translation>Vor- und Nachbreite</translation>
    </message>
    <message>
        <source>Choose color for sidebearing marks.</source>
        <translation>Farbe der Vor- und Nachbreitenmarken wählen.</translation>
    </message>
    <message>
        <source>Base Line</source>
        <translation>Grundlinie</translation>
    </message>
    <message>
        <source>Choose color for base line.</source>
        <translation>Farbe der Grundlinie wählen.</translation>
    </message>
    <message>
        <source>Choose color for ascender and descender line.</source>
        <translation>Farbe der Ober- und Unterlängenlinie wählen.</translation>
    </message>
    <message>
        <source>Choose color for typographic ascender and descender line.</source>
        <translation>Farbe der typografischen Ober- und Unterlängenlinie wählen.</translation>
    </message>
    <message>
        <source>Choose color for windows ascender and descender line.</source>
        <translation>Farbe der Windows-Ober- und Unterlängenlinie wählen.</translation>
    </message>
    <message>
        <source>H-Guidelines</source>
        <translation>H-Hilfslinien</translation>
    </message>
    <message>
        <source>V-Guidelines</source>
        <translation>V-Hilfslinien</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Target Image</source>
        <translation>Zielbild</translation>
    </message>
    <message>
        <source>Target Outline</source>
        <translation>Zielkontur</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Choose color for selection display.</source>
        <translation>Farbe der Auswahlanzeige wählen.</translation>
    </message>
    <message>
        <source>G-Guidelines</source>
        <translation>G-Hilfslinien</translation>
    </message>
</context>
<context>
    <name>QZYNClipDisplay</name>
    <message>
        <source>Clipboard Display</source>
        <translation>Zwischenablage-Anzeige</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clipboard %1: %2</source>
        <translation>Zwischenablage %1: %2</translation>
    </message>
    <message>
        <source>outline contents not available</source>
        <translation>Umrissinhalt nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>QZYNDialogItem</name>
    <message>
        <source>[WARNING] Failed to read %1 settings with key %2 into %3 object.</source>
        <translation>[WARNING] %1-Einstellungen unter dem Schlüssel %2 können nicht in ein %3-Objekt gelesen werden.</translation>
    </message>
    <message>
        <source>yes or no or cancel question</source>
        <translation>Frage: Ja, Nein oder Abbrechen</translation>
    </message>
    <message>
        <source>ok or cancel question</source>
        <translation>Frage: OK oder Abbrechen</translation>
    </message>
    <message>
        <source>yes or no question</source>
        <translation>Frage: Ja oder Nein</translation>
    </message>
    <message>
        <source>alert</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Replace existing file &quot;%1&quot;?</source>
        <translation>Vorhandene Datei &quot;%1&quot; ersetzen?</translation>
    </message>
    <message>
        <source>confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Replace existing files &quot;%1&quot;?</source>
        <translation>Vorhandene Dateien &quot;%1&quot; ersetzen?</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; does not exist.</source>
        <translation>Die Datei &quot;%1&quot; existiert nicht.</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; does not exist.</source>
        <translation>Das Verzeichnis &quot;%1&quot; existiert nicht.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a directory but should be a file.</source>
        <translation>&quot;%1&quot; ist ein Verzeichnis, sollte aber eine Datei sein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file but should be a directory.</source>
        <translation>&quot;%1&quot; ist eine Datei, sollte aber ein Verzeichnis sein.</translation>
    </message>
    <message>
        <source>Please enter a valid file name.</source>
        <translation>Bitte einen gültigen Dateinamen eingeben.</translation>
    </message>
</context>
<context>
    <name>QZYNDisplay</name>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>left to right</source>
        <translation>von links nach rechts</translation>
    </message>
    <message>
        <source>right to left</source>
        <translation>von rechts nach links</translation>
    </message>
    <message>
        <source>top to bottom</source>
        <translation>von oben nach unten</translation>
    </message>
</context>
<context>
    <name>QZYNEditorMainWindow</name>
    <message>
        <source>Main Window</source>
        <translation>Hauptfenster</translation>
    </message>
</context>
<context>
    <name>QZYNFileFilter</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QZYNFileSettingsSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>OTF Options</source>
        <translation>OTF-Optionen</translation>
    </message>
    <message>
        <source>Subroutinize charstrings when writing &apos;CFF &apos; table.</source>
        <translation>Charstrings beim Schreiben der &apos;CFF &apos;-Tabelle in Unterprogramme zerlegen.</translation>
    </message>
</context>
<context>
    <name>QZYNGuidelinesSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertikal</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>LSB</source>
        <translation>LSB</translation>
    </message>
    <message>
        <source>RSB</source>
        <translation>RSB</translation>
    </message>
    <message>
        <source>Xmin</source>
        <translation>Xmin</translation>
    </message>
    <message>
        <source>Xmax</source>
        <translation>Xmax</translation>
    </message>
    <message>
        <source>Center width</source>
        <translation>Mitte der Breite</translation>
    </message>
    <message>
        <source>Center total width</source>
        <translation>Mitte der Dickte</translation>
    </message>
    <message>
        <source>Em square</source>
        <translation>Geviert</translation>
    </message>
    <message>
        <source>Em square size:</source>
        <translation>Geviertgröße:</translation>
    </message>
    <message>
        <source>Em square offset Y:</source>
        <translation>Y-Versatz des Gevierts:</translation>
    </message>
    <message>
        <source>Frame within Em square</source>
        <translation>Rahmen im Geviert</translation>
    </message>
    <message>
        <source>Percentage of Em square:</source>
        <translation>Anteil am Geviert (%):</translation>
    </message>
    <message>
        <source>Italic angle:</source>
        <translation>Kursivwinkel:</translation>
    </message>
    <message>
        <source>Clear Glyph Guidelines</source>
        <translation>Glyphen-Hilfslinien löschen</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>QZYNInterpolControl</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>x-factor [%]:</source>
        <translation>x-Faktor [%]:</translation>
    </message>
    <message>
        <source>y-factor [%]:</source>
        <translation>y-Faktor [%]:</translation>
    </message>
    <message>
        <source>dx:</source>
        <translation>dx:</translation>
    </message>
    <message>
        <source>dy:</source>
        <translation>dy:</translation>
    </message>
    <message>
        <source>y-factor = x-factor</source>
        <translation>y-Faktor = x-Faktor</translation>
    </message>
</context>
<context>
    <name>QZYNLayoutSelector</name>
    <message>
        <source>ZYN++ character layout files</source>
        <translation>ZYN++-Zeichenlayoutdateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>QZYNLogView</name>
    <message>
        <source>no lines of nothing</source>
        <translation>keine Zeilen</translation>
    </message>
    <message>
        <source>line %1-%2 of %3</source>
        <translation>Zeile %1-%2 von %3</translation>
    </message>
    <message>
        <source>mouse button pressed at line %1 of %2</source>
        <translation>Maustaste in Zeile %1 von %2 gedrückt</translation>
    </message>
    <message>
        <source>expression found at line %1 of %2</source>
        <translation>Ausdruck in Zeile %1 von %2 gefunden</translation>
    </message>
    <message>
        <source>expression not found starting from line %1</source>
        <translation>Ausdruck ab Zeile %1 nicht gefunden</translation>
    </message>
    <message>
        <source>text file (*.txt)</source>
        <translation>Textdatei (*.txt)</translation>
    </message>
</context>
<context>
    <name>QZYNMeasureSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>x1:</source>
        <translation>x1:</translation>
    </message>
    <message>
        <source>y1:</source>
        <translation>y1:</translation>
    </message>
    <message>
        <source>x2:</source>
        <translation>x2:</translation>
    </message>
    <message>
        <source>y2:</source>
        <translation>y2:</translation>
    </message>
    <message>
        <source>dx:</source>
        <translation>dx:</translation>
    </message>
    <message>
        <source>dy:</source>
        <translation>dy:</translation>
    </message>
    <message>
        <source>distance:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>angle:</source>
        <translation>Winkel:</translation>
    </message>
</context>
<context>
    <name>QZYNMessenger</name>
    <message>
        <source>Messenger</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save As Text File ...</source>
        <translation>Als Textdatei speichern ...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Help ...</source>
        <translation>Hilfe ...</translation>
    </message>
    <message>
        <source>line info</source>
        <translation>Zeileninfo</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Save Log Messages</source>
        <translation>Meldungen speichern</translation>
    </message>
</context>
<context>
    <name>QZYNOutline</name>
    <message>
        <source>[ERROR] Transformation refused: its matrix is not finite.</source>
        <translation>[ERROR] Transformation abgelehnt: ihre Matrix ist nicht endlich.</translation>
    </message>
    <message>
        <source>[ERROR] Transformation refused: it leaves point %1 not finite.</source>
        <translation>[ERROR] Transformation abgelehnt: sie macht den Punkt %1 unendlich.</translation>
    </message>
    <message>
        <source>[ERROR] Transformation refused: it moves point %1 to (%2, %3), beyond the 16-bit coordinate range of -32768 to 32767.</source>
        <translation>[ERROR] Transformation abgelehnt: sie verschiebt den Punkt %1 nach (%2, %3), außerhalb des 16-Bit-Koordinatenbereichs von -32768 bis 32767.</translation>
    </message>
    <message>
        <source>[ERROR] Transformation refused: it would leave a point not finite or move one beyond the 16-bit coordinate range of -32768 to 32767 (error code %1).</source>
        <translation>[ERROR] Transformation abgelehnt: sie würde einen Punkt unendlich machen oder außerhalb des 16-Bit-Koordinatenbereichs von -32768 bis 32767 verschieben (Fehlercode %1).</translation>
    </message>
    <message>
        <source>[ERROR] The outline cannot be made: out of memory or a point beyond its capacity.</source>
        <translation>[ERROR] Die Kontur kann nicht erstellt werden: kein Speicher mehr oder ein Punkt über ihre Kapazität hinaus.</translation>
    </message>
    <message>
        <source>[WARNING] Invalid sequence of bezier points in glyph %1.</source>
        <translation>[WARNING] Ungültige Folge von Bezierpunkten in Glyphe %1.</translation>
    </message>
    <message>
        <source>[WARNING] Invalid point type %1 in glyph %2.</source>
        <translation>[WARNING] Ungültiger Punkttyp %1 in Glyphe %2.</translation>
    </message>
    <message>
        <source>[ERROR] update bezier data failed.</source>
        <translation>[ERROR] Aktualisieren der Bezierdaten fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[ERROR] The outline cannot be made ready for the font, error code %1.</source>
        <translation>[ERROR] Die Kontur kann nicht für den Font vorbereitet werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be removed, error code %1.</source>
        <translation>[ERROR] Die ausgewählten Punkte können nicht entfernt werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected contours cannot be removed, error code %1.</source>
        <translation>[ERROR] Die ausgewählten Konturen können nicht entfernt werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be inserted, error code %1.</source>
        <translation>[ERROR] Die ausgewählten Punkte können nicht eingefügt werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected contours cannot be inserted, error code %1.</source>
        <translation>[ERROR] Die ausgewählten Konturen können nicht eingefügt werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be shifted: the selection cannot be taken, error code %1.</source>
        <translation>[ERROR] Die ausgewählten Punkte können nicht verschoben werden: die Auswahl kann nicht übernommen werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be shifted smoothly, error code %1.</source>
        <translation>[ERROR] Die ausgewählten Punkte können nicht glatt verschoben werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be shifted along their tangents, error code %1.</source>
        <translation>[ERROR] Die ausgewählten Punkte können nicht entlang ihrer Tangenten verschoben werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be shifted with their contour sections, error code %1.</source>
        <translation>[ERROR] Die ausgewählten Punkte können nicht mit ihren Konturabschnitten verschoben werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be shifted, error code %1.</source>
        <translation>[ERROR] Die ausgewählten Punkte können nicht verschoben werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] Stem keeping scale: the contour headers of the selection cannot be made, error code %1.</source>
        <translation>[ERROR] Skalieren mit erhaltenen Stämmen: die Konturköpfe der Auswahl können nicht angelegt werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] Stem keeping scale: the selected contours cannot be scaled, error code %1.</source>
        <translation>[ERROR] Skalieren mit erhaltenen Stämmen: die ausgewählten Konturen können nicht skaliert werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] Stem keeping scale: the scaled points cannot be put into the outline, error code %1.</source>
        <translation>[ERROR] Skalieren mit erhaltenen Stämmen: die skalierten Punkte können nicht in die Kontur übernommen werden, Fehlercode %1.</translation>
    </message>
</context>
<context>
    <name>QZYNPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>Dateioptionen</translation>
    </message>
    <message>
        <source>Glyph Editor Options</source>
        <translation>Optionen des Glypheneditors</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>Benutzeroberfläche</translation>
    </message>
    <message>
        <source>Foreground Character</source>
        <translation>Vordergrundzeichen</translation>
    </message>
    <message>
        <source>Background Character</source>
        <translation>Hintergrundzeichen</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>no options page selected</source>
        <translation>keine Optionsseite gewählt</translation>
    </message>
</context>
<context>
    <name>QZYNShortcutModel</name>
    <message>
        <source>Grow</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Next File Above</source>
        <translation>Nächste Datei darüber</translation>
    </message>
    <message>
        <source>Next File Below</source>
        <translation>Nächste Datei darunter</translation>
    </message>
    <message>
        <source>Reset Display</source>
        <translation>Anzeige zurücksetzen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Application Preferences</source>
        <translation>Einstellungen der Anwendung</translation>
    </message>
    <message>
        <source>Application Messages</source>
        <translation>Meldungen der Anwendung</translation>
    </message>
    <message>
        <source>Application Clipboard</source>
        <translation>Zwischenablage der Anwendung</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Datei schließen</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Alle Dateien schließen</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle Dateien speichern</translation>
    </message>
    <message>
        <source>Show Numbers as Decimal</source>
        <translation>Zahlen dezimal zeigen</translation>
    </message>
    <message>
        <source>Show Numbers as Hexadecimal</source>
        <translation>Zahlen hexadezimal zeigen</translation>
    </message>
    <message>
        <source>Show Numbers as Composite</source>
        <translation>Zahlen zusammengesetzt zeigen</translation>
    </message>
    <message>
        <source>Show Numbers as Appropriate</source>
        <translation>Zahlen passend zeigen</translation>
    </message>
    <message>
        <source>Show Data as Text</source>
        <translation>Daten als Text zeigen</translation>
    </message>
    <message>
        <source>Selection Level Points</source>
        <translation>Auswahlebene Punkte</translation>
    </message>
    <message>
        <source>Selection Level Contours</source>
        <translation>Auswahlebene Konturen</translation>
    </message>
    <message>
        <source>Selection Level Groups</source>
        <translation>Auswahlebene Gruppen</translation>
    </message>
    <message>
        <source>Selection Level Character</source>
        <translation>Auswahlebene Zeichen</translation>
    </message>
    <message>
        <source>New Character</source>
        <translation>Neues Zeichen</translation>
    </message>
    <message>
        <source>Duplicate Character</source>
        <translation>Zeichen duplizieren</translation>
    </message>
    <message>
        <source>Swap Background Character</source>
        <translation>Hintergrundzeichen tauschen</translation>
    </message>
    <message>
        <source>Close Window (on Mac OS X only)</source>
        <translation>Fenster schließen (nur unter Mac OS X)</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Portable</source>
        <translation>Portabel</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Nativ</translation>
    </message>
    <message>
        <source>Undefined Action (should never happen)</source>
        <translation>Undefinierte Aktion (sollte nie vorkommen)</translation>
    </message>
    <message>
        <source>Tool %1</source>
        <translation>Werkzeug %1</translation>
    </message>
    <message>
        <source>Display Option %1</source>
        <translation>Anzeigeoption %1</translation>
    </message>
</context>
<context>
    <name>QZYNShortcutSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>QZYNSmfData</name>
    <message>
        <source>; sorted by glyph</source>
        <translation>; nach Glyphe sortiert</translation>
    </message>
    <message>
        <source>; sorted by element</source>
        <translation>; nach Element sortiert</translation>
    </message>
</context>
<context>
    <name>QZYNSmfParamWidget</name>
    <message>
        <source>1 of 5 (very common)</source>
        <translation>1 von 5 (sehr häufig)</translation>
    </message>
    <message>
        <source>2 of 5 (common)</source>
        <translation>2 von 5 (häufig)</translation>
    </message>
    <message>
        <source>3 of 5 (average)</source>
        <translation>3 von 5 (mittel)</translation>
    </message>
    <message>
        <source>4 of 5 (seldom)</source>
        <translation>4 von 5 (selten)</translation>
    </message>
    <message>
        <source>5 of 5 (very seldom)</source>
        <translation>5 von 5 (sehr selten)</translation>
    </message>
</context>
<context>
    <name>QZYNSmfParameterSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>SMF</source>
        <translation>SMF</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Element Number:</source>
        <translation>Elementnummer:</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>Elementname:</translation>
    </message>
    <message>
        <source>Previous Glyph:</source>
        <translation>Vorige Glyphe:</translation>
    </message>
    <message>
        <source>Next Glyph:</source>
        <translation>Nächste Glyphe:</translation>
    </message>
    <message>
        <source>Is used in</source>
        <translation>Verwendet in</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Bedeutung</translation>
    </message>
    <message>
        <source>Radical/# add.strokes</source>
        <translation>Radikal/# zus. Striche</translation>
    </message>
    <message>
        <source>Frequency of use:</source>
        <translation>Häufigkeit:</translation>
    </message>
    <message>
        <source>Total number of strokes:</source>
        <translation>Gesamtzahl der Striche:</translation>
    </message>
    <message>
        <source>ZVariant:</source>
        <translation>Z-Variante:</translation>
    </message>
</context>
<context>
    <name>QZYNSmfPreferencesSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source> Activate SMF Tool</source>
        <translation> SMF-Werkzeug aktivieren</translation>
    </message>
    <message>
        <source>Element file path:</source>
        <translation>Pfad der Elementdatei:</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Durchsuchen ...</translation>
    </message>
    <message>
        <source>Stroke file path:</source>
        <translation>Pfad der Strichdatei:</translation>
    </message>
    <message>
        <source>SMF file</source>
        <translation>SMF-Datei</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>QZYNToolBox</name>
    <message>
        <source>no parameters or options required</source>
        <translation>keine Parameter oder Optionen nötig</translation>
    </message>
    <message>
        <source>- no tool selected -</source>
        <translation>- kein Werkzeug gewählt -</translation>
    </message>
</context>
<context>
    <name>QZYNToolBoxWidget</name>
    <message>
        <source>Tool Box</source>
        <translation>Werkzeugkasten</translation>
    </message>
    <message>
        <source>Tool Name</source>
        <translation>Werkzeugname</translation>
    </message>
</context>
<context>
    <name>QZYNUiSettingsSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Mouse Options</source>
        <translation>Mausoptionen</translation>
    </message>
    <message>
        <source>Point Snap Distance [pixel]:</source>
        <translation>Fangabstand für Punkte [Pixel]:</translation>
    </message>
    <message>
        <source>Zoom Rate Up/Down [%]:</source>
        <translation>Zoomstufe vergrößern/verkleinern [%]:</translation>
    </message>
</context>
<context>
    <name>QZYNUnicodeLanguageModel</name>
    <message>
        <source>Script / Language</source>
        <translation>Schrift / Sprache</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>nicht verfügbar</translation>
    </message>
    <message>
        <source>%1 of %2 unicodes mapped (%3%)</source>
        <translation>%1 von %2 Unicodes zugeordnet (%3%)</translation>
    </message>
    <message>
        <source>all of %1 languages missing</source>
        <translation>alle %1 Sprachen fehlen</translation>
    </message>
    <message>
        <source>%1 of %2 languages faulty</source>
        <translation>%1 von %2 Sprachen lückenhaft</translation>
    </message>
    <message>
        <source>%1 of %2 languages complete</source>
        <translation>%1 von %2 Sprachen vollständig</translation>
    </message>
    <message>
        <source>Unicode Glyph Mapping: .../...</source>
        <translation>Unicode-Glyphenzuordnung: .../...</translation>
    </message>
    <message>
        <source>
All unicodes mapped, this language is fully supported.</source>
        <translation>
Alle Unicodes zugeordnet, diese Sprache wird vollständig unterstützt.</translation>
    </message>
    <message>
        <source>
Missing unicodes:</source>
        <translation>
Fehlende Unicodes:</translation>
    </message>
    <message>
        <source>
... (%1 more)</source>
        <translation>
... (%1 weitere)</translation>
    </message>
</context>
<context>
    <name>QZYNUserAction</name>
    <message>
        <source>(%1 more in the message window)</source>
        <translation>(%1 weitere im Meldungsfenster)</translation>
    </message>
</context>
<context>
    <name>QZYNffBASEAxisList</name>
    <message>
        <source>[ERROR] Fixup list node &quot;%1&quot; to format level failed with error code %2.</source>
        <translation>[ERROR] Anpassen des Listenknotens &quot;%1&quot; an die Formatebene mit Fehlercode %2 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>QZYNffBrowserMainWindow</name>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation>&amp;Alle schließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>A&amp;lle speichern</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Pre&amp;ferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>&amp;Meldungen</translation>
    </message>
    <message>
        <source>Clipboar&amp;d</source>
        <translation>&amp;Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Grow</source>
        <translation>&amp;Erweitern</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Fixup</source>
        <translation>Korrigieren</translation>
    </message>
    <message>
        <source>&amp;Nested Tables</source>
        <translation>&amp;Verschachtelte Tabellen</translation>
    </message>
    <message>
        <source>&amp;Text Dump</source>
        <translation>&amp;Textausgabe</translation>
    </message>
    <message>
        <source>&amp;hex</source>
        <translation>&amp;hex</translation>
    </message>
    <message>
        <source>&amp;dec</source>
        <translation>&amp;dez</translation>
    </message>
    <message>
        <source>best &amp;fitting</source>
        <translation>&amp;passend</translation>
    </message>
    <message>
        <source>Next File Above</source>
        <translation>Nächste Datei darüber</translation>
    </message>
    <message>
        <source>Next File Below</source>
        <translation>Nächste Datei darunter</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>QZYNffBrowserWidget</name>
    <message>
        <source>[NOTE] Close all stopped: file &quot;%1&quot; could not be saved.</source>
        <translation>[NOTE] Alle schließen angehalten: Datei &quot;%1&quot; konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is read only. Any changes will be discarded on close.</source>
        <translation>Die Datei &quot;%1&quot; ist schreibgeschützt. Alle Änderungen werden beim Schließen verworfen.</translation>
    </message>
    <message>
        <source>[NOTE] Open file without write permission canceled by user.</source>
        <translation>[NOTE] Öffnen ohne Schreibrecht vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>[NOTE] Open file canceled by user.</source>
        <translation>[NOTE] Öffnen der Datei vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is read only, try Save As with a different file name.</source>
        <translation>Die Datei &quot;%1&quot; ist schreibgeschützt, bitte mit „Speichern unter“ einen anderen Dateinamen wählen.</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>[NOTE] %1</source>
        <translation>[NOTE] %1</translation>
    </message>
    <message>
        <source>File Save As</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>Refused to replace file &quot;%1&quot; which is currently open, please close this file first.</source>
        <translation>Die geöffnete Datei &quot;%1&quot; wird nicht ersetzt, bitte diese Datei zuerst schließen.</translation>
    </message>
    <message>
        <source>[NOTE] Close all canceled by user.</source>
        <translation>[NOTE] Schließen aller Dateien vom Benutzer abgebrochen.</translation>
    </message>
</context>
<context>
    <name>QZYNffCPAL2PaletteList</name>
    <message>
        <source>[ERROR] Fixup list node &quot;%1&quot; to format level failed with error code %2.</source>
        <translation>[ERROR] Anpassen des Listenknotens &quot;%1&quot; an die Formatebene mit Fehlercode %2 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>QZYNffCPALColorList</name>
    <message>
        <source>[ERROR] Fixup list node &quot;%1&quot; to format level failed with error code %2.</source>
        <translation>[ERROR] Anpassen des Listenknotens &quot;%1&quot; an die Formatebene mit Fehlercode %2 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>QZYNffCharBkgSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Show Background Glyph</source>
        <translation>Hintergrundglyphe zeigen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Open Fonts ...</source>
        <translation>Schriften öffnen ...</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glyphe</translation>
    </message>
    <message>
        <source>Glyph Index (GID):</source>
        <translation>Glyphenindex (GID):</translation>
    </message>
    <message>
        <source>Unicode:</source>
        <translation>Unicode:</translation>
    </message>
    <message>
        <source>Match with Foreground</source>
        <translation>Wie Vordergrund</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Lage</translation>
    </message>
    <message>
        <source>LSB / LSB</source>
        <translation>LSB / LSB</translation>
    </message>
    <message>
        <source>RSB / RSB</source>
        <translation>RSB / RSB</translation>
    </message>
    <message>
        <source>XMIN / XMIN</source>
        <translation>XMIN / XMIN</translation>
    </message>
    <message>
        <source>XMAX / XMAX</source>
        <translation>XMAX / XMAX</translation>
    </message>
    <message>
        <source>Center Width</source>
        <translation>Mitte der Breite</translation>
    </message>
    <message>
        <source>dx:</source>
        <translation>dx:</translation>
    </message>
    <message>
        <source>dy:</source>
        <translation>dy:</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Anzeigeoptionen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Point Indices</source>
        <translation>Punktnummern</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Grundlinie</translation>
    </message>
    <message>
        <source>hhea asc/dsc</source>
        <translation>hhea asc/dsc</translation>
    </message>
    <message>
        <source>typo asc/dsc</source>
        <translation>typo asc/dsc</translation>
    </message>
    <message>
        <source>win asc/dsc</source>
        <translation>win asc/dsc</translation>
    </message>
</context>
<context>
    <name>QZYNffCharacter</name>
    <message>
        <source>[WARNING] The glyph box cannot be drawn: no painter or no view transformation.</source>
        <translation>[WARNING] Der Glyphenrahmen kann nicht gezeichnet werden: kein Zeichengerät oder keine Ansichtstransformation.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory for the glyph&apos;s own display data: the shared data is used instead.</source>
        <translation>[ERROR] Nicht genug Speicher für die eigenen Anzeigedaten der Glyphe: stattdessen werden die gemeinsamen verwendet.</translation>
    </message>
</context>
<context>
    <name>QZYNffCmapCodeList</name>
    <message>
        <source>[ERROR] Fix up node &quot;%1&quot; failed with error code %2.</source>
        <translation>[ERROR] Korrektur von Knoten &quot;%1&quot; mit Fehlercode %2 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>QZYNffCmapNode</name>
    <message>
        <source>[WARNING] Left out some &apos;cmap&apos; table entries with GIDs &gt; 65534.</source>
        <translation>[WARNING] Einige Einträge der &apos;cmap&apos;-Tabelle mit GIDs &gt; 65534 wurden ausgelassen.</translation>
    </message>
</context>
<context>
    <name>QZYNffCmapSubList</name>
    <message>
        <source>[ERROR] The length of the &apos;cmap&apos; subtable cannot be found, error code %1.</source>
        <translation>[ERROR] Die Länge der &apos;cmap&apos;-Subtabelle kann nicht ermittelt werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to copy cmap subtables.</source>
        <translation>[ERROR] Zu wenig Speicher zum Kopieren der cmap-Untertabellen.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid internal data when pasting clipboard data.</source>
        <translation>[ERROR] Ungültige interne Daten beim Einfügen der Zwischenablagedaten.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to paste cmap subtables.</source>
        <translation>[ERROR] Zu wenig Speicher zum Einfügen der cmap-Untertabellen.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot remove cmap subtable range [%1 - %2].</source>
        <translation>[ERROR] cmap-Untertabellen [%1 - %2] können nicht entfernt werden.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to remove cmap subtables.</source>
        <translation>[ERROR] Zu wenig Speicher zum Entfernen der cmap-Untertabellen.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid data pointer when creating initial cmap subtable.</source>
        <translation>[ERROR] Ungültiger Datenzeiger beim Anlegen der ersten cmap-Untertabelle.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to create initial cmap subtable.</source>
        <translation>[ERROR] Zu wenig Speicher zum Anlegen der ersten cmap-Untertabelle.</translation>
    </message>
</context>
<context>
    <name>QZYNffDiffDisplay</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Vergleich</translation>
    </message>
</context>
<context>
    <name>QZYNffDiffModel</name>
    <message>
        <source>%1 list entries</source>
        <translation>%1 Listeneinträge</translation>
    </message>
    <message>
        <source>%1 child nodes</source>
        <translation>%1 Unterknoten</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>QZYNffDisplay</name>
    <message>
        <source>File Save</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not saved.</source>
        <translation>Datei &quot;%1&quot; nicht gespeichert.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Refused to replace file &quot;%1&quot; which is currently open, please close this file first.</source>
        <translation>Ersetzen der geöffneten Datei &quot;%1&quot; abgelehnt, bitte schließen Sie diese Datei zuerst.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program since it was last read or saved here. Overwrite it with the font as this program holds it, save the font under another name, or cancel?</source>
        <translation>Die Datei &quot;%1&quot; wurde von einem anderen Programm geändert, seit sie hier zuletzt gelesen oder gespeichert wurde. Mit der Schrift, wie dieses Programm sie hält, überschreiben, die Schrift unter einem anderen Namen speichern oder abbrechen?</translation>
    </message>
    <message>
        <source>[NOTE] Save of file &quot;%1&quot; canceled by user.</source>
        <translation>[NOTE] Speichern der Datei &quot;%1&quot; vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source> (read only)</source>
        <translation> (nur lesen)</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>hhea asc/dsc</source>
        <translation>hhea asc/dsc</translation>
    </message>
    <message>
        <source>typo asc/dsc</source>
        <translation>typo asc/dsc</translation>
    </message>
    <message>
        <source>win asc/dsc</source>
        <translation>win asc/dsc</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>Schriftmetrik</translation>
    </message>
    <message>
        <source>File Close</source>
        <translation>Datei schließen</translation>
    </message>
    <message>
        <source>Save changes to file &quot;%1&quot;?</source>
        <translation>Änderungen an Datei &quot;%1&quot; speichern?</translation>
    </message>
    <message>
        <source>Discard changes to read only file &quot;%1&quot;?</source>
        <translation>Änderungen an der schreibgeschützten Datei &quot;%1&quot; verwerfen?</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>keine Datei</translation>
    </message>
</context>
<context>
    <name>QZYNffDrawWindow</name>
    <message>
        <source>[ERROR] Don&apos;t know how to print node &quot;%1&quot;.</source>
        <translation>[ERROR] Knoten &quot;%1&quot; kann nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>QZYNffDumper</name>
    <message>
        <source>Dumper</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Save As Text File ...</source>
        <translation>Als Textdatei speichern ...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>line info</source>
        <translation>Zeileninfo</translation>
    </message>
    <message>
        <source>Dump File Format Node</source>
        <translation>Knoten der Datei ausgeben</translation>
    </message>
</context>
<context>
    <name>QZYNffEBLCNode</name>
    <message>
        <source>[ERROR] The bitmap locations cannot be brought up to date, error code %1.</source>
        <translation>[ERROR] Die Bitmap-Positionen können nicht aktualisiert werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] Intern to extern conversion of &apos;%1&apos; and &apos;%2&apos; tables failed with error code %3.</source>
        <translation>[ERROR] Umwandlung der Tabellen &apos;%1&apos; und &apos;%2&apos; von intern nach extern mit Fehlercode %3 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[NOTE] Intern to extern conversion of &apos;%1&apos; and &apos;%2&apos; tables successfully done.</source>
        <translation>[NOTE] Umwandlung der Tabellen &apos;%1&apos; und &apos;%2&apos; von intern nach extern erfolgreich.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot save &apos;%1&apos; and &apos;%2&apos; tables because both tables are empty.</source>
        <translation>[ERROR] Die Tabellen &apos;%1&apos; und &apos;%2&apos; können nicht gespeichert werden, weil beide leer sind.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot save &apos;%1&apos; and &apos;%2&apos; tables because &apos;%3&apos; table is empty.</source>
        <translation>[ERROR] Die Tabellen &apos;%1&apos; und &apos;%2&apos; können nicht gespeichert werden, weil die &apos;%3&apos;-Tabelle leer ist.</translation>
    </message>
</context>
<context>
    <name>QZYNffEditor</name>
    <message>
        <source>no file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>(read only)</source>
        <translation>(nur lesen)</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to import file to node &quot;%1&quot;.</source>
        <translation>[ERROR] In Knoten &quot;%1&quot; kann keine Datei importiert werden.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to export node &quot;%1&quot; to file.</source>
        <translation>[ERROR] Knoten &quot;%1&quot; kann nicht in eine Datei exportiert werden.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to print node &quot;%1&quot;.</source>
        <translation>[ERROR] Knoten &quot;%1&quot; kann nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>QZYNffEditorListTable</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>QZYNffEditorStructTable</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
</context>
<context>
    <name>QZYNffFile</name>
    <message>
        <source>File &quot;%1&quot; not saved: %2.</source>
        <translation>Datei &quot;%1&quot; nicht gespeichert: %2.</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>das Schreiben ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>[NOTE] &quot;%1&quot; has been changed at &quot;%2&quot;.</source>
        <translation>[NOTE] &quot;%1&quot; wurde bei &quot;%2&quot; geändert.</translation>
    </message>
    <message>
        <source>[ERROR] File &quot;%1&quot; access denied.</source>
        <translation>[ERROR] Zugriff auf Datei &quot;%1&quot; verweigert.</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharBkg</name>
    <message>
        <source>[WARNING] No unicode mapped to foreground glyph %1.</source>
        <translation>[WARNING] Der Vordergrundglyphe %1 ist kein Unicode zugeordnet.</translation>
    </message>
    <message>
        <source>[WARNING] Unicode %1 not mapped to any background glyph.</source>
        <translation>[WARNING] Unicode %1 ist keiner Hintergrundglyphe zugeordnet.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSBaseOrMark2Array</name>
    <message>
        <source>[ERROR] The glyphs to attach marks to cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Glyphen, an die Marken angefügt werden, können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLigatureArray</name>
    <message>
        <source>[ERROR] The ligatures to attach marks to cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Ligaturen, an die Marken angefügt werden, können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut1Struct</name>
    <message>
        <source>[ERROR] The single adjustments cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Einzelanpassungen können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut2Fmt1Struct</name>
    <message>
        <source>[ERROR] The adjustment pairs cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Anpassungspaare können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut2Fmt2Struct</name>
    <message>
        <source>[ERROR] The adjustment pairs cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Anpassungspaare können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
    <message>
        <source>[ERROR] The glyph classes cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Glyphenklassen können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
    <message>
        <source>[ERROR] The coverage glyphs cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Glyphen der Abdeckung können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut3List</name>
    <message>
        <source>[ERROR] The cursive entries and exits cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Ein- und Ausgänge der Kursivanbindung können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut7Fmt2Struct</name>
    <message>
        <source>[ERROR] The contextual positioning rules cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Regeln der kontextuellen Positionierung können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut8Fmt2Struct</name>
    <message>
        <source>[ERROR] The chaining positioning rules cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Regeln der verketteten Positionierung können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSMarkArray</name>
    <message>
        <source>[ERROR] The marks to attach cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die anzufügenden Marken können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGSUBCoverageSetList</name>
    <message>
        <source>[ERROR] The coverage glyphs cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Glyphen der Abdeckung können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
    <message>
        <source>[WARNING] Node %1 : coverage table too short (only %2 of %3 required GIDs).</source>
        <translation>[WARNING] Knoten %1 : Coverage-Tabelle zu kurz (nur %2 von %3 benötigten GIDs).</translation>
    </message>
</context>
<context>
    <name>QZYNffGSUBLut1GIDSUBList</name>
    <message>
        <source>[ERROR] The single substitutions cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Einzelersetzungen können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGSUBLut4LigatureList</name>
    <message>
        <source>[ERROR] The ligature substitutions cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Ligaturersetzungen können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGSUBLut5Fmt2Struct</name>
    <message>
        <source>[ERROR] The contextual substitution rules cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Regeln der kontextuellen Ersetzung können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGSUBLut6Fmt2Struct</name>
    <message>
        <source>[ERROR] The chaining substitution rules cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Regeln der verketteten Ersetzung können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGlyfDisplay</name>
    <message>
        <source>QZYNffGlyfDisplay</source>
        <translation>QZYNffGlyfDisplay</translation>
    </message>
    <message>
        <source>Font Index Selector</source>
        <translation>Schrift der Sammlung</translation>
    </message>
    <message>
        <source>Glyph Set and Code Selector</source>
        <translation>Glyphensatz und Code</translation>
    </message>
    <message>
        <source>GID:</source>
        <translation>GID:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Glyph Encoding Editor</source>
        <translation>Kodierung der Glyphe</translation>
    </message>
    <message>
        <source>Glyph Name:</source>
        <translation>Glyphenname:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Nummern</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>hhea asc/dsc</source>
        <translation>hhea asc/dsc</translation>
    </message>
    <message>
        <source>typo asc/dsc</source>
        <translation>typo asc/dsc</translation>
    </message>
    <message>
        <source>win asc/dsc</source>
        <translation>win asc/dsc</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Gridfit</source>
        <translation>Rasteranpassung</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>ppem:</source>
        <translation>ppem:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Bounding Box</source>
        <translation>Begrenzungsrahmen</translation>
    </message>
    <message>
        <source>xMin:</source>
        <translation>xMin:</translation>
    </message>
    <message>
        <source>yMin:</source>
        <translation>yMin:</translation>
    </message>
    <message>
        <source>xMax:</source>
        <translation>xMax:</translation>
    </message>
    <message>
        <source>yMax:</source>
        <translation>yMax:</translation>
    </message>
    <message>
        <source>Metrics Editor</source>
        <translation>Metriken</translation>
    </message>
    <message>
        <source>ADW:</source>
        <translation>ADW:</translation>
    </message>
    <message>
        <source>LSB:</source>
        <translation>LSB:</translation>
    </message>
    <message>
        <source>ADH:</source>
        <translation>ADH:</translation>
    </message>
    <message>
        <source>TSB:</source>
        <translation>TSB:</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <source>Glyph Viewer</source>
        <translation>Glyphenbetrachter</translation>
    </message>
</context>
<context>
    <name>QZYNffInstructionList</name>
    <message>
        <source>[ERROR] The instructions cannot be shown as mnemonics, error code %1.</source>
        <translation>[ERROR] Die Instruktionen können nicht als Mnemonics gezeigt werden, Fehlercode %1.</translation>
    </message>
</context>
<context>
    <name>QZYNffInterpolSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Glyph 1</source>
        <translation>Glyphe 1</translation>
    </message>
    <message>
        <source>Glyph 2</source>
        <translation>Glyphe 2</translation>
    </message>
    <message>
        <source>Glyph Index (GID):</source>
        <translation>Glyphenindex (GID):</translation>
    </message>
    <message>
        <source>Unicode:</source>
        <translation>Unicode:</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Komplex</translation>
    </message>
    <message>
        <source>In-Glyph</source>
        <translation>In-Glyphe</translation>
    </message>
    <message>
        <source>Open Fonts ...</source>
        <translation>Schriften öffnen ...</translation>
    </message>
    <message>
        <source>Execute ...</source>
        <translation>Ausführen ...</translation>
    </message>
</context>
<context>
    <name>QZYNffKernHeaderStruct</name>
    <message>
        <source>[NOTE] &apos;kern&apos; table version %1 not supported.</source>
        <translation>[NOTE] Version %1 der &apos;kern&apos;-Tabelle wird nicht unterstützt.</translation>
    </message>
</context>
<context>
    <name>QZYNffKernPairList</name>
    <message>
        <source>[ERROR] Invalid internal data when pasting clipboard data.</source>
        <translation>[ERROR] Ungültige interne Daten beim Einfügen der Zwischenablagedaten.</translation>
    </message>
    <message>
        <source>[ERROR] No memory to paste clipboard data.</source>
        <translation>[ERROR] Kein Speicher zum Einfügen der Zwischenablagedaten.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot remove kerning pair range [%1 - %2].</source>
        <translation>[ERROR] Kerningpaare [%1 - %2] können nicht entfernt werden.</translation>
    </message>
    <message>
        <source>[ERROR] No memory to remove kerning pairs.</source>
        <translation>[ERROR] Kein Speicher zum Entfernen der Kerningpaare.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid data pointer when creating initial kerning pair.</source>
        <translation>[ERROR] Ungültiger Datenzeiger beim Anlegen des ersten Kerningpaars.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to create initial kerning pair.</source>
        <translation>[ERROR] Zu wenig Speicher zum Anlegen des ersten Kerningpaars.</translation>
    </message>
</context>
<context>
    <name>QZYNffKernSubList</name>
    <message>
        <source>[ERROR] Not enough memory to copy kern subtables.</source>
        <translation>[ERROR] Zu wenig Speicher zum Kopieren der kern-Untertabellen.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid internal data when pasting clipboard data.</source>
        <translation>[ERROR] Ungültige interne Daten beim Einfügen der Zwischenablagedaten.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot copy version %1 subtables to version %2 kern table</source>
        <translation>[ERROR] Untertabellen der Version %1 können nicht in eine kern-Tabelle der Version %2 kopiert werden</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to paste kern subtables.</source>
        <translation>[ERROR] Zu wenig Speicher zum Einfügen der kern-Untertabellen.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot remove kern subtable range [%1 - %2].</source>
        <translation>[ERROR] kern-Untertabellen [%1 - %2] können nicht entfernt werden.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to remove kern subtables.</source>
        <translation>[ERROR] Zu wenig Speicher zum Entfernen der kern-Untertabellen.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid data pointer when creating initial kern subtable.</source>
        <translation>[ERROR] Ungültiger Datenzeiger beim Anlegen der ersten kern-Untertabelle.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to create initial kern subtable.</source>
        <translation>[ERROR] Zu wenig Speicher zum Anlegen der ersten kern-Untertabelle.</translation>
    </message>
</context>
<context>
    <name>QZYNffLayoutChainContextFmt3Struct</name>
    <message>
        <source>[ERROR] The coverages of the chaining substitution cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Abdeckungen der verketteten Ersetzung können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
    <message>
        <source>[ERROR] The coverages of the chaining positioning cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Abdeckungen der verketteten Positionierung können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffLayoutClassContextStruct</name>
    <message>
        <source>[ERROR] The coverage glyphs cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Glyphen der Abdeckung können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
    <message>
        <source>[ERROR] The glyph classes cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] Die Glyphenklassen können nicht aufgelistet werden, Fehlercode %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffLayoutFeatureList</name>
    <message>
        <source>[WARNING] %1 feature in &apos;%2&apos; table, FeatureParams offset %3 != NULL, not supported.</source>
        <translation>[WARNING] Feature %1 in der &apos;%2&apos;-Tabelle: FeatureParams-Offset %3 != NULL wird nicht unterstützt.</translation>
    </message>
</context>
<context>
    <name>QZYNffLayoutSubtableList</name>
    <message>
        <source>[WARNING] &apos;GPOS&apos; lookup type %1 not supported.</source>
        <translation>[WARNING] &apos;GPOS&apos;-Lookup-Typ %1 wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>[WARNING] &apos;GSUB&apos; lookup type %1 not supported.</source>
        <translation>[WARNING] &apos;GSUB&apos;-Lookup-Typ %1 wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>[WARNING] &apos;GPOS&apos; positioning format %1 not supported for lookup type %2.</source>
        <translation>[WARNING] &apos;GPOS&apos;-Positionierungsformat %1 wird für Lookup-Typ %2 nicht unterstützt.</translation>
    </message>
    <message>
        <source>[WARNING] &apos;GSUB&apos; substitution format %1 not supported for lookup type %2.</source>
        <translation>[WARNING] &apos;GSUB&apos;-Ersetzungsformat %1 wird für Lookup-Typ %2 nicht unterstützt.</translation>
    </message>
</context>
<context>
    <name>QZYNffLayoutTableNode</name>
    <message>
        <source>[NOTE] Writing extension %1 lookups to avoid offset overflow.</source>
        <translation>[NOTE] %1-Lookups werden als Extension-Lookups geschrieben, um einen Offsetüberlauf zu vermeiden.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to save &apos;%1&apos; table, error code %2.</source>
        <translation>[ERROR] Die &apos;%1&apos;-Tabelle konnte nicht gespeichert werden, Fehlercode %2.</translation>
    </message>
    <message>
        <source>[WARNING] Reverting to original &apos;%1&apos; table instead.</source>
        <translation>[WARNING] Stattdessen wird die ursprüngliche &apos;%1&apos;-Tabelle wiederhergestellt.</translation>
    </message>
</context>
<context>
    <name>QZYNffList</name>
    <message>
        <source>... left out %1 out of %2 &lt;%3&gt; nodes ...</source>
        <translation>... %1 von %2 &lt;%3&gt;-Knoten ausgelassen ...</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to remove range %1 - %2 from node &quot;%3&quot;.</source>
        <translation>[ERROR] Bereich %1 - %2 kann nicht aus Knoten &quot;%3&quot; entfernt werden.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to copy range %1 - %2 of node &quot;%3&quot;.</source>
        <translation>[ERROR] Bereich %1 - %2 von Knoten &quot;%3&quot; kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to create &quot;%1&quot; list item from scratch.</source>
        <translation>[ERROR] Ein neuer Listeneintrag &quot;%1&quot; kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>[ERROR] Remove range %1 - %2 from list node &quot;%3&quot; failed with error code %4.</source>
        <translation>[ERROR] Entfernen des Bereichs %1 - %2 aus Listenknoten &quot;%3&quot; mit Fehlercode %4 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[ERROR] Copy range %1 - %2 from list node &quot;%3&quot; to clipboard failed with error code %4.</source>
        <translation>[ERROR] Kopieren des Bereichs %1 - %2 aus Listenknoten &quot;%3&quot; in die Zwischenablage mit Fehlercode %4 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[ERROR] Create initial item for list node &quot;%1&quot; failed with error code %2.</source>
        <translation>[ERROR] Anlegen des ersten Eintrags von Listenknoten &quot;%1&quot; mit Fehlercode %2 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>QZYNffMainWindow</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed at &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; wurde bei &quot;%2&quot; geändert.</translation>
    </message>
    <message>
        <source>selection is empty</source>
        <translation>Auswahl ist leer</translation>
    </message>
    <message>
        <source>selection = &quot;%1&quot;</source>
        <translation>Auswahl = &quot;%1&quot;</translation>
    </message>
    <message>
        <source>selection = &quot;%1#%2&quot;</source>
        <translation>Auswahl = &quot;%1#%2&quot;</translation>
    </message>
    <message>
        <source>selection = &quot;%1#[%2-%3]&quot;</source>
        <translation>Auswahl = &quot;%1#[%2-%3]&quot;</translation>
    </message>
    <message>
        <source>clipboard is empty</source>
        <translation>Zwischenablage ist leer</translation>
    </message>
    <message>
        <source>clipboard = &quot;%1&quot;</source>
        <translation>Zwischenablage = &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Paste Info : %1, %2.</source>
        <translation>Einfüge-Info : %1, %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffNameRecordList</name>
    <message>
        <source>[WARNING] No text codec for platform %1, encoding %2, language %3. Using undecoded data instead.</source>
        <translation>[WARNING] Kein Textcodec für Plattform %1, Kodierung %2, Sprache %3. Die Daten werden undekodiert verwendet.</translation>
    </message>
    <message>
        <source>[WARNING] Cannot fully encode &quot;%1&quot; with text codec &quot;%2&quot;.</source>
        <translation>[WARNING] &quot;%1&quot; kann mit dem Textcodec &quot;%2&quot; nicht vollständig kodiert werden.</translation>
    </message>
    <message>
        <source>[WARNING] No codec for platform %1, encoding %2, language %3. Using ASCII encoding instead.</source>
        <translation>[WARNING] Kein Codec für Plattform %1, Kodierung %2, Sprache %3. Stattdessen wird ASCII verwendet.</translation>
    </message>
    <message>
        <source>[ERROR] Out of memory when allocating name string.</source>
        <translation>[ERROR] Zu wenig Speicher für die Namenszeichenkette.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>[ERROR] Failed to save name string &quot;%1&quot;.</source>
        <translation>[ERROR] Namenszeichenkette &quot;%1&quot; kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid internal data when pasting clipboard data.</source>
        <translation>[ERROR] Ungültige interne Daten beim Einfügen der Zwischenablagedaten.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to paste name table records.</source>
        <translation>[ERROR] Zu wenig Speicher zum Einfügen der Einträge der name-Tabelle.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot remove naming range [%1 - %2].</source>
        <translation>[ERROR] Namenseinträge [%1 - %2] können nicht entfernt werden.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to resize name table.</source>
        <translation>[ERROR] Zu wenig Speicher zum Ändern der Größe der name-Tabelle.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid data pointer when creating initial name entry.</source>
        <translation>[ERROR] Ungültiger Datenzeiger beim Anlegen des ersten Namenseintrags.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to create initial name record.</source>
        <translation>[ERROR] Zu wenig Speicher zum Anlegen des ersten Namenseintrags.</translation>
    </message>
</context>
<context>
    <name>QZYNffNamingNode</name>
    <message>
        <source>[ERROR] The imported &apos;name&apos; table cannot be merged into the font&apos;s, error code %1.</source>
        <translation>[ERROR] Die importierte &apos;name&apos;-Tabelle kann nicht mit der des Fonts zusammengeführt werden, Fehlercode %1.</translation>
    </message>
</context>
<context>
    <name>QZYNffNode</name>
    <message>
        <source>[ERROR] Don&apos;t know how to remove child node &quot;%1&quot;.</source>
        <translation>[ERROR] Unterknoten &quot;%1&quot; kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>[ERROR] Node path overflow with &quot;%1&quot;.</source>
        <translation>[ERROR] Knotenpfad &quot;%1&quot; ist zu lang.</translation>
    </message>
    <message>
        <source>[WARNING] Element index given for none list node &quot;%1&quot;.</source>
        <translation>[WARNING] Elementindex für Knoten &quot;%1&quot; angegeben, der keine Liste ist.</translation>
    </message>
    <message>
        <source>[WARNING] No index given for unloaded intermediate list node &quot;%1&quot;.</source>
        <translation>[WARNING] Kein Index für die nicht geladene Zwischenliste &quot;%1&quot; angegeben.</translation>
    </message>
    <message>
        <source>[NOTE] Don&apos;t know how to dump node &quot;%1&quot;.</source>
        <translation>[NOTE] Knoten &quot;%1&quot; kann nicht ausgegeben werden.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to copy node &quot;%1&quot;.</source>
        <translation>[ERROR] Knoten &quot;%1&quot; kann nicht kopiert werden.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to paste &quot;%1&quot; to node &quot;%2&quot;.</source>
        <translation>[ERROR] &quot;%1&quot; kann nicht in Knoten &quot;%2&quot; eingefügt werden.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to grow node &quot;%1&quot;.</source>
        <translation>[ERROR] Knoten &quot;%1&quot; kann nicht erweitert werden.</translation>
    </message>
    <message>
        <source>[ERROR] Paste clipboard to node &quot;%1&quot; failed with error code %2.</source>
        <translation>[ERROR] Einfügen der Zwischenablage in Knoten &quot;%1&quot; mit Fehlercode %2 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>QZYNffNodeDictionary</name>
    <message>
        <source>void</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>node is empty</source>
        <translation>Knoten ist leer</translation>
    </message>
    <message>
        <source>no further information</source>
        <translation>keine weiteren Informationen</translation>
    </message>
    <message>
        <source>... (%1 more)</source>
        <translation>... (%1 weitere)</translation>
    </message>
</context>
<context>
    <name>QZYNffOTF</name>
    <message>
        <source>File &quot;%1&quot; not saved: %2.</source>
        <translation>Datei &quot;%1&quot; nicht gespeichert: %2.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not saved: the table %2 could not be converted (the messages tell why).</source>
        <translation>Datei &quot;%1&quot; nicht gespeichert: die Tabelle %2 konnte nicht umgewandelt werden (die Meldungen sagen warum).</translation>
    </message>
    <message>
        <source>[ERROR] Character layout file &quot;%1&quot; not read: %2; %3.</source>
        <translation>[ERROR] Zeichenlayoutdatei &quot;%1&quot; nicht gelesen: %2; %3.</translation>
    </message>
    <message>
        <source>no layout file is attached</source>
        <translation>keine Layoutdatei ist angehängt</translation>
    </message>
    <message>
        <source>the layout file &quot;%1&quot; stays attached</source>
        <translation>die Layoutdatei &quot;%1&quot; bleibt angehängt</translation>
    </message>
    <message>
        <source>[ERROR] Reading the font failed, error code %1.</source>
        <translation>[ERROR] Das Lesen des Fonts ist fehlgeschlagen, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to read sfnt font file &quot;%1&quot;.</source>
        <translation>[ERROR] sfnt-Schriftdatei &quot;%1&quot; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>[ERROR] Reading the font collection failed, error code %1.</source>
        <translation>[ERROR] Das Lesen der Fontsammlung ist fehlgeschlagen, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to read TTC font file &quot;%1&quot;.</source>
        <translation>[ERROR] TTC-Schriftdatei &quot;%1&quot; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>[ERROR] Writing the font failed, error code %1.</source>
        <translation>[ERROR] Das Schreiben des Fonts ist fehlgeschlagen, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to write OpenType font file &quot;%1&quot;.</source>
        <translation>[ERROR] OpenType-Schriftdatei &quot;%1&quot; kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>[ERROR] Writing the font collection failed, error code %1.</source>
        <translation>[ERROR] Das Schreiben der Fontsammlung ist fehlgeschlagen, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to write TrueType font collection file &quot;%1&quot;.</source>
        <translation>[ERROR] TrueType-Schriftsammlung &quot;%1&quot; kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory for new file name.</source>
        <translation>[ERROR] Zu wenig Speicher für den neuen Dateinamen.</translation>
    </message>
    <message>
        <source>[ERROR] Table &quot;%1&quot; could not be converted: file &quot;%2&quot; not written.</source>
        <translation>[ERROR] Tabelle &quot;%1&quot; konnte nicht umgewandelt werden: Datei &quot;%2&quot; nicht geschrieben.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: its outline cannot be stored.</source>
        <translation>[ERROR] Glyphe %1 des Fonts %2 nicht geändert: ihre Kontur kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>[WARNING] Missing key &quot;GlyInd&quot; in character layout file &quot;%1&quot;</source>
        <translation>[WARNING] Schlüssel &quot;GlyInd&quot; fehlt in der Zeichenbelegungsdatei &quot;%1&quot;</translation>
    </message>
    <message>
        <source>[WARNING] Missing key &quot;PSName&quot; in character layout file &quot;%1&quot;</source>
        <translation>[WARNING] Schlüssel &quot;PSName&quot; fehlt in der Zeichenbelegungsdatei &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Character Identifier (CID)</source>
        <translation>Zeichenkennung (CID)</translation>
    </message>
    <message>
        <source>[ERROR] Font encoding index %1 out of range [0-%2].</source>
        <translation>[ERROR] Kodierungsindex %1 außerhalb des Bereichs [0-%2].</translation>
    </message>
    <message>
        <source>[ERROR] Failed to load &apos;cmap&apos; code to gid list, error code %1.</source>
        <translation>[ERROR] Die Zuordnung von Codes zu Glyphen der &apos;cmap&apos;-Tabelle konnte nicht geladen werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to load &apos;cmap&apos; code to gid list at subtable index %1.</source>
        <translation>[ERROR] Code-zu-GID-Liste der &apos;cmap&apos;-Untertabelle %1 kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to load CID code to gid list.</source>
        <translation>[ERROR] CID-zu-GID-Liste kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>[ERROR] Unknown font format or missing glyph list.</source>
        <translation>[ERROR] Unbekanntes Schriftformat oder fehlende Glyphenliste.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to revert metrics entries at GID %1 out of original range 0 - %2.</source>
        <translation>[ERROR] Metrik von GID %1 außerhalb des ursprünglichen Bereichs 0 - %2 kann nicht zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: its image cannot be stored.</source>
        <translation>[ERROR] Glyphe %1 des Fonts %2 nicht geändert: ihr Bild kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to load CID code to gid list, error code %1.</source>
        <translation>[ERROR] Die Zuordnung von CIDs zu Glyphen konnte nicht geladen werden, Fehlercode %1.</translation>
    </message>
</context>
<context>
    <name>QZYNffOTFMainNode</name>
    <message>
        <source>[ERROR] Not enough memory to paste clipboard data &quot;%1&quot;.</source>
        <translation>[ERROR] Zu wenig Speicher zum Einfügen der Zwischenablagedaten &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] The &apos;%1&apos; table cannot be pasted into the font, error code %2.</source>
        <translation>[ERROR] Die &apos;%1&apos;-Tabelle kann nicht in den Font eingefügt werden, Fehlercode %2.</translation>
    </message>
    <message>
        <source>[ERROR] The text dump of node &quot;%1&quot; failed, error code %2.</source>
        <translation>[ERROR] Die Textausgabe des Knotens &quot;%1&quot; ist fehlgeschlagen, Fehlercode %2.</translation>
    </message>
    <message>
        <source>, PSName</source>
        <translation>, PSName</translation>
    </message>
    <message>
        <source>, PSName missing</source>
        <translation>, PSName fehlt</translation>
    </message>
    <message>
        <source>, ISOAdobe</source>
        <translation>, ISOAdobe</translation>
    </message>
    <message>
        <source>, Expert</source>
        <translation>, Expert</translation>
    </message>
    <message>
        <source>, ISOAdobe or Expert</source>
        <translation>, ISOAdobe oder Expert</translation>
    </message>
    <message>
        <source>, Expert Subset</source>
        <translation>, Expert Subset</translation>
    </message>
    <message>
        <source>, ISOAdobe or Expert Subset</source>
        <translation>, ISOAdobe oder Expert Subset</translation>
    </message>
    <message>
        <source>, Expert or Expert Subset</source>
        <translation>, Expert oder Expert Subset</translation>
    </message>
    <message>
        <source>, ISOAdobe or Expert or Expert Subset</source>
        <translation>, ISOAdobe oder Expert oder Expert Subset</translation>
    </message>
    <message>
        <source>, GID %1 out of charset range</source>
        <translation>, GID %1 außerhalb der Zeichensätze</translation>
    </message>
    <message>
        <source>, iso=%1</source>
        <translation>, iso=%1</translation>
    </message>
    <message>
        <source>, exp=%1</source>
        <translation>, exp=%1</translation>
    </message>
    <message>
        <source>, sub=%1</source>
        <translation>, sub=%1</translation>
    </message>
    <message>
        <source>[ERROR] The font cannot be opened to render its glyphs, error code %1.</source>
        <translation>[ERROR] Der Font kann nicht zum Darstellen seiner Glyphen geöffnet werden, Fehlercode %1.</translation>
    </message>
    <message>
        <source>[ERROR] &apos;cmap&apos; table not found.</source>
        <translation>[ERROR] &apos;cmap&apos;-Tabelle nicht gefunden.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to load cmap subtable %1.</source>
        <translation>[ERROR] cmap-Untertabelle %1 kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>[ERROR] Create embedded bitmap tables failed with error code %1.</source>
        <translation>[ERROR] Die Tabellen für eingebettete Bitmaps konnten nicht angelegt werden (Fehlercode %1).</translation>
    </message>
    <message>
        <source>[ERROR] Setting FT char size to %1,%2 failed with error code %3.</source>
        <translation>[ERROR] Die FreeType-Zeichengröße %1,%2 konnte nicht gesetzt werden (Fehlercode %3).</translation>
    </message>
    <message>
        <source>[ERROR] embedded bitmap index format %1 not supported (gid=%2,xem=%3,yem=%4).</source>
        <translation>[ERROR] Indexformat %1 eingebetteter Bitmaps wird nicht unterstützt (gid=%2,xem=%3,yem=%4).</translation>
    </message>
</context>
<context>
    <name>QZYNffOTFNodeDict</name>
    <message>
        <source>hang</source>
        <translation>hanging baseline</translation>
    </message>
    <message>
        <source>icfb</source>
        <translation>ideographic character face bottom edge</translation>
    </message>
    <message>
        <source>icft</source>
        <translation>ideographic character face top edge</translation>
    </message>
    <message>
        <source>ideo</source>
        <translation>ideographic em-box bottom edge</translation>
    </message>
    <message>
        <source>idtp</source>
        <translation>ideographic em-box top edge</translation>
    </message>
    <message>
        <source>math</source>
        <translation>mathematical character center line</translation>
    </message>
    <message>
        <source>romn</source>
        <translation>simple alphabetic script baseline</translation>
    </message>
    <message>
        <source>/</source>
        <translation>File Format Root</translation>
    </message>
    <message>
        <source>/TTC/TTCHeader/Version</source>
        <translation>Version of the TTC Header, 0x00010000 for version 1.0.</translation>
    </message>
    <message>
        <source>/TTC/TTCHeader/numFonts</source>
        <translation>Number of fonts in TTC.</translation>
    </message>
    <message>
        <source>/TTC/TTCHeader</source>
        <translation>TTC Header table.</translation>
    </message>
    <message>
        <source>/TTC/OTF</source>
        <translation>OpenType font.</translation>
    </message>
    <message>
        <source>/TTC</source>
        <translation>TrueType font collection.</translation>
    </message>
    <message>
        <source>/OTF</source>
        <translation>OpenType font format.</translation>
    </message>
    <message>
        <source>TDHeader</source>
        <translation>Sfnt directory header.</translation>
    </message>
    <message>
        <source>TDHeader/version</source>
        <translation>0x00010000 for version 1.0.</translation>
    </message>
    <message>
        <source>TDHeader/numTables</source>
        <translation>Number of tables.</translation>
    </message>
    <message>
        <source>TDHeader/searchRange</source>
        <translation>(Maximum power of 2 &lt;= numTables) x 16.</translation>
    </message>
    <message>
        <source>TDHeader/entrySelector</source>
        <translation>Log2(maximum power of 2 &lt;= numTables).</translation>
    </message>
    <message>
        <source>TDHeader/rangeShift</source>
        <translation>NumTables x 16-searchRange.</translation>
    </message>
    <message>
        <source>TDEntry</source>
        <translation>Sfnt directory entries.</translation>
    </message>
    <message>
        <source>BASE</source>
        <translation>Baseline Data Table.</translation>
    </message>
    <message>
        <source>CFF</source>
        <translation>Compact Font Format Table.</translation>
    </message>
    <message>
        <source>DSIG</source>
        <translation>Digital Signature Table.</translation>
    </message>
    <message>
        <source>EBDT</source>
        <translation>Embedded Bitmap Data Table.</translation>
    </message>
    <message>
        <source>EBLC</source>
        <translation>Embedded Bitmap Location Table.</translation>
    </message>
    <message>
        <source>EBSC</source>
        <translation>Bitmap Scaling Table.</translation>
    </message>
    <message>
        <source>GDEF</source>
        <translation>Glyph Definition Table.</translation>
    </message>
    <message>
        <source>GPOS</source>
        <translation>Glyph Positioning Table</translation>
    </message>
    <message>
        <source>GSUB</source>
        <translation>Glyph Substitution Table.</translation>
    </message>
    <message>
        <source>JSTF</source>
        <translation>Justification Data Table.</translation>
    </message>
    <message>
        <source>LTSH</source>
        <translation>Linear threshold data table.</translation>
    </message>
    <message>
        <source>OS2</source>
        <translation>OS/2 and Windows specific metrics table.</translation>
    </message>
    <message>
        <source>PCLT</source>
        <translation>PCL 5 data table.</translation>
    </message>
    <message>
        <source>VDMX</source>
        <translation>Vertical Device Metrics Table.</translation>
    </message>
    <message>
        <source>VORG</source>
        <translation>Vertical Origin table.</translation>
    </message>
    <message>
        <source>bdat</source>
        <translation>Bitmap Data Table.</translation>
    </message>
    <message>
        <source>bloc</source>
        <translation>Bitmap Location Table.</translation>
    </message>
    <message>
        <source>bsln</source>
        <translation>Baseline Table.</translation>
    </message>
    <message>
        <source>cmap</source>
        <translation>Character To Index Mapping Table.</translation>
    </message>
    <message>
        <source>cvar</source>
        <translation>CVT Variations Table.</translation>
    </message>
    <message>
        <source>cvt</source>
        <translation>Control Value Table.</translation>
    </message>
    <message>
        <source>fdsc</source>
        <translation>Font Descriptors Table.</translation>
    </message>
    <message>
        <source>feat</source>
        <translation>Feature Name Table.</translation>
    </message>
    <message>
        <source>fpgm</source>
        <translation>Font Program Table.</translation>
    </message>
    <message>
        <source>fvar</source>
        <translation>Font Variations Table.</translation>
    </message>
    <message>
        <source>gasp</source>
        <translation>Grid-fitting/Scan-conversion Table.</translation>
    </message>
    <message>
        <source>glyf</source>
        <translation>Glyph Data Table.</translation>
    </message>
    <message>
        <source>gvar</source>
        <translation>Glyph Variations Table.</translation>
    </message>
    <message>
        <source>hdmx</source>
        <translation>Horizontal Device Metrics Table.</translation>
    </message>
    <message>
        <source>head</source>
        <translation>Font Header Table.</translation>
    </message>
    <message>
        <source>hhea</source>
        <translation>Horizontal Header Table.</translation>
    </message>
    <message>
        <source>hmtx</source>
        <translation>Horizontal Metrics Table.</translation>
    </message>
    <message>
        <source>just</source>
        <translation>Justification Table.</translation>
    </message>
    <message>
        <source>kern</source>
        <translation>Kerning Table.</translation>
    </message>
    <message>
        <source>lcar</source>
        <translation>Ligature Caret Table.</translation>
    </message>
    <message>
        <source>loca</source>
        <translation>Index To Location Table.</translation>
    </message>
    <message>
        <source>maxp</source>
        <translation>Maximum profile table.</translation>
    </message>
    <message>
        <source>mort</source>
        <translation>Glyph Metamorphosis Table.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Naming Table.</translation>
    </message>
    <message>
        <source>opbd</source>
        <translation>Optical Bounds Table.</translation>
    </message>
    <message>
        <source>post</source>
        <translation>PostScript Information Table.</translation>
    </message>
    <message>
        <source>prep</source>
        <translation>CVT Program table.</translation>
    </message>
    <message>
        <source>prop</source>
        <translation>Glyph Properties Table.</translation>
    </message>
    <message>
        <source>trak</source>
        <translation>Track Kerning Table.</translation>
    </message>
    <message>
        <source>vhea</source>
        <translation>Vertical Header Table.</translation>
    </message>
    <message>
        <source>vmtx</source>
        <translation>Vertical Metrics table.</translation>
    </message>
    <message>
        <source>BASE/Header</source>
        <translation>&apos;BASE&apos; header</translation>
    </message>
    <message>
        <source>BASE/HorizAxis</source>
        <translation>&apos;BASE&apos; horizontal axis</translation>
    </message>
    <message>
        <source>BASE/VertAxis</source>
        <translation>&apos;BASE&apos; vertical axis</translation>
    </message>
    <message>
        <source>CFF /Encoding</source>
        <translation>&apos;CFF &apos; encoding vector</translation>
    </message>
    <message>
        <source>CFF /FontInfo</source>
        <translation>&apos;CFF &apos; top dictionary</translation>
    </message>
    <message>
        <source>CFF /GlyphInfo</source>
        <translation>&apos;CFF &apos; glyph list</translation>
    </message>
    <message>
        <source>OS2/Struct</source>
        <translation>&apos;OS/2&apos; entries</translation>
    </message>
    <message>
        <source>PCLT/Struct</source>
        <translation>&apos;PCLT&apos; entries</translation>
    </message>
    <message>
        <source>cmap/Header</source>
        <translation>&apos;cmap&apos; header</translation>
    </message>
    <message>
        <source>cmap/List</source>
        <translation>&apos;cmap&apos; subtables</translation>
    </message>
    <message>
        <source>cvt /List</source>
        <translation>&apos;cvt &apos; value list</translation>
    </message>
    <message>
        <source>fpgm/Instructions</source>
        <translation>&apos;fpgm&apos; instructions</translation>
    </message>
    <message>
        <source>gasp/Header</source>
        <translation>&apos;gasp&apos; header</translation>
    </message>
    <message>
        <source>gasp/List</source>
        <translation>&apos;gasp&apos; ranges</translation>
    </message>
    <message>
        <source>glyf/List</source>
        <translation>&apos;glyf&apos; entries</translation>
    </message>
    <message>
        <source>head/Struct</source>
        <translation>&apos;head&apos; entries</translation>
    </message>
    <message>
        <source>hhea/Struct</source>
        <translation>&apos;hhea&apos; entries</translation>
    </message>
    <message>
        <source>hmtx/List</source>
        <translation>&apos;hmtx&apos; entries</translation>
    </message>
    <message>
        <source>kern/Header</source>
        <translation>&apos;kern&apos; header</translation>
    </message>
    <message>
        <source>kern/List</source>
        <translation>&apos;kern&apos; subtables</translation>
    </message>
    <message>
        <source>loca/List</source>
        <translation>&apos;loca&apos; offsets</translation>
    </message>
    <message>
        <source>maxp/Struct</source>
        <translation>&apos;maxp&apos; entries</translation>
    </message>
    <message>
        <source>name/Header</source>
        <translation>&apos;name&apos; header</translation>
    </message>
    <message>
        <source>name/List</source>
        <translation>&apos;name&apos; records</translation>
    </message>
    <message>
        <source>post/Header</source>
        <translation>&apos;post&apos; header</translation>
    </message>
    <message>
        <source>post/List</source>
        <translation>&apos;post&apos; names</translation>
    </message>
    <message>
        <source>prep/Instructions</source>
        <translation>&apos;prep&apos; instructions</translation>
    </message>
    <message>
        <source>vhea/Struct</source>
        <translation>&apos;vhea&apos; entries</translation>
    </message>
    <message>
        <source>vmtx/List</source>
        <translation>&apos;vmtx&apos; entries</translation>
    </message>
    <message>
        <source>BASE/Header/Version</source>
        <translation>Version of the BASE table - initially 0x00010000.</translation>
    </message>
    <message>
        <source>BASE/HorizAxis/BaseValues</source>
        <translation>Baseline data.</translation>
    </message>
    <message>
        <source>BASE/HorizAxis/MinMax</source>
        <translation>Min/Max extents.</translation>
    </message>
    <message>
        <source>bdat/Header</source>
        <translation>&apos;bdat&apos; header</translation>
    </message>
    <message>
        <source>bdat/Data</source>
        <translation>&apos;bdat&apos; bitmaps</translation>
    </message>
    <message>
        <source>bdat/Header/version</source>
        <translation>Table version, initially defined as 0x00020000.</translation>
    </message>
    <message>
        <source>bloc/Header</source>
        <translation>&apos;bloc&apos; header</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable</source>
        <translation>&apos;bloc&apos; strikes</translation>
    </message>
    <message>
        <source>bloc/Header/version</source>
        <translation>Table version, initially defined as 0x00020000.</translation>
    </message>
    <message>
        <source>bloc/Header/numSizes</source>
        <translation>Number of bitmap size tables, i.e. strikes.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/hori/ascender</source>
        <translation>Spacing of the line before the baseline.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/hori/descender</source>
        <translation>Spacing of the line after the baseline.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/hori/widthMax</source>
        <translation>Maximum pixel width of glyphs in strike.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/hori/caretSlopeNumerator</source>
        <translation>Used to calculate the caret angle.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/hori/caretSlopeDenominator</source>
        <translation>Used to calculate the caret angle.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/hori/caretOffset</source>
        <translation>Number of pixels (+ or -) to move the caret.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/hori/minOriginSB</source>
        <translation>Minimum of horiBearingX.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/hori/minAdvanceSB</source>
        <translation>Minimum of horiAdvance - ( horiBearingX + width ).</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/hori/maxBeforeBL</source>
        <translation>Maximum of horiBearingY.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/hori/minAfterBL</source>
        <translation>Minimum of horiBearingY - height.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/hori/pad1</source>
        <translation>Padding byte for proper alignment.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/hori/pad2</source>
        <translation>Padding byte for proper alignment.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/hori</source>
        <translation>Line metrics for text rendered horizontally.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/vert/ascender</source>
        <translation>Spacing of the line before the baseline.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/vert/descender</source>
        <translation>Spacing of the line after the baseline.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/vert/widthMax</source>
        <translation>Maximum pixel width of glyphs in strike.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/vert/caretSlopeNumerator</source>
        <translation>Used to calculate the caret angle.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/vert/caretSlopeDenominator</source>
        <translation>Used to calculate the caret angle.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/vert/caretOffset</source>
        <translation>Number of pixels (+ or -) to move the caret.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/vert/minOriginSB</source>
        <translation>Minimum of vertBearingY.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/vert/minAdvanceSB</source>
        <translation>Minimum of vertAdvance - ( vertBearingY + height ).</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/vert/maxBeforeBL</source>
        <translation>Maximum of vertBearingY.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/vert/minAfterBL</source>
        <translation>Minimum of vertBearingX - width.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/vert/pad1</source>
        <translation>Padding byte for proper alignment.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/vert/pad2</source>
        <translation>Padding byte for proper alignment.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/vert</source>
        <translation>Line metrics for text rendered vertically.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/strike</source>
        <translation>Flat glyph list matching the index subtable array.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/strike/metrics/height</source>
        <translation>Number of rows of data.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/strike/metrics/width</source>
        <translation>Number of columns of data.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/strike/metrics/horiBearingX</source>
        <translation>Pixels from horizontal origin to left edge of bitmap.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/strike/metrics/horiBearingY</source>
        <translation>Pixels from horizontal origin to top edge of bitmap.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/strike/metrics/horiAdvance</source>
        <translation>Horizontal advance width in pixels.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/strike/metrics/vertBearingX</source>
        <translation>Pixels from vertical origin to left edge of bitmap.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/strike/metrics/vertBearingY</source>
        <translation>Pixels from vertical origin to top edge of bitmap.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/strike/metrics/vertAdvance</source>
        <translation>Vertical advance width in pixels.</translation>
    </message>
    <message>
        <source>bloc/bitmapSizeTable/strike/metrics</source>
        <translation>Glyph metrics.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/version</source>
        <translation>Font version number.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Notice</source>
        <translation>Trademark or copyright notice.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Copyright</source>
        <translation>Copyright information.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FontName</source>
        <translation>PostScript font name.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FamilyName</source>
        <translation>Font family name.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FullName</source>
        <translation>Unique name for this font.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FontBBox.left</source>
        <translation>Font bounding box minimum x.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FontBBox.bottom</source>
        <translation>Font bounding box minimum y.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FontBBox.right</source>
        <translation>Font bounding box maximum x.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FontBBox.top</source>
        <translation>Font bounding box maximum y.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FontMatrix</source>
        <translation>PostScript font matrix.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/isFixedPitch</source>
        <translation>Font is monospaced if not 0.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/ItalicAngle</source>
        <translation>Counterclockwise degrees of italic angle.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/UnderlinePosition</source>
        <translation>Underline stroke center y coordinate.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/UnderlineThickness</source>
        <translation>Underline stroke width.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Weight</source>
        <translation>PostScript font weight.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/StrokeWidth</source>
        <translation>Stroke width for stroke fonts.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FSType</source>
        <translation>Font embedding licensing rights flags.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/PaintType</source>
        <translation>0 = fill, 2 = stroke.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/UniqueID</source>
        <translation>PostScript language level 1 unique ID.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/XUID</source>
        <translation>PostScript language level 2 extended unique ID.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private</source>
        <translation>Private dictionary.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private/BlueValues</source>
        <translation>Bottom alignment zone for baseline + top alignment zones.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private/OtherBlues</source>
        <translation>Additional bottom alignment zones.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private/FamilyBlues</source>
        <translation>Family standard BlueValues.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private/FamilyOtherBlues</source>
        <translation>Family standard OtherBlues.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private/BlueScale</source>
        <translation>Pixel size limit for overshoot suppression.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private/BlueShift</source>
        <translation>Additional overshoot suppression control.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private/BlueFuzz</source>
        <translation>Tolerance for horizontal stems within alignment zones.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private/StdHW</source>
        <translation>Dominant width of horizontal stems.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private/StdVW</source>
        <translation>Dominant width of vertical stems.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private/StemSnapH</source>
        <translation>Array of most common horizontal stem widths including StdHW.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private/StemSnapV</source>
        <translation>Array of most common verticall stem widths including StdVW.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private/ForceBold</source>
        <translation>0 = false, 1 = true, i.e. interpreter may apply special emboldening techniques.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private/LanguageGroup</source>
        <translation>0 = Latin, Greek, ...  1 = Chinese ideographs and similar.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private/ExpansionFactor</source>
        <translation>Size adjustment limit for counters in LanguageGroup 1.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Private/initialRandomSeed</source>
        <translation>Random seed value (possibly used for eexec encryption?).</translation>
    </message>
    <message>
        <source>CFF /FontInfo/CIDFontVersion</source>
        <translation>CID font version number.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Registry</source>
        <translation>CID registry name.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Ordering</source>
        <translation>CID ordering name.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Supplement</source>
        <translation>CID supplement number.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/CIDFontName</source>
        <translation>CID font name.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/CIDFontRevision</source>
        <translation>CID font revision number.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/CIDCount</source>
        <translation>Total number of glyph indices.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/UIDBase</source>
        <translation>CID base unique id for compatibility mode interpreters.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray</source>
        <translation>CID font dictionary array.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private</source>
        <translation>Private dictionary.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private/BlueValues</source>
        <translation>Bottom alignment zone for baseline + top alignment zones.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private/OtherBlues</source>
        <translation>Additional bottom alignment zones.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private/FamilyBlues</source>
        <translation>Family standard BlueValues.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private/FamilyOtherBlues</source>
        <translation>Family standard OtherBlues.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private/BlueScale</source>
        <translation>Pixel size limit for overshoot suppression.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private/BlueShift</source>
        <translation>Additional overshoot suppression control.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private/BlueFuzz</source>
        <translation>Tolerance for horizontal stems within alignment zones.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private/StdHW</source>
        <translation>Dominant width of horizontal stems.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private/StdVW</source>
        <translation>Dominant width of vertical stems.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private/StemSnapH</source>
        <translation>Array of most common horizontal stem widths including StdHW.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private/StemSnapV</source>
        <translation>Array of most common verticall stem widths including StdVW.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private/ForceBold</source>
        <translation>0 = false, 1 = true, i.e. interpreter may apply special emboldening techniques.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private/LanguageGroup</source>
        <translation>0 = Latin, Greek, ...  1 = Chinese ideographs and similar.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private/ExpansionFactor</source>
        <translation>Size adjustment limit for counters in LanguageGroup 1.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/FDArray/Private/initialRandomSeed</source>
        <translation>Random seed value (possibly used for eexec encryption?).</translation>
    </message>
    <message>
        <source>CFF /FontInfo/unitsPerEm</source>
        <translation>Em square units.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/Encoding</source>
        <translation>Encoding type number.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/charset</source>
        <translation>Charset type number.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/cid.vOrig.x</source>
        <translation>CID vertical origin vector x component.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/cid.vOrig.y</source>
        <translation>CID vertical origin vector y component.</translation>
    </message>
    <message>
        <source>CFF /FontInfo/nGlyphs</source>
        <translation>Number of glyhs in CFF table.</translation>
    </message>
    <message>
        <source>cmap/Header/version</source>
        <translation>Table version number (0).</translation>
    </message>
    <message>
        <source>cmap/Header/NumTables</source>
        <translation>Number of encoding tables that follow.</translation>
    </message>
    <message>
        <source>cmap/List/GlyphMapping</source>
        <translation>Code to GID list</translation>
    </message>
    <message>
        <source>COLR</source>
        <translation>Color Table.</translation>
    </message>
    <message>
        <source>COLR/BaseGlyphRecords</source>
        <translation>&apos;COLR&apos; base glyph records</translation>
    </message>
    <message>
        <source>COLR/BaseGlyphRecords/layers</source>
        <translation>Color layers for the base glyph.</translation>
    </message>
    <message>
        <source>COLR/Header</source>
        <translation>&apos;COLR&apos; header</translation>
    </message>
    <message>
        <source>COLR/Header/Version</source>
        <translation>Table version number (0).</translation>
    </message>
    <message>
        <source>CPAL</source>
        <translation>Color Palette Table.</translation>
    </message>
    <message>
        <source>CPAL/Struct</source>
        <translation>&apos;CPAL&apos; entries</translation>
    </message>
    <message>
        <source>CPAL/Struct/palettes</source>
        <translation>Set of color palettes.</translation>
    </message>
    <message>
        <source>CPAL/Struct/palettes/colorRecords</source>
        <translation>Array of color records.</translation>
    </message>
    <message>
        <source>CPAL/Struct/version</source>
        <translation>Table version number (0).</translation>
    </message>
    <message>
        <source>EBDT/Header</source>
        <translation>&apos;EBDT&apos; header</translation>
    </message>
    <message>
        <source>EBDT/Data</source>
        <translation>&apos;EBDT&apos; bitmaps</translation>
    </message>
    <message>
        <source>EBDT/Header/version</source>
        <translation>Table version, initially defined as 0x00020000.</translation>
    </message>
    <message>
        <source>EBLC/Header</source>
        <translation>&apos;EBLC&apos; header</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable</source>
        <translation>&apos;EBLC&apos; strikes</translation>
    </message>
    <message>
        <source>EBLC/Header/version</source>
        <translation>Table version, initially defined as 0x00020000.</translation>
    </message>
    <message>
        <source>EBLC/Header/numSizes</source>
        <translation>Number of bitmap size tables, i.e. strikes.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/hori/ascender</source>
        <translation>Spacing of the line before the baseline.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/hori/descender</source>
        <translation>Spacing of the line after the baseline.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/hori/widthMax</source>
        <translation>Maximum pixel width of glyphs in strike.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/hori/caretSlopeNumerator</source>
        <translation>Used to calculate the caret angle.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/hori/caretSlopeDenominator</source>
        <translation>Used to calculate the caret angle.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/hori/caretOffset</source>
        <translation>Number of pixels (+ or -) to move the caret.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/hori/minOriginSB</source>
        <translation>Minimum of horiBearingX.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/hori/minAdvanceSB</source>
        <translation>Minimum of horiAdvance - ( horiBearingX + width ).</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/hori/maxBeforeBL</source>
        <translation>Maximum of horiBearingY.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/hori/minAfterBL</source>
        <translation>Minimum of horiBearingY - height.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/hori/pad1</source>
        <translation>Padding byte for proper alignment.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/hori/pad2</source>
        <translation>Padding byte for proper alignment.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/hori</source>
        <translation>Line metrics for text rendered horizontally.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/vert/ascender</source>
        <translation>Spacing of the line before the baseline.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/vert/descender</source>
        <translation>Spacing of the line after the baseline.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/vert/widthMax</source>
        <translation>Maximum pixel width of glyphs in strike.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/vert/caretSlopeNumerator</source>
        <translation>Used to calculate the caret angle.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/vert/caretSlopeDenominator</source>
        <translation>Used to calculate the caret angle.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/vert/caretOffset</source>
        <translation>Number of pixels (+ or -) to move the caret.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/vert/minOriginSB</source>
        <translation>Minimum of vertBearingY.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/vert/minAdvanceSB</source>
        <translation>Minimum of vertAdvance - ( vertBearingY + height ).</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/vert/maxBeforeBL</source>
        <translation>Maximum of vertBearingY.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/vert/minAfterBL</source>
        <translation>Minimum of vertBearingX - width.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/vert/pad1</source>
        <translation>Padding byte for proper alignment.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/vert/pad2</source>
        <translation>Padding byte for proper alignment.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/vert</source>
        <translation>Line metrics for text rendered vertically.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/strike</source>
        <translation>Flat glyph list matching the index subtable array.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/strike/metrics/height</source>
        <translation>Number of rows of data.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/strike/metrics/width</source>
        <translation>Number of columns of data.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/strike/metrics/horiBearingX</source>
        <translation>Pixels from horizontal origin to left edge of bitmap.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/strike/metrics/horiBearingY</source>
        <translation>Pixels from horizontal origin to top edge of bitmap.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/strike/metrics/horiAdvance</source>
        <translation>Horizontal advance width in pixels.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/strike/metrics/vertBearingX</source>
        <translation>Pixels from vertical origin to left edge of bitmap.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/strike/metrics/vertBearingY</source>
        <translation>Pixels from vertical origin to top edge of bitmap.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/strike/metrics/vertAdvance</source>
        <translation>Vertical advance width in pixels.</translation>
    </message>
    <message>
        <source>EBLC/bitmapSizeTable/strike/metrics</source>
        <translation>Glyph metrics.</translation>
    </message>
    <message>
        <source>gasp/Header/version</source>
        <translation>Version number (0 = without, 1 = with ClearType).</translation>
    </message>
    <message>
        <source>gasp/Header/numRanges</source>
        <translation>Number of records to follow.</translation>
    </message>
    <message>
        <source>gasp/List/rangeMaxPPEM</source>
        <translation>Upper limit of range, in PPEM.</translation>
    </message>
    <message>
        <source>gasp/List/rangeGaspBehaviour</source>
        <translation>Flags describing desired rasterizer behavior.</translation>
    </message>
    <message>
        <source>glyf/List/numberOfContours</source>
        <translation>Number of contours. If negative, this is a composite glyph.</translation>
    </message>
    <message>
        <source>glyf/List/xMin</source>
        <translation>Minimum x for coordinate data.</translation>
    </message>
    <message>
        <source>glyf/List/yMin</source>
        <translation>Minimum y for coordinate data.</translation>
    </message>
    <message>
        <source>glyf/List/xMax</source>
        <translation>Maximum x for coordinate data.</translation>
    </message>
    <message>
        <source>glyf/List/yMax</source>
        <translation>Maximum y for coordinate data.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData</source>
        <translation>Glyph Outline</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/flags</source>
        <translation>Array of flags for each coordinate in outline.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/glyphindex</source>
        <translation>glyph index of component.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/argument1</source>
        <translation>x-offset for component or point number.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/argument2</source>
        <translation>y-offset for component or point number.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/xscale</source>
        <translation>x scaling factor.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/scale01</source>
        <translation>2 by 2 transformation matrix element.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/scale10</source>
        <translation>2 by 2 transformation matrix element.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/yscale</source>
        <translation>y scaling factor.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/numberOfContours</source>
        <translation>Number of contours. If negative, this is a composite glyph.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/numberOfPoints</source>
        <translation>Number of points.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/numberOfInstructions</source>
        <translation>Number of instruction opcodes.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/Contours</source>
        <translation>Array of last points of each contour.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/Points</source>
        <translation>List of x/y coordinates, first relative to 0/0, next relative to last one.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/Instructions</source>
        <translation>List of instruction opcodes.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/numberOfParts</source>
        <translation>Number of glyph components.</translation>
    </message>
    <message>
        <source>glyf/List/glyphData/Components</source>
        <translation>List of glyph components.</translation>
    </message>
    <message>
        <source>GDEF/AttachList</source>
        <translation>&apos;GDEF&apos; attachment points</translation>
    </message>
    <message>
        <source>GDEF/AttachList/AttachPoint</source>
        <translation>Array of contour point indices.</translation>
    </message>
    <message>
        <source>GDEF/GlyphClassDef</source>
        <translation>&apos;GDEF&apos; glyph classes</translation>
    </message>
    <message>
        <source>GDEF/Header</source>
        <translation>&apos;GDEF&apos; header</translation>
    </message>
    <message>
        <source>GDEF/Header/version</source>
        <translation>Version of the GDEF table-initially 0x00010000.</translation>
    </message>
    <message>
        <source>GDEF/LigCaretList</source>
        <translation>&apos;GDEF&apos; ligature caret positions</translation>
    </message>
    <message>
        <source>GDEF/LigCaretList/LigGlyph</source>
        <translation>Ligature caret position values.</translation>
    </message>
    <message>
        <source>GDEF/LigCaretList/LigGlyph/DeviceTable</source>
        <translation>Caret position device table.</translation>
    </message>
    <message>
        <source>GDEF/MarkAttachClassDef</source>
        <translation>&apos;GDEF&apos; mark attachment classes</translation>
    </message>
    <message>
        <source>GDEF/MarkGlyphSetsDef</source>
        <translation>&apos;GDEF&apos; mark set definitions</translation>
    </message>
    <message>
        <source>GDEF/MarkGlyphSetsDef/MarkGlyphSet</source>
        <translation>Array of mark glyph sets.</translation>
    </message>
    <message>
        <source>GPOS/Header</source>
        <translation>&apos;GPOS&apos; header</translation>
    </message>
    <message>
        <source>GPOS/Header/Version</source>
        <translation>Version of GPOS table.</translation>
    </message>
    <message>
        <source>GPOS/Header/ScriptCount</source>
        <translation>Number of script records in GPOS table.</translation>
    </message>
    <message>
        <source>GPOS/Header/FeatureCount</source>
        <translation>Number of feature records in GPOS table.</translation>
    </message>
    <message>
        <source>GPOS/Header/LookupCount</source>
        <translation>Number of lookups in GPOS table.</translation>
    </message>
    <message>
        <source>GPOS/ScriptList</source>
        <translation>&apos;GPOS&apos; script list</translation>
    </message>
    <message>
        <source>GPOS/ScriptList/DefaultLangSys</source>
        <translation>default Language System</translation>
    </message>
    <message>
        <source>GPOS/ScriptList/DefaultLangSys/FeatureCount</source>
        <translation>Number of Feature indices for GPOS default language system.</translation>
    </message>
    <message>
        <source>GPOS/ScriptList/DefaultLangSys/FeatureIndex</source>
        <translation>Feature Index list</translation>
    </message>
    <message>
        <source>GPOS/ScriptList/DefaultLangSys/LookupOrder</source>
        <translation>Reordering table</translation>
    </message>
    <message>
        <source>GPOS/ScriptList/DefaultLangSys/ReqFeatureIndex</source>
        <translation>Index of feature required for GPOS default language system (=0xffff if none).</translation>
    </message>
    <message>
        <source>GPOS/ScriptList/LangSysList</source>
        <translation>Language System list</translation>
    </message>
    <message>
        <source>GPOS/ScriptList/LangSysList/FeatureIndex</source>
        <translation>Feature Index list</translation>
    </message>
    <message>
        <source>GPOS/FeatureList</source>
        <translation>&apos;GPOS&apos; feature list</translation>
    </message>
    <message>
        <source>GPOS/FeatureList/FeatureParams</source>
        <translation>Feature Parameters.</translation>
    </message>
    <message>
        <source>GPOS/FeatureList/FeatureParams/DesignSize</source>
        <translation>Design size in 1/720 inch units (decipoints).</translation>
    </message>
    <message>
        <source>GPOS/FeatureList/FeatureParams/SubFamilyID</source>
        <translation>Identifier that associates fonts in a subfamily.</translation>
    </message>
    <message>
        <source>GPOS/FeatureList/FeatureParams/SubFamilyNameID</source>
        <translation>&apos;name&apos; table name ID for subfamily name.</translation>
    </message>
    <message>
        <source>GPOS/FeatureList/FeatureParams/MinSize</source>
        <translation>Small end of recommended usage size range (exclusive).</translation>
    </message>
    <message>
        <source>GPOS/FeatureList/FeatureParams/MaxSize</source>
        <translation>Large end of recommended usage size range (inclusive).</translation>
    </message>
    <message>
        <source>GPOS/FeatureList/LookupIndex</source>
        <translation>Lookup Index list</translation>
    </message>
    <message>
        <source>GPOS/LookupList</source>
        <translation>&apos;GPOS&apos; lookup list</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable</source>
        <translation>subtable list</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning</source>
        <translation>positioning data</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/Backtrack</source>
        <translation>Coverage based backtrack sequence.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/BacktrackClassDef</source>
        <translation>Class definition table for backtrack contexts.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/BacktrackClassDef/ClassGIDList</source>
        <translation>Class glyph index list.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/BaseArray</source>
        <translation>base glyph to mark class anchor list</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/BaseArray/BaseAnchor</source>
        <translation>mark class to anchor list</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/BaseArray/BaseAnchor/XDevTab</source>
        <translation>Device table for X coordinate.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/BaseArray/BaseAnchor/YDevTab</source>
        <translation>Device table for Y coordinate.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/Class1Count</source>
        <translation>Number of first glyph&apos;s classes including class 0 = no class.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/Class2Count</source>
        <translation>Number of second glyph&apos;s classes including class 0 = no class.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassDef1</source>
        <translation>Glyph class definition table for first glyph.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassDef1/ClassGIDList</source>
        <translation>Class glyph index list.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassDef2</source>
        <translation>Glyph class definition table for second glyph.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassDef2/ClassGIDList</source>
        <translation>Class glyph index list.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassFormat1</source>
        <translation>Format of first glyph&apos;s class definition table.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassFormat2</source>
        <translation>Format of second glyph&apos;s class definition table.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassPairCount</source>
        <translation>Number of class positioning pairs.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassPairValues</source>
        <translation>Glyph class to value pair list.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassRules</source>
        <translation>Array of class based contextual postitioning rules.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassRules/ChainContextRule</source>
        <translation>Positioning lookup.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassRules/ChainContextRule/Backtrack</source>
        <translation>Class based backtrack sequence.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassRules/ChainContextRule/Input</source>
        <translation>Class based input sequence.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassRules/ChainContextRule/Lookahead</source>
        <translation>Class based lookahead sequence.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassRules/ChainContextRule/Lookup</source>
        <translation>Array of positioning lookups in design order.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassRules/ContextRule/Input</source>
        <translation>Class based input sequence.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassRules/ContextRule/Lookup</source>
        <translation>Array of positioning lookups in design order.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ClassRules/ContextRule</source>
        <translation>Positioning lookup.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/Coverage</source>
        <translation>Coverage table listing all glyphs affected.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/CoverageFormat</source>
        <translation>Coverage table format identifier.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/EntryAnchor</source>
        <translation>Entry anchor point.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/EntryAnchor/AnchorFormat</source>
        <translation>1  = coordinates only, 2 = with anchor point, 3 = with device tables</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/EntryAnchor/AnchPnt</source>
        <translation>Contour point index (65535=none).</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/EntryAnchor/XCoord</source>
        <translation>Horizontal value in design units.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/EntryAnchor/YCoord</source>
        <translation>Vertical value in design units.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/EntryAnchor/XDevTab</source>
        <translation>Device table for X coordinate.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/EntryAnchor/YDevTab</source>
        <translation>Device table for Y coordinate.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ExitAnchor</source>
        <translation>Exit anchor point.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ExitAnchor/AnchorFormat</source>
        <translation>1  = coordinates only, 2 = with anchor point, 3 = with device tables</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ExitAnchor/AnchPnt</source>
        <translation>Contour point index (65535=none).</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ExitAnchor/XCoord</source>
        <translation>Horizontal value in design units.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ExitAnchor/YCoord</source>
        <translation>Vertical value in design units.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ExitAnchor/XDevTab</source>
        <translation>Device table for X coordinate.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ExitAnchor/YDevTab</source>
        <translation>Device table for Y coordinate.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/GIDPairValues</source>
        <translation>Glyph index to value pair list.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/GIDPairCount</source>
        <translation>Number of positioning pairs = total of all pair sets.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/GIDValues</source>
        <translation>Glyph index to value list.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/GIDValueCount</source>
        <translation>Number of adjustment values = number of glyphs covered.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/Input</source>
        <translation>Coverage based input sequence.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/InputClassDef</source>
        <translation>Class definition table for input contexts.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/InputClassDef/ClassGIDList</source>
        <translation>Class glyph index list.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/LigatureArray</source>
        <translation>ligature glyph to component anchor list</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/LigatureArray/Component</source>
        <translation>component anchor list</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/LigatureArray/Component/LigatureAnchor</source>
        <translation>mark class to anchor list</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/Lookahead</source>
        <translation>Coverage based lookahead sequence.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/LookaheadClassDef</source>
        <translation>Class definition table for lookahead contexts.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/LookaheadClassDef/ClassGIDList</source>
        <translation>Class glyph index list.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/Lookup</source>
        <translation>Sequence index to lookup index list.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/MarkArray</source>
        <translation>mark glyph to class and anchor list</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/MarkArray/XDevTab</source>
        <translation>Device table for X coordinate.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/MarkArray/YDevTab</source>
        <translation>Device table for Y coordinate.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/Mark1Array</source>
        <translation>mark 1 glyph to class and anchor list</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/Mark1Array/XDevTab</source>
        <translation>Device table for X coordinate.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/Mark1Array/YDevTab</source>
        <translation>Device table for Y coordinate.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/Mark2Array</source>
        <translation>mark 2 glyph to mark 1 class anchor list</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/Mark2Array/Mark2Anchor</source>
        <translation>mark 1 class to anchor list</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/Mark2Array/Mark2Anchor/XDevTab</source>
        <translation>Device table for X coordinate.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/Mark2Array/Mark2Anchor/YDevTab</source>
        <translation>Device table for Y coordinate.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ValueFormat</source>
        <translation>Value record format.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ValueFormat1</source>
        <translation>Value record format for the first glyph.</translation>
    </message>
    <message>
        <source>GPOS/LookupList/SubTable/Positioning/ValueFormat2</source>
        <translation>Value record format for the second glyph.</translation>
    </message>
    <message>
        <source>GSUB/Header</source>
        <translation>&apos;GSUB&apos; header</translation>
    </message>
    <message>
        <source>GSUB/Header/FeatureCount</source>
        <translation>Number of feature records in GSUB table.</translation>
    </message>
    <message>
        <source>GSUB/Header/LookupCount</source>
        <translation>Number of lookups in GSUB table.</translation>
    </message>
    <message>
        <source>GSUB/Header/ScriptCount</source>
        <translation>Number of script records in GSUB table.</translation>
    </message>
    <message>
        <source>GSUB/Header/Version</source>
        <translation>Version of GSUB table.</translation>
    </message>
    <message>
        <source>GSUB/ScriptList</source>
        <translation>&apos;GSUB&apos; script list</translation>
    </message>
    <message>
        <source>GSUB/ScriptList/DefaultLangSys</source>
        <translation>default Language System</translation>
    </message>
    <message>
        <source>GSUB/ScriptList/DefaultLangSys/FeatureCount</source>
        <translation>Number of Feature indices for GSUB default language system.</translation>
    </message>
    <message>
        <source>GSUB/ScriptList/DefaultLangSys/FeatureIndex</source>
        <translation>Feature Index list</translation>
    </message>
    <message>
        <source>GSUB/ScriptList/DefaultLangSys/LookupOrder</source>
        <translation>Reordering table</translation>
    </message>
    <message>
        <source>GSUB/ScriptList/DefaultLangSys/ReqFeatureIndex</source>
        <translation>Index of feature required for GSUB default language system (=0xffff if none).</translation>
    </message>
    <message>
        <source>GSUB/ScriptList/LangSysList</source>
        <translation>Language System list</translation>
    </message>
    <message>
        <source>GSUB/ScriptList/LangSysList/FeatureIndex</source>
        <translation>Feature Index list</translation>
    </message>
    <message>
        <source>GSUB/FeatureList</source>
        <translation>&apos;GSUB&apos; feature list</translation>
    </message>
    <message>
        <source>GSUB/FeatureList/FeatureParams</source>
        <translation>Feature Parameters.</translation>
    </message>
    <message>
        <source>GSUB/FeatureList/FeatureParams/Version</source>
        <translation>Minor version number (set to 0).</translation>
    </message>
    <message>
        <source>GSUB/FeatureList/FeatureParams/UINameID</source>
        <translation>&apos;name&apos; table name ID for user-interface label.</translation>
    </message>
    <message>
        <source>GSUB/FeatureList/LookupIndex</source>
        <translation>Lookup Index list</translation>
    </message>
    <message>
        <source>GSUB/LookupList</source>
        <translation>&apos;GSUB&apos; lookup list</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable</source>
        <translation>subtable list</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution</source>
        <translation>substitution data</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/Alternate</source>
        <translation>alternate GID list</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/Backtrack</source>
        <translation>Coverage based backtrack sequence.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/Backtrack/Coverage</source>
        <translation>backtrack GID list</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/Component</source>
        <translation>component GID list</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/CoverageFormat</source>
        <translation>Coverage table format identifier.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/GlyphCount</source>
        <translation>Number of substitutes = number of glyphs covered.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/Input</source>
        <translation>Coverage based input sequence.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/Input/Coverage</source>
        <translation>input GID list</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/Lookahead</source>
        <translation>Coverage based lookahead sequence.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/Lookahead/Coverage</source>
        <translation>lookahead GID list</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/Lookup</source>
        <translation>Sequence index to lookup index list.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/Substitute</source>
        <translation>GID to SUB list</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/Coverage</source>
        <translation>Coverage table listing all glyphs affected.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/InputClassDef</source>
        <translation>Class definition table for input contexts.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/ClassRules</source>
        <translation>Array of class based contextual substitution rules.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/InputClassDef/ClassGIDList</source>
        <translation>Class glyph index list.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/ClassRules/ContextRule/Input</source>
        <translation>Class based input sequence.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/ClassRules/ContextRule/Lookup</source>
        <translation>Array of substitution lookups in design order.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/ClassRules/ContextRule</source>
        <translation>Substitution lookup.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/Sequence</source>
        <translation>String of GlyphIDs to substite.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/BacktrackClassDef</source>
        <translation>Class definition table for backtrack contexts.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/LookaheadClassDef</source>
        <translation>Class definition table for lookahead contexts.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/ClassRules/ChainContextRule/Backtrack</source>
        <translation>Class based backtrack sequence.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/ClassRules/ChainContextRule/Input</source>
        <translation>Class based input sequence.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/ClassRules/ChainContextRule/Lookahead</source>
        <translation>Class based lookahead sequence.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/ClassRules/ChainContextRule/Lookup</source>
        <translation>Array of substitution lookups in design order.</translation>
    </message>
    <message>
        <source>GSUB/LookupList/SubTable/Substitution/ClassRules/ChainContextRule</source>
        <translation>Substitution lookup.</translation>
    </message>
    <message>
        <source>head/Struct/version</source>
        <translation>0x00010000 for version 1.0.</translation>
    </message>
    <message>
        <source>head/Struct/fontRevision</source>
        <translation>Set by font manufacturer.</translation>
    </message>
    <message>
        <source>head/Struct/checkSumAdjustment</source>
        <translation>0xB1B0AFBA - (sum of entire font as ULONG).</translation>
    </message>
    <message>
        <source>head/Struct/magicNumber</source>
        <translation>Set to 0x5F0F3CF5.</translation>
    </message>
    <message>
        <source>head/Struct/flags</source>
        <translation>Font flags (Bit 0 - 15).</translation>
    </message>
    <message>
        <source>head/Struct/unitsPerEm</source>
        <translation>A power of 2 for TrueType outlines, 16 - 16384.</translation>
    </message>
    <message>
        <source>head/Struct/created</source>
        <translation>Creation date/time, YYYY-MMM-DD hh:mm:ss.</translation>
    </message>
    <message>
        <source>head/Struct/modified</source>
        <translation>Modification data/time, YYYY-MMM-DD hh:mm:ss.</translation>
    </message>
    <message>
        <source>head/Struct/xMin</source>
        <translation>For all glyph bounding boxes.</translation>
    </message>
    <message>
        <source>head/Struct/yMin</source>
        <translation>For all glyph bounding boxes.</translation>
    </message>
    <message>
        <source>head/Struct/xMax</source>
        <translation>For all glyph bounding boxes.</translation>
    </message>
    <message>
        <source>head/Struct/yMax</source>
        <translation>For all glyph bounding boxes.</translation>
    </message>
    <message>
        <source>head/Struct/macStyle</source>
        <translation>Macintosh style bits.</translation>
    </message>
    <message>
        <source>head/Struct/lowestRecPPEM</source>
        <translation>Smallest readable size in pixels.</translation>
    </message>
    <message>
        <source>head/Struct/fontDirectionHint</source>
        <translation>Left to right / right to left / mixed mode ...</translation>
    </message>
    <message>
        <source>head/Struct/indexToLocFormat</source>
        <translation>0 for short offsets, 1 for long.</translation>
    </message>
    <message>
        <source>head/Struct/glyphDataFormat</source>
        <translation>0 for current format.</translation>
    </message>
    <message>
        <source>hhea/Struct/version</source>
        <translation>0x00010000 for version 1.0.</translation>
    </message>
    <message>
        <source>hhea/Struct/ascender</source>
        <translation>Distance from baseline of highest ascender.</translation>
    </message>
    <message>
        <source>hhea/Struct/descender</source>
        <translation>Distance from baseline of lowest descender.</translation>
    </message>
    <message>
        <source>hhea/Struct/lineGap</source>
        <translation>Typographic line gap. </translation>
    </message>
    <message>
        <source>hhea/Struct/advanceWidthMax</source>
        <translation>Maximum advance width value in &apos;hmtx&apos; table.</translation>
    </message>
    <message>
        <source>hhea/Struct/minLeftSideBearing</source>
        <translation>Minimum left sidebearing value in &apos;hmtx&apos; table.</translation>
    </message>
    <message>
        <source>hhea/Struct/minRightSideBearing</source>
        <translation>Min(aw - lsb - (xMax - xMin)).</translation>
    </message>
    <message>
        <source>hhea/Struct/xMaxExtent</source>
        <translation>Max(lsb + (xMax - xMin)).</translation>
    </message>
    <message>
        <source>hhea/Struct/caretSlopeRise</source>
        <translation>Used to calculate the slope of the cursor (rise/run); 1 for vertical.</translation>
    </message>
    <message>
        <source>hhea/Struct/caretSlopeRun</source>
        <translation>0 for vertical.</translation>
    </message>
    <message>
        <source>hhea/Struct/maxInterCharExpansion</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>hhea/Struct/maxInterCharCompression</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>hhea/Struct/spaceCharMax</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>hhea/Struct/spaceCharMin</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>hhea/Struct/slopRatio</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>hhea/Struct/metricDataFormat</source>
        <translation>0 for current format.</translation>
    </message>
    <message>
        <source>hhea/Struct/numberLongMetrics</source>
        <translation>Number of hMetric entries in &apos;hmtx&apos; table.</translation>
    </message>
    <message>
        <source>kern/Header/version</source>
        <translation>Table version number (starts at 0).</translation>
    </message>
    <message>
        <source>kern/Header/nTables</source>
        <translation>Number of subtables in the kerning table.</translation>
    </message>
    <message>
        <source>kern/List/KerningPairs</source>
        <translation>Kerning Pair List</translation>
    </message>
    <message>
        <source>loca/List/Offset</source>
        <translation>Byte offset in Glyph Data Table.</translation>
    </message>
    <message>
        <source>loca/List/Length</source>
        <translation>Glyph data length in Bytes.</translation>
    </message>
    <message>
        <source>maxp/Struct/version</source>
        <translation>0x00010000 for version 1.0.</translation>
    </message>
    <message>
        <source>maxp/Struct/numGlyphs</source>
        <translation>The number of glyphs in the font.</translation>
    </message>
    <message>
        <source>maxp/Struct/maxPoints</source>
        <translation>Maximum points in a non-composite glyph.</translation>
    </message>
    <message>
        <source>maxp/Struct/maxContours</source>
        <translation>Maximum contours in a non-composite glyph.</translation>
    </message>
    <message>
        <source>maxp/Struct/maxCompositePoints</source>
        <translation>Maximum points in a composite glyph.</translation>
    </message>
    <message>
        <source>maxp/Struct/maxCompositeContours</source>
        <translation>Maximum contours in a composite glyph.</translation>
    </message>
    <message>
        <source>maxp/Struct/maxZones</source>
        <translation>1 if instructions do not use the twilight zone (Z0), else 2.</translation>
    </message>
    <message>
        <source>maxp/Struct/maxTwilightPoints</source>
        <translation>Maximum points used in Z0.</translation>
    </message>
    <message>
        <source>maxp/Struct/maxStorage</source>
        <translation>Number of Storage Area locations.</translation>
    </message>
    <message>
        <source>maxp/Struct/maxFunctionDefs</source>
        <translation>Number of FDEFs.</translation>
    </message>
    <message>
        <source>maxp/Struct/maxInstructionDefs</source>
        <translation>Number of IDEFs.</translation>
    </message>
    <message>
        <source>maxp/Struct/maxStackElements</source>
        <translation>Maximum stack depth.</translation>
    </message>
    <message>
        <source>maxp/Struct/maxSizeOfInstructions</source>
        <translation>Maximum byte count for glyph instructions.</translation>
    </message>
    <message>
        <source>maxp/Struct/maxComponentElements</source>
        <translation>Maximum number of components referenced at &quot;top level&quot; for any composite glyph.</translation>
    </message>
    <message>
        <source>maxp/Struct/maxComponentDepth</source>
        <translation>Maximum levels of recursion; 1 for simple components.</translation>
    </message>
    <message>
        <source>name/Header/format</source>
        <translation>Format selector (=0).</translation>
    </message>
    <message>
        <source>name/Header/numberOfRecords</source>
        <translation>Number of name records.</translation>
    </message>
    <message>
        <source>name/List/platformID</source>
        <translation>Platform ID.</translation>
    </message>
    <message>
        <source>name/List/encodingID</source>
        <translation>Platform-specific encoding ID.</translation>
    </message>
    <message>
        <source>name/List/languageID</source>
        <translation>Language ID.</translation>
    </message>
    <message>
        <source>name/List/nameID</source>
        <translation>Name ID.</translation>
    </message>
    <message>
        <source>name/List/nameString</source>
        <translation>Name String.</translation>
    </message>
    <message>
        <source>OS2/Struct/version</source>
        <translation>OS/2 table version number.</translation>
    </message>
    <message>
        <source>OS2/Struct/xAvgCharWidth</source>
        <translation>Average weighted escapement.</translation>
    </message>
    <message>
        <source>OS2/Struct/usWeightClass</source>
        <translation>Indicates the visual weight.</translation>
    </message>
    <message>
        <source>OS2/Struct/usWidthClass</source>
        <translation>Indicates a relative change from the normal aspect ratio.</translation>
    </message>
    <message>
        <source>OS2/Struct/fsType</source>
        <translation>Indicates font embedding licensing rights for the font.</translation>
    </message>
    <message>
        <source>OS2/Struct/ySubscriptXSize</source>
        <translation>Subscript horizontal font size.</translation>
    </message>
    <message>
        <source>OS2/Struct/ySubscriptYSize</source>
        <translation>Subscript vertical font size.</translation>
    </message>
    <message>
        <source>OS2/Struct/ySubscriptXOffset</source>
        <translation>Subscript x offset.</translation>
    </message>
    <message>
        <source>OS2/Struct/ySubscriptYOffset</source>
        <translation>Subscript y offset.</translation>
    </message>
    <message>
        <source>OS2/Struct/ySuperscriptXSize</source>
        <translation>Superscript horizontal font size.</translation>
    </message>
    <message>
        <source>OS2/Struct/ySuperscriptYSize</source>
        <translation>Superscript vertical font size.</translation>
    </message>
    <message>
        <source>OS2/Struct/ySuperscriptXOffset</source>
        <translation>Superscript x offset.</translation>
    </message>
    <message>
        <source>OS2/Struct/ySuperscriptYOffset</source>
        <translation>Superscript y offset.</translation>
    </message>
    <message>
        <source>OS2/Struct/yStrikeoutSize</source>
        <translation>Width of the strikeout stroke.</translation>
    </message>
    <message>
        <source>OS2/Struct/yStrikeoutPosition</source>
        <translation>The position of the top of the strikeout stroke.</translation>
    </message>
    <message>
        <source>OS2/Struct/sFamilyClass</source>
        <translation>Font-family class and subclass.</translation>
    </message>
    <message>
        <source>OS2/Struct/panose.bFamilyType</source>
        <translation>Panose family type.</translation>
    </message>
    <message>
        <source>OS2/Struct/panose.bSerifStyle</source>
        <translation>Panose serif style.</translation>
    </message>
    <message>
        <source>OS2/Struct/panose.bWeight</source>
        <translation>Panose weight.</translation>
    </message>
    <message>
        <source>OS2/Struct/panose.bProportion</source>
        <translation>Panose proportion.</translation>
    </message>
    <message>
        <source>OS2/Struct/panose.bContrast</source>
        <translation>Panose contrast.</translation>
    </message>
    <message>
        <source>OS2/Struct/panose.bStrokeVariation</source>
        <translation>Panose stroke variation.</translation>
    </message>
    <message>
        <source>OS2/Struct/panose.bArmStyle</source>
        <translation>Panose arm style</translation>
    </message>
    <message>
        <source>OS2/Struct/panose.bLetterform</source>
        <translation>Panose letterform.</translation>
    </message>
    <message>
        <source>OS2/Struct/panose.bMidline</source>
        <translation>Panose midline.</translation>
    </message>
    <message>
        <source>OS2/Struct/panose.bXHeight</source>
        <translation>Panose x-height.</translation>
    </message>
    <message>
        <source>OS2/Struct/ulUnicodeRange1</source>
        <translation>Unicode Character Range (Bits 0 - 31).</translation>
    </message>
    <message>
        <source>OS2/Struct/ulUnicodeRange2</source>
        <translation>Unicode Character Range (Bits 32 - 63).</translation>
    </message>
    <message>
        <source>OS2/Struct/ulUnicodeRange3</source>
        <translation>Unicode Character Range (Bits 64 - 95).</translation>
    </message>
    <message>
        <source>OS2/Struct/ulUnicodeRange4</source>
        <translation>Unicode Character Range (Bits 96 - 127).</translation>
    </message>
    <message>
        <source>OS2/Struct/achVendID</source>
        <translation>Font Vendor Identification.</translation>
    </message>
    <message>
        <source>OS2/Struct/fsSelection</source>
        <translation>Font selection flags.</translation>
    </message>
    <message>
        <source>OS2/Struct/usFirstCharIndex</source>
        <translation>Minimum Unicode index.</translation>
    </message>
    <message>
        <source>OS2/Struct/usLastCharIndex</source>
        <translation>Maximum Unicode index.</translation>
    </message>
    <message>
        <source>OS2/Struct/sTypoAscender</source>
        <translation>Typographic ascender.</translation>
    </message>
    <message>
        <source>OS2/Struct/sTypoDescender</source>
        <translation>Typographic descender.</translation>
    </message>
    <message>
        <source>OS2/Struct/sTypoLineGap</source>
        <translation>Typographic line gap.</translation>
    </message>
    <message>
        <source>OS2/Struct/usWinAscent</source>
        <translation>Ascender metric for Windows.</translation>
    </message>
    <message>
        <source>OS2/Struct/usWinDescent</source>
        <translation>Descender metric for Windows.</translation>
    </message>
    <message>
        <source>OS2/Struct/ulCodePageRange1</source>
        <translation>Code Page Character Range (Bits 0 - 31).</translation>
    </message>
    <message>
        <source>OS2/Struct/ulCodePageRange2</source>
        <translation>Code Page Character Range (Bits 32 -63).</translation>
    </message>
    <message>
        <source>OS2/Struct/sxHeight</source>
        <translation>Height of lowercase letters.</translation>
    </message>
    <message>
        <source>OS2/Struct/sCapHeight</source>
        <translation>Height of uppercase letters.</translation>
    </message>
    <message>
        <source>OS2/Struct/usDefaultChar</source>
        <translation>Unicode of default character for Windows.</translation>
    </message>
    <message>
        <source>OS2/Struct/usBreakChar</source>
        <translation>Unicode of word separating character for Windows.</translation>
    </message>
    <message>
        <source>OS2/Struct/usMaxContext</source>
        <translation>Maximum length of target glyph context for features.</translation>
    </message>
    <message>
        <source>OS2/Struct/usLowerPointSize</source>
        <translation>Lower value of size range for multiple optical styles.</translation>
    </message>
    <message>
        <source>OS2/Struct/usUpperPointSize</source>
        <translation>Upper value of size range for multiple optical styles.</translation>
    </message>
    <message>
        <source>PCLT/Struct/Version</source>
        <translation>0x00010000 for version 1.0.</translation>
    </message>
    <message>
        <source>PCLT/Struct/FontNumber</source>
        <translation>Native or converted, font vendor, vendor specific.</translation>
    </message>
    <message>
        <source>PCLT/Struct/Pitch</source>
        <translation>Width of space character.</translation>
    </message>
    <message>
        <source>PCLT/Struct/xHeight</source>
        <translation>Optical height of lowercase x.</translation>
    </message>
    <message>
        <source>PCLT/Struct/Style</source>
        <translation>Structure, appearance, posture.</translation>
    </message>
    <message>
        <source>PCLT/Struct/TypeFamily</source>
        <translation>Vendor code, family codes.</translation>
    </message>
    <message>
        <source>PCLT/Struct/CapHeight</source>
        <translation>Optical height of uppercase H.</translation>
    </message>
    <message>
        <source>PCLT/Struct/SymbolSet</source>
        <translation>Set to 0 for unbound fonts.</translation>
    </message>
    <message>
        <source>PCLT/Struct/Typeface</source>
        <translation>Standardized name for PCL printers.</translation>
    </message>
    <message>
        <source>PCLT/Struct/CharacterComplement1</source>
        <translation>Symbol collections provided (Bit 56 - 63 )</translation>
    </message>
    <message>
        <source>PCLT/Struct/CharacterComplement2</source>
        <translation>Symbol collections provided (Bit 48 - 55 )</translation>
    </message>
    <message>
        <source>PCLT/Struct/CharacterComplement3</source>
        <translation>Symbol collections provided (Bit 40 - 47 )</translation>
    </message>
    <message>
        <source>PCLT/Struct/CharacterComplement4</source>
        <translation>Symbol collections provided (Bit 32 - 39 )</translation>
    </message>
    <message>
        <source>PCLT/Struct/CharacterComplement5</source>
        <translation>Symbol collections provided (Bit 24 - 31 )</translation>
    </message>
    <message>
        <source>PCLT/Struct/CharacterComplement6</source>
        <translation>Symbol collections provided (Bit 16 - 23 )</translation>
    </message>
    <message>
        <source>PCLT/Struct/CharacterComplement7</source>
        <translation>Symbol collections provided (Bit 8 - 15 )</translation>
    </message>
    <message>
        <source>PCLT/Struct/CharacterComplement8</source>
        <translation>Symbol collections provided (Bit 0 - 7 )</translation>
    </message>
    <message>
        <source>PCLT/Struct/FileName</source>
        <translation>3 byte family, 1 byte treatment, 2 byte symbol set.</translation>
    </message>
    <message>
        <source>PCLT/Struct/StrokeWeight</source>
        <translation>PCL stroke weight value.</translation>
    </message>
    <message>
        <source>PCLT/Struct/WidthType</source>
        <translation>PCL appearance width.</translation>
    </message>
    <message>
        <source>PCLT/Struct/SerifStyle</source>
        <translation>PCL serif style value.</translation>
    </message>
    <message>
        <source>PCLT/Struct/Reserved</source>
        <translation>reserved (set to 0)</translation>
    </message>
    <message>
        <source>post/Header/formatType</source>
        <translation>0x00010000 for version 1.0.</translation>
    </message>
    <message>
        <source>post/Header/italicAngle</source>
        <translation>Italic angle in counter-clockwise degrees from the vertical.</translation>
    </message>
    <message>
        <source>post/Header/underlinePosition</source>
        <translation>Distance top of underline from baseline (negative = below baseline). </translation>
    </message>
    <message>
        <source>post/Header/underlineThickness</source>
        <translation>Suggested value for the underline thickness.</translation>
    </message>
    <message>
        <source>post/Header/isFixedPitch</source>
        <translation>Set to 0 if the font is proportionally spaced.</translation>
    </message>
    <message>
        <source>post/Header/minMemType42</source>
        <translation>Minimum memory usage when downloaded.</translation>
    </message>
    <message>
        <source>post/Header/maxMemType42</source>
        <translation>Maximum memory usage when downloaded.</translation>
    </message>
    <message>
        <source>post/Header/minMemType1</source>
        <translation>Minimum memory usage when downloaded as a Type 1.</translation>
    </message>
    <message>
        <source>post/Header/maxMemType1</source>
        <translation>Maximum memory usage when downloaded as a Type 1.</translation>
    </message>
    <message>
        <source>vhea/Struct/version</source>
        <translation>0x00010000 for version 1.0.</translation>
    </message>
    <message>
        <source>vhea/Struct/ascender</source>
        <translation>Distance from centerline to previous line&apos;s descent.</translation>
    </message>
    <message>
        <source>vhea/Struct/descender</source>
        <translation>Distance from centerline to next line&apos;s ascent.</translation>
    </message>
    <message>
        <source>vhea/Struct/lineGap</source>
        <translation>Reserved; set to 0.</translation>
    </message>
    <message>
        <source>vhea/Struct/advanceHeightMax</source>
        <translation>Maximum advance height value in &apos;vmtx&apos; table.</translation>
    </message>
    <message>
        <source>vhea/Struct/minTopSideBearing</source>
        <translation>Minimum top sidebearing in &apos;vmtx&apos; table.</translation>
    </message>
    <message>
        <source>vhea/Struct/minBottomSideBearing</source>
        <translation>Minimum bottom sidebearing in &apos;vmtx&apos; table.</translation>
    </message>
    <message>
        <source>vhea/Struct/yMaxExtent</source>
        <translation>minTopSideBearing+(yMax-yMin).</translation>
    </message>
    <message>
        <source>vhea/Struct/caretSlopeRise</source>
        <translation>Used to calculate the slope of the cursor (rise/run); 0 for horizontal.</translation>
    </message>
    <message>
        <source>vhea/Struct/caretSlopeRun</source>
        <translation>1 for vertical.</translation>
    </message>
    <message>
        <source>vhea/Struct/caretOffset</source>
        <translation>Shift amount for the highlight on a slanted glyph.</translation>
    </message>
    <message>
        <source>vhea/Struct/reserved0</source>
        <translation>Set to 0.</translation>
    </message>
    <message>
        <source>vhea/Struct/reserved1</source>
        <translation>Set to 0.</translation>
    </message>
    <message>
        <source>vhea/Struct/reserved2</source>
        <translation>Set to 0.</translation>
    </message>
    <message>
        <source>vhea/Struct/reserved3</source>
        <translation>Set to 0.</translation>
    </message>
    <message>
        <source>vhea/Struct/metricDataFormat</source>
        <translation>Set to 0.</translation>
    </message>
    <message>
        <source>vhea/Struct/numberOfLongVerMetrics</source>
        <translation>Number of advance heights in &apos;vmtx&apos; table.</translation>
    </message>
    <message>
        <source>VORG/vertOriginYMetrics</source>
        <translation>&apos;VORG&apos; entries</translation>
    </message>
    <message>
        <source>VORG/Header</source>
        <translation>&apos;VORG&apos; header</translation>
    </message>
    <message>
        <source>VORG/Header/majorVersion</source>
        <translation>Major version (starting at 1). Set to 1.</translation>
    </message>
    <message>
        <source>VORG/Header/minorVersion</source>
        <translation>Minor version (starting at 0). Set to 0.</translation>
    </message>
    <message>
        <source>VORG/Header/defaultVerticalOrigin</source>
        <translation>Vertical origin for glyphs with no entry in &apos;VORG&apos; table.</translation>
    </message>
    <message>
        <source>VORG/Header/numVertOriginYMetrics</source>
        <translation>Number of &apos;VORG&apos; entries.</translation>
    </message>
    <message>
        <source>Access All Alternates</source>
        <translation>Access All Alternates</translation>
    </message>
</context>
<context>
    <name>QZYNffOTFTabList</name>
    <message>
        <source>[ERROR] Unknown memory allocation type %1.</source>
        <translation>[ERROR] Unbekannte Art der Speicherbelegung %1.</translation>
    </message>
    <message>
        <source>[ERROR] Out of memory while creating initial item for list node &quot;%1&quot;.</source>
        <translation>[ERROR] Zu wenig Speicher beim Anlegen des ersten Eintrags von Listenknoten &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] %1 while removing items %2 to %3 from list node &quot;%4&quot;.</source>
        <translation>[ERROR] %1 beim Entfernen der Einträge %2 bis %3 aus Listenknoten &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] %1 while pasting new items to list node &quot;%2&quot;.</source>
        <translation>[ERROR] %1 beim Einfügen neuer Einträge in Listenknoten &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Invalid internal data</source>
        <translation>Ungültige interne Daten</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Zu wenig Speicher</translation>
    </message>
    <message>
        <source>[ERROR] Failed to copy items %1 to %2 from list node &quot;%3&quot; to clipboard.</source>
        <translation>[ERROR] Einträge %1 bis %2 von Listenknoten &quot;%3&quot; können nicht in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>Invalid clipboard data</source>
        <translation>Ungültige Daten in der Zwischenablage</translation>
    </message>
    <message>
        <source>[ERROR] Clipboard data &quot;%1&quot; do not match target &quot;%2&quot;.</source>
        <translation>[ERROR] Zwischenablagedaten &quot;%1&quot; passen nicht zum Ziel &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>QZYNffOTFTabNode</name>
    <message>
        <source>[NOTE] Font %1 no longer shares its &apos;%2&apos; table with fonts %3, which read it with tables of their own: they keep it as it was.</source>
        <translation>[NOTE] Schrift %1 teilt ihre Tabelle &apos;%2&apos; nicht mehr mit den Schriften %3, die sie mit eigenen Tabellen lesen: diese behalten sie, wie sie war.</translation>
    </message>
    <message>
        <source>[ERROR] External &apos;%1&apos; table data access failed with error code %2.</source>
        <translation>[ERROR] Zugriff auf die externen Daten der &apos;%1&apos;-Tabelle mit Fehlercode %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[WARNING] Font %1 no longer shares its &apos;%2&apos; table with fonts %3: their glyph counts differ, so that each keeps its own table.</source>
        <translation>[WARNING] Schrift %1 teilt ihre &apos;%2&apos;-Tabelle nicht mehr mit den Schriften %3: ihre Glyphenzahlen sind verschieden, daher behält jede ihre eigene Tabelle.</translation>
    </message>
    <message>
        <source>[WARNING] The &apos;%1&apos; table that font %2 shares with fonts %3 was edited through each of them: each keeps its own table with its own edits.</source>
        <translation>[WARNING] Die &apos;%1&apos;-Tabelle, die Schrift %2 mit den Schriften %3 teilt, wurde über jede von ihnen bearbeitet: jede behält ihre eigene Tabelle mit ihren eigenen Änderungen.</translation>
    </message>
    <message>
        <source>[ERROR] Adding or replacing external &apos;%1&apos; table failed with error code %2.</source>
        <translation>[ERROR] Hinzufügen oder Ersetzen der externen &apos;%1&apos;-Tabelle mit Fehlercode %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[ERROR] Extern to intern conversion of &apos;%1&apos; table failed with error code %2.</source>
        <translation>[ERROR] Umwandlung der &apos;%1&apos;-Tabelle von extern nach intern mit Fehlercode %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[NOTE] Extern to intern conversion of &apos;%1&apos; table successfully done.</source>
        <translation>[NOTE] Umwandlung der &apos;%1&apos;-Tabelle von extern nach intern erfolgreich.</translation>
    </message>
    <message>
        <source>[ERROR] Intern to extern conversion of &apos;%1&apos; table failed with error code %2.</source>
        <translation>[ERROR] Umwandlung der &apos;%1&apos;-Tabelle von intern nach extern mit Fehlercode %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[NOTE] Intern to extern conversion of &apos;%1&apos; table successfully done.</source>
        <translation>[NOTE] Umwandlung der &apos;%1&apos;-Tabelle von intern nach extern erfolgreich.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot save empty &apos;%1&apos; table.</source>
        <translation>[ERROR] Die leere &apos;%1&apos;-Tabelle kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>[ERROR] The text dump of node &quot;%1&quot; failed, error code %2.</source>
        <translation>[ERROR] Die Textausgabe des Knotens &quot;%1&quot; ist fehlgeschlagen, Fehlercode %2.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot copy empty &apos;%1&apos; table to clipboard.</source>
        <translation>[ERROR] Die leere &apos;%1&apos;-Tabelle kann nicht in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>[NOTE] There is no text dump of %1 yet.</source>
        <translation>[NOTE] Für %1 gibt es noch keine Textausgabe.</translation>
    </message>
</context>
<context>
    <name>QZYNffPostNameList</name>
    <message>
        <source>[ERROR] Fix up node &quot;%1&quot; failed with error code %2.</source>
        <translation>[ERROR] Korrektur von Knoten &quot;%1&quot; mit Fehlercode %2 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>QZYNffPostNode</name>
    <message>
        <source>[ERROR] &apos;post&apos; table name list fitting error %1.</source>
        <translation>[ERROR] Fehler %1 beim Anpassen der Namensliste der &apos;post&apos;-Tabelle.</translation>
    </message>
</context>
<context>
    <name>QZYNffPrinter</name>
    <message>
        <source>Font File: %1
Encoding: %2</source>
        <translation>Schriftdatei: %1
Kodierung: %2</translation>
    </message>
    <message>
        <source>
Selection: %1</source>
        <translation>
Auswahl: %1</translation>
    </message>
    <message>
        <source>%1
page %2 of %3</source>
        <translation>%1
Seite %2 von %3</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>%1:</source>
        <translation>%1:</translation>
    </message>
    <message>
        <source>xMin:
yMin:
xMax:
yMax:</source>
        <translation>xMin:
yMin:
xMax:
yMax:</translation>
    </message>
    <message>
        <source>LSB:
ADW:</source>
        <translation>LSB:
ADW:</translation>
    </message>
    <message>
        <source>
TSB:
ADH:</source>
        <translation>
TSB:
ADH:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Unknown Glyph Identifier</source>
        <translation>Unbekannte Glyphenkennung</translation>
    </message>
    <message>
        <source>[NOTE] Print font canceled by user.</source>
        <translation>[NOTE] Drucken vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>[ERROR] No printer selected.</source>
        <translation>[ERROR] Kein Drucker ausgewählt.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to start new page #%1.</source>
        <translation>[ERROR] Neue Seite #%1 konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know which font to print.</source>
        <translation>[ERROR] Unbekannt, welche Schrift gedruckt werden soll.</translation>
    </message>
</context>
<context>
    <name>QZYNffUGLGlyfList</name>
    <message>
        <source>[ERROR] The text dump of node &quot;%1&quot; failed, error code %2.</source>
        <translation>[ERROR] Die Textausgabe des Knotens &quot;%1&quot; ist fehlgeschlagen, Fehlercode %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffUGLNode</name>
    <message>
        <source>[ERROR] Glyph %1 &quot;%2&quot; cannot be copied: %3.</source>
        <translation>[ERROR] Glyphe %1 &quot;%2&quot; kann nicht kopiert werden: %3.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 &quot;%2&quot; cannot be saved into the &apos;%3&apos; table: %4.</source>
        <translation>[ERROR] Die Glyphe %1 &quot;%2&quot; kann nicht in die &apos;%3&apos;-Tabelle gespeichert werden: %4.</translation>
    </message>
    <message>
        <source>[ERROR] Extern to intern conversion of &apos;glyf&apos; and &apos;loca&apos; tables failed with eror code %1.</source>
        <translation>[ERROR] Umwandlung der Tabellen &apos;glyf&apos; und &apos;loca&apos; von extern nach intern mit Fehlercode %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[NOTE] Extern to intern conversion of &apos;glyf&apos; and &apos;loca&apos; tables successfully done.</source>
        <translation>[NOTE] Umwandlung der Tabellen &apos;glyf&apos; und &apos;loca&apos; von extern nach intern erfolgreich.</translation>
    </message>
    <message>
        <source>[ERROR] Intern to extern conversion of &apos;glyf&apos; and &apos;loca&apos; tables failed with error code %1.</source>
        <translation>[ERROR] Umwandlung der Tabellen &apos;glyf&apos; und &apos;loca&apos; von intern nach extern mit Fehlercode %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[NOTE] Intern to extern conversion of &apos;glyf&apos; and &apos;loca&apos; tables successfully done.</source>
        <translation>[NOTE] Umwandlung der Tabellen &apos;glyf&apos; und &apos;loca&apos; von intern nach extern erfolgreich.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot save &apos;glyf&apos; and &apos;loca&apos; tables because both tables are empty.</source>
        <translation>[ERROR] Die Tabellen &apos;glyf&apos; und &apos;loca&apos; können nicht gespeichert werden, weil beide leer sind.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot save &apos;glyf&apos; and &apos;loca&apos; tables because &apos;%1&apos; table is empty.</source>
        <translation>[ERROR] Die Tabellen &apos;glyf&apos; und &apos;loca&apos; können nicht gespeichert werden, weil die &apos;%1&apos;-Tabelle leer ist.</translation>
    </message>
    <message>
        <source>[ERROR] Adding or replacing external &apos;%1&apos; table failed with error code %2.</source>
        <translation>[ERROR] Hinzufügen oder Ersetzen der externen &apos;%1&apos;-Tabelle mit Fehlercode %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[NOTE] The &apos;%1&apos; table of font %2 is shared by %3 fonts of the collection (%4): this edit applies to every one of them.</source>
        <translation>[NOTE] Die &apos;%1&apos;-Tabelle von Schrift %2 wird von %3 Schriften der Sammlung geteilt (%4): diese Änderung gilt für jede von ihnen.</translation>
    </message>
    <message>
        <source>[ERROR] The outline of glyph %1 cannot be stored, error code %2.</source>
        <translation>[ERROR] Die Kontur der Glyphe %1 kann nicht gespeichert werden, Fehlercode %2.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to revert newly created glyph %1 missing in saved file.</source>
        <translation>[ERROR] Die neu angelegte Glyphe %1 fehlt in der gespeicherten Datei und kann nicht zurückgesetzt werden.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 cannot be reverted to its saved outline, error code %2.</source>
        <translation>[ERROR] Glyphe %1 kann nicht auf ihre gespeicherte Kontur zurückgesetzt werden, Fehlercode %2.</translation>
    </message>
    <message>
        <source>[ERROR] Glyphs not removed: glyph %1 is a component of glyph %2.</source>
        <translation>[ERROR] Glyphen nicht entfernt: Glyphe %1 ist eine Komponente von Glyphe %2.</translation>
    </message>
    <message>
        <source>[WARNING] Glyph ids of the &apos;%1&apos; table were not renumbered after glyphs were removed or inserted.</source>
        <translation>[WARNING] Die GIDs der &apos;%1&apos;-Tabelle wurden nach dem Entfernen oder Einfügen von Glyphen nicht umnummeriert.</translation>
    </message>
</context>
<context>
    <name>QZYNffVORGList</name>
    <message>
        <source>[ERROR] Fix up node &quot;%1&quot; failed with error code %2.</source>
        <translation>[ERROR] Korrektur von Knoten &quot;%1&quot; mit Fehlercode %2 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>QZYNffValue</name>
    <message>
        <source>[ERROR] Node &quot;%1&quot; value %2%3 out of range (%4 - %5).</source>
        <translation>[ERROR] Knoten &quot;%1&quot;: Wert %2%3 außerhalb des Bereichs (%4 - %5).</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; value %2 out of range (%3 - %4).</source>
        <translation>[ERROR] Knoten &quot;%1&quot;: Wert %2 außerhalb des Bereichs (%3 - %4).</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; floating point value %2 out of range.</source>
        <translation>[ERROR] Knoten &quot;%1&quot;: Gleitkommawert %2 außerhalb des Bereichs.</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; string &quot;%2&quot; has more than %3 characters.</source>
        <translation>[ERROR] Knoten &quot;%1&quot;: Zeichenkette &quot;%2&quot; hat mehr als %3 Zeichen.</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; invalid date/time string &quot;%2&quot;.</source>
        <translation>[ERROR] Knoten &quot;%1&quot;: ungültige Datums-/Zeitangabe &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; invalid floating point number format &quot;%2&quot;.</source>
        <translation>[ERROR] Knoten &quot;%1&quot;: ungültige Gleitkommazahl &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; invalid integer number format &quot;%2&quot;.</source>
        <translation>[ERROR] Knoten &quot;%1&quot;: ungültige ganze Zahl &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>QZYNffWidget</name>
    <message>
        <source>void</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Grow</source>
        <translation>&amp;Erweitern</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Fixup</source>
        <translation>Korrigieren</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>Ausgeben</translation>
    </message>
</context>
<context>
    <name>VelmoApplication</name>
    <message>
        <source>All fonts (*.otf *.ttf *.ttc);;OpenType fonts (*.otf);;TrueType fonts (*.ttf);;TrueType font collections (*.ttc);;All files (*)</source>
        <translation>Alle Schriften (*.otf *.ttf *.ttc);;OpenType-Schriften (*.otf);;TrueType-Schriften (*.ttf);;TrueType-Schriftsammlungen (*.ttc);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>All fonts (*.otf *.ttf *.ttc)</source>
        <translation>Alle Schriften (*.otf *.ttf *.ttc)</translation>
    </message>
    <message>
        <source>ZYN++ character layout file (*.cha)</source>
        <translation>ZYN++-Zeichenlayoutdatei (*.cha)</translation>
    </message>
    <message>
        <source>Feature file (*.fea *.txt)</source>
        <translation>Feature-Datei (*.fea *.txt)</translation>
    </message>
    <message>
        <source>Unicode variation sequence file (*.uvs *.txt)</source>
        <translation>Unicode-Variantensequenzdatei (*.uvs *.txt)</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Eine oder mehrere Dateien zum Öffnen wählen</translation>
    </message>
    <message>
        <source>Enter file name to save under</source>
        <translation>Dateinamen zum Speichern eingeben</translation>
    </message>
    <message>
        <source>[NOTE] Save as canceled by user.</source>
        <translation>[NOTE] Speichern unter vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>Select file to import</source>
        <translation>Datei zum Importieren wählen</translation>
    </message>
    <message>
        <source>[NOTE] Import file canceled by user.</source>
        <translation>[NOTE] Import der Datei vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>[NOTE] Import ZYN++ character layout file &quot;%1&quot;.</source>
        <translation>[NOTE] ZYN++-Zeichenlayoutdatei &quot;%1&quot; wird importiert.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to import ZYN++ character layout file &quot;%1&quot; to selection &quot;%2&quot;.</source>
        <translation>[ERROR] ZYN++-Zeichenlayoutdatei &quot;%1&quot; kann nicht in die Auswahl &quot;%2&quot; importiert werden.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>VelmoMainWindow</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Font Viewer</source>
        <translation>Font-Betrachter</translation>
    </message>
    <message>
        <source>Glyph Viewer</source>
        <translation>Glyphenbetrachter</translation>
    </message>
    <message>
        <source>Side by Side Viewer</source>
        <translation>Vergleichsansicht</translation>
    </message>
    <message>
        <source>Embedded Bitmap Viewer</source>
        <translation>Betrachter eingebetteter Bitmaps</translation>
    </message>
    <message>
        <source>Color Viewer</source>
        <translation>Farbbetrachter</translation>
    </message>
    <message>
        <source>&apos;kern&apos; Table Viewer</source>
        <translation>&apos;kern&apos;-Tabellenbetrachter</translation>
    </message>
    <message>
        <source>&apos;GPOS&apos;/&apos;GSUB&apos; Table Viewer</source>
        <translation>&apos;GPOS&apos;/&apos;GSUB&apos;-Tabellenbetrachter</translation>
    </message>
    <message>
        <source>Consistency Checker</source>
        <translation>Konsistenzprüfung</translation>
    </message>
    <message>
        <source>Table Comparator</source>
        <translation>Tabellenvergleich</translation>
    </message>
    <message>
        <source>Glyph Copy Tool</source>
        <translation>Glyphen kopieren</translation>
    </message>
    <message>
        <source>Glyph Editor</source>
        <translation>Glyphen-Editor</translation>
    </message>
    <message>
        <source>Bitmap Strike Viewer</source>
        <translation>Strike-Betrachter für Bitmaps</translation>
    </message>
</context>
<context>
    <name>VelmoPreferencesDialog</name>
    <message>
        <source>Autohinting</source>
        <translation>Automatisches Hinting</translation>
    </message>
    <message>
        <source>SMF Reference Data</source>
        <translation>SMF-Referenzdaten</translation>
    </message>
</context>
<context>
    <name>OTFColrDisplay</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>OTFColrFunction</name>
    <message>
        <source>Color Viewer</source>
        <translation>Farbbetrachter</translation>
    </message>
</context>
<context>
    <name>OTFDiffDisplay</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Table Comparator</source>
        <translation>Tabellenvergleich</translation>
    </message>
</context>
<context>
    <name>OTFGlyfCopyTool</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Glyph Copy Tool</source>
        <translation>Glyphen kopieren</translation>
    </message>
    <message>
        <source>Select Source Glyph</source>
        <translation>Quellglyphe wählen</translation>
    </message>
    <message>
        <source>Source Font:</source>
        <translation>Quellschrift:</translation>
    </message>
    <message>
        <source>Source Glyph Index (GID):</source>
        <translation>Quellglyphenindex (GID):</translation>
    </message>
    <message>
        <source>Source Unicode:</source>
        <translation>Quell-Unicode:</translation>
    </message>
    <message>
        <source>Select Target Glyph</source>
        <translation>Zielglyphe wählen</translation>
    </message>
    <message>
        <source>Target Font:</source>
        <translation>Zielschrift:</translation>
    </message>
    <message>
        <source>same as source font</source>
        <translation>wie Quellschrift</translation>
    </message>
    <message>
        <source>Target Glyph Index (GID):</source>
        <translation>Zielglyphenindex (GID):</translation>
    </message>
    <message>
        <source>Supersede Existing Glyph</source>
        <translation>Vorhandene Glyphe ersetzen</translation>
    </message>
    <message>
        <source>Target Unicode:</source>
        <translation>Ziel-Unicode:</translation>
    </message>
    <message>
        <source>Copy Instructions</source>
        <translation>Instruktionen kopieren</translation>
    </message>
    <message>
        <source>Save Target Font after Copy</source>
        <translation>Zielschrift nach dem Kopieren speichern</translation>
    </message>
    <message>
        <source>Open Fonts ...</source>
        <translation>Schriften öffnen ...</translation>
    </message>
    <message>
        <source>Copy Source Glyph To Target Glyph</source>
        <translation>Quellglyphe auf Zielglyphe kopieren</translation>
    </message>
    <message>
        <source>Supersede Target Glyph by Source Glyph</source>
        <translation>Zielglyphe durch Quellglyphe ersetzen</translation>
    </message>
    <message>
        <source>Glyph Index (GID) Selector:</source>
        <translation>Glyphenindex-Auswahl (GID):</translation>
    </message>
    <message>
        <source>Append Source Glyph to Target Font</source>
        <translation>Quellglyphe an Zielschrift anhängen</translation>
    </message>
    <message>
        <source>[ERROR] Glyph Copy Tool failure : %1.</source>
        <translation>[ERROR] Fehler des Glyphen-Kopierwerkzeugs: %1.</translation>
    </message>
    <message>
        <source>Save changes to file &quot;%1&quot;?</source>
        <translation>Änderungen an Datei &quot;%1&quot; speichern?</translation>
    </message>
    <message>
        <source>[WARNING] Glyph display may fail because target font has not been saved.</source>
        <translation>[WARNING] Die Glyphenanzeige kann fehlschlagen, weil die Zielschrift nicht gespeichert wurde.</translation>
    </message>
</context>
<context>
    <name>OTFKernDisplay</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>TTC Selector</source>
        <translation>TTC-Auswahl</translation>
    </message>
    <message>
        <source>ppem</source>
        <translation>ppem</translation>
    </message>
    <message>
        <source>Subtable</source>
        <translation>Untertabelle</translation>
    </message>
    <message>
        <source>&apos;kern&apos; Table Viewer</source>
        <translation>&apos;kern&apos;-Tabellenbetrachter</translation>
    </message>
    <message>
        <source>Subtable %1</source>
        <translation>Untertabelle %1</translation>
    </message>
</context>
<context>
    <name>OTFExportDialog</name>
    <message>
        <source>OTF Export Dialog</source>
        <translation>OTF-Exportdialog</translation>
    </message>
    <message>
        <source>Export ZYN++ Font File (*.be *.zb *.zq *.zz *.qq):</source>
        <translation>ZYN++-Schriftdatei exportieren (*.be *.zb *.zq *.zz *.qq):</translation>
    </message>
    <message>
        <source>Export ZYN++ Font Metadata File (*.zfm):</source>
        <translation>ZYN++-Schriftmetadatendatei exportieren (*.zfm):</translation>
    </message>
    <message>
        <source>Export ZYN++ Character Layout File (*.cha):</source>
        <translation>ZYN++-Zeichenbelegungsdatei exportieren (*.cha):</translation>
    </message>
    <message>
        <source>Export Adobe Font Metrics File (*.afm):</source>
        <translation>Adobe-Font-Metrics-Datei exportieren (*.afm):</translation>
    </message>
    <message>
        <source>Export Unicode Variation Sequence File (*.uvs)</source>
        <translation>Unicode-Variantenfolgendatei exportieren (*.uvs)</translation>
    </message>
    <message>
        <source>Export Feature File (*.fea):</source>
        <translation>Feature-Datei exportieren (*.fea):</translation>
    </message>
    <message>
        <source>&apos;BASE&apos; Table</source>
        <translation>&apos;BASE&apos;-Tabelle</translation>
    </message>
    <message>
        <source>&apos;GDEF&apos; Table</source>
        <translation>&apos;GDEF&apos;-Tabelle</translation>
    </message>
    <message>
        <source>&apos;GPOS&apos; Table</source>
        <translation>&apos;GPOS&apos;-Tabelle</translation>
    </message>
    <message>
        <source>&apos;GSUB&apos; Table</source>
        <translation>&apos;GSUB&apos;-Tabelle</translation>
    </message>
    <message>
        <source>&apos;name&apos; Table</source>
        <translation>&apos;name&apos;-Tabelle</translation>
    </message>
    <message>
        <source>ZYN++ Outline Font File</source>
        <translation>ZYN++-Umrissschriftdatei</translation>
    </message>
    <message>
        <source>ZYN++ Font Meta Data File</source>
        <translation>ZYN++-Schriftmetadatendatei</translation>
    </message>
    <message>
        <source>ZYN++ Character Layout File</source>
        <translation>ZYN++-Zeichenbelegungsdatei</translation>
    </message>
    <message>
        <source>Adobe Font Metrics File</source>
        <translation>Adobe-Font-Metrics-Datei</translation>
    </message>
    <message>
        <source>Unicode Variation Sequence File</source>
        <translation>Unicode-Variantenfolgendatei</translation>
    </message>
    <message>
        <source>Feature File</source>
        <translation>Feature-Datei</translation>
    </message>
    <message>
        <source>[NOTE] Export canceled by user.</source>
        <translation>[NOTE] Export vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
</context>
<context>
    <name>OTFFeatureExportDialog</name>
    <message>
        <source>Feature Export Dialog</source>
        <translation>Feature-Exportdialog</translation>
    </message>
    <message>
        <source>Choose which of the existing tables you wish to export:</source>
        <translation>Wählen Sie, welche der vorhandenen Tabellen exportiert werden sollen:</translation>
    </message>
    <message>
        <source>Export &apos;BASE&apos; table.</source>
        <translation>&apos;BASE&apos;-Tabelle exportieren.</translation>
    </message>
    <message>
        <source>Export &apos;GDEF&apos; table.</source>
        <translation>&apos;GDEF&apos;-Tabelle exportieren.</translation>
    </message>
    <message>
        <source>Export &apos;GPOS&apos; table.</source>
        <translation>&apos;GPOS&apos;-Tabelle exportieren.</translation>
    </message>
    <message>
        <source>Export &apos;GSUB&apos; table.</source>
        <translation>&apos;GSUB&apos;-Tabelle exportieren.</translation>
    </message>
    <message>
        <source>Export &apos;name&apos; table.</source>
        <translation>&apos;name&apos;-Tabelle exportieren.</translation>
    </message>
    <message>
        <source>[NOTE] Export feature file canceled by user.</source>
        <translation>[NOTE] Export der Feature-Datei vom Benutzer abgebrochen.</translation>
    </message>
</context>
<context>
    <name>ZEROzez</name>
    <message>
        <source>[WARNING] %1 of them name a character above 10FFFF or a surrogate, or a selector outside FE00-FE0F, E0100-E01EF, 180B-180D and 180F.</source>
        <translation>[WARNING] %1 davon nennen ein Zeichen über 10FFFF oder ein Ersatzzeichen (Surrogat) oder einen Selektor außerhalb von FE00-FE0F, E0100-E01EF, 180B-180D und 180F.</translation>
    </message>
    <message>
        <source>code %1%2 is no Unicode character (above 10FFFF or a surrogate)</source>
        <translation>Code %1%2 ist kein Unicode-Zeichen (über 10FFFF oder ein Surrogat)</translation>
    </message>
    <message>
        <source>[WARNING] The source&apos;s &apos;maxp&apos; is damaged (maxZones %1): none of its font program maxima is carried over.</source>
        <translation>[WARNING] Die &apos;maxp&apos;-Tabelle der Quelle ist beschädigt (maxZones %1): keines ihrer Fontprogramm-Maxima wird übernommen.</translation>
    </message>
    <message>
        <source>[NOTE] Export ZYN++ font file &quot;%1&quot;.</source>
        <translation>[NOTE] ZYN++-Schriftdatei &quot;%1&quot; wird exportiert.</translation>
    </message>
    <message>
        <source>[ERROR] Export ZYN++ Font failure : %1.</source>
        <translation>[ERROR] Export der ZYN++-Schrift fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>[NOTE] Export ZYN++ font metadata file &quot;%1&quot;.</source>
        <translation>[NOTE] ZYN++-Schriftmetadatendatei &quot;%1&quot; wird exportiert.</translation>
    </message>
    <message>
        <source>[ERROR] Export ZFM failure : %1.</source>
        <translation>[ERROR] ZFM-Export fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>[NOTE] Export ZYN++ character layout file &quot;%1&quot;.</source>
        <translation>[NOTE] ZYN++-Zeichenbelegungsdatei &quot;%1&quot; wird exportiert.</translation>
    </message>
    <message>
        <source>[ERROR] Export CHA failure : %1.</source>
        <translation>[ERROR] CHA-Export fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>[NOTE] Export Adobe font metrics file &quot;%1&quot;.</source>
        <translation>[NOTE] Adobe-Font-Metrics-Datei &quot;%1&quot; wird exportiert.</translation>
    </message>
    <message>
        <source>[ERROR] Export AFM failure : %1.</source>
        <translation>[ERROR] AFM-Export fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>[NOTE] Export unicode variation sequence file &quot;%1&quot;.</source>
        <translation>[NOTE] Unicode-Variantenfolgendatei &quot;%1&quot; wird exportiert.</translation>
    </message>
    <message>
        <source>[ERROR] Export UVS failure : %1.</source>
        <translation>[ERROR] UVS-Export fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>[NOTE] Export feature file &quot;%1&quot;.</source>
        <translation>[NOTE] Feature-Datei &quot;%1&quot; wird exportiert.</translation>
    </message>
    <message>
        <source>[ERROR] Export features failure : %1.</source>
        <translation>[ERROR] Feature-Export fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>failed to create new format 12 &apos;cmap&apos; subtable for unicode %1%2</source>
        <translation>Neue &apos;cmap&apos;-Untertabelle im Format 12 für Unicode %1%2 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>[NOTE] &apos;cmap&apos; subtable %1=3 %2=10 %3=12 created for unicode %4%5 &gt; 0xffff.</source>
        <translation>[NOTE] &apos;cmap&apos;-Untertabelle %1=3 %2=10 %3=12 für Unicode %4%5 &gt; 0xffff angelegt.</translation>
    </message>
    <message>
        <source>failed to add new code/GID entry at &apos;cmap&apos; subtable #%1</source>
        <translation>Neuer Code/GID-Eintrag in &apos;cmap&apos;-Untertabelle #%1 konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>missing source font interface</source>
        <translation>Schriftschnittstelle der Quelle fehlt</translation>
    </message>
    <message>
        <source>missing UVS encoding list</source>
        <translation>UVS-Codeliste fehlt</translation>
    </message>
    <message>
        <source>no write access to file &quot;%1&quot;</source>
        <translation>kein Schreibzugriff auf Datei &quot;%1&quot;</translation>
    </message>
    <message>
        <source>error writing file &quot;%1&quot;</source>
        <translation>Fehler beim Schreiben der Datei &quot;%1&quot;</translation>
    </message>
    <message>
        <source>missing target font interface</source>
        <translation>Schriftschnittstelle des Ziels fehlt</translation>
    </message>
    <message>
        <source>failed to build glyph name encoding list</source>
        <translation>Glyphennamen-Codeliste konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>no read access to file &quot;%1&quot;</source>
        <translation>kein Lesezugriff auf Datei &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the variation sequence file &quot;%1&quot; cannot be read, error code %2</source>
        <translation>die Variantensequenzdatei &quot;%1&quot; kann nicht gelesen werden, Fehlercode %2</translation>
    </message>
    <message>
        <source>missing cmap subtable list</source>
        <translation>cmap-Untertabellenliste fehlt</translation>
    </message>
    <message>
        <source>failed to grow variation sequences subtable</source>
        <translation>Untertabelle der Variantenfolgen konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>missing variation sequences mapping list</source>
        <translation>Zuordnungsliste der Variantenfolgen fehlt</translation>
    </message>
    <message>
        <source>[WARNING] %1 lines of the variation sequence file &quot;%2&quot; were skipped: a field is missing or bad, or the glyph is not in the font.</source>
        <translation>[WARNING] %1 Zeilen der Variantenfolgendatei &quot;%2&quot; wurden übersprungen: ein Feld fehlt oder ist ungültig, oder die Glyphe ist nicht in der Schrift.</translation>
    </message>
    <message>
        <source>missing OTF file format node</source>
        <translation>OTF-Dateiformatknoten fehlt</translation>
    </message>
    <message>
        <source>missing OTF main node</source>
        <translation>OTF-Hauptknoten fehlt</translation>
    </message>
    <message>
        <source>the kerning pairs of &apos;kern&apos; cannot be read, error code %1</source>
        <translation>die Unterschneidungspaare der &apos;kern&apos;-Tabelle können nicht gelesen werden, Fehlercode %1</translation>
    </message>
    <message>
        <source>the kerning pairs of &apos;GPOS&apos; cannot be read, error code %1</source>
        <translation>die Unterschneidungspaare der &apos;GPOS&apos;-Tabelle können nicht gelesen werden, Fehlercode %1</translation>
    </message>
    <message>
        <source>Compiling feature file %1 ...</source>
        <translation>Feature-Datei %1 wird kompiliert ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Feature Import</source>
        <translation>Feature-Import</translation>
    </message>
    <message>
        <source>[NOTE] Import feature file canceled by user.</source>
        <translation>[NOTE] Import der Feature-Datei vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>no table was taken from the feature file &quot;%1&quot; (every rule was left out, or it holds no table asked for): the font is unchanged</source>
        <translation>aus der Feature-Datei &quot;%1&quot; wurde keine Tabelle übernommen (jede Regel wurde weggelassen, oder sie enthält keine der verlangten Tabellen): der Font bleibt unverändert</translation>
    </message>
    <message>
        <source>the file has no font %1 to import the feature file &quot;%2&quot; into</source>
        <translation>die Datei hat keinen Font %1, in den die Feature-Datei &quot;%2&quot; importiert werden könnte</translation>
    </message>
    <message>
        <source>failed to create intermediate name to glyph index lookup file for the feature file &quot;%1&quot;</source>
        <translation>die Zuordnung von Glyphennamen zu Glyphenindizes für die Feature-Datei &quot;%1&quot; kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>no private folder for the compilation of &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>kein eigener Ordner für die Übersetzung von &quot;%1&quot; in &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>QZYNffCharCompFunction</name>
    <message>
        <source>Move Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 ausblenden</translation>
    </message>
    <message>
        <source>Show Hidden Left</source>
        <translation>Ausgeblendete links zeigen</translation>
    </message>
    <message>
        <source>Show Hidden Right</source>
        <translation>Ausgeblendete rechts zeigen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>%1 Side by Side Viewer - %2</source>
        <translation>%1 Vergleichsansicht - %2</translation>
    </message>
</context>
<context>
    <name>QZYNffCharCompTool</name>
    <message>
        <source>Code Ranges:</source>
        <translation>Codebereiche:</translation>
    </message>
    <message>
        <source>Code Set:</source>
        <translation>Codemenge:</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncMainWindowTitleSetup</name>
    <message>
        <source>Glyph Editor</source>
        <translation>Glyphen-Editor</translation>
    </message>
</context>
<context>
    <name>QZYNFrgCharSetup</name>
    <message>
        <source>Display Options</source>
        <translation>Anzeigeoptionen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Point Indices</source>
        <translation>Punktnummern</translation>
    </message>
    <message>
        <source>Contour Indices</source>
        <translation>Konturnummern</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Grundlinie</translation>
    </message>
    <message>
        <source>hhea asc/dsc</source>
        <translation>hhea asc/dsc</translation>
    </message>
    <message>
        <source>typo asc/dsc</source>
        <translation>typo asc/dsc</translation>
    </message>
    <message>
        <source>win asc/dsc</source>
        <translation>win asc/dsc</translation>
    </message>
    <message>
        <source>Winding Fill</source>
        <translation>Winding-Füllung</translation>
    </message>
    <message>
        <source>Inflections</source>
        <translation>Wendepunkte</translation>
    </message>
    <message>
        <source>Flat Curves</source>
        <translation>Flache Kurven</translation>
    </message>
    <message>
        <source>V-Stems</source>
        <translation>V-Stämme</translation>
    </message>
    <message>
        <source>H-Stems</source>
        <translation>H-Stämme</translation>
    </message>
    <message>
        <source>D-Stems</source>
        <translation>D-Stämme</translation>
    </message>
    <message>
        <source>C-Stems</source>
        <translation>C-Stämme</translation>
    </message>
    <message>
        <source>V-Guidelines</source>
        <translation>V-Hilfslinien</translation>
    </message>
    <message>
        <source>H-Guidelines</source>
        <translation>H-Hilfslinien</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>G-Guidelines</source>
        <translation>G-Hilfslinien</translation>
    </message>
    <message>
        <source>Target Image</source>
        <translation>Zielbild</translation>
    </message>
    <message>
        <source>Target Outline</source>
        <translation>Zielkontur</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>2nd Options</source>
        <translation>2. Optionen</translation>
    </message>
</context>
<context>
    <name>QZYNffCharMetricsSetup</name>
    <message>
        <source>Character Metrics</source>
        <translation>Zeichenmetriken</translation>
    </message>
    <message>
        <source>Bounding Box</source>
        <translation>Begrenzungsrahmen</translation>
    </message>
    <message>
        <source>minimum x: </source>
        <translation>minimales x: </translation>
    </message>
    <message>
        <source>minimum y: </source>
        <translation>minimales y: </translation>
    </message>
    <message>
        <source>maximum x: </source>
        <translation>maximales x: </translation>
    </message>
    <message>
        <source>maximum y: </source>
        <translation>maximales y: </translation>
    </message>
    <message>
        <source>Metrics Editor</source>
        <translation>Metriken</translation>
    </message>
    <message>
        <source>left side bearing: </source>
        <translation>linker Rand: </translation>
    </message>
    <message>
        <source>advance width: </source>
        <translation>Dickte: </translation>
    </message>
    <message>
        <source>right side bearing:</source>
        <translation>rechter Rand:</translation>
    </message>
    <message>
        <source>top side bearing: </source>
        <translation>oberer Rand: </translation>
    </message>
    <message>
        <source>advance height: </source>
        <translation>Vorschubhöhe: </translation>
    </message>
    <message>
        <source>bottom side bearing:</source>
        <translation>unterer Rand:</translation>
    </message>
    <message>
        <source>Execute Metrics Editor</source>
        <translation>Metriken anwenden</translation>
    </message>
</context>
<context>
    <name>QZYNffCharMetricsParamWidget</name>
    <message>
        <source>Bounding Box (%1 points, %2 contours)</source>
        <translation>Begrenzungsrahmen (%1 Punkte, %2 Konturen)</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharTransform</name>
    <message>
        <source>shift</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>scale</source>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>scale intelligent</source>
        <translation>intelligent skalieren</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>affine transformation</source>
        <translation>affine Transformation</translation>
    </message>
    <message>
        <source>matrix transformation</source>
        <translation>Matrixtransformation</translation>
    </message>
</context>
<context>
    <name>QZYNffShiftSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>dx</source>
        <translation>dx</translation>
    </message>
    <message>
        <source>dy</source>
        <translation>dy</translation>
    </message>
    <message>
        <source>x&apos; = x + dx
y&apos; = y + dy</source>
        <translation>x&apos; = x + dx
y&apos; = y + dy</translation>
    </message>
    <message>
        <source>arrow shift base</source>
        <translation>Pfeiltasten-Schrittweite</translation>
    </message>
    <message>
        <source>paste &amp; shift dx</source>
        <translation>Einfügen &amp; Verschieben dx</translation>
    </message>
    <message>
        <source>paste &amp; shift dy</source>
        <translation>Einfügen &amp; Verschieben dy</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Execute Shift</source>
        <translation>Verschieben ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffAffineSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>m11</source>
        <translation>m11</translation>
    </message>
    <message>
        <source>m22</source>
        <translation>m22</translation>
    </message>
    <message>
        <source>m21</source>
        <translation>m21</translation>
    </message>
    <message>
        <source>m12</source>
        <translation>m12</translation>
    </message>
    <message>
        <source>dx</source>
        <translation>dx</translation>
    </message>
    <message>
        <source>dy</source>
        <translation>dy</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;x&apos; = m11*x + m21*y + dx&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;y&apos; = m22*y + m12*x + dy&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p style=&quot;margin:0px;&quot;&gt;x&apos; = m11*x + m21*y + dx&lt;/p&gt;&lt;p style=&quot;margin:0px;&quot;&gt;y&apos; = m22*y + m12*x + dy&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reset Matrix</source>
        <translation>Matrix zurücksetzen</translation>
    </message>
    <message>
        <source>Execute Transformation</source>
        <translation>Transformation ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharQuickMode</name>
    <message>
        <source>shift point</source>
        <translation>Punkt verschieben</translation>
    </message>
    <message>
        <source>Left drag: move the nearest point
Middle click: insert a point
Right click: delete the nearest point
Ctrl+left click: change the point&apos;s kind
Ctrl+middle click: insert a point on the outline
Ctrl+right click: move the nearest point onto the outline</source>
        <translation>Links ziehen: nächsten Punkt verschieben
Mittelklick: Punkt einfügen
Rechtsklick: nächsten Punkt löschen
Strg+Linksklick: Punktart ändern
Strg+Mittelklick: Punkt auf der Kontur einfügen
Strg+Rechtsklick: nächsten Punkt auf die Kontur verschieben</translation>
    </message>
</context>
<context>
    <name>QZYNffRotateSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>rotation angle</source>
        <translation>Drehwinkel</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Execute Rotate</source>
        <translation>Drehung ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffScaleSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>fx</source>
        <translation>fx</translation>
    </message>
    <message>
        <source>fy</source>
        <translation>fy</translation>
    </message>
    <message>
        <source>dx</source>
        <translation>dx</translation>
    </message>
    <message>
        <source>dy</source>
        <translation>dy</translation>
    </message>
    <message>
        <source>curve stem control</source>
        <translation>Kurvenstammkontrolle</translation>
    </message>
    <message>
        <source>x&apos; = fx*x + dx
y&apos; = fy*y + dy</source>
        <translation>x&apos; = fx*x + dx
y&apos; = fy*y + dy</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Execute Scale</source>
        <translation>Skalierung ausführen</translation>
    </message>
</context>
<context>
    <name>OTFGSUBDisplay4</name>
    <message>
        <source>OTFContextualDisplay</source>
        <translation>OTFContextualDisplay</translation>
    </message>
    <message>
        <source>Substitution Lookup</source>
        <translation>Ersetzungs-Lookup</translation>
    </message>
    <message>
        <source>Subtable information display.</source>
        <translation>Anzeige der Untertabellen-Information.</translation>
    </message>
    <message>
        <source>ppem:</source>
        <translation>ppem:</translation>
    </message>
    <message>
        <source>Substitution information not available.</source>
        <translation>Keine Ersetzungsinformation verfügbar.</translation>
    </message>
</context>
<context>
    <name>OTFLayoutApply</name>
    <message>
        <source>[WARNING] Failed to apply rule #%1 in (chaining) contextual </source>
        <translation>[WARNING] Regel #%1 konnte nicht angewendet werden im (verketteten) kontextuellen </translation>
    </message>
    <message>
        <source>positioning lookup #%1, subtable #%2.</source>
        <translation>Positionierungs-Lookup #%1, Untertabelle #%2.</translation>
    </message>
    <message>
        <source>substitution lookup #%1, subtable #%2.</source>
        <translation>Ersetzungs-Lookup #%1, Untertabelle #%2.</translation>
    </message>
    <message>
        <source>[ERROR] The lookups of a context rule cannot be applied: the rule is in no &apos;GSUB&apos; or &apos;GPOS&apos; table.</source>
        <translation>[ERROR] Die Lookups einer Kontextregel können nicht angewendet werden: die Regel steht in keiner &apos;GSUB&apos;- oder &apos;GPOS&apos;-Tabelle.</translation>
    </message>
    <message>
        <source>[ERROR] Access to GSUB lookup list failed at index %1.</source>
        <translation>[ERROR] Zugriff auf die GSUB-Lookup-Liste bei Index %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[WARNING] Failed to apply single substitution lookup #%1.</source>
        <translation>[WARNING] Einfaches Ersetzungs-Lookup #%1 konnte nicht angewendet werden.</translation>
    </message>
    <message>
        <source>[WARNING] Failed to apply multiple substitution lookup #%1.</source>
        <translation>[WARNING] Mehrfach-Ersetzungs-Lookup #%1 konnte nicht angewendet werden.</translation>
    </message>
    <message>
        <source>[WARNING] Failed to apply ligature substitution lookup #%1.</source>
        <translation>[WARNING] Ligatur-Ersetzungs-Lookup #%1 konnte nicht angewendet werden.</translation>
    </message>
    <message>
        <source>[WARNING] Don&apos;t know how to apply a substitution lookup of type %1.</source>
        <translation>[WARNING] Ein Ersetzungs-Lookup vom Typ %1 kann nicht angewendet werden.</translation>
    </message>
    <message>
        <source>[ERROR] Access to GPOS lookup list index failed at index %1.</source>
        <translation>[ERROR] Zugriff auf die GPOS-Lookup-Liste bei Index %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[WARNING] Failed to apply single adjustment lookup #%1.</source>
        <translation>[WARNING] Einzelanpassungs-Lookup #%1 konnte nicht angewendet werden.</translation>
    </message>
    <message>
        <source>[WARNING] Failed to apply pair adjustment lookup #%1.</source>
        <translation>[WARNING] Paaranpassungs-Lookup #%1 konnte nicht angewendet werden.</translation>
    </message>
    <message>
        <source>[WARNING] Don&apos;t know how to apply a positioning lookup of type %1.</source>
        <translation>[WARNING] Ein Positionierungs-Lookup vom Typ %1 kann nicht angewendet werden.</translation>
    </message>
    <message>
        <source>[WARNING] Cannot apply unknown pair adjustment subtable format %1.</source>
        <translation>[WARNING] Unbekanntes Format %1 einer Paaranpassungs-Untertabelle kann nicht angewendet werden.</translation>
    </message>
</context>
<context>
    <name>OTFLayoutDisplay</name>
    <message>
        <source>OTFLayoutDisplay</source>
        <translation>OTFLayoutDisplay</translation>
    </message>
    <message>
        <source>TTC Selector</source>
        <translation>TTC-Auswahl</translation>
    </message>
    <message>
        <source>Layout Table</source>
        <translation>Layout-Tabelle</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Schriftsystem</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>Feature</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>Lookup</translation>
    </message>
    <message>
        <source>Writing Direction</source>
        <translation>Schreibrichtung</translation>
    </message>
    <message>
        <source>Subtable View</source>
        <translation>Untertabellen-Ansicht</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&lt;any&gt;</source>
        <translation>&lt;alle&gt;</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;Standard&gt;</translation>
    </message>
    <message>
        <source>GPOS/GSUB Viewer</source>
        <translation>GPOS/GSUB-Betrachter</translation>
    </message>
    <message>
        <source>Sorry, no &apos;%1&apos; table lookup selected for display.</source>
        <translation>Leider ist kein Lookup der Tabelle &apos;%1&apos; zur Anzeige ausgewählt.</translation>
    </message>
    <message>
        <source>Sorry, no display available for &apos;%1&apos; lookup type %2.</source>
        <translation>Leider gibt es keine Anzeige für &apos;%1&apos;-Lookups vom Typ %2.</translation>
    </message>
    <message>
        <source>Sorry, no &apos;GPOS&apos; or &apos;GSUB&apos; table in this font.</source>
        <translation>Leider hat diese Schrift keine Tabelle &apos;GPOS&apos; oder &apos;GSUB&apos;.</translation>
    </message>
</context>
<context>
    <name>OTFLookupDisplay</name>
    <message>
        <source>(%1) Single Adjustment</source>
        <translation>(%1) Einzelanpassung</translation>
    </message>
    <message>
        <source>(%1) Pair Adjustment</source>
        <translation>(%1) Paaranpassung</translation>
    </message>
    <message>
        <source>(%1) Cursive Attachment</source>
        <translation>(%1) Kursive Verbindung</translation>
    </message>
    <message>
        <source>(%1) Mark to Base Attachment</source>
        <translation>(%1) Zeichen an Basis</translation>
    </message>
    <message>
        <source>(%1) Mark to Ligature Attachment</source>
        <translation>(%1) Zeichen an Ligatur</translation>
    </message>
    <message>
        <source>(%1) Mark to Mark Attachment</source>
        <translation>(%1) Zeichen an Zeichen</translation>
    </message>
    <message>
        <source>(%1) Contextual Positioning</source>
        <translation>(%1) Kontextuelle Positionierung</translation>
    </message>
    <message>
        <source>(%1) Chaining Contextual Positioning</source>
        <translation>(%1) Verkettete kontextuelle Positionierung</translation>
    </message>
    <message>
        <source>(%1) Unknown GPOS Lookup Type %2</source>
        <translation>(%1) Unbekannter GPOS-Lookup-Typ %2</translation>
    </message>
    <message>
        <source>(%1) Single Substitution</source>
        <translation>(%1) Einfache Ersetzung</translation>
    </message>
    <message>
        <source>(%1) Multiple Substitution</source>
        <translation>(%1) Mehrfachersetzung</translation>
    </message>
    <message>
        <source>(%1) Alternate Substitution</source>
        <translation>(%1) Alternativersetzung</translation>
    </message>
    <message>
        <source>(%1) Ligature Substitution</source>
        <translation>(%1) Ligaturersetzung</translation>
    </message>
    <message>
        <source>(%1) Contextual Substitution</source>
        <translation>(%1) Kontextuelle Ersetzung</translation>
    </message>
    <message>
        <source>(%1) Chaining Contextual Substitution</source>
        <translation>(%1) Verkettete kontextuelle Ersetzung</translation>
    </message>
    <message>
        <source>(%1) Unknown GSUB Lookup Type %2</source>
        <translation>(%1) Unbekannter GSUB-Lookup-Typ %2</translation>
    </message>
    <message>
        <source>Unknown OTF Layout Table</source>
        <translation>Unbekannte OTF-Layout-Tabelle</translation>
    </message>
</context>
<context>
    <name>EpsImportDialog</name>
    <message>
        <source>EPS Import</source>
        <translation>EPS-Import</translation>
    </message>
    <message>
        <source>EPS Bounding Box in Font Units [1/100 mm]</source>
        <translation>EPS-Begrenzungsrahmen in Schrifteinheiten [1/100 mm]</translation>
    </message>
    <message>
        <source>minimum x: </source>
        <translation>minimales x: </translation>
    </message>
    <message>
        <source>minimum y: </source>
        <translation>minimales y: </translation>
    </message>
    <message>
        <source>maximum x: </source>
        <translation>maximales x: </translation>
    </message>
    <message>
        <source>maximum y: </source>
        <translation>maximales y: </translation>
    </message>
    <message>
        <source>EPS Character Metrics</source>
        <translation>EPS-Zeichenmetriken</translation>
    </message>
    <message>
        <source>left side bearing: </source>
        <translation>linker Rand: </translation>
    </message>
    <message>
        <source>advance width: </source>
        <translation>Dickte: </translation>
    </message>
    <message>
        <source>right side bearing:</source>
        <translation>rechter Rand:</translation>
    </message>
    <message>
        <source>top side bearing: </source>
        <translation>oberer Rand: </translation>
    </message>
    <message>
        <source>advance height: </source>
        <translation>Vorschubhöhe: </translation>
    </message>
    <message>
        <source>bottom side bearing:</source>
        <translation>unterer Rand:</translation>
    </message>
    <message>
        <source>scale by factor of:</source>
        <translation>skalieren um den Faktor:</translation>
    </message>
    <message>
        <source>keep original size</source>
        <translation>Originalgröße beibehalten</translation>
    </message>
</context>
<context>
    <name>QZYNCharImportDialog</name>
    <message>
        <source>Character Import Dialog</source>
        <translation>Zeichenimport</translation>
    </message>
    <message>
        <source>Choose treatment of character metrics.</source>
        <translation>Behandlung der Zeichenmetriken wählen.</translation>
    </message>
    <message>
        <source>Use metrics of imported character.</source>
        <translation>Metriken des importierten Zeichens verwenden.</translation>
    </message>
    <message>
        <source>Use metrics of original character.</source>
        <translation>Metriken des ursprünglichen Zeichens verwenden.</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharHinting</name>
    <message>
        <source>Autohinting Off</source>
        <translation>Automatisches Hinting aus</translation>
    </message>
    <message>
        <source>Autohinting On</source>
        <translation>Automatisches Hinting ein</translation>
    </message>
    <message>
        <source>Use Original Hints</source>
        <translation>Ursprüngliche Hints verwenden</translation>
    </message>
    <message>
        <source>Omit Original Hints</source>
        <translation>Ursprüngliche Hints weglassen</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharReview</name>
    <message>
        <source>revert to saved</source>
        <translation>gespeicherte Fassung wiederherstellen</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncExport</name>
    <message>
        <source>Editable SVG Scalable Vector Graphics file (*.svg)</source>
        <translation>Bearbeitbare SVG-Datei (Scalable Vector Graphics) (*.svg)</translation>
    </message>
    <message>
        <source>SVG Scalable Vector Graphics file (*.svg)</source>
        <translation>SVG-Datei (Scalable Vector Graphics) (*.svg)</translation>
    </message>
    <message>
        <source>Select file to export</source>
        <translation>Datei zum Exportieren wählen</translation>
    </message>
    <message>
        <source>[NOTE] Export of character outline canceled by user.</source>
        <translation>[NOTE] Export der Zeichenkontur vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>[ERROR] No character outline to export to file %1.</source>
        <translation>[ERROR] Keine Zeichenkontur für den Export in die Datei %1.</translation>
    </message>
    <message>
        <source>[ERROR] SVG file %1 not written, error code %2.</source>
        <translation>[ERROR] SVG-Datei %1 nicht geschrieben, Fehlercode %2.</translation>
    </message>
    <message>
        <source>EPS Encapsulated PostScript file (*.eps)</source>
        <translation>EPS-Datei (Encapsulated PostScript) (*.eps)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>[ERROR] Failed to open EPS file %1.</source>
        <translation>[ERROR] EPS-Datei %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>[WARNING] Invalid path element(s) found during export of EPS file %1.</source>
        <translation>[WARNING] Beim Export der EPS-Datei %1 wurden ungültige Pfadelemente gefunden.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to finish EPS file %1.</source>
        <translation>[ERROR] EPS-Datei %1 konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>[ERROR] EPS file %1 not written: the outline has a coordinate that is not finite.</source>
        <translation>[ERROR] EPS-Datei %1 nicht geschrieben: die Kontur hat eine Koordinate, die nicht endlich ist.</translation>
    </message>
    <message>
        <source>[ERROR] EPS file %1 not written, error code %2.</source>
        <translation>[ERROR] EPS-Datei %1 nicht geschrieben, Fehlercode %2.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existiert bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncImport</name>
    <message>
        <source>[ERROR] The outline of SVG file &quot;%1&quot; lies beyond -32767 to 32767 units, which no font table holds; it is not imported.</source>
        <translation>[ERROR] Die Kontur der SVG-Datei &quot;%1&quot; liegt außerhalb von -32767 bis 32767 Einheiten, die keine Schrifttabelle fasst; sie wird nicht importiert.</translation>
    </message>
    <message>
        <source>SVG Scalable Vector Graphics file (*.svg)</source>
        <translation>SVG-Datei (Scalable Vector Graphics) (*.svg)</translation>
    </message>
    <message>
        <source>Select file to import</source>
        <translation>Datei zum Importieren wählen</translation>
    </message>
    <message>
        <source>[NOTE] Character import canceled by user.</source>
        <translation>[NOTE] Zeichenimport vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>import SVG</source>
        <translation>SVG importieren</translation>
    </message>
    <message>
        <source>[ERROR] Cannot import mixed path types in SVG file &quot;%1&quot;.</source>
        <translation>[ERROR] Gemischte Pfadtypen in der SVG-Datei &quot;%1&quot; können nicht importiert werden.</translation>
    </message>
    <message>
        <source>[WARNING] Left out some unknown path elements in SVG file &quot;%1&quot;.</source>
        <translation>[WARNING] Unbekannte Pfadelemente in der SVG-Datei &quot;%1&quot; wurden ausgelassen.</translation>
    </message>
    <message>
        <source>[ERROR] The SVG file &quot;%1&quot; cannot be imported, error code %2.</source>
        <translation>[ERROR] Die SVG-Datei &quot;%1&quot; kann nicht importiert werden, Fehlercode %2.</translation>
    </message>
    <message>
        <source>[NOTE] Refused to import empty outline from file &quot;%1&quot;.</source>
        <translation>[NOTE] Leere Kontur aus der Datei &quot;%1&quot; nicht importiert.</translation>
    </message>
    <message>
        <source>[ERROR] Refused to import outline with invalid coordinates from file &quot;%1&quot;.</source>
        <translation>[ERROR] Kontur mit ungültigen Koordinaten aus der Datei &quot;%1&quot; nicht importiert.</translation>
    </message>
    <message>
        <source>EPS Encapsulated PostScript file (*.eps)</source>
        <translation>EPS-Datei (Encapsulated PostScript) (*.eps)</translation>
    </message>
    <message>
        <source>import EPS</source>
        <translation>EPS importieren</translation>
    </message>
    <message>
        <source>[ERROR] The EPS file %1 cannot be imported, error code %2 (%3).</source>
        <translation>[ERROR] Die EPS-Datei %1 kann nicht importiert werden, Fehlercode %2 (%3).</translation>
    </message>
    <message>
        <source>[ERROR] The EPS file %1 cannot be imported, error code %2.</source>
        <translation>[ERROR] Die EPS-Datei %1 kann nicht importiert werden, Fehlercode %2.</translation>
    </message>
    <message>
        <source>[WARNING] EPS file %1 paints nothing.</source>
        <translation>[WARNING] EPS-Datei %1 zeichnet nichts.</translation>
    </message>
    <message>
        <source>[WARNING] Left out the text in fonts that EPS file %1 does not embed: %2.</source>
        <translation>[WARNING] Der Text in Schriften, die die EPS-Datei %1 nicht einbettet, wurde ausgelassen: %2.</translation>
    </message>
    <message>
        <source>[WARNING] EPS file %1: %2.</source>
        <translation>[WARNING] EPS-Datei %1: %2.</translation>
    </message>
    <message>
        <source>Importing EPS file %1 ...</source>
        <translation>EPS-Datei %1 wird importiert ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>EPS Import</source>
        <translation>EPS-Import</translation>
    </message>
    <message>
        <source>[NOTE] EPS import of %1 canceled by user: the glyph is unchanged.</source>
        <translation>[NOTE] EPS-Import von %1 vom Benutzer abgebrochen: die Glyphe ist unverändert.</translation>
    </message>
    <message>
        <source>[NOTE] EPS import canceled by user.</source>
        <translation>[NOTE] EPS-Import vom Benutzer abgebrochen.</translation>
    </message>
</context>
<context>
    <name>QZYNffHintingSetup</name>
    <message>
        <source>Choose Hinting Mode</source>
        <translation>Hinting-Modus wählen</translation>
    </message>
    <message>
        <source>Autohinting</source>
        <translation>Automatisches Hinting</translation>
    </message>
    <message>
        <source>Original Hinting</source>
        <translation>Ursprüngliches Hinting</translation>
    </message>
</context>
<context>
    <name>QZYNffReviewSetup</name>
    <message>
        <source>Review Changes</source>
        <translation>Änderungen prüfen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Gespeicherte Fassung wiederherstellen</translation>
    </message>
    <message>
        <source>Clear Undo Stack</source>
        <translation>Rückgängig-Liste leeren</translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>Alle wiederherstellen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles leeren</translation>
    </message>
</context>
<context>
    <name>OTFBitmapDisplay</name>
    <message>
        <source>OTF Bitmap Display</source>
        <translation>OTF-Bitmapanzeige</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Glyphenmetriken</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>horiBearingX</source>
        <translation>horiBearingX</translation>
    </message>
    <message>
        <source>vertBearingX</source>
        <translation>vertBearingX</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>horiBearingY</source>
        <translation>horiBearingY</translation>
    </message>
    <message>
        <source>vertBearingY</source>
        <translation>vertBearingY</translation>
    </message>
    <message>
        <source>horiAdvance</source>
        <translation>horiAdvance</translation>
    </message>
    <message>
        <source>vertAdvance</source>
        <translation>vertAdvance</translation>
    </message>
    <message>
        <source>TTC Selector</source>
        <translation>TTC-Auswahl</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Tables:</source>
        <translation>Tabellen:</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>Größen:</translation>
    </message>
    <message>
        <source>Glyphs:</source>
        <translation>Glyphen:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Bitmap Viewer</source>
        <translation>Bitmap-Betrachter</translation>
    </message>
</context>
<context>
    <name>OTFBitmapDisplay2</name>
    <message>
        <source>OTF Bitmap Display</source>
        <translation>OTF-Bitmapanzeige</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Glyphenmetriken</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>horiBearingX</source>
        <translation>horiBearingX</translation>
    </message>
    <message>
        <source>vertBearingX</source>
        <translation>vertBearingX</translation>
    </message>
    <message>
        <source>height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>horiBearingY</source>
        <translation>horiBearingY</translation>
    </message>
    <message>
        <source>vertBearingY</source>
        <translation>vertBearingY</translation>
    </message>
    <message>
        <source>horiAdvance</source>
        <translation>horiAdvance</translation>
    </message>
    <message>
        <source>vertAdvance</source>
        <translation>vertAdvance</translation>
    </message>
    <message>
        <source>TTC Selector</source>
        <translation>TTC-Auswahl</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Tables:</source>
        <translation>Tabellen:</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>Größen:</translation>
    </message>
    <message>
        <source>Glyphs:</source>
        <translation>Glyphen:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Import BMP</source>
        <translation>BMP importieren</translation>
    </message>
    <message>
        <source>New Strike...</source>
        <translation>Neuer Strike...</translation>
    </message>
    <message>
        <source>Bitmap Viewer 2</source>
        <translation>Bitmap-Betrachter 2</translation>
    </message>
</context>
<context>
    <name>OTFBitmapFunction</name>
    <message>
        <source>Create a new strike with ppemX = ppemY = </source>
        <translation>Neuen Strike anlegen mit ppemX = ppemY = </translation>
    </message>
    <message>
        <source>Initialize strike with bitmaps for all glyphs.</source>
        <translation>Strike mit Bitmaps für alle Glyphen füllen.</translation>
    </message>
    <message>
        <source>New Strike</source>
        <translation>Neuer Strike</translation>
    </message>
    <message>
        <source>[NOTE] Create new strike canceled by user.</source>
        <translation>[NOTE] Anlegen des neuen Strikes vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>Pixels per Em %1 out of range 1 - 255.</source>
        <translation>Pixel pro Em %1 außerhalb des Bereichs 1 - 255.</translation>
    </message>
    <message>
        <source>A strike with %1 pixels per Em is already existing.</source>
        <translation>Ein Strike mit %1 Pixeln pro Em existiert bereits.</translation>
    </message>
    <message>
        <source>[ERROR] %1</source>
        <translation>[ERROR] %1</translation>
    </message>
    <message>
        <source>(use shift key to skip dialogs)</source>
        <translation>(Umschalttaste überspringt die Dialoge)</translation>
    </message>
    <message>
        <source>Import bitmap for glyph</source>
        <translation>Bitmap importieren für Glyphe</translation>
    </message>
    <message>
        <source>Import Bitmap</source>
        <translation>Bitmap importieren</translation>
    </message>
    <message>
        <source>[NOTE] Import bitmap canceled by user.</source>
        <translation>[NOTE] Bitmap-Import vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>Glyph identifier %1 out of range 0 - %2.</source>
        <translation>Glyphennummer %1 außerhalb des Bereichs 0 - %2.</translation>
    </message>
    <message>
        <source>Replace existing bitmap for glyph %1 (%2)</source>
        <translation>Vorhandene Bitmap der Glyphe %1 (%2) ersetzen</translation>
    </message>
    <message>
        <source>use control key to keep the target</source>
        <translation>Strg-Taste behält das Ziel bei</translation>
    </message>
    <message>
        <source>use shift key to skip dialogs</source>
        <translation>Umschalttaste überspringt die Dialoge</translation>
    </message>
    <message>
        <source>Replace Bitmap</source>
        <translation>Bitmap ersetzen</translation>
    </message>
    <message>
        <source>[NOTE] User refused to replace existing glyph %1 (%2).</source>
        <translation>[NOTE] Der Benutzer hat das Ersetzen der vorhandenen Glyphe %1 (%2) abgelehnt.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to create a new strike, font information not availble.</source>
        <translation>[ERROR] Neuer Strike konnte nicht angelegt werden, Fontinformationen nicht verfügbar.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to create a new strike with xem = %1, yem = %2.</source>
        <translation>[ERROR] Neuer Strike mit xem = %1, yem = %2 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>[ERROR] Initialize strike, %1.</source>
        <translation>[ERROR] Strike füllen, %1.</translation>
    </message>
    <message>
        <source>size information not available</source>
        <translation>Größeninformationen nicht verfügbar</translation>
    </message>
    <message>
        <source>unable to set bitmap of size %1 x %2 for glyph %3 (%4)</source>
        <translation>Bitmap der Größe %1 x %2 kann für Glyphe %3 (%4) nicht gesetzt werden</translation>
    </message>
    <message>
        <source>BMP files</source>
        <translation>BMP-Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>unable to read file &quot;%1&quot;</source>
        <translation>Datei &quot;%1&quot; kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>font information not available</source>
        <translation>Fontinformationen nicht verfügbar</translation>
    </message>
    <message>
        <source>[ERROR] Bitmap import failed, %1.</source>
        <translation>[ERROR] Bitmap-Import fehlgeschlagen, %1.</translation>
    </message>
    <message>
        <source>internal strike list not available</source>
        <translation>interne Strike-Liste nicht verfügbar</translation>
    </message>
    <message>
        <source>unable to copy internal strike list</source>
        <translation>interne Strike-Liste kann nicht kopiert werden</translation>
    </message>
    <message>
        <source>unable to extend internal strike list</source>
        <translation>interne Strike-Liste kann nicht erweitert werden</translation>
    </message>
    <message>
        <source>unable to render bitmap for glyph %1</source>
        <translation>Bitmap für Glyphe %1 kann nicht gerastert werden</translation>
    </message>
    <message>
        <source>strike conversion error for glyph %1</source>
        <translation>Strike-Umwandlungsfehler bei Glyphe %1</translation>
    </message>
    <message>
        <source>unable to reduce internal strike list</source>
        <translation>interne Strike-Liste kann nicht verkleinert werden</translation>
    </message>
    <message>
        <source>source bitmap not specified</source>
        <translation>Quell-Bitmap nicht angegeben</translation>
    </message>
</context>
<context>
    <name>QZYNLineEditDialog</name>
    <message>
        <source>Line Edit Dialog</source>
        <translation>Eingabedialog</translation>
    </message>
    <message>
        <source>Do something with line edit text:</source>
        <translation>Text der Eingabezeile verwenden:</translation>
    </message>
    <message>
        <source>Choose another option</source>
        <translation>Andere Option wählen</translation>
    </message>
    <message>
        <source>Some additional information, e.g. on keyboard modifiers.</source>
        <translation>Zusätzliche Informationen, z. B. zu Zusatztasten.</translation>
    </message>
</context>
<context>
    <name>QZYNffCnSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>1. contour</source>
        <translation>1. Kontur</translation>
    </message>
    <message>
        <source>2. contour</source>
        <translation>2. Kontur</translation>
    </message>
    <message>
        <source>3. contour</source>
        <translation>3. Kontur</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>with original contour</source>
        <translation>mit Originalkontur</translation>
    </message>
    <message>
        <source>remove overlaps</source>
        <translation>Überlappungen entfernen</translation>
    </message>
    <message>
        <source>keep baseline</source>
        <translation>Grundlinie beibehalten</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>no cutting or rounding</source>
        <translation>weder abschneiden noch runden</translation>
    </message>
    <message>
        <source>cut sharp corners</source>
        <translation>spitze Ecken abschneiden</translation>
    </message>
    <message>
        <source>round corners</source>
        <translation>Ecken runden</translation>
    </message>
    <message>
        <source>Execute Contouring </source>
        <translation>Konturierung ausführen </translation>
    </message>
</context>
<context>
    <name>QZYNffImproveSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Extreme points</source>
        <translation>Extrempunkte</translation>
    </message>
    <message>
        <source>max. shift</source>
        <translation>max. Verschiebung</translation>
    </message>
    <message>
        <source>Remove small contours</source>
        <translation>Kleine Konturen entfernen</translation>
    </message>
    <message>
        <source>max. area </source>
        <translation>max. Fläche </translation>
    </message>
    <message>
        <source>Check lines</source>
        <translation>Linien prüfen</translation>
    </message>
    <message>
        <source>max. dev.</source>
        <translation>max. Abw.</translation>
    </message>
    <message>
        <source>Remove double points</source>
        <translation>Doppelte Punkte entfernen</translation>
    </message>
    <message>
        <source>max. dist.</source>
        <translation>max. Abst.</translation>
    </message>
    <message>
        <source>Double contours</source>
        <translation>Doppelte Konturen</translation>
    </message>
    <message>
        <source>Channelize</source>
        <translation>Kanalisieren</translation>
    </message>
    <message>
        <source>Check inflections (BE only)</source>
        <translation>Wendepunkte prüfen (nur BE)</translation>
    </message>
    <message>
        <source>Fit conic (ZQ only)</source>
        <translation>Kegelschnitt anpassen (nur ZQ)</translation>
    </message>
    <message>
        <source>Sequence of contours</source>
        <translation>Reihenfolge der Konturen</translation>
    </message>
    <message>
        <source>Overlaps</source>
        <translation>Überlappungen</translation>
    </message>
    <message>
        <source>Open contours</source>
        <translation>Offene Konturen</translation>
    </message>
    <message>
        <source>Start point correction </source>
        <translation>Startpunktkorrektur </translation>
    </message>
    <message>
        <source>Single tangent points (ZQ only)</source>
        <translation>Einzelne Tangentenpunkte (nur ZQ)</translation>
    </message>
    <message>
        <source>Tangent continuity (BE only)</source>
        <translation>Tangentenstetigkeit (nur BE)</translation>
    </message>
    <message>
        <source>Display only</source>
        <translation>Nur anzeigen</translation>
    </message>
    <message>
        <source>Clear marks</source>
        <translation>Markierungen löschen</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffContourSequenceSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Move to End</source>
        <translation>Ans Ende</translation>
    </message>
    <message>
        <source>Move to Start</source>
        <translation>An den Anfang</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Move by Mouse Click</source>
        <translation>Per Mausklick verschieben</translation>
    </message>
    <message>
        <source>Execute Sequence of Points</source>
        <translation>Punktreihenfolge ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffContourSequenceParamWidget</name>
    <message>
        <source>Move Start Point</source>
        <translation>Startpunkt verschieben</translation>
    </message>
    <message>
        <source>Move Contours</source>
        <translation>Konturen verschieben</translation>
    </message>
</context>
<context>
    <name>QZYNffSenseOfRotationSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Im Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Counter-Clockwise</source>
        <translation>Gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <source>Right Black</source>
        <translation>Rechts schwarz</translation>
    </message>
    <message>
        <source>Left Black</source>
        <translation>Links schwarz</translation>
    </message>
    <message>
        <source>Execute Sense of Rotation</source>
        <translation>Drehsinn ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharCn</name>
    <message>
        <source>[ERROR] Contouring failed with error code %1</source>
        <translation>[ERROR] Konturierung mit Fehlercode %1 fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharImprove</name>
    <message>
        <source>[ERROR] Bad status .</source>
        <translation>[ERROR] Fehlerhafter Status .</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharContourSequence</name>
    <message>
        <source>[ERROR] Failed to move start point to point index %1.</source>
        <translation>[ERROR] Startpunkt konnte nicht auf Punktindex %1 verschoben werden.</translation>
    </message>
    <message>
        <source>[NOTE] Refused to move start point at index %1 to itself.</source>
        <translation>[NOTE] Startpunkt an Index %1 nicht auf sich selbst verschoben.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid input data for function &quot;%1&quot;.</source>
        <translation>[ERROR] Ungültige Eingabedaten für Funktion &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] The automatic sequence of contours failed with error code %1.</source>
        <translation>[ERROR] Die automatische Reihenfolge der Konturen ist mit Fehlercode %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[ERROR] The selected contours cannot be moved, error code %1.</source>
        <translation>[ERROR] Die ausgewählten Konturen können nicht verschoben werden, Fehlercode %1.</translation>
    </message>
</context>
<context>
    <name>OTFDisplay</name>
    <message>
        <source>Click on values you don&apos;t want to apply.</source>
        <translation>Klicken Sie auf Werte, die nicht übernommen werden sollen.</translation>
    </message>
    <message>
        <source>All values match.</source>
        <translation>Alle Werte stimmen überein.</translation>
    </message>
</context>
<context>
    <name>OTFFontDisplay</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Glyph Set and Code Ranges</source>
        <translation>Glyphensatz und Codebereiche</translation>
    </message>
    <message>
        <source>TTC Selector</source>
        <translation>TTC-Auswahl</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Nummern</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>hhea asc/dsc</source>
        <translation>hhea asc/dsc</translation>
    </message>
    <message>
        <source>typo asc/dsc</source>
        <translation>typo asc/dsc</translation>
    </message>
    <message>
        <source>win asc/dsc</source>
        <translation>win asc/dsc</translation>
    </message>
    <message>
        <source>Gridfit</source>
        <translation>Rasteranpassung</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Dist:</source>
        <translation>Abst.:</translation>
    </message>
    <message>
        <source>Split:</source>
        <translation>Teilung:</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Font Viewer</source>
        <translation>Font-Betrachter</translation>
    </message>
</context>
<context>
    <name>OTFGlyfDisplay</name>
    <message>
        <source>Glyph Viewer</source>
        <translation>Glyphenbetrachter</translation>
    </message>
    <message>
        <source>TTC Selector</source>
        <translation>TTC-Auswahl</translation>
    </message>
    <message>
        <source>Glyph Set and Code Selector</source>
        <translation>Glyphensatz und Code</translation>
    </message>
    <message>
        <source>GID:</source>
        <translation>GID:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Glyph Encoding Editor</source>
        <translation>Kodierung der Glyphe</translation>
    </message>
    <message>
        <source>PostScript Name:</source>
        <translation>PostScript-Name:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Nummern</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>hhea asc/dsc</source>
        <translation>hhea asc/dsc</translation>
    </message>
    <message>
        <source>typo asc/dsc</source>
        <translation>typo asc/dsc</translation>
    </message>
    <message>
        <source>win asc/dsc</source>
        <translation>win asc/dsc</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Gridfit</source>
        <translation>Rasteranpassung</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>ppem:</source>
        <translation>ppem:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Bounding Box</source>
        <translation>Begrenzungsrahmen</translation>
    </message>
    <message>
        <source>xMin:</source>
        <translation>xMin:</translation>
    </message>
    <message>
        <source>yMin:</source>
        <translation>yMin:</translation>
    </message>
    <message>
        <source>xMax:</source>
        <translation>xMax:</translation>
    </message>
    <message>
        <source>yMax:</source>
        <translation>yMax:</translation>
    </message>
    <message>
        <source>Metrics Editor</source>
        <translation>Metriken</translation>
    </message>
    <message>
        <source>LSB:</source>
        <translation>LSB:</translation>
    </message>
    <message>
        <source>ADW:</source>
        <translation>ADW:</translation>
    </message>
    <message>
        <source>TSB:</source>
        <translation>TSB:</translation>
    </message>
    <message>
        <source>ADH:</source>
        <translation>ADH:</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <source>[ERROR] Unknown edit &apos;cmap&apos; task number %1.</source>
        <translation>[ERROR] Unbekannte &apos;cmap&apos;-Bearbeitungsaufgabe Nummer %1.</translation>
    </message>
</context>
<context>
    <name>OTFCodeWidget</name>
    <message>
        <source>&apos;cmap&apos; subtable codes:</source>
        <translation>Codes der &apos;cmap&apos;-Untertabelle:</translation>
    </message>
</context>
<context>
    <name>OTFSubCodeWidget</name>
    <message>
        <source>del</source>
        <translation>entf.</translation>
    </message>
</context>
<context>
    <name>OTFGPOSDisplay3</name>
    <message>
        <source>OTFGPOSDisplay3</source>
        <translation>OTFGPOSDisplay3</translation>
    </message>
    <message>
        <source>Single Adjustment Lookup</source>
        <translation>Einzelanpassungs-Lookup</translation>
    </message>
    <message>
        <source>Subtable information display.</source>
        <translation>Anzeige der Untertabellen-Information.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>ppem:</source>
        <translation>ppem:</translation>
    </message>
    <message>
        <source>write horizontally</source>
        <translation>horizontal schreiben</translation>
    </message>
    <message>
        <source>write vertically</source>
        <translation>vertikal schreiben</translation>
    </message>
    <message>
        <source>Glyph 1</source>
        <translation>Glyphe 1</translation>
    </message>
    <message>
        <source>Glyph Index:</source>
        <translation>Glyphenindex:</translation>
    </message>
    <message>
        <source>XPlacement:</source>
        <translation>XPlatzierung:</translation>
    </message>
    <message>
        <source>YPlacement:</source>
        <translation>YPlatzierung:</translation>
    </message>
    <message>
        <source>XAdvance:</source>
        <translation>XVorschub:</translation>
    </message>
    <message>
        <source>YAdvance:</source>
        <translation>YVorschub:</translation>
    </message>
    <message>
        <source>Glyph 2</source>
        <translation>Glyphe 2</translation>
    </message>
    <message>
        <source>[NOTE] &apos;GPOS&apos; positioning format %1 not supported for lookup type %2.</source>
        <translation>[NOTE] &apos;GPOS&apos;-Positionierungsformat %1 wird für Lookup-Typ %2 nicht unterstützt.</translation>
    </message>
    <message>
        <source>Class Value</source>
        <translation>Klassenwert</translation>
    </message>
    <message>
        <source>Glyph Index</source>
        <translation>Glyphenindex</translation>
    </message>
    <message>
        <source>SubTable information not available.</source>
        <translation>Keine Informationen zur Subtabelle.</translation>
    </message>
    <message>
        <source>PosFormat %1 (one value for all glyphs), GIDValues#%2.</source>
        <translation>PosFormat %1 (ein Wert für alle Glyphen), GIDValues#%2.</translation>
    </message>
    <message>
        <source>PosFormat %1 (one value for each glyph), GIDValues#%2.</source>
        <translation>PosFormat %1 (ein Wert je Glyphe), GIDValues#%2.</translation>
    </message>
    <message>
        <source>PosFormat %1 (glyph index based), GIDPairValues#%2.</source>
        <translation>PosFormat %1 (nach Glyphenindex), GIDPairValues#%2.</translation>
    </message>
    <message>
        <source>PosFormat %1 (glyph class based), ClassPairValues#%2.</source>
        <translation>PosFormat %1 (nach Glyphenklasse), ClassPairValues#%2.</translation>
    </message>
    <message>
        <source>PosFormat %1 (unknown format), pair value list #%2.</source>
        <translation>PosFormat %1 (unbekanntes Format), Paarwertliste #%2.</translation>
    </message>
    <message>
        <source>PosFormat %1 (unknown format), value list #%2.</source>
        <translation>PosFormat %1 (unbekanntes Format), Wertliste #%2.</translation>
    </message>
    <message>
        <source>SubTable#%1, </source>
        <translation>SubTable#%1, </translation>
    </message>
</context>
<context>
    <name>OTFGPOSDisplay4</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>size [ppem]</source>
        <translation>Größe [ppem]</translation>
    </message>
    <message>
        <source>spacing [%]</source>
        <translation>Abstand [%]</translation>
    </message>
    <message>
        <source>all glyphs one by one</source>
        <translation>alle Glyphen einzeln</translation>
    </message>
    <message>
        <source>mark glyphs all at once</source>
        <translation>alle Markenglyphen zugleich</translation>
    </message>
    <message>
        <source>base glyphs all at once</source>
        <translation>alle Basisglyphen zugleich</translation>
    </message>
    <message>
        <source>all glyphs all at once</source>
        <translation>alle Glyphen zugleich</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Klassen</translation>
    </message>
    <message>
        <source>Mark Array #</source>
        <translation>Markenfeld #</translation>
    </message>
    <message>
        <source>Base Array #</source>
        <translation>Basisfeld #</translation>
    </message>
    <message>
        <source>Mark Glyph</source>
        <translation>Markenglyphe</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Base Glyph</source>
        <translation>Basisglyphe</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>[WARNING] More than 1 subtables per attachment lookup not supported.</source>
        <translation>[WARNING] Mehr als 1 Subtabelle je Anbindungs-Lookup wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Mark1 Glyph (#%1,GID=%2,Class=%3)</source>
        <translation>Marke-1-Glyphe (#%1,GID=%2,Klasse=%3)</translation>
    </message>
    <message>
        <source>Mark Glyph (#%1,GID=%2,Class=%3)</source>
        <translation>Markenglyphe (#%1,GID=%2,Klasse=%3)</translation>
    </message>
    <message>
        <source>Base Glyph (#%1,GID=%2)</source>
        <translation>Basisglyphe (#%1,GID=%2)</translation>
    </message>
    <message>
        <source>Ligature Glyph (#%1,GID=%2)</source>
        <translation>Ligaturglyphe (#%1,GID=%2)</translation>
    </message>
    <message>
        <source>Mark2 Glyph (#%1,GID=%2)</source>
        <translation>Marke-2-Glyphe (#%1,GID=%2)</translation>
    </message>
</context>
<context>
    <name>OTFGPOSDisplay5</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>size [ppem]</source>
        <translation>Größe [ppem]</translation>
    </message>
    <message>
        <source>apply positioning</source>
        <translation>Positionierung anwenden</translation>
    </message>
    <message>
        <source>Previous Glyph</source>
        <translation>Vorherige Glyphe</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positionierung</translation>
    </message>
    <message>
        <source>glyph name</source>
        <translation>Glyphenname</translation>
    </message>
    <message>
        <source>EntryAnchor</source>
        <translation>EntryAnchor</translation>
    </message>
    <message>
        <source>XCoord</source>
        <translation>XCoord</translation>
    </message>
    <message>
        <source>YCoord</source>
        <translation>YCoord</translation>
    </message>
    <message>
        <source>ExitAnchor</source>
        <translation>ExitAnchor</translation>
    </message>
    <message>
        <source>Next Glyph</source>
        <translation>Nächste Glyphe</translation>
    </message>
    <message>
        <source>[WARNING] More than 1 subtables per cursive attachment lookup not supported.</source>
        <translation>[WARNING] Mehr als 1 Subtabelle je Lookup für kursive Anbindung wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Positioning#%1</source>
        <translation>Positionierung#%1</translation>
    </message>
</context>
<context>
    <name>OTFChecker</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>OTF Consistency Checker</source>
        <translation>OTF-Konsistenzprüfung</translation>
    </message>
    <message>
        <source>TTC Selector</source>
        <translation>TTC-Auswahl</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfdaten</translation>
    </message>
    <message>
        <source>Consistency Checker</source>
        <translation>Konsistenzprüfung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>Code Page</source>
        <translation>Codepage</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>OTFCheckerHead</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Weight and Style</source>
        <translation>Strichstärke und Stil</translation>
    </message>
    <message>
        <source>use macStyle</source>
        <translation>macStyle verwenden</translation>
    </message>
    <message>
        <source>use fsSelection</source>
        <translation>fsSelection verwenden</translation>
    </message>
    <message>
        <source>use usWeightClass</source>
        <translation>usWeightClass verwenden</translation>
    </message>
    <message>
        <source>&apos;head&apos; table : macStyle</source>
        <translation>&apos;head&apos;-Tabelle : macStyle</translation>
    </message>
    <message>
        <source>description of current macStyle value</source>
        <translation>Beschreibung des aktuellen macStyle-Werts</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : fsSelection</source>
        <translation>&apos;OS/2&apos;-Tabelle : fsSelection</translation>
    </message>
    <message>
        <source>description of current fsSelection value</source>
        <translation>Beschreibung des aktuellen fsSelection-Werts</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : usWeightClass</source>
        <translation>&apos;OS/2&apos;-Tabelle : usWeightClass</translation>
    </message>
    <message>
        <source>description of current usWeightClass value</source>
        <translation>Beschreibung des aktuellen usWeightClass-Werts</translation>
    </message>
    <message>
        <source>message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>Schriftmetrik</translation>
    </message>
    <message>
        <source>use hhea entries</source>
        <translation>hhea-Einträge verwenden</translation>
    </message>
    <message>
        <source>use typo entries</source>
        <translation>typo-Einträge verwenden</translation>
    </message>
    <message>
        <source>use win entries</source>
        <translation>win-Einträge verwenden</translation>
    </message>
    <message>
        <source>use font box for win entries</source>
        <translation>Fontbox für win-Einträge verwenden</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table : ascender</source>
        <translation>&apos;hhea&apos;-Tabelle : ascender</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : sTypoAscender</source>
        <translation>&apos;OS/2&apos;-Tabelle : sTypoAscender</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table : descender</source>
        <translation>&apos;hhea&apos;-Tabelle : descender</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : sTypoDescender</source>
        <translation>&apos;OS/2&apos;-Tabelle : sTypoDescender</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table : lineGap</source>
        <translation>&apos;hhea&apos;-Tabelle : lineGap</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : sTypoLineGap</source>
        <translation>&apos;OS/2&apos;-Tabelle : sTypoLineGap</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : usWinAscent</source>
        <translation>&apos;OS/2&apos;-Tabelle : usWinAscent</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : usWinDescent</source>
        <translation>&apos;OS/2&apos;-Tabelle : usWinDescent</translation>
    </message>
    <message>
        <source>Italic Angle</source>
        <translation>Kursivwinkel</translation>
    </message>
    <message>
        <source>use &apos;post&apos; angle</source>
        <translation>&apos;post&apos;-Winkel verwenden</translation>
    </message>
    <message>
        <source>use &apos;CFF &apos; angle</source>
        <translation>&apos;CFF &apos;-Winkel verwenden</translation>
    </message>
    <message>
        <source>&apos;post&apos; table : italicAngle</source>
        <translation>&apos;post&apos;-Tabelle : italicAngle</translation>
    </message>
    <message>
        <source>&apos;CFF &apos; table : ItalicAngle</source>
        <translation>&apos;CFF &apos;-Tabelle : ItalicAngle</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table : caretSlopeRise</source>
        <translation>&apos;hhea&apos;-Tabelle : caretSlopeRise</translation>
    </message>
    <message>
        <source>&apos;vhea&apos; table : caretSlopeRise</source>
        <translation>&apos;vhea&apos;-Tabelle : caretSlopeRise</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table : caretSlopeRun</source>
        <translation>&apos;hhea&apos;-Tabelle : caretSlopeRun</translation>
    </message>
    <message>
        <source>&apos;vhea&apos; table : caretSlopeRun</source>
        <translation>&apos;vhea&apos;-Tabelle : caretSlopeRun</translation>
    </message>
</context>
<context>
    <name>QZYNffItalicSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Italic angle</source>
        <translation>Kursivwinkel</translation>
    </message>
    <message>
        <source>Execute Italization</source>
        <translation>Kursivierung ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNFoldSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>mirror left / right</source>
        <translation>links / rechts spiegeln</translation>
    </message>
    <message>
        <source>mirror top / bottom</source>
        <translation>oben / unten spiegeln</translation>
    </message>
    <message>
        <source>mirror top left / bottom right</source>
        <translation>oben links / unten rechts spiegeln</translation>
    </message>
    <message>
        <source>fold bottom to top</source>
        <translation>unten nach oben falten</translation>
    </message>
    <message>
        <source>fold left to right</source>
        <translation>links nach rechts falten</translation>
    </message>
    <message>
        <source>fold top to bottom</source>
        <translation>oben nach unten falten</translation>
    </message>
    <message>
        <source>fold right to left</source>
        <translation>rechts nach links falten</translation>
    </message>
    <message>
        <source>fold quadrant I (right top)</source>
        <translation>Quadrant I falten (rechts oben)</translation>
    </message>
    <message>
        <source>fold quadrant II (left top)</source>
        <translation>Quadrant II falten (links oben)</translation>
    </message>
    <message>
        <source>fold quadrant III (left bottom)</source>
        <translation>Quadrant III falten (links unten)</translation>
    </message>
    <message>
        <source>fold quadrant IV (right bottom)</source>
        <translation>Quadrant IV falten (rechts unten)</translation>
    </message>
    <message>
        <source>Execute Mirror / Fold</source>
        <translation>Spiegeln / Falten ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharFold</name>
    <message>
        <source>mirror left / right</source>
        <translation>links / rechts spiegeln</translation>
    </message>
    <message>
        <source>mirror top / bottom</source>
        <translation>oben / unten spiegeln</translation>
    </message>
    <message>
        <source>mirror top left / bottom right</source>
        <translation>oben links / unten rechts spiegeln</translation>
    </message>
    <message>
        <source>fold bottom to top</source>
        <translation>unten nach oben falten</translation>
    </message>
    <message>
        <source>fold left to right</source>
        <translation>links nach rechts falten</translation>
    </message>
    <message>
        <source>fold top to bottom</source>
        <translation>oben nach unten falten</translation>
    </message>
    <message>
        <source>fold right to left</source>
        <translation>rechts nach links falten</translation>
    </message>
    <message>
        <source>fold quadrant I</source>
        <translation>Quadrant I falten</translation>
    </message>
    <message>
        <source>fold quadrant II</source>
        <translation>Quadrant II falten</translation>
    </message>
    <message>
        <source>fold quadrant III</source>
        <translation>Quadrant III falten</translation>
    </message>
    <message>
        <source>fold quadrant IV</source>
        <translation>Quadrant IV falten</translation>
    </message>
    <message>
        <source>[ERROR] Mirror and fold failed with error code %1.</source>
        <translation>[ERROR] Spiegeln und Falten mit Fehlercode %1 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>QZYNffHlSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Vereinigung</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Schnittmenge</translation>
    </message>
    <message>
        <source>1 - 2</source>
        <translation>1 - 2</translation>
    </message>
    <message>
        <source>2 - 1</source>
        <translation>2 - 1</translation>
    </message>
    <message>
        <source>Execute Hidden Lines</source>
        <translation>Verdeckte Linien ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharHl</name>
    <message>
        <source>[ERROR] Hidden lines failed with error code %1</source>
        <translation>[ERROR] Verdeckte Linien mit Fehlercode %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Combining the selected contours ...</source>
        <translation>Die gewählten Konturen werden kombiniert ...</translation>
    </message>
    <message>
        <source>Combining the selected contours of %1 ...</source>
        <translation>Die gewählten Konturen von %1 werden kombiniert ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Hidden Lines</source>
        <translation>Verdeckte Linien</translation>
    </message>
    <message>
        <source>[NOTE] Hidden lines canceled by user: the glyph is unchanged.</source>
        <translation>[NOTE] Verdeckte Linien vom Benutzer abgebrochen: die Glyphe ist unverändert.</translation>
    </message>
    <message>
        <source>[NOTE] Hidden lines of %1 canceled by user: the glyph is unchanged.</source>
        <translation>[NOTE] Verdeckte Linien von %1 vom Benutzer abgebrochen: die Glyphe ist unverändert.</translation>
    </message>
</context>
<context>
    <name>OTFContextualDisplay</name>
    <message>
        <source>OTFContextualDisplay</source>
        <translation>OTFContextualDisplay</translation>
    </message>
    <message>
        <source>Contextual Lookup</source>
        <translation>Kontext-Lookup</translation>
    </message>
    <message>
        <source>Subtable information display.</source>
        <translation>Anzeige der Untertabellen-Information.</translation>
    </message>
    <message>
        <source>ppem</source>
        <translation>ppem</translation>
    </message>
    <message>
        <source>Backtrack</source>
        <translation>Rückblick</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Lookahead</source>
        <translation>Vorausschau</translation>
    </message>
    <message>
        <source>[WARNING] Unknown Context type in %1 Lookup #%2 Subtable #%3</source>
        <translation>[WARNING] Unbekannter Kontexttyp in %1-Lookup #%2, Subtabelle #%3</translation>
    </message>
    <message>
        <source>[NOTE] Glyph based (chaining) contextual lookup not yet supported.</source>
        <translation>[NOTE] Glyphenbasierte (verkettete) Kontext-Lookups werden noch nicht unterstützt.</translation>
    </message>
    <message>
        <source>Subtable information not available.</source>
        <translation>Keine Informationen zur Subtabelle.</translation>
    </message>
    <message>
        <source>%1#%2, %3 %4 </source>
        <translation>%1#%2, %3 %4 </translation>
    </message>
    <message>
        <source>(glyph class based), %1#%2.</source>
        <translation>(nach Glyphenklasse), %1#%2.</translation>
    </message>
    <message>
        <source>(glyph coverage based).</source>
        <translation>(nach Glyphenabdeckung).</translation>
    </message>
</context>
<context>
    <name>QZYNffRoundingSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Outer contours</source>
        <translation>Äußere Konturen</translation>
    </message>
    <message>
        <source>    Radius for outer corners</source>
        <translation>    Radius für äußere Ecken</translation>
    </message>
    <message>
        <source>    Radius for inner corners</source>
        <translation>    Radius für innere Ecken</translation>
    </message>
    <message>
        <source>    Minimal angle [degrees]</source>
        <translation>    Minimaler Winkel [Grad]</translation>
    </message>
    <message>
        <source>    Maximal angle [degrees] </source>
        <translation>    Maximaler Winkel [Grad] </translation>
    </message>
    <message>
        <source>Inner contours</source>
        <translation>Innere Konturen</translation>
    </message>
    <message>
        <source>    Maximal angle [degrees]</source>
        <translation>    Maximaler Winkel [Grad]</translation>
    </message>
    <message>
        <source>Double corners</source>
        <translation>Doppelecken</translation>
    </message>
    <message>
        <source>    Minimal distance</source>
        <translation>    Minimaler Abstand</translation>
    </message>
    <message>
        <source>    Maximal distance</source>
        <translation>    Maximaler Abstand</translation>
    </message>
    <message>
        <source>    Overhang</source>
        <translation>    Überhang</translation>
    </message>
    <message>
        <source>    Factor</source>
        <translation>    Faktor</translation>
    </message>
    <message>
        <source>Execute rounding</source>
        <translation>Abrundung ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffChannelizeSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>italic angle</source>
        <translation>Kursivwinkel</translation>
    </message>
    <message>
        <source>Execute Channelizing</source>
        <translation>Kanalisierung ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncChannelize</name>
    <message>
        <source>[ERROR] Bad point selection .</source>
        <translation>[ERROR] Ungültige Punktauswahl .</translation>
    </message>
</context>
<context>
    <name>QZYNffTDisconSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Überlappung</translation>
    </message>
    <message>
        <source>Execute T-Disconnector</source>
        <translation>T-Trenner ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffXDisconSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Überlappung</translation>
    </message>
    <message>
        <source>Execute X-Disconnector</source>
        <translation>X-Trenner ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffIDisconSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Überlappung</translation>
    </message>
    <message>
        <source>Execute I-Disconnector</source>
        <translation>I-Trenner ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharTDiscon</name>
    <message>
        <source>[ERROR] Bad point selection.</source>
        <translation>[ERROR] Ungültige Punktauswahl.</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharXDiscon</name>
    <message>
        <source>[ERROR] Bad point selection .</source>
        <translation>[ERROR] Ungültige Punktauswahl .</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharIDiscon</name>
    <message>
        <source>[ERROR] in  I  disconnector.</source>
        <translation>[ERROR] im  I  -Trenner.</translation>
    </message>
</context>
<context>
    <name>QZYNGlAdjustSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>adjust horizontally</source>
        <translation>horizontal anpassen</translation>
    </message>
    <message>
        <source>adjust vertically</source>
        <translation>vertikal anpassen</translation>
    </message>
    <message>
        <source>adjust orthogonally</source>
        <translation>orthogonal anpassen</translation>
    </message>
    <message>
        <source>adjust to intersections</source>
        <translation>an Schnittpunkte anpassen</translation>
    </message>
    <message>
        <source>include horizontal font lines</source>
        <translation>horizontale Fontlinien einbeziehen</translation>
    </message>
    <message>
        <source>Execute Adjustment</source>
        <translation>Anpassung ausführen</translation>
    </message>
</context>
<context>
    <name>OTFNameModel</name>
    <message>
        <source>No name string selected.</source>
        <translation>Kein Namensstring ausgewählt.</translation>
    </message>
    <message>
        <source>No OTF guideline information available about Font Subfamily names with Platform ID/Language ID other than 3/1033 (Microsoft, English (American)) or 1/0 (Macintosh, English).</source>
        <translation>Keine OTF-Richtlinien zu Font-Subfamily-Namen mit Platform ID/Language ID außer 3/1033 (Microsoft, Englisch (amerikanisch)) oder 1/0 (Macintosh, Englisch).</translation>
    </message>
    <message>
        <source>The Font Subfamily name distiguishes the font in a group with the same Font Family name (name ID 1). This is assumed to address style (italic, oblique) and weight (light, bold, black, etc.). A font with no particular differences in weight or style should have the string &quot;Regular&quot; stored in this position.</source>
        <translation>Der Font-Subfamily-Name unterscheidet den Font innerhalb einer Gruppe mit demselben Font-Family-Namen (name ID 1). Er soll Stil (kursiv, schräg) und Strichstärke (light, bold, black usw.) bezeichnen. Ein Font ohne besondere Unterschiede in Strichstärke oder Stil sollte hier den String &quot;Regular&quot; haben.</translation>
    </message>
    <message>
        <source>Current style/weight settings : fsSelection = %1 (%2), macStyle = %3 (%4), usWeightClass = %5 (%6), italicAngle = %7.</source>
        <translation>Aktuelle Stil-/Strichstärke-Einstellungen : fsSelection = %1 (%2), macStyle = %3 (%4), usWeightClass = %5 (%6), italicAngle = %7.</translation>
    </message>
    <message>
        <source>This Font Subfamily name seems to fit the OTF guidelines.</source>
        <translation>Dieser Font-Subfamily-Name scheint den OTF-Richtlinien zu entsprechen.</translation>
    </message>
    <message>
        <source>This Font Subfamily name does not fit the OTF guidelines.</source>
        <translation>Dieser Font-Subfamily-Name entspricht nicht den OTF-Richtlinien.</translation>
    </message>
    <message>
        <source>The Full font name should be a combination of strings 1 and 2. - Exception 1: if the font is &quot;Regular&quot; as indicated in string 2, then use only the family name contained in string 1. - Exception 2: for Microsoft platform strings for CFF OpenType fonts the Full font name string must be identical to the PostScript FontName in the CFF Name INDEX.</source>
        <translation>Der vollständige Fontname sollte aus den Strings 1 und 2 bestehen. - Ausnahme 1: ist der Font laut String 2 &quot;Regular&quot;, wird nur der Familienname aus String 1 verwendet. - Ausnahme 2: bei Strings der Microsoft-Plattform in CFF-OpenType-Fonts muss der vollständige Fontname mit dem PostScript-FontName im CFF Name INDEX übereinstimmen.</translation>
    </message>
    <message>
        <source>PostScript FontName of this CFF OpenType font is &quot;%1&quot;.</source>
        <translation>Der PostScript-FontName dieses CFF-OpenType-Fonts ist &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Font Family name (ID 1 ) is &quot;%1&quot;, Font Subfamily name (ID 2) is &quot;%2&quot;.</source>
        <translation>Der Font-Family-Name (ID 1 ) ist &quot;%1&quot;, der Font-Subfamily-Name (ID 2) ist &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>This Full font name string seems to fit the OTF guidelines.</source>
        <translation>Dieser vollständige Fontname scheint den OTF-Richtlinien zu entsprechen.</translation>
    </message>
    <message>
        <source>This Full font name string does not fit the OTF guidelines.</source>
        <translation>Dieser vollständige Fontname entspricht nicht den OTF-Richtlinien.</translation>
    </message>
    <message>
        <source>Version string should begin with the syntax &apos;Version &lt;number&gt;.&lt;number&gt;&apos; (upper case, lower case, or mixed, with a space between &quot;Version&quot; and the number). The string must contain a version number of the following form: one or more digits (0-9) of value less than 65,535, followed by a period, followed by one or more digits of value less than 65,535. Any character other than a digit will terminate the minor number. A character such as &quot;;&quot; is helpful to separate different pieces of version information.</source>
        <translation>Der Versionsstring sollte mit der Syntax &apos;Version &lt;Zahl&gt;.&lt;Zahl&gt;&apos; beginnen (groß, klein oder gemischt geschrieben, mit einem Leerzeichen zwischen &quot;Version&quot; und der Zahl). Der String muss eine Versionsnummer dieser Form enthalten: eine oder mehrere Ziffern (0-9) mit einem Wert unter 65.535, ein Punkt, dann eine oder mehrere Ziffern mit einem Wert unter 65.535. Jedes Zeichen außer einer Ziffer beendet die Unterversion. Ein Zeichen wie &quot;;&quot; hilft, verschiedene Versionsangaben zu trennen.</translation>
    </message>
    <message>
        <source>This version string seems to fit the OTF guidelines.</source>
        <translation>Dieser Versionsstring scheint den OTF-Richtlinien zu entsprechen.</translation>
    </message>
    <message>
        <source>This version string does not fit the OTF guidelines.</source>
        <translation>Dieser Versionsstring entspricht nicht den OTF-Richtlinien.</translation>
    </message>
    <message>
        <source>This PostScript name string does not fit the OTF guidelines because it&apos;s longer than 63 characters.</source>
        <translation>Dieser PostScript-Name entspricht nicht den OTF-Richtlinien, weil er länger als 63 Zeichen ist.</translation>
    </message>
    <message>
        <source>This PostScript name string does not fit the OTF guidelines because it&apos;s not restricted to the permitted character subset.</source>
        <translation>Dieser PostScript-Name entspricht nicht den OTF-Richtlinien, weil er nicht auf die erlaubten Zeichen beschränkt ist.</translation>
    </message>
    <message>
        <source>This Macintosh PostScript name string does not fit the OTF guidelines because the respective Microsoft PostScript name string does not exist.</source>
        <translation>Dieser Macintosh-PostScript-Name entspricht nicht den OTF-Richtlinien, weil der zugehörige Microsoft-PostScript-Name fehlt.</translation>
    </message>
    <message>
        <source>This Macintosh PostScript name string does not fit the OTF guidelines because it differs from the respective Microsoft PostScript name string &quot;%1&quot;.</source>
        <translation>Dieser Macintosh-PostScript-Name entspricht nicht den OTF-Richtlinien, weil er vom zugehörigen Microsoft-PostScript-Namen &quot;%1&quot; abweicht.</translation>
    </message>
    <message>
        <source>This Microsoft PostScript name string does not fit the OTF guidelines because the respective Macintosh PostScript name string does not exist.</source>
        <translation>Dieser Microsoft-PostScript-Name entspricht nicht den OTF-Richtlinien, weil der zugehörige Macintosh-PostScript-Name fehlt.</translation>
    </message>
    <message>
        <source>This Microsoft PostScript name string does not fit the OTF guidelines because it differs from the respective Macintosh PostScript name string &quot;%1&quot;.</source>
        <translation>Dieser Microsoft-PostScript-Name entspricht nicht den OTF-Richtlinien, weil er vom zugehörigen Macintosh-PostScript-Namen &quot;%1&quot; abweicht.</translation>
    </message>
    <message>
        <source>This PostScript name string does not fit the OTF guidelines because it&apos;s none of the required (Platform;Encoding;Language) sets.</source>
        <translation>Dieser PostScript-Name entspricht nicht den OTF-Richtlinien, weil er zu keinem der geforderten (Platform;Encoding;Language)-Sätze gehört.</translation>
    </message>
    <message>
        <source>This PostScript name string seems to fit the OTF guidelines.</source>
        <translation>Dieser PostScript-Name scheint den OTF-Richtlinien zu entsprechen.</translation>
    </message>
    <message>
        <source>This PostScript name string does not fit the OTF guidelines because it differs from the CFF PostScript FontName &quot;%1&quot;.</source>
        <translation>Dieser PostScript-Name entspricht nicht den OTF-Richtlinien, weil er vom CFF-PostScript-FontName &quot;%1&quot; abweicht.</translation>
    </message>
    <message>
        <source>The PostScript name string must be no longer than 63 characters, and restricted to the printable ASCII subset, codes 33 through 126, except for the 10 characters &apos;[](){}&lt;&gt;/%&apos;. OpenType fonts which include a name with name ID of 6 shall include identical names for the two (Platform;Encoding;Language) sets (1;0;0) (Macintosh;Roman;English) and (3;1;1033) (Microsoft;Unicode;English(American)) In CFF OpenType fonts, these two name strings must also be identical to the font name as stored in the CFF&apos;s Name INDEX.</source>
        <translation>Der PostScript-Name darf höchstens 63 Zeichen lang sein und nur druckbare ASCII-Zeichen mit den Codes 33 bis 126 enthalten, außer den 10 Zeichen &apos;[](){}&lt;&gt;/%&apos;. OpenType-Fonts mit einem Namen der name ID 6 müssen identische Namen für die beiden (Platform;Encoding;Language)-Sätze (1;0;0) (Macintosh;Roman;English) und (3;1;1033) (Microsoft;Unicode;English(American)) enthalten. In CFF-OpenType-Fonts müssen diese beiden Namen außerdem mit dem Fontnamen im Name INDEX des CFF übereinstimmen.</translation>
    </message>
    <message>
        <source>Trademark is used to save any trademark notice/information for this font. Such information should be based on legal advice. This is distinctly separate from the copyright.</source>
        <translation>Das Warenzeichen enthält Markenhinweise und -informationen zu diesem Font. Sie sollten auf rechtlicher Beratung beruhen. Es ist klar vom Copyright getrennt.</translation>
    </message>
    <message>
        <source>This Trademark string seems to fit the OTF guidelines.</source>
        <translation>Dieser Warenzeichen-String scheint den OTF-Richtlinien zu entsprechen.</translation>
    </message>
    <message>
        <source>This Trademark string does not fit the OTF guidelines because it exactly matches the copyright notice in the name ID 0 string.</source>
        <translation>Dieser Warenzeichen-String entspricht nicht den OTF-Richtlinien, weil er genau dem Copyright-Vermerk im String der name ID 0 gleicht.</translation>
    </message>
    <message>
        <source>No OTF guideline information available about this name string.</source>
        <translation>Zu diesem Namensstring gibt es keine OTF-Richtlinien.</translation>
    </message>
    <message>
        <source>&apos;name&apos; table is empty</source>
        <translation>&apos;name&apos;-Tabelle ist leer</translation>
    </message>
    <message>
        <source>no name string selected</source>
        <translation>kein Namensstring ausgewählt</translation>
    </message>
    <message>
        <source>&apos;name&apos; table index %1 out of range 0 - %2.</source>
        <translation>&apos;name&apos;-Tabellenindex %1 außerhalb des Bereichs 0 - %2.</translation>
    </message>
    <message>
        <source>Name String</source>
        <translation>Namensstring</translation>
    </message>
</context>
<context>
    <name>OTFCheckerName</name>
    <message>
        <source>OTFCheckerName</source>
        <translation>OTFCheckerName</translation>
    </message>
    <message>
        <source>&apos;name&apos; table string info</source>
        <translation>Information zum String der &apos;name&apos;-Tabelle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Press &apos;Apply&apos; to make your changes take effect.</source>
        <translation>Drücken Sie &apos;Übernehmen&apos;, damit Ihre Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>Select a name string for further information.</source>
        <translation>Wählen Sie einen Namensstring für weitere Informationen.</translation>
    </message>
</context>
<context>
    <name>QZYNStemAdjustSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Type of Adjustment:</source>
        <translation>Art der Anpassung:</translation>
    </message>
    <message>
        <source>relative [%]</source>
        <translation>relativ [%]</translation>
    </message>
    <message>
        <source>absolute [units]</source>
        <translation>absolut [Einheiten]</translation>
    </message>
    <message>
        <source>fixed [units]</source>
        <translation>fest [Einheiten]</translation>
    </message>
    <message>
        <source>Adjustment Values for ...</source>
        <translation>Anpassungswerte für ...</translation>
    </message>
    <message>
        <source>horizontal straight stems:</source>
        <translation>horizontale gerade Stämme:</translation>
    </message>
    <message>
        <source>vertical straight stems:</source>
        <translation>vertikale gerade Stämme:</translation>
    </message>
    <message>
        <source>horizontal curve stems:</source>
        <translation>horizontale Kurvenstämme:</translation>
    </message>
    <message>
        <source>vertical curve stems:</source>
        <translation>vertikale Kurvenstämme:</translation>
    </message>
    <message>
        <source>diagonal straight stems:</source>
        <translation>diagonale gerade Stämme:</translation>
    </message>
    <message>
        <source>Execute Stem Adjustment</source>
        <translation>Stammanpassung ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharStemAdjust</name>
    <message>
        <source>[ERROR] Stem adjustment not supported for current outline format.</source>
        <translation>[ERROR] Stammanpassung wird für das aktuelle Konturformat nicht unterstützt.</translation>
    </message>
    <message>
        <source>[ERROR] Stem Adjustment failed with error code %1.</source>
        <translation>[ERROR] Stammanpassung mit Fehlercode %1 fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>QZYNCropSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>keep partial contours or groups</source>
        <translation>angeschnittene Konturen oder Gruppen behalten</translation>
    </message>
    <message>
        <source>crop partial contours or groups</source>
        <translation>angeschnittene Konturen oder Gruppen entfernen</translation>
    </message>
    <message>
        <source>Crop to selection rectangle or ...</source>
        <translation>Auf Auswahlrechteck zuschneiden oder ...</translation>
    </message>
    <message>
        <source>Crop to Em square</source>
        <translation>Auf Geviert zuschneiden</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharCrop</name>
    <message>
        <source>glyph outline not available</source>
        <translation>Glyphenkontur nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>QZYNffMergeSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Open Fonts ...</source>
        <translation>Schriften öffnen ...</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glyphe</translation>
    </message>
    <message>
        <source>Glyph Index (GID):</source>
        <translation>Glyphenindex (GID):</translation>
    </message>
    <message>
        <source>Unicode:</source>
        <translation>Unicode:</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>LSB / LSB</source>
        <translation>LSB / LSB</translation>
    </message>
    <message>
        <source>LSB / RSB</source>
        <translation>LSB / RSB</translation>
    </message>
    <message>
        <source>RSB / RSB</source>
        <translation>RSB / RSB</translation>
    </message>
    <message>
        <source>RSB / LSB</source>
        <translation>RSB / LSB</translation>
    </message>
    <message>
        <source>Center Width</source>
        <translation>Mitte der Breite</translation>
    </message>
    <message>
        <source>Center Total Width</source>
        <translation>Gesamtbreite zentrieren</translation>
    </message>
    <message>
        <source>Numeric:</source>
        <translation>Numerisch:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>y-Offset</source>
        <translation>y-Versatz</translation>
    </message>
    <message>
        <source>Keep Character Width</source>
        <translation>Zeichenbreite beibehalten</translation>
    </message>
    <message>
        <source>Execute Merge</source>
        <translation>Zusammenfügen ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharMerge</name>
    <message>
        <source>QSpline</source>
        <translation>QSpline</translation>
    </message>
    <message>
        <source>Bezier</source>
        <translation>Bezier</translation>
    </message>
    <message>
        <source>Sorven</source>
        <translation>Sorven</translation>
    </message>
    <message>
        <source>[ERROR] Cannot merge %1 outline into %2 outline.</source>
        <translation>[ERROR] %1-Kontur kann nicht mit %2-Kontur zusammengefügt werden.</translation>
    </message>
    <message>
        <source>Glyph Editor</source>
        <translation>Glyphen-Editor</translation>
    </message>
</context>
<context>
    <name>QZYNffConstructSetup</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Choose Shape to Construct</source>
        <translation>Zu konstruierende Form wählen</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Polygon with</source>
        <translation>Vieleck mit</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>Ecken</translation>
    </message>
    <message>
        <source>Star with</source>
        <translation>Stern mit</translation>
    </message>
    <message>
        <source>points</source>
        <translation>Zacken</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Execute Construction</source>
        <translation>Konstruktion ausführen</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharDigitize</name>
    <message>
        <source>Left click: start a contour
Middle click: corner point
Right click: curve point
Ctrl+left click: tangent point
Ctrl+middle click: close the contour</source>
        <translation>Linksklick: Kontur beginnen
Mittelklick: Eckpunkt
Rechtsklick: Kurvenpunkt
Strg+Linksklick: Tangentenpunkt
Strg+Mittelklick: Kontur schließen</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharDup</name>
    <message>
        <source>[ERROR] Failed to duplicate character %1 as %2.</source>
        <translation>[ERROR] Zeichen %1 konnte nicht als %2 dupliziert werden.</translation>
    </message>
</context>
<context>
    <name>OTFFeatureImportDialog</name>
    <message>
        <source>lookups: %1, features of the language systems: %2</source>
        <translation>Lookups: %1, Features der Sprachsysteme: %2</translation>
    </message>
    <message>
        <source>The font has no &apos;name&apos; table: the imported one (records: %1) is added.</source>
        <translation>Der Font hat keine &apos;name&apos;-Tabelle: die importierte (Einträge: %1) wird hinzugefügt.</translation>
    </message>
    <message>
        <source>The imported records (%1) are merged into the font&apos;s &apos;name&apos; table: the font&apos;s records of the same name IDs are replaced, the others kept.</source>
        <translation>Die importierten Einträge (%1) werden mit der &apos;name&apos;-Tabelle des Fonts zusammengeführt: Einträge des Fonts mit denselben name IDs werden ersetzt, die übrigen bleiben.</translation>
    </message>
    <message>
        <source>The font has no &apos;%1&apos; table: the imported one is added.</source>
        <translation>Der Font hat keine &apos;%1&apos;-Tabelle: die importierte wird hinzugefügt.</translation>
    </message>
    <message>
        <source>The font has no &apos;%1&apos; table: the imported one (%2) is added.</source>
        <translation>Der Font hat keine &apos;%1&apos;-Tabelle: die importierte (%2) wird hinzugefügt.</translation>
    </message>
    <message>
        <source>The font&apos;s whole &apos;%1&apos; table is replaced by the imported one.</source>
        <translation>Die ganze &apos;%1&apos;-Tabelle des Fonts wird durch die importierte ersetzt.</translation>
    </message>
    <message>
        <source>The font&apos;s whole &apos;%1&apos; table (%2) is replaced by the imported one (%3): features and lookups that the feature file does not hold are lost.</source>
        <translation>Die ganze &apos;%1&apos;-Tabelle des Fonts (%2) wird durch die importierte (%3) ersetzt: Features und Lookups, die die Feature-Datei nicht enthält, gehen verloren.</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
</context>
<context>
    <name>QZYNffApplication</name>
    <message>
        <source>All fonts (*.otf *.ttf *.ttc)</source>
        <translation>Alle Schriften (*.otf *.ttf *.ttc)</translation>
    </message>
    <message>
        <source>Enter file name to save under</source>
        <translation>Dateiname zum Speichern eingeben</translation>
    </message>
</context>
</TS>
