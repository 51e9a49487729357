<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>FN</name>
    <message>
        <source>Revert to Saved</source>
        <translation>Revert to Saved</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>P&amp;aste</translation>
    </message>
    <message>
        <source>Paste &amp;&amp; Shift</source>
        <translation>Paste &amp;&amp; Shift</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Previous</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Next</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Scroll by Hand</source>
        <translation>&amp;Scroll by Hand</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>&amp;Scale</translation>
    </message>
    <message>
        <source>Scale Intelligent</source>
        <translation>Scale Intelligent</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>&amp;Rotate</translation>
    </message>
    <message>
        <source>&amp;Affine Transformation</source>
        <translation>&amp;Affine Transformation</translation>
    </message>
    <message>
        <source>Italization</source>
        <translation>Italization</translation>
    </message>
    <message>
        <source>Mirror and Fold</source>
        <translation>Mirror and Fold</translation>
    </message>
    <message>
        <source>Hidden Lines</source>
        <translation>Hidden Lines</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>Contouring</translation>
    </message>
    <message>
        <source>T-Disconnector</source>
        <translation>T-Disconnector</translation>
    </message>
    <message>
        <source>X-Disconnector</source>
        <translation>X-Disconnector</translation>
    </message>
    <message>
        <source>I-Disconnector</source>
        <translation>I-Disconnector</translation>
    </message>
    <message>
        <source>Improve ...</source>
        <translation>Improve ...</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Rounding</translation>
    </message>
    <message>
        <source>Stem Adjustment</source>
        <translation>Stem Adjustment</translation>
    </message>
    <message>
        <source>Sense of &amp;Rotation</source>
        <translation>Sense of &amp;Rotation</translation>
    </message>
    <message>
        <source>Sequence of Points / Contours</source>
        <translation>Sequence of Points / Contours</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation>Interpolation</translation>
    </message>
    <message>
        <source>Autohint</source>
        <translation>Autohint</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>Review Changes</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Construction</translation>
    </message>
    <message>
        <source>Quick Mode</source>
        <translation>Quick Mode</translation>
    </message>
    <message>
        <source>Digitize</source>
        <translation>Digitize</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Shift Smooth</source>
        <translation>Shift Smooth</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Guidelines</source>
        <translation>Guidelines</translation>
    </message>
    <message>
        <source>Adjust to Guidelines</source>
        <translation>Adjust to Guidelines</translation>
    </message>
    <message>
        <source>Background Glyph</source>
        <translation>Background Glyph</translation>
    </message>
    <message>
        <source>Channelize</source>
        <translation>Channelize</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Point Indices</source>
        <translation>Point Indices</translation>
    </message>
    <message>
        <source>Contour Indices</source>
        <translation>Contour Indices</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Baseline</translation>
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
        <translation>Inflections</translation>
    </message>
    <message>
        <source>Flat Curves</source>
        <translation>Flat Curves</translation>
    </message>
    <message>
        <source>H-Stems</source>
        <translation>H-Stems</translation>
    </message>
    <message>
        <source>V-Stems</source>
        <translation>V-Stems</translation>
    </message>
    <message>
        <source>D-Stems</source>
        <translation>D-Stems</translation>
    </message>
    <message>
        <source>C-Stems</source>
        <translation>C-Stems</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>H-Guidelines</source>
        <translation>H-Guidelines</translation>
    </message>
    <message>
        <source>V-Guidelines</source>
        <translation>V-Guidelines</translation>
    </message>
    <message>
        <source>G-Guidelines</source>
        <translation>G-Guidelines</translation>
    </message>
    <message>
        <source>Target Image</source>
        <translation>Target Image</translation>
    </message>
    <message>
        <source>Target Outline</source>
        <translation>Target Outline</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>Winding Fill</source>
        <translation>Winding Fill</translation>
    </message>
    <message>
        <source>2nd Options</source>
        <translation>2nd Options</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Invalid file name &quot;%1&quot;, please keep to character set &quot;%2&quot;.</source>
        <translation>Invalid file name &quot;%1&quot;, please keep to character set &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Invalid file name &quot;%1&quot;, please keep to extension set &quot;%2&quot;.</source>
        <translation>Invalid file name &quot;%1&quot;, please keep to extension set &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] File &quot;%1&quot; access denied.</source>
        <translation>[ERROR] File &quot;%1&quot; access denied.</translation>
    </message>
    <message>
        <source>File not specified.</source>
        <translation>File not specified.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; does not exist.</source>
        <translation>File &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is not a regular file.</source>
        <translation>File &quot;%1&quot; is not a regular file.</translation>
    </message>
    <message>
        <source>Format of file &quot;%1&quot; not supported.</source>
        <translation>Format of file &quot;%1&quot; not supported.</translation>
    </message>
    <message>
        <source>[ERROR] %1</source>
        <translation>[ERROR] %1</translation>
    </message>
    <message>
        <source>void</source>
        <translation>void</translation>
    </message>
    <message>
        <source>node dictionary is empty</source>
        <translation>node dictionary is empty</translation>
    </message>
    <message>
        <source>[ERROR] QZYNff::moveValue(%1) : size mismatch (source=%2,target=%3).</source>
        <translation>[ERROR] QZYNff::moveValue(%1) : size mismatch (source=%2,target=%3).</translation>
    </message>
    <message>
        <source>[ERROR] QZYNff::moveValue(%1) : out of memory.</source>
        <translation>[ERROR] QZYNff::moveValue(%1) : out of memory.</translation>
    </message>
    <message>
        <source>font-index%1-name-string-id%2-not-available</source>
        <translation>font-index%1-name-string-id%2-not-available</translation>
    </message>
    <message>
        <source>Font %1</source>
        <translation>Font %1</translation>
    </message>
    <message>
        <source>[ERROR] newGlyph(fontindex=%1) not yet implemented.</source>
        <translation>[ERROR] newGlyph(fontindex=%1) not yet implemented.</translation>
    </message>
    <message>
        <source>[ERROR] glyphVersionOriginal(fid=%1,cid=%2) not yet implemented.</source>
        <translation>[ERROR] glyphVersionOriginal(fid=%1,cid=%2) not yet implemented.</translation>
    </message>
    <message>
        <source>[ERROR] glyphVersionCurrent(fid=%1,cid=%2) not yet implemented.</source>
        <translation>[ERROR] glyphVersionCurrent(fid=%1,cid=%2) not yet implemented.</translation>
    </message>
    <message>
        <source>[ERROR] glyphChanged(fid=%1,cid=%2,incr=%3) not yet implemented.</source>
        <translation>[ERROR] glyphChanged(fid=%1,cid=%2,incr=%3) not yet implemented.</translation>
    </message>
    <message>
        <source>[ERROR] glyphFlags(fid=%1,cid=%2) not yet implemented.</source>
        <translation>[ERROR] glyphFlags(fid=%1,cid=%2) not yet implemented.</translation>
    </message>
    <message>
        <source>[ERROR] setHorizontalMetrics(fid=%1,cid=%2,lsb=%3,adw=%4) not yet implemented.</source>
        <translation>[ERROR] setHorizontalMetrics(fid=%1,cid=%2,lsb=%3,adw=%4) not yet implemented.</translation>
    </message>
    <message>
        <source>[ERROR] setVerticalMetrics(fid=%1,cid=%2,tsb=%3,adh=%4) not yet implemented.</source>
        <translation>[ERROR] setVerticalMetrics(fid=%1,cid=%2,tsb=%3,adh=%4) not yet implemented.</translation>
    </message>
    <message>
        <source>[ERROR] revertGlyph(fid=%1,cid=%2) not yet implemented.</source>
        <translation>[ERROR] revertGlyph(fid=%1,cid=%2) not yet implemented.</translation>
    </message>
    <message>
        <source>[ERROR] saveGlyph(fid=%1,cid=%2) not supported.</source>
        <translation>[ERROR] saveGlyph(fid=%1,cid=%2) not supported.</translation>
    </message>
    <message>
        <source>Unknown Glyph Encoding</source>
        <translation>Unknown Glyph Encoding</translation>
    </message>
    <message>
        <source>[ERROR] setOutline(fid=%1,cid=%2,outline) not yet implemented.</source>
        <translation>[ERROR] setOutline(fid=%1,cid=%2,outline) not yet implemented.</translation>
    </message>
    <message>
        <source>[ERROR] setImage(fid=%1,cid=%2,image) not yet implemented.</source>
        <translation>[ERROR] setImage(fid=%1,cid=%2,image) not yet implemented.</translation>
    </message>
    <message>
        <source>Glyph Index (GID)</source>
        <translation>Glyph Index (GID)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1; invalid key at index %2</source>
        <translation>%1; invalid key at index %2</translation>
    </message>
    <message>
        <source>invalid encoding at index %1</source>
        <translation>invalid encoding at index %1</translation>
    </message>
    <message>
        <source>[ERROR] Failed to fill code to gid list by CHA file code index %1.</source>
        <translation>[ERROR] Failed to fill code to gid list by CHA file code index %1.</translation>
    </message>
    <message>
        <source>SMF element file not specified</source>
        <translation>SMF element file not specified</translation>
    </message>
    <message>
        <source>SMF stroke file not specified</source>
        <translation>SMF stroke file not specified</translation>
    </message>
    <message>
        <source>Failed to open SMF files &quot;%1&quot; and &quot;%2&quot;</source>
        <translation>Failed to open SMF files &quot;%1&quot; and &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Failed to open Unihan DB file &quot;%1&quot;</source>
        <translation>Failed to open Unihan DB file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>(read only)</source>
        <translation>(read only)</translation>
    </message>
