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
</context>
<context>
    <name>QObject</name>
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
        <source>[ERROR] QZYNff::moveValue(%1) : size mismatch (source=%2,target=%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] QZYNff::moveValue(%1) : out of memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font-index%1-name-string-id%2-not-available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] newGlyph(fontindex=%1) not yet implemented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] glyphVersionOriginal(fid=%1,cid=%2) not yet implemented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] glyphVersionCurrent(fid=%1,cid=%2) not yet implemented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] glyphChanged(fid=%1,cid=%2,incr=%3) not yet implemented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] glyphFlags(fid=%1,cid=%2) not yet implemented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] setHorizontalMetrics(fid=%1,cid=%2,lsb=%3,adw=%4) not yet implemented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] setVerticalMetrics(fid=%1,cid=%2,tsb=%3,adh=%4) not yet implemented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] revertGlyph(fid=%1,cid=%2) not yet implemented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] saveGlyph(fid=%1,cid=%2) not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Glyph Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] setOutline(fid=%1,cid=%2,outline) not yet implemented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] setImage(fid=%1,cid=%2,image) not yet implemented.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glyph Index (GID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; invalid key at index %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid encoding at index %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Failed to fill code to gid list by CHA file code index %1.</source>
        <translation type="unfinished"></translation>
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
        <source>[ERROR] QZYNOutline constructor failed.</source>
        <translation>[ERROR] Die Umrisserzeugung (QZYNOutline) ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>[WARNING] Invalid sequence of bezier points in glyph %1.</source>
        <translation>[WARNING] Ungültige Folge von Bezierpunkten in Glyphe %1.</translation>
    </message>
    <message>
        <source>[WARNING] Invalid point type %1 in glyph %2.</source>
        <translation>[WARNING] Ungültiger Punkttyp %1 in Glyphe %2.</translation>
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
    <name>QZYNffCmapCodeList</name>
    <message>
        <source>[ERROR] Fix up node &quot;%1&quot; failed with error code %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QZYNffCmapNode</name>
    <message>
        <source>[WARNING] Left out some &apos;cmap&apos; table entries with GIDs &gt; 65534.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QZYNffCmapSubList</name>
    <message>
        <source>[ERROR] SfntCmapSubtblLength() failed with error code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to copy cmap subtables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Invalid internal data when pasting clipboard data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Clipboard data &quot;%1&quot; do not match target &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to paste cmap subtables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Cannot remove cmap subtable range [%1 - %2].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to remove cmap subtables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Invalid data pointer when creating initial cmap subtable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to create initial cmap subtable.</source>
        <translation type="unfinished"></translation>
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
    <name>QZYNffFile</name>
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
    <name>QZYNffKernHeaderStruct</name>
    <message>
        <source>[NOTE] &apos;kern&apos; table version %1 not supported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QZYNffKernPairList</name>
    <message>
        <source>[ERROR] Invalid internal data when pasting clipboard data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Clipboard data &quot;%1&quot; do not match target &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] No memory to paste clipboard data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Cannot remove kerning pair range [%1 - %2].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] No memory to remove kerning pairs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Invalid data pointer when creating initial kerning pair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to create initial kerning pair.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QZYNffKernSubList</name>
    <message>
        <source>[ERROR] Not enough memory to copy kern subtables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Invalid internal data when pasting clipboard data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Clipboard data &quot;%1&quot; do not match target &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Cannot copy version %1 subtables to version %2 kern table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to paste kern subtables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Cannot remove kern subtable range [%1 - %2].</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to remove kern subtables.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Invalid data pointer when creating initial kern subtable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to create initial kern subtable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QZYNffList</name>
    <message>
        <source>... left out %1 out of %2 &lt;%3&gt; nodes ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to remove range %1 - %2 from node &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to copy range %1 - %2 of node &quot;%3&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to create &quot;%1&quot; list item from scratch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Remove range %1 - %2 from list node &quot;%3&quot; failed with error code %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Copy range %1 - %2 from list node &quot;%3&quot; to clipboard failed with error code %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Create initial item for list node &quot;%1&quot; failed with error code %2.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to copy node &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to paste &quot;%1&quot; to node &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to grow node &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Paste clipboard to node &quot;%1&quot; failed with error code %2.</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>QZYNffOTF</name>
    <message>
        <source>[ERROR] SfntRead() failed with error code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Failed to read sfnt font file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] TTCRead() or TTCUnShare() failed with error code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Failed to read TTC font file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] SfntWrite() failed with error code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Failed to write OpenType font file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] TTCShare() or TTCWrite() failed with error code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Failed to write TrueType font collection file &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory for new file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Table &quot;%1&quot; could not be converted: file &quot;%2&quot; not written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QZYNffOTFMainNode</name>
    <message>
        <source>[ERROR] Not enough memory to paste clipboard data &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] SfntAddTable() failed with error code %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; : ttdump(...,&quot;%2&quot;) failed with error code %3.</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>QZYNffOTFTabList</name>
    <message>
        <source>[ERROR] Unknown memory allocation type %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Out of memory while creating initial item for list node &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] %1 while removing items %2 to %3 from list node &quot;%4&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] %1 while pasting new items to list node &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid internal data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Failed to copy items %1 to %2 from list node &quot;%3&quot; to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid clipboard data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QZYNffOTFTabNode</name>
    <message>
        <source>[ERROR] External &apos;%1&apos; table data access failed with error code %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Adding or replacing external &apos;%1&apos; table failed with error code %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Extern to intern conversion of &apos;%1&apos; table failed with error code %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[NOTE] Extern to intern conversion of &apos;%1&apos; table successfully done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Intern to extern conversion of &apos;%1&apos; table failed with error code %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[NOTE] Intern to extern conversion of &apos;%1&apos; table successfully done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Cannot save empty &apos;%1&apos; table.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; : ttdump(...,&quot;%2&quot;) failed with error code %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Cannot copy empty &apos;%1&apos; table to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[NOTE] ttdump( %1 ) not yet implemented</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QZYNffValue</name>
    <message>
        <source>[ERROR] Node &quot;%1&quot; value %2%3 out of range (%4 - %5).</source>
        <translation type="unfinished">[ERROR] Knoten &quot;%1&quot;: Wert %2 außerhalb des Bereichs (%3 - %4). {1&quot;?} {2%3 ?} {4 ?} {5)?}</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; value %2 out of range (%3 - %4).</source>
        <translation>[ERROR] Knoten &quot;%1&quot;: Wert %2 außerhalb des Bereichs (%3 - %4).</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; floating point value %2 out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; string &quot;%2&quot; has more than %3 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; invalid date/time string &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; invalid floating point number format &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>VelmoPreferencesDialog</name>
    <message>
        <source>Autohinting</source>
        <translation>Automatisches Hinting</translation>
    </message>
</context>
</TS>