</context>
<context>
    <name>QZYNApplication</name>
    <message>
        <source>[NOTE] Open log for %1 on %2.</source>
        <translation>[NOTE] Open log for %1 on %2.</translation>
    </message>
    <message>
        <source>[NOTE] Close log for %1 on %2.</source>
        <translation>[NOTE] Close log for %1 on %2.</translation>
    </message>
    <message>
        <source>%1 %2%3 %4</source>
        <translation>%1 %2%3 %4</translation>
    </message>
    <message>
        <source>%1 Version %2%3 %4 by %5</source>
        <translation>%1 Version %2%3 %4 by %5</translation>
    </message>
    <message>
        <source>[ERROR] Unable to load internal translation file &quot;%1&quot;.</source>
        <translation>[ERROR] Unable to load internal translation file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>About %1</translation>
    </message>
</context>
<context>
    <name>QZYNAutohintingSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Recognition of Stems</source>
        <translation>Recognition of Stems</translation>
    </message>
    <message>
        <source>Straight Stems</source>
        <translation>Straight Stems</translation>
    </message>
    <message>
        <source>Curve Stems</source>
        <translation>Curve Stems</translation>
    </message>
    <message>
        <source>Diagonal Stems</source>
        <translation>Diagonal Stems</translation>
    </message>
    <message>
        <source>Tolerance for Recognition of Straight Stems [units]:</source>
        <translation>Tolerance for Recognition of Straight Stems [units]:</translation>
    </message>
    <message>
        <source>Minimum Length of Straight Stems [units]</source>
        <translation>Minimum Length of Straight Stems [units]</translation>
    </message>
    <message>
        <source>Base Size [unitsPerEm]:</source>
        <translation>Base Size [unitsPerEm]:</translation>
    </message>
    <message>
        <source>Key Characters</source>
        <translation>Key Characters</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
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
        <translation>baseline:</translation>
    </message>
    <message>
        <source>0x00000000</source>
        <translation>0x00000000</translation>
    </message>
    <message>
        <source>baseline overshoot:</source>
        <translation>baseline overshoot:</translation>
    </message>
    <message>
        <source>ascender:</source>
        <translation>ascender:</translation>
    </message>
    <message>
        <source>ascender overshoot:</source>
        <translation>ascender overshoot:</translation>
    </message>
    <message>
        <source>xheight:</source>
        <translation>xheight:</translation>
    </message>
    <message>
        <source>xheight overshoot:</source>
        <translation>xheight overshoot:</translation>
    </message>
    <message>
        <source>capheight:</source>
        <translation>capheight:</translation>
    </message>
    <message>
        <source>capheight overshoot:</source>
        <translation>capheight overshoot:</translation>
    </message>
    <message>
        <source>figureheight:</source>
        <translation>figureheight:</translation>
    </message>
    <message>
        <source>figureheight overshoot:</source>
        <translation>figureheight overshoot:</translation>
    </message>
    <message>
        <source>descender:</source>
        <translation>descender:</translation>
    </message>
    <message>
        <source>Ignore Baselines</source>
        <translation>Ignore Baselines</translation>
    </message>
    <message>
        <source>Autohint all unhinted glyphs when saving font.</source>
        <translation>Autohint all unhinted glyphs when saving font.</translation>
    </message>
</context>
<context>
    <name>QZYNCharSettingsSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Display Options</translation>
    </message>
    <message>
        <source>Show glyph image.</source>
        <translation>Show glyph image.</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Show glyph outline.</source>
        <translation>Show glyph outline.</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>Show outline point marks.</source>
        <translation>Show outline point marks.</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Show outline point index numbers.</source>
        <translation>Show outline point index numbers.</translation>
    </message>
    <message>
        <source>Point Indices</source>
        <translation>Point Indices</translation>
    </message>
    <message>
        <source>Contour Indices</source>
        <translation>Contour Indices</translation>
    </message>
    <message>
        <source>Show glyph box.</source>
        <translation>Show glyph box.</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>Baseline</translation>
    </message>
    <message>
        <source>Show ascender and descender line.</source>
        <translation>Show ascender and descender line.</translation>
    </message>
    <message>
        <source>hhea asc/dsc</source>
        <translation>hhea asc/dsc</translation>
    </message>
    <message>
        <source>Show typographic ascender and descender line.</source>
        <translation>Show typographic ascender and descender line.</translation>
    </message>
    <message>
        <source>typo asc/dsc</source>
        <translation>typo asc/dsc</translation>
    </message>
    <message>
        <source>Show windows ascender and descender lines.</source>
        <translation>Show windows ascender and descender lines.</translation>
    </message>
    <message>
        <source>win asc/dsc</source>
        <translation>win asc/dsc</translation>
    </message>
    <message>
        <source>Show hinting information.</source>
        <translation>Show hinting information.</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Fill using non zero winding rule.</source>
        <translation>Fill using non zero winding rule.</translation>
    </message>
    <message>
        <source>Winding Fill</source>
        <translation>Winding Fill</translation>
    </message>
    <message>
        <source>2nd Options</source>
        <translation>2nd Options</translation>
    </message>
    <message>
        <source>Large lsb/rsb</source>
        <translation>Large lsb/rsb</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Choose color for glyph image.</source>
        <translation>Choose color for glyph image.</translation>
    </message>
    <message>
        <source>Choose color for glyph outline.</source>
        <translation>Choose color for glyph outline.</translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation>Start Points</translation>
    </message>
    <message>
        <source>Choose color for start point marks.</source>
        <translation>Choose color for start point marks.</translation>
    </message>
    <message>
        <source>Anchor Points</source>
        <translation>Anchor Points</translation>
    </message>
    <message>
        <source>Choose color for regular anchor point marks.</source>
        <translation>Choose color for regular anchor point marks.</translation>
    </message>
    <message>
        <source>Smooth Anchors</source>
        <translation>Smooth Anchors</translation>
    </message>
    <message>
        <source>Choose color for smooth anchor point marks.</source>
        <translation>Choose color for smooth anchor point marks.</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>Control Points</translation>
    </message>
    <message>
        <source>Choose color for control point marks.</source>
        <translation>Choose color for control point marks.</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Choose color for point index numbers.</source>
        <translation>Choose color for point index numbers.</translation>
    </message>
    <message>
        <source>Inflections</source>
        <translation>Inflections</translation>
    </message>
    <message>
        <source>Flat Curves</source>
        <translation>Flat Curves</translation>
    </message>
    <message>
        <source>Straight Stems</source>
        <translation>Straight Stems</translation>
    </message>
    <message>
        <source>Diagonal Stems</source>
        <translation>Diagonal Stems</translation>
    </message>
    <message>
        <source>Curve Stems</source>
        <translation>Curve Stems</translation>
    </message>
    <message>
        <source>Side Bearings</source>
        <translation>Side Bearings</translation>
    </message>
    <message>
        <source>Choose color for sidebearing marks.</source>
        <translation>Choose color for sidebearing marks.</translation>
    </message>
    <message>
        <source>Base Line</source>
        <translation>Base Line</translation>
    </message>
    <message>
        <source>Choose color for base line.</source>
        <translation>Choose color for base line.</translation>
    </message>
    <message>
        <source>Choose color for ascender and descender line.</source>
        <translation>Choose color for ascender and descender line.</translation>
    </message>
    <message>
        <source>Choose color for typographic ascender and descender line.</source>
        <translation>Choose color for typographic ascender and descender line.</translation>
    </message>
    <message>
        <source>Choose color for windows ascender and descender line.</source>
        <translation>Choose color for windows ascender and descender line.</translation>
    </message>
    <message>
        <source>H-Guidelines</source>
        <translation>H-Guidelines</translation>
    </message>
    <message>
        <source>V-Guidelines</source>
        <translation>V-Guidelines</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>Target Image</source>
        <translation>Target Image</translation>
    </message>
    <message>
        <source>Target Outline</source>
        <translation>Target Outline</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Choose color for selection display.</source>
        <translation>Choose color for selection display.</translation>
    </message>
    <message>
        <source>G-Guidelines</source>
        <translation>G-Guidelines</translation>
    </message>
</context>
<context>
    <name>QZYNClipDisplay</name>
    <message>
        <source>Clipboard Display</source>
        <translation>Clipboard Display</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Clipboard</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Clipboard %1: %2</source>
        <translation>Clipboard %1: %2</translation>
    </message>
    <message>
        <source>outline contents not available</source>
        <translation>outline contents not available</translation>
    </message>
</context>
<context>
    <name>QZYNDialogItem</name>
    <message>
        <source>[WARNING] Failed to read %1 settings with key %2 into %3 object.</source>
        <translation>[WARNING] Failed to read %1 settings with key %2 into %3 object.</translation>
    </message>
    <message>
        <source>yes or no or cancel question</source>
        <translation>yes or no or cancel question</translation>
    </message>
    <message>
        <source>ok or cancel question</source>
        <translation>ok or cancel question</translation>
    </message>
    <message>
        <source>yes or no question</source>
        <translation>yes or no question</translation>
    </message>
    <message>
        <source>alert</source>
        <translation>alert</translation>
    </message>
    <message>
        <source>Replace existing file &quot;%1&quot;?</source>
        <translation>Replace existing file &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>confirmation</source>
        <translation>confirmation</translation>
    </message>
    <message>
        <source>Replace existing files &quot;%1&quot;?</source>
        <translation>Replace existing files &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; does not exist.</source>
        <translation>File &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; does not exist.</source>
        <translation>Directory &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a directory but should be a file.</source>
        <translation>&quot;%1&quot; is a directory but should be a file.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file but should be a directory.</source>
        <translation>&quot;%1&quot; is a file but should be a directory.</translation>
    </message>
    <message>
        <source>Please enter a valid file name.</source>
        <translation>Please enter a valid file name.</translation>
    </message>
</context>
<context>
    <name>QZYNDisplay</name>
    <message>
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>left to right</source>
        <translation>left to right</translation>
    </message>
    <message>
        <source>right to left</source>
        <translation>right to left</translation>
    </message>
    <message>
        <source>top to bottom</source>
        <translation>top to bottom</translation>
    </message>
</context>
<context>
    <name>QZYNFileFilter</name>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
</context>
<context>
    <name>QZYNFileSettingsSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>OTF Options</source>
        <translation>OTF Options</translation>
    </message>
    <message>
        <source>Subroutinize charstrings when writing &apos;CFF &apos; table.</source>
        <translation>Subroutinize charstrings when writing &apos;CFF &apos; table.</translation>
    </message>
</context>
<context>
    <name>QZYNLayoutSelector</name>
    <message>
        <source>ZYN++ character layout files</source>
        <translation>ZYN++ character layout files</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
</context>
<context>
    <name>QZYNLogView</name>
    <message>
        <source>no lines of nothing</source>
        <translation>no lines of nothing</translation>
    </message>
    <message>
        <source>line %1-%2 of %3</source>
        <translation>line %1-%2 of %3</translation>
    </message>
    <message>
        <source>mouse button pressed at line %1 of %2</source>
        <translation>mouse button pressed at line %1 of %2</translation>
    </message>
    <message>
        <source>expression found at line %1 of %2</source>
        <translation>expression found at line %1 of %2</translation>
    </message>
    <message>
        <source>expression not found starting from line %1</source>
        <translation>expression not found starting from line %1</translation>
    </message>
    <message>
        <source>text file (*.txt)</source>
        <translation>text file (*.txt)</translation>
    </message>
</context>
<context>
    <name>QZYNMessenger</name>
    <message>
        <source>Messenger</source>
        <translation>Messenger</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Save As Text File ...</source>
        <translation>Save As Text File ...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Help ...</source>
        <translation>Help ...</translation>
    </message>
    <message>
        <source>line info</source>
        <translation>line info</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Save Log Messages</source>
        <translation>Save Log Messages</translation>
    </message>
</context>
<context>
    <name>QZYNOutline</name>
    <message>
        <source>[ERROR] QZYNOutline constructor failed.</source>
        <translation>[ERROR] QZYNOutline constructor failed.</translation>
    </message>
    <message>
        <source>[WARNING] Invalid sequence of bezier points in glyph %1.</source>
        <translation>[WARNING] Invalid sequence of bezier points in glyph %1.</translation>
    </message>
    <message>
        <source>[WARNING] Invalid point type %1 in glyph %2.</source>
        <translation>[WARNING] Invalid point type %1 in glyph %2.</translation>
    </message>
</context>
<context>
    <name>QZYNPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>File Options</translation>
    </message>
    <message>
        <source>Glyph Editor Options</source>
        <translation>Glyph Editor Options</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>User Interface</translation>
    </message>
    <message>
        <source>Foreground Character</source>
        <translation>Foreground Character</translation>
    </message>
    <message>
        <source>Background Character</source>
        <translation>Background Character</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Shortcuts</translation>
    </message>
    <message>
        <source>no options page selected</source>
        <translation>no options page selected</translation>
    </message>
</context>
<context>
    <name>QZYNShortcutModel</name>
    <message>
        <source>Grow</source>
        <translation>Grow</translation>
    </message>
    <message>
        <source>Next File Above</source>
        <translation>Next File Above</translation>
    </message>
    <message>
        <source>Next File Below</source>
        <translation>Next File Below</translation>
    </message>
    <message>
        <source>Reset Display</source>
        <translation>Reset Display</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Application Preferences</source>
        <translation>Application Preferences</translation>
    </message>
    <message>
        <source>Application Messages</source>
        <translation>Application Messages</translation>
    </message>
    <message>
        <source>Application Clipboard</source>
        <translation>Application Clipboard</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>Quit Application</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>New File</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Close File</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Close All Files</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Save File As</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Save All Files</translation>
    </message>
    <message>
        <source>Show Numbers as Decimal</source>
        <translation>Show Numbers as Decimal</translation>
    </message>
    <message>
        <source>Show Numbers as Hexadecimal</source>
        <translation>Show Numbers as Hexadecimal</translation>
    </message>
    <message>
        <source>Show Numbers as Composite</source>
        <translation>Show Numbers as Composite</translation>
    </message>
    <message>
        <source>Show Numbers as Appropriate</source>
        <translation>Show Numbers as Appropriate</translation>
    </message>
    <message>
        <source>Show Data as Text</source>
        <translation>Show Data as Text</translation>
    </message>
    <message>
        <source>Selection Level Points</source>
        <translation>Selection Level Points</translation>
    </message>
    <message>
        <source>Selection Level Contours</source>
        <translation>Selection Level Contours</translation>
    </message>
    <message>
        <source>Selection Level Groups</source>
        <translation>Selection Level Groups</translation>
    </message>
    <message>
        <source>Selection Level Character</source>
        <translation>Selection Level Character</translation>
    </message>
    <message>
        <source>New Character</source>
        <translation>New Character</translation>
    </message>
    <message>
        <source>Duplicate Character</source>
        <translation>Duplicate Character</translation>
    </message>
    <message>
        <source>Swap Background Character</source>
        <translation>Swap Background Character</translation>
    </message>
    <message>
        <source>Close Window (on Mac OS X only)</source>
        <translation>Close Window (on Mac OS X only)</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Portable</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>Native</translation>
    </message>
    <message>
        <source>Undefined Action (should never happen)</source>
        <translation>Undefined Action (should never happen)</translation>
    </message>
    <message>
        <source>Tool %1</source>
        <translation>Tool %1</translation>
    </message>
    <message>
        <source>Display Option %1</source>
        <translation>Display Option %1</translation>
    </message>
</context>
<context>
    <name>QZYNShortcutSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>QZYNSmfData</name>
    <message>
        <source>; sorted by glyph</source>
        <translation>; sorted by glyph</translation>
    </message>
    <message>
        <source>; sorted by element</source>
        <translation>; sorted by element</translation>
    </message>
</context>
<context>
    <name>QZYNSmfPreferencesSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source> Activate SMF Tool</source>
        <translation> Activate SMF Tool</translation>
    </message>
    <message>
        <source>Element file path:</source>
        <translation>Element file path:</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>Browse ...</translation>
    </message>
    <message>
        <source>Stroke file path:</source>
        <translation>Stroke file path:</translation>
    </message>
    <message>
        <source>SMF file</source>
        <translation>SMF file</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
</context>
<context>
    <name>QZYNToolBox</name>
    <message>
        <source>no parameters or options required</source>
        <translation>no parameters or options required</translation>
    </message>
    <message>
        <source>- no tool selected -</source>
        <translation>- no tool selected -</translation>
    </message>
</context>
<context>
    <name>QZYNToolBoxWidget</name>
    <message>
        <source>Tool Box</source>
        <translation>Tool Box</translation>
    </message>
    <message>
        <source>Tool Name</source>
        <translation>Tool Name</translation>
    </message>
</context>
<context>
    <name>QZYNUiSettingsSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Mouse Options</source>
        <translation>Mouse Options</translation>
    </message>
    <message>
        <source>Point Snap Distance [pixel]:</source>
        <translation>Point Snap Distance [pixel]:</translation>
    </message>
    <message>
        <source>Zoom Rate Up/Down [%]:</source>
        <translation>Zoom Rate Up/Down [%]:</translation>
    </message>
</context>
<context>
    <name>QZYNffCmapCodeList</name>
    <message>
        <source>[ERROR] Fix up node &quot;%1&quot; failed with error code %2.</source>
        <translation>[ERROR] Fix up node &quot;%1&quot; failed with error code %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffCmapNode</name>
    <message>
        <source>[WARNING] Left out some &apos;cmap&apos; table entries with GIDs &gt; 65534.</source>
        <translation>[WARNING] Left out some &apos;cmap&apos; table entries with GIDs &gt; 65534.</translation>
    </message>
</context>
<context>
    <name>QZYNffCmapSubList</name>
    <message>
        <source>[ERROR] SfntCmapSubtblLength() failed with error code %1.</source>
        <translation>[ERROR] SfntCmapSubtblLength() failed with error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to copy cmap subtables.</source>
        <translation>[ERROR] Not enough memory to copy cmap subtables.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid internal data when pasting clipboard data.</source>
        <translation>[ERROR] Invalid internal data when pasting clipboard data.</translation>
    </message>
    <message>
        <source>[ERROR] Clipboard data &quot;%1&quot; do not match target &quot;%2&quot;.</source>
        <translation>[ERROR] Clipboard data &quot;%1&quot; do not match target &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to paste cmap subtables.</source>
        <translation>[ERROR] Not enough memory to paste cmap subtables.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot remove cmap subtable range [%1 - %2].</source>
        <translation>[ERROR] Cannot remove cmap subtable range [%1 - %2].</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to remove cmap subtables.</source>
        <translation>[ERROR] Not enough memory to remove cmap subtables.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid data pointer when creating initial cmap subtable.</source>
        <translation>[ERROR] Invalid data pointer when creating initial cmap subtable.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to create initial cmap subtable.</source>
        <translation>[ERROR] Not enough memory to create initial cmap subtable.</translation>
    </message>
</context>
<context>
    <name>QZYNffDiffDisplay</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>Diff</translation>
    </message>
</context>
<context>
    <name>QZYNffDiffModel</name>
    <message>
        <source>%1 list entries</source>
        <translation>%1 list entries</translation>
    </message>
    <message>
        <source>%1 child nodes</source>
        <translation>%1 child nodes</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>QZYNffDisplay</name>
    <message>
        <source> (read only)</source>
        <translation> (read only)</translation>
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
        <translation>Font Metrics</translation>
    </message>
    <message>
        <source>File Close</source>
        <translation>File Close</translation>
    </message>
    <message>
        <source>Save changes to file &quot;%1&quot;?</source>
        <translation>Save changes to file &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Discard changes to read only file &quot;%1&quot;?</source>
        <translation>Discard changes to read only file &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>no file</translation>
    </message>
</context>
<context>
    <name>QZYNffDumper</name>
    <message>
        <source>Dumper</source>
        <translation>Dumper</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Save As Text File ...</source>
        <translation>Save As Text File ...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>line info</source>
        <translation>line info</translation>
    </message>
    <message>
        <source>Dump File Format Node</source>
        <translation>Dump File Format Node</translation>
    </message>
</context>
<context>
    <name>QZYNffFile</name>
    <message>
        <source>[NOTE] &quot;%1&quot; has been changed at &quot;%2&quot;.</source>
        <translation>[NOTE] &quot;%1&quot; has been changed at &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] File &quot;%1&quot; access denied.</source>
        <translation>[ERROR] File &quot;%1&quot; access denied.</translation>
    </message>
</context>
<context>
    <name>QZYNffKernHeaderStruct</name>
    <message>
        <source>[NOTE] &apos;kern&apos; table version %1 not supported.</source>
        <translation>[NOTE] &apos;kern&apos; table version %1 not supported.</translation>
    </message>
</context>
<context>
    <name>QZYNffKernPairList</name>
    <message>
        <source>[ERROR] Invalid internal data when pasting clipboard data.</source>
        <translation>[ERROR] Invalid internal data when pasting clipboard data.</translation>
    </message>
    <message>
        <source>[ERROR] Clipboard data &quot;%1&quot; do not match target &quot;%2&quot;.</source>
        <translation>[ERROR] Clipboard data &quot;%1&quot; do not match target &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] No memory to paste clipboard data.</source>
        <translation>[ERROR] No memory to paste clipboard data.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot remove kerning pair range [%1 - %2].</source>
        <translation>[ERROR] Cannot remove kerning pair range [%1 - %2].</translation>
    </message>
    <message>
        <source>[ERROR] No memory to remove kerning pairs.</source>
        <translation>[ERROR] No memory to remove kerning pairs.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid data pointer when creating initial kerning pair.</source>
        <translation>[ERROR] Invalid data pointer when creating initial kerning pair.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to create initial kerning pair.</source>
        <translation>[ERROR] Not enough memory to create initial kerning pair.</translation>
    </message>
</context>
<context>
    <name>QZYNffKernSubList</name>
    <message>
        <source>[ERROR] Not enough memory to copy kern subtables.</source>
        <translation>[ERROR] Not enough memory to copy kern subtables.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid internal data when pasting clipboard data.</source>
        <translation>[ERROR] Invalid internal data when pasting clipboard data.</translation>
    </message>
    <message>
        <source>[ERROR] Clipboard data &quot;%1&quot; do not match target &quot;%2&quot;.</source>
        <translation>[ERROR] Clipboard data &quot;%1&quot; do not match target &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot copy version %1 subtables to version %2 kern table</source>
        <translation>[ERROR] Cannot copy version %1 subtables to version %2 kern table</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to paste kern subtables.</source>
        <translation>[ERROR] Not enough memory to paste kern subtables.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot remove kern subtable range [%1 - %2].</source>
        <translation>[ERROR] Cannot remove kern subtable range [%1 - %2].</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to remove kern subtables.</source>
        <translation>[ERROR] Not enough memory to remove kern subtables.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid data pointer when creating initial kern subtable.</source>
        <translation>[ERROR] Invalid data pointer when creating initial kern subtable.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to create initial kern subtable.</source>
        <translation>[ERROR] Not enough memory to create initial kern subtable.</translation>
    </message>
</context>
<context>
    <name>QZYNffList</name>
    <message>
        <source>... left out %1 out of %2 &lt;%3&gt; nodes ...</source>
        <translation>... left out %1 out of %2 &lt;%3&gt; nodes ...</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to remove range %1 - %2 from node &quot;%3&quot;.</source>
        <translation>[ERROR] Don&apos;t know how to remove range %1 - %2 from node &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to copy range %1 - %2 of node &quot;%3&quot;.</source>
        <translation>[ERROR] Don&apos;t know how to copy range %1 - %2 of node &quot;%3&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to create &quot;%1&quot; list item from scratch.</source>
        <translation>[ERROR] Don&apos;t know how to create &quot;%1&quot; list item from scratch.</translation>
    </message>
    <message>
        <source>[ERROR] Remove range %1 - %2 from list node &quot;%3&quot; failed with error code %4.</source>
        <translation>[ERROR] Remove range %1 - %2 from list node &quot;%3&quot; failed with error code %4.</translation>
    </message>
    <message>
        <source>[ERROR] Copy range %1 - %2 from list node &quot;%3&quot; to clipboard failed with error code %4.</source>
        <translation>[ERROR] Copy range %1 - %2 from list node &quot;%3&quot; to clipboard failed with error code %4.</translation>
    </message>
    <message>
        <source>[ERROR] Create initial item for list node &quot;%1&quot; failed with error code %2.</source>
        <translation>[ERROR] Create initial item for list node &quot;%1&quot; failed with error code %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffNode</name>
    <message>
        <source>[ERROR] Don&apos;t know how to remove child node &quot;%1&quot;.</source>
        <translation>Invalid file name &quot;%1&quot;, please keep to character set &quot;%2&quot;.&lt;/source&gt;
        &lt;translation&gt;Invalid file name &quot;%1&quot;, please keep to character set &quot;%2&quot;.&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;Invalid file name &quot;%1&quot;, please keep to extension set &quot;%2&quot;.&lt;/source&gt;
        &lt;translation&gt;Invalid file name &quot;%1&quot;, please keep to extension set &quot;%2&quot;.&lt;/translation&gt;
    &lt;/message&gt;
&lt;/context&gt;
&lt;context&gt;
    &lt;name&gt;QZYNApplication&lt;/name&gt;
    &lt;message&gt;
        &lt;source&gt;[NOTE] Open log for %1 on %2.&lt;/source&gt;
        &lt;translation&gt;[NOTE] Open log for %1 on %2.&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;[NOTE] Close log for %1 on %2.&lt;/source&gt;
        &lt;translation&gt;[NOTE] Close log for %1 on %2.&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;%1 %2%3 %4&lt;/source&gt;
        &lt;translation&gt;%1 %2%3 %4&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;%1 Version %2%3 %4 by %5&lt;/source&gt;
        &lt;translation&gt;%1 Version %2%3 %4 by %5&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;[ERROR] Unable to load internal translation file &quot;%1&quot;.&lt;/source&gt;
        &lt;translation&gt;[ERROR] Unable to load internal translation file &quot;%1&quot;.&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;About %1&lt;/source&gt;
        &lt;translation&gt;About %1&lt;/translation&gt;
    &lt;/message&gt;
&lt;/context&gt;
&lt;context&gt;
    &lt;name&gt;QZYNDisplay&lt;/name&gt;
    &lt;message&gt;
        &lt;source&gt;Display&lt;/source&gt;
        &lt;translation&gt;Display&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;left to right&lt;/source&gt;
        &lt;translation&gt;left to right&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;right to left&lt;/source&gt;
        &lt;translation&gt;right to left&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;top to bottom&lt;/source&gt;
        &lt;translation&gt;top to bottom&lt;/translation&gt;
    &lt;/message&gt;
&lt;/context&gt;
&lt;context&gt;
    &lt;name&gt;QZYNLogView&lt;/name&gt;
    &lt;message&gt;
        &lt;source&gt;no lines of nothing&lt;/source&gt;
        &lt;translation&gt;no lines of nothing&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;line %1-%2 of %3&lt;/source&gt;
        &lt;translation&gt;line %1-%2 of %3&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;mouse button pressed at line %1 of %2&lt;/source&gt;
        &lt;translation&gt;mouse button pressed at line %1 of %2&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;expression found at line %1 of %2&lt;/source&gt;
        &lt;translation&gt;expression found at line %1 of %2&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;expression not found starting from line %1&lt;/source&gt;
        &lt;translation&gt;expression not found starting from line %1&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;text file (*.txt)&lt;/source&gt;
        &lt;translation&gt;text file (*.txt)&lt;/translation&gt;
    &lt;/message&gt;
&lt;/context&gt;
&lt;context&gt;
    &lt;name&gt;QZYNMessenger&lt;/name&gt;
    &lt;message&gt;
        &lt;source&gt;Messenger&lt;/source&gt;
        &lt;translation&gt;Messenger&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;Clear&lt;/source&gt;
        &lt;translation&gt;Clear&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;Save As Text File ...&lt;/source&gt;
        &lt;translation&gt;Save As Text File ...&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;Find&lt;/source&gt;
        &lt;translation&gt;Find&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;Help ...&lt;/source&gt;
        &lt;translation&gt;Help ...&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;line info&lt;/source&gt;
        &lt;translation&gt;line info&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;Messages&lt;/source&gt;
        &lt;translation&gt;Messages&lt;/translation&gt;
    &lt;/message&gt;
    &lt;message&gt;
        &lt;source&gt;Save Log Messages&lt;/source&gt;
        &lt;translation&gt;Save Log Messages&lt;/translation&gt;
    &lt;/message&gt;
&lt;/context&gt;
&lt;context&gt;
    &lt;name&gt;QZYNffNode&lt;/name&gt;
    &lt;message&gt;
        &lt;source&gt;[ERROR] Don&apos;t know how to remove child node &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Node path overflow with &quot;%1&quot;.</source>
        <translation>[ERROR] Node path overflow with &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[WARNING] Element index given for none list node &quot;%1&quot;.</source>
        <translation>[WARNING] Element index given for none list node &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[WARNING] No index given for unloaded intermediate list node &quot;%1&quot;.</source>
        <translation>[WARNING] No index given for unloaded intermediate list node &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[NOTE] Don&apos;t know how to dump node &quot;%1&quot;.</source>
        <translation>[NOTE] Don&apos;t know how to dump node &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to copy node &quot;%1&quot;.</source>
        <translation>[ERROR] Don&apos;t know how to copy node &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to paste &quot;%1&quot; to node &quot;%2&quot;.</source>
        <translation>[ERROR] Don&apos;t know how to paste &quot;%1&quot; to node &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to grow node &quot;%1&quot;.</source>
        <translation>[ERROR] Don&apos;t know how to grow node &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Paste clipboard to node &quot;%1&quot; failed with error code %2.</source>
        <translation>[ERROR] Paste clipboard to node &quot;%1&quot; failed with error code %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffNodeDictionary</name>
    <message>
        <source>void</source>
        <translation>void</translation>
    </message>
    <message>
        <source>node is empty</source>
        <translation>node is empty</translation>
    </message>
    <message>
        <source>no further information</source>
        <translation>no further information</translation>
    </message>
</context>
<context>
    <name>QZYNffOTF</name>
    <message>
        <source>[ERROR] SfntRead() failed with error code %1.</source>
        <translation>[ERROR] SfntRead() failed with error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to read sfnt font file &quot;%1&quot;.</source>
        <translation>[ERROR] Failed to read sfnt font file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] TTCRead() or TTCUnShare() failed with error code %1.</source>
        <translation>[ERROR] TTCRead() or TTCUnShare() failed with error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to read TTC font file &quot;%1&quot;.</source>
        <translation>[ERROR] Failed to read TTC font file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] SfntWrite() failed with error code %1.</source>
        <translation>[ERROR] SfntWrite() failed with error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to write OpenType font file &quot;%1&quot;.</source>
        <translation>[ERROR] Failed to write OpenType font file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] TTCShare() or TTCWrite() failed with error code %1.</source>
        <translation>[ERROR] TTCShare() or TTCWrite() failed with error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to write TrueType font collection file &quot;%1&quot;.</source>
        <translation>[ERROR] Failed to write TrueType font collection file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory for new file name.</source>
        <translation>[ERROR] Not enough memory for new file name.</translation>
    </message>
    <message>
        <source>[ERROR] Table &quot;%1&quot; could not be converted: file &quot;%2&quot; not written.</source>
        <translation>[ERROR] Table &quot;%1&quot; could not be converted: file &quot;%2&quot; not written.</translation>
    </message>
</context>
<context>
    <name>QZYNffOTFMainNode</name>
    <message>
        <source>[ERROR] Not enough memory to paste clipboard data &quot;%1&quot;.</source>
        <translation>[ERROR] Not enough memory to paste clipboard data &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] SfntAddTable() failed with error code %1.</source>
        <translation>[ERROR] SfntAddTable() failed with error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; : ttdump(...,&quot;%2&quot;) failed with error code %3.</source>
        <translation>[ERROR] Node &quot;%1&quot; : ttdump(...,&quot;%2&quot;) failed with error code %3.</translation>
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
        <translation>[ERROR] Unknown memory allocation type %1.</translation>
    </message>
    <message>
        <source>[ERROR] Out of memory while creating initial item for list node &quot;%1&quot;.</source>
        <translation>[ERROR] Out of memory while creating initial item for list node &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] %1 while removing items %2 to %3 from list node &quot;%4&quot;.</source>
        <translation>[ERROR] %1 while removing items %2 to %3 from list node &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] %1 while pasting new items to list node &quot;%2&quot;.</source>
        <translation>[ERROR] %1 while pasting new items to list node &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Invalid internal data</source>
        <translation>Invalid internal data</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>[ERROR] Failed to copy items %1 to %2 from list node &quot;%3&quot; to clipboard.</source>
        <translation>[ERROR] Failed to copy items %1 to %2 from list node &quot;%3&quot; to clipboard.</translation>
    </message>
    <message>
        <source>Invalid clipboard data</source>
        <translation>Invalid clipboard data</translation>
    </message>
</context>
<context>
    <name>QZYNffOTFTabNode</name>
    <message>
        <source>[ERROR] External &apos;%1&apos; table data access failed with error code %2.</source>
        <translation>[ERROR] External &apos;%1&apos; table data access failed with error code %2.</translation>
    </message>
    <message>
        <source>[ERROR] Adding or replacing external &apos;%1&apos; table failed with error code %2.</source>
        <translation>[ERROR] Adding or replacing external &apos;%1&apos; table failed with error code %2.</translation>
    </message>
    <message>
        <source>[ERROR] Extern to intern conversion of &apos;%1&apos; table failed with error code %2.</source>
        <translation>[ERROR] Extern to intern conversion of &apos;%1&apos; table failed with error code %2.</translation>
    </message>
    <message>
        <source>[NOTE] Extern to intern conversion of &apos;%1&apos; table successfully done.</source>
        <translation>[NOTE] Extern to intern conversion of &apos;%1&apos; table successfully done.</translation>
    </message>
    <message>
        <source>[ERROR] Intern to extern conversion of &apos;%1&apos; table failed with error code %2.</source>
        <translation>[ERROR] Intern to extern conversion of &apos;%1&apos; table failed with error code %2.</translation>
    </message>
    <message>
        <source>[NOTE] Intern to extern conversion of &apos;%1&apos; table successfully done.</source>
        <translation>[NOTE] Intern to extern conversion of &apos;%1&apos; table successfully done.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot save empty &apos;%1&apos; table.</source>
        <translation>[ERROR] Cannot save empty &apos;%1&apos; table.</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; : ttdump(...,&quot;%2&quot;) failed with error code %3.</source>
        <translation>[ERROR] Node &quot;%1&quot; : ttdump(...,&quot;%2&quot;) failed with error code %3.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot copy empty &apos;%1&apos; table to clipboard.</source>
        <translation>[ERROR] Cannot copy empty &apos;%1&apos; table to clipboard.</translation>
    </message>
    <message>
        <source>[NOTE] ttdump( %1 ) not yet implemented</source>
        <translation>[NOTE] ttdump( %1 ) not yet implemented</translation>
    </message>
</context>
<context>
    <name>QZYNffValue</name>
    <message>
        <source>[ERROR] Node &quot;%1&quot; value %2%3 out of range (%4 - %5).</source>
        <translation>[ERROR] Node &quot;%1&quot; value %2%3 out of range (%4 - %5).</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; value %2 out of range (%3 - %4).</source>
        <translation>[ERROR] Node &quot;%1&quot; value %2 out of range (%3 - %4).</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; floating point value %2 out of range.</source>
        <translation>[ERROR] Node &quot;%1&quot; floating point value %2 out of range.</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; string &quot;%2&quot; has more than %3 characters.</source>
        <translation>[ERROR] Node &quot;%1&quot; string &quot;%2&quot; has more than %3 characters.</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; invalid date/time string &quot;%2&quot;.</source>
        <translation>[ERROR] Node &quot;%1&quot; invalid date/time string &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; invalid floating point number format &quot;%2&quot;.</source>
        <translation>[ERROR] Node &quot;%1&quot; invalid floating point number format &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; invalid integer number format &quot;%2&quot;.</source>
        <translation>[ERROR] Node &quot;%1&quot; invalid integer number format &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>QZYNffWidget</name>
    <message>
        <source>void</source>
        <translation>void</translation>
    </message>
</context>
<context>
    <name>VelmoPreferencesDialog</name>
    <message>
        <source>Autohinting</source>
        <translation>Autohinting</translation>
    </message>
</context>
</TS>
