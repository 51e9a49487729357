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
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Pre&amp;ferences ...</source>
        <translation>Pre&amp;ferences ...</translation>
    </message>
    <message>
        <source>&amp;Messages ...</source>
        <translation>&amp;Messages ...</translation>
    </message>
    <message>
        <source>Clipboar&amp;d ...</source>
        <translation>Clipboar&amp;d ...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>Foreground Character</source>
        <translation>Foreground Character</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>Display Options</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Print ...</translation>
    </message>
    <message>
        <source>Character Metrics</source>
        <translation>Character Metrics</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>&amp;Decimal</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>&amp;Hexadecimal</translation>
    </message>
    <message>
        <source>&amp;Composite</source>
        <translation>&amp;Composite</translation>
    </message>
    <message>
        <source>Glyph Set</source>
        <translation>Glyph Set</translation>
    </message>
    <message>
        <source>Character Number</source>
        <translation>Character Number</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>N&amp;ew</translation>
    </message>
    <message>
        <source>Select Points</source>
        <translation>Select Points</translation>
    </message>
    <message>
        <source>Select Contours</source>
        <translation>Select Contours</translation>
    </message>
    <message>
        <source>Select Contour Groups</source>
        <translation>Select Contour Groups</translation>
    </message>
    <message>
        <source>Select Character</source>
        <translation>Select Character</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deselect All</translation>
    </message>
    <message>
        <source>Character Hinting</source>
        <translation>Character Hinting</translation>
    </message>
    <message>
        <source>E&amp;xport ...</source>
        <translation>E&amp;xport ...</translation>
    </message>
    <message>
        <source>&amp;Import ...</source>
        <translation>&amp;Import ...</translation>
    </message>
    <message>
        <source>Swap Background</source>
        <translation>Swap Background</translation>
    </message>
    <message>
        <source>&amp;Mouse Meter</source>
        <translation>&amp;Mouse Meter</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Grid</translation>
    </message>
    <message>
        <source>C&amp;oordinates</source>
        <translation>C&amp;oordinates</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Cross Hairs</source>
        <translation>Cross Hairs</translation>
    </message>
    <message>
        <source>%1 %2 | %3 %4 | %5 %6</source>
        <translation>%1 %2 | %3 %4 | %5 %6</translation>
    </message>
    <message>
        <source>Magnifying View</source>
        <translation>Magnifying View</translation>
    </message>
    <message>
        <source>Point List</source>
        <translation>Point List</translation>
    </message>
    <message>
        <source>Construct</source>
        <translation>Construct</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>Grid Display</source>
        <translation>Grid Display</translation>
    </message>
    <message>
        <source>Grid definition method</source>
        <translation>Grid definition method</translation>
    </message>
    <message>
        <source>define line distance in font units</source>
        <translation>define line distance in font units</translation>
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
        <translation>define number of lines per Em square</translation>
    </message>
    <message>
        <source>Grid origin X-position</source>
        <translation>Grid origin X-position</translation>
    </message>
    <message>
        <source>on LSB</source>
        <translation>on LSB</translation>
    </message>
    <message>
        <source>on Xmin</source>
        <translation>on Xmin</translation>
    </message>
    <message>
        <source>Display grid inside Em square only</source>
        <translation>Display grid inside Em square only</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Latin 1</translation>
    </message>
    <message>
        <source>Latin 2: Eastern Europe</source>
        <translation>Latin 2: Eastern Europe</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrillic</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Windows Baltic</source>
        <translation>Windows Baltic</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamese</translation>
    </message>
    <message>
        <source>Reserved for Alternate ANSI</source>
        <translation>Reserved for Alternate ANSI</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>JIS/Japan</source>
        <translation>JIS/Japan</translation>
    </message>
    <message>
        <source>Chinese: Simplified chars--PRC and Singapore</source>
        <translation>Chinese: Simplified chars--PRC and Singapore</translation>
    </message>
    <message>
        <source>Korean Wansung</source>
        <translation>Korean Wansung</translation>
    </message>
    <message>
        <source>Chinese: Traditional chars--Taiwan and Hong Kong</source>
        <translation>Chinese: Traditional chars--Taiwan and Hong Kong</translation>
    </message>
    <message>
        <source>Korean Johab</source>
        <translation>Korean Johab</translation>
    </message>
    <message>
        <source>Reserved for Alternate ANSI &amp; OEM</source>
        <translation>Reserved for Alternate ANSI &amp; OEM</translation>
    </message>
    <message>
        <source>Macintosh Character Set (US Roman)</source>
        <translation>Macintosh Character Set (US Roman)</translation>
    </message>
    <message>
        <source>OEM Character Set</source>
        <translation>OEM Character Set</translation>
    </message>
    <message>
        <source>Symbol Character Set</source>
        <translation>Symbol Character Set</translation>
    </message>
    <message>
        <source>Reserved for OEM</source>
        <translation>Reserved for OEM</translation>
    </message>
    <message>
        <source>IBM Greek</source>
        <translation>IBM Greek</translation>
    </message>
    <message>
        <source>MS-DOS Russian</source>
        <translation>MS-DOS Russian</translation>
    </message>
    <message>
        <source>MS-DOS Nordic</source>
        <translation>MS-DOS Nordic</translation>
    </message>
    <message>
        <source>MS-DOS Canadian French</source>
        <translation>MS-DOS Canadian French</translation>
    </message>
    <message>
        <source>MS-DOS Icelandic</source>
        <translation>MS-DOS Icelandic</translation>
    </message>
    <message>
        <source>MS-DOS Portuguese</source>
        <translation>MS-DOS Portuguese</translation>
    </message>
    <message>
        <source>IBM Turkish</source>
        <translation>IBM Turkish</translation>
    </message>
    <message>
        <source>IBM Cyrillic; primarily Russian</source>
        <translation>IBM Cyrillic; primarily Russian</translation>
    </message>
    <message>
        <source>Latin 2</source>
        <translation>Latin 2</translation>
    </message>
    <message>
        <source>MS-DOS Baltic</source>
        <translation>MS-DOS Baltic</translation>
    </message>
    <message>
        <source>Greek; former 437 G</source>
        <translation>Greek; former 437 G</translation>
    </message>
    <message>
        <source>Arabic; ASMO 708</source>
        <translation>Arabic; ASMO 708</translation>
    </message>
    <message>
        <source>WE/Latin 1</source>
        <translation>WE/Latin 1</translation>
    </message>
    <message>
        <source>US</source>
        <translation>US</translation>
    </message>
    <message>
        <source>Unicode Bit %1</source>
        <translation>Unicode Bit %1</translation>
    </message>
    <message>
        <source>Code Page Bit %1</source>
        <translation>Code Page Bit %1</translation>
    </message>
    <message>
        <source>Code Page %1</source>
        <translation>Code Page %1</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>%1 codes mapped</source>
        <translation>%1 codes mapped</translation>
    </message>
    <message>
        <source>%1 of %2 codes mapped</source>
        <translation>%1 of %2 codes mapped</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>Code Page</source>
        <translation>Code Page</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>OTFCheckerCharacterRanges</name>
    <message>
        <source>[ERROR] Calculation of character ranges failed.</source>
        <translation>[ERROR] Calculation of character ranges failed.</translation>
    </message>
    <message>
        <source>Uniocde Statistics: not available.</source>
        <translation>Uniocde Statistics: not available.</translation>
    </message>
    <message>
        <source>Unicode Statistics: not available.</source>
        <translation>Unicode Statistics: not available.</translation>
    </message>
    <message>
        <source>Unicode Statistics: %1 unicodes mapped to %2 of %3 glyphs, %4 glyphs unmapped.</source>
        <translation>Unicode Statistics: %1 unicodes mapped to %2 of %3 glyphs, %4 glyphs unmapped.</translation>
    </message>
    <message>
        <source>, entrywise</source>
        <translation>, entrywise</translation>
    </message>
    <message>
        <source>, bitwise</source>
        <translation>, bitwise</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; Table Character Ranges</source>
        <translation>&apos;OS/2&apos; Table Character Ranges</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>Uncheck</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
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
        <translation>Glyph Set: %1</translation>
    </message>
    <message>
        <source>%1 languages, %2 complete, %3 faulty, %4 missing</source>
        <translation>%1 languages, %2 complete, %3 faulty, %4 missing</translation>
    </message>
    <message>
        <source>Status information not available.</source>
        <translation>Status information not available.</translation>
    </message>
    <message>
        <source>Please press the check button.</source>
        <translation>Please press the check button.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>hide missing scripts</source>
        <translation>hide missing scripts</translation>
    </message>
    <message>
        <source>hide missing languages</source>
        <translation>hide missing languages</translation>
    </message>
    <message>
        <source>hide incomplete</source>
        <translation>hide incomplete</translation>
    </message>
    <message>
        <source>hide complete</source>
        <translation>hide complete</translation>
    </message>
    <message>
        <source>Unicode Glyphs</source>
        <translation>Unicode Glyphs</translation>
    </message>
    <message>
        <source>Print Status ...</source>
        <translation>Print Status ...</translation>
    </message>
    <message>
        <source>Print Glyphs ...</source>
        <translation>Print Glyphs ...</translation>
    </message>
    <message>
        <source>Print Missing ...</source>
        <translation>Print Missing ...</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>Uncheck</translation>
    </message>
</context>
<context>
    <name>OTFCheckerStatistics</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&apos;head&apos; table</source>
        <translation>&apos;head&apos; table</translation>
    </message>
    <message>
        <source>GID</source>
        <translation>GID</translation>
    </message>
    <message>
        <source>&apos;CFF &apos; table</source>
        <translation>&apos;CFF &apos; table</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table</source>
        <translation>&apos;hhea&apos; table</translation>
    </message>
    <message>
        <source>&apos;vhea&apos; table</source>
        <translation>&apos;vhea&apos; table</translation>
    </message>
    <message>
        <source>&apos;maxp&apos; table</source>
        <translation>&apos;maxp&apos; table</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table</source>
        <translation>&apos;OS/2&apos; table</translation>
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
        <translation>Check</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>Uncheck</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>[ERROR] Calculation of font statistics failed.</source>
        <translation>[ERROR] Calculation of font statistics failed.</translation>
    </message>
</context>
<context>
    <name>OTFCheckerVersion</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>&apos;head&apos; table : fontRevision</source>
        <translation>&apos;head&apos; table : fontRevision</translation>
    </message>
    <message>
        <source>&apos;CFF &apos; table : CIDFontRevision </source>
        <translation>&apos;CFF &apos; table : CIDFontRevision </translation>
    </message>
    <message>
        <source>&apos;CFF &apos; table : version</source>
        <translation>&apos;CFF &apos; table : version</translation>
    </message>
    <message>
        <source>&apos;CFF &apos; table : CIDFontVersion</source>
        <translation>&apos;CFF &apos; table : CIDFontVersion</translation>
    </message>
    <message>
        <source>&apos;name&apos; table nameID 5 Version strings</source>
        <translation>&apos;name&apos; table nameID 5 Version strings</translation>
    </message>
    <message>
        <source>(5) [1;0;0;5] Macintosh; Roman; English; Version string</source>
        <translation>(5) [1;0;0;5] Macintosh; Roman; English; Version string</translation>
    </message>
    <message>
        <source>no version strings in &apos;name&apos; table</source>
        <translation>no version strings in &apos;name&apos; table</translation>
    </message>
    <message>
        <source>&apos;name&apos; table is missing</source>
        <translation>&apos;name&apos; table is missing</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>source GID %1 cannot be copied: %2</source>
        <translation>source GID %1 cannot be copied: %2</translation>
    </message>
    <message>
        <source>code %1%2 is no Unicode character (above 10FFFF or a surrogate)</source>
        <translation>code %1%2 is no Unicode character (above 10FFFF or a surrogate)</translation>
    </message>
    <message>
        <source>[WARNING] Export features: the &apos;%1&apos; table could not be read (%2); the feature file &quot;%3&quot; holds the other tables only.</source>
        <translation>[WARNING] Export features: the &apos;%1&apos; table could not be read (%2); the feature file &quot;%3&quot; holds the other tables only.</translation>
    </message>
    <message>
        <source>the &apos;%1&apos; table could not be read (%2)</source>
        <translation>the &apos;%1&apos; table could not be read (%2)</translation>
    </message>
    <message>
        <source>not everything was written: %1</source>
        <translation>not everything was written: %1</translation>
    </message>
    <message>
        <source>missing OTF main node</source>
        <translation>missing OTF main node</translation>
    </message>
    <message>
        <source>the outline font file &quot;%1&quot; cannot be made, error code %2</source>
        <translation>the outline font file &quot;%1&quot; cannot be made, error code %2</translation>
    </message>
    <message>
        <source>the font&apos;s glyphs cannot be read for &quot;%1&quot;, error code %2</source>
        <translation>the font&apos;s glyphs cannot be read for &quot;%1&quot;, error code %2</translation>
    </message>
    <message>
        <source>the glyphs cannot be put into &quot;%1&quot;, error code %2</source>
        <translation>the glyphs cannot be put into &quot;%1&quot;, error code %2</translation>
    </message>
    <message>
        <source>the font&apos;s kind of glyphs (%1) cannot be written into &quot;%2&quot;</source>
        <translation>the font&apos;s kind of glyphs (%1) cannot be written into &quot;%2&quot;</translation>
    </message>
    <message>
        <source>the outline font file &quot;%1&quot; cannot be written, error code %2</source>
        <translation>the outline font file &quot;%1&quot; cannot be written, error code %2</translation>
    </message>
    <message>
        <source>error writing file &quot;%1&quot;</source>
        <translation>error writing file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>not enough memory for the glyph entries</source>
        <translation>not enough memory for the glyph entries</translation>
    </message>
    <message>
        <source>the font metadata file &quot;%1&quot; cannot be written, error code %2</source>
        <translation>the font metadata file &quot;%1&quot; cannot be written, error code %2</translation>
    </message>
    <message>
        <source>missing font interface</source>
        <translation>missing font interface</translation>
    </message>
    <message>
        <source>no write access to file &quot;%1&quot;</source>
        <translation>no write access to file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>not enough memory for c-string glyph name list</source>
        <translation>not enough memory for c-string glyph name list</translation>
    </message>
    <message>
        <source>failed to open file &quot;%1&quot; for writing</source>
        <translation>failed to open file &quot;%1&quot; for writing</translation>
    </message>
    <message>
        <source>not enough memory for the feature details</source>
        <translation>not enough memory for the feature details</translation>
    </message>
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
        <source>[ERROR] The value of node &quot;%1&quot; cannot be stored: it takes %2 bytes, its field %3.</source>
        <translation>[ERROR] The value of node &quot;%1&quot; cannot be stored: it takes %2 bytes, its field %3.</translation>
    </message>
    <message>
        <source>[ERROR] The value of node &quot;%1&quot; cannot be stored: out of memory.</source>
        <translation>[ERROR] The value of node &quot;%1&quot; cannot be stored: out of memory.</translation>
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
        <source>[ERROR] No glyph can be added to font %1: this kind of file does not support it.</source>
        <translation>[ERROR] No glyph can be added to font %1: this kind of file does not support it.</translation>
    </message>
    <message>
        <source>[ERROR] The saved version of glyph %1 of font %2 is not known: this kind of file does not support it.</source>
        <translation>[ERROR] The saved version of glyph %1 of font %2 is not known: this kind of file does not support it.</translation>
    </message>
    <message>
        <source>[ERROR] The current version of glyph %1 of font %2 is not known: this kind of file does not support it.</source>
        <translation>[ERROR] The current version of glyph %1 of font %2 is not known: this kind of file does not support it.</translation>
    </message>
    <message>
        <source>[ERROR] The change of glyph %1 of font %2 cannot be counted (by %3): this kind of file does not support it.</source>
        <translation>[ERROR] The change of glyph %1 of font %2 cannot be counted (by %3): this kind of file does not support it.</translation>
    </message>
    <message>
        <source>[ERROR] The state of glyph %1 of font %2 is not known: this kind of file does not support it.</source>
        <translation>[ERROR] The state of glyph %1 of font %2 is not known: this kind of file does not support it.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support setting its side bearing to %3 and its advance width to %4.</source>
        <translation>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support setting its side bearing to %3 and its advance width to %4.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support setting its top side bearing to %3 and its advance height to %4.</source>
        <translation>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support setting its top side bearing to %3 and its advance height to %4.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 cannot be reverted to its saved version: this kind of file does not support it.</source>
        <translation>[ERROR] Glyph %1 of font %2 cannot be reverted to its saved version: this kind of file does not support it.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 cannot be saved on its own: this kind of file does not support it.</source>
        <translation>[ERROR] Glyph %1 of font %2 cannot be saved on its own: this kind of file does not support it.</translation>
    </message>
    <message>
        <source>Unknown Glyph Encoding</source>
        <translation>Unknown Glyph Encoding</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support outline edits.</source>
        <translation>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support outline edits.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support image edits.</source>
        <translation>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support image edits.</translation>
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
    <message>
        <source>missing source font interface</source>
        <translation>missing source font interface</translation>
    </message>
    <message>
        <source>missing source glyph list</source>
        <translation>missing source glyph list</translation>
    </message>
    <message>
        <source>gid (%1) missing in source font</source>
        <translation>gid (%1) missing in source font</translation>
    </message>
    <message>
        <source>copy of gid (%1) failed</source>
        <translation>copy of gid (%1) failed</translation>
    </message>
    <message>
        <source>missing target font interface</source>
        <translation>missing target font interface</translation>
    </message>
    <message>
        <source>missing target glyph list</source>
        <translation>missing target glyph list</translation>
    </message>
    <message>
        <source>no source glyphs to paste</source>
        <translation>no source glyphs to paste</translation>
    </message>
    <message>
        <source>[WARNING] Cannot paste &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>[WARNING] Cannot paste &quot;%1&quot; to &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[WARNING] %1 source glyphs left to paste.</source>
        <translation>[WARNING] %1 source glyphs left to paste.</translation>
    </message>
    <message>
        <source>[WARNING] %1 target glyphs left unchanged.</source>
        <translation>[WARNING] %1 target glyphs left unchanged.</translation>
    </message>
    <message>
        <source>missing target</source>
        <translation>missing target</translation>
    </message>
    <message>
        <source>missing source</source>
        <translation>missing source</translation>
    </message>
    <message>
        <source>paste target failed</source>
        <translation>paste target failed</translation>
    </message>
    <message>
        <source>set target gid failed</source>
        <translation>set target gid failed</translation>
    </message>
    <message>
        <source>Character Identifier (CID)</source>
        <translation>Character Identifier (CID)</translation>
    </message>
    <message>
        <source>glyphs not removed: components of other glyphs</source>
        <translation>glyphs not removed: components of other glyphs</translation>
    </message>
    <message>
        <source>[WARNING] %1 pair(s) left out because of missing glyph name(s).</source>
        <translation>[WARNING] %1 pair(s) left out because of missing glyph name(s).</translation>
    </message>
    <message>
        <source>&apos;kern&apos; table pair list missing or empty</source>
        <translation>&apos;kern&apos; table pair list missing or empty</translation>
    </message>
    <message>
        <source>failed to resize output string</source>
        <translation>failed to resize output string</translation>
    </message>
    <message>
        <source>missing &apos;kern&apos; table pair list</source>
        <translation>missing &apos;kern&apos; table pair list</translation>
    </message>
    <message>
        <source>the &apos;kern&apos; pair list cannot be made, error code %1</source>
        <translation>the &apos;kern&apos; pair list cannot be made, error code %1</translation>
    </message>
    <message>
        <source>a pair cannot be added to the &apos;kern&apos; pair list, error code %1</source>
        <translation>a pair cannot be added to the &apos;kern&apos; pair list, error code %1</translation>
    </message>
    <message>
        <source>empty source file node</source>
        <translation>empty source file node</translation>
    </message>
    <message>
        <source>empty target file node</source>
        <translation>empty target file node</translation>
    </message>
    <message>
        <source>no write permission for target file node</source>
        <translation>no write permission for target file node</translation>
    </message>
    <message>
        <source>missing source OTF main node</source>
        <translation>missing source OTF main node</translation>
    </message>
    <message>
        <source>missing target OTF main node</source>
        <translation>missing target OTF main node</translation>
    </message>
    <message>
        <source>missing source &apos;glyf&apos; or &apos;CFF &apos; table</source>
        <translation>missing source &apos;glyf&apos; or &apos;CFF &apos; table</translation>
    </message>
    <message>
        <source>missing target &apos;glyf&apos; or &apos;CFF &apos; table</source>
        <translation>missing target &apos;glyf&apos; or &apos;CFF &apos; table</translation>
    </message>
    <message>
        <source>invalid source glyph index %1</source>
        <translation>invalid source glyph index %1</translation>
    </message>
    <message>
        <source>invalid target glyph index %1</source>
        <translation>invalid target glyph index %1</translation>
    </message>
    <message>
        <source>source GID %1 has a cyclic component tree or one deeper than %2 levels</source>
        <translation>source GID %1 has a cyclic component tree or one deeper than %2 levels</translation>
    </message>
    <message>
        <source>refused to copy GID %1 to itself</source>
        <translation>refused to copy GID %1 to itself</translation>
    </message>
    <message>
        <source>cannot copy GID %1 to GID %2 which is a component of GID %1</source>
        <translation>cannot copy GID %1 to GID %2 which is a component of GID %1</translation>
    </message>
    <message>
        <source>missing target CFF glyph id</source>
        <translation>missing target CFF glyph id</translation>
    </message>
    <message>
        <source>copy source GID %1 to clipboard failed</source>
        <translation>copy source GID %1 to clipboard failed</translation>
    </message>
    <message>
        <source>update component %1 GID to %2 failed</source>
        <translation>update component %1 GID to %2 failed</translation>
    </message>
    <message>
        <source>copy clipboard to target GID %1 failed</source>
        <translation>copy clipboard to target GID %1 failed</translation>
    </message>
    <message>
        <source>no lookups specified to apply at any position</source>
        <translation>no lookups specified to apply at any position</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;at input position %1 apply lookup:&lt;/i&gt;&lt;br /&gt; (index=%2,type=%3) </source>
        <translation>&lt;li&gt;&lt;i&gt;at input position %1 apply lookup:&lt;/i&gt;&lt;br /&gt; (index=%2,type=%3) </translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;backtrack sequence:&lt;/i&gt;&lt;br /&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;backtrack sequence:&lt;/i&gt;&lt;br /&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;backtrack sequence is empty&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;backtrack sequence is empty&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;input sequence:&lt;/i&gt;&lt;br /&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;input sequence:&lt;/i&gt;&lt;br /&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;input sequence is empty&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;input sequence is empty&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;lookahead sequence:&lt;/i&gt;&lt;br /&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;lookahead sequence:&lt;/i&gt;&lt;br /&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;lookahead sequence is empty&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;lookahead sequence is empty&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;context %1:&lt;/b&gt;&lt;br /&gt;&lt;/li&gt;
</source>
        <translation>&lt;li&gt;&lt;b&gt;context %1:&lt;/b&gt;&lt;br /&gt;&lt;/li&gt;
</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;b&gt;position %1&lt;/b&gt;&lt;/td&gt;</source>
        <translation>&lt;td&gt;&lt;b&gt;position %1&lt;/b&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Table Report</source>
        <translation>&apos;%1&apos; Table Report</translation>
    </message>
    <message>
        <source>no layout table selected</source>
        <translation>no layout table selected</translation>
    </message>
    <message>
        <source>&lt;b&gt;script:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</source>
        <translation>&lt;b&gt;script:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;script:&lt;/b&gt; (index=%1) </source>
        <translation>&lt;b&gt;script:&lt;/b&gt; (index=%1) </translation>
    </message>
    <message>
        <source>&lt;b&gt;language system:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</source>
        <translation>&lt;b&gt;language system:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;language system:&lt;/b&gt; &lt;i&gt;default&lt;/i&gt;</source>
        <translation>&lt;b&gt;language system:&lt;/b&gt; &lt;i&gt;default&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;language system:&lt;/b&gt; (index=%1) </source>
        <translation>&lt;b&gt;language system:&lt;/b&gt; (index=%1) </translation>
    </message>
    <message>
        <source>&lt;b&gt;feature:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</source>
        <translation>&lt;b&gt;feature:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;feature:&lt;/b&gt; (index=%1) </source>
        <translation>&lt;b&gt;feature:&lt;/b&gt; (index=%1) </translation>
    </message>
    <message>
        <source>&lt;b&gt;lookup:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</source>
        <translation>&lt;b&gt;lookup:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;lookup:&lt;/b&gt; (index=%1,type=%2) </source>
        <translation>&lt;b&gt;lookup:&lt;/b&gt; (index=%1,type=%2) </translation>
    </message>
    <message>
        <source>not directly refered to by any feature.</source>
        <translation>not directly refered to by any feature.</translation>
    </message>
    <message>
        <source>refered to by features: </source>
        <translation>refered to by features: </translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;Sorry, no report available for GPOS lookup type %1.&lt;/i&gt;&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;i&gt;Sorry, no report available for GPOS lookup type %1.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;Sorry, no report available for GSUB lookup type %1.&lt;/i&gt;&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;i&gt;Sorry, no report available for GSUB lookup type %1.&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>positioning table:</source>
        <translation>positioning table:</translation>
    </message>
    <message>
        <source>&lt;b&gt;substitution table:&lt;/b&gt;&lt;br /&gt;
</source>
        <translation>&lt;b&gt;substitution table:&lt;/b&gt;&lt;br /&gt;
</translation>
    </message>
    <message>
        <source>substitution table:</source>
        <translation>substitution table:</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;positioning&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;positioning&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph 1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph 2&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;positioning&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph 1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph 2&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;positioning&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>mark array:</source>
        <translation>mark array:</translation>
    </message>
    <message>
        <source>mark 1 array:</source>
        <translation>mark 1 array:</translation>
    </message>
    <message>
        <source>mark</source>
        <translation>mark</translation>
    </message>
    <message>
        <source>mark 1</source>
        <translation>mark 1</translation>
    </message>
    <message>
        <source>base array:</source>
        <translation>base array:</translation>
    </message>
    <message>
        <source>mark 2 array:</source>
        <translation>mark 2 array:</translation>
    </message>
    <message>
        <source>ligature array:</source>
        <translation>ligature array:</translation>
    </message>
    <message>
        <source>class</source>
        <translation>class</translation>
    </message>
    <message>
        <source>anchor</source>
        <translation>anchor</translation>
    </message>
    <message>
        <source>base</source>
        <translation>base</translation>
    </message>
    <message>
        <source>mark 2</source>
        <translation>mark 2</translation>
    </message>
    <message>
        <source>ligature</source>
        <translation>ligature</translation>
    </message>
    <message>
        <source>component</source>
        <translation>component</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;replace glyph&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;with glyph&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;replace glyph&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;with glyph&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;alternatives&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;alternatives&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;ligature&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;components&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;ligature&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;components&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>[ERROR] Sense of Rotation failed with error code %1.</source>
        <translation>[ERROR] Sense of Rotation failed with error code %1.</translation>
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
    <name>QZYNEditorMainWindow</name>
    <message>
        <source>Main Window</source>
        <translation>Main Window</translation>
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
    <name>QZYNGuidelinesSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>vertical</translation>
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
        <translation>Center width</translation>
    </message>
    <message>
        <source>Center total width</source>
        <translation>Center total width</translation>
    </message>
    <message>
        <source>Em square</source>
        <translation>Em square</translation>
    </message>
    <message>
        <source>Em square size:</source>
        <translation>Em square size:</translation>
    </message>
    <message>
        <source>Em square offset Y:</source>
        <translation>Em square offset Y:</translation>
    </message>
    <message>
        <source>Frame within Em square</source>
        <translation>Frame within Em square</translation>
    </message>
    <message>
        <source>Percentage of Em square:</source>
        <translation>Percentage of Em square:</translation>
    </message>
    <message>
        <source>Italic angle:</source>
        <translation>Italic angle:</translation>
    </message>
    <message>
        <source>Clear Glyph Guidelines</source>
        <translation>Clear Glyph Guidelines</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>QZYNInterpolControl</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>x-factor [%]:</source>
        <translation>x-factor [%]:</translation>
    </message>
    <message>
        <source>y-factor [%]:</source>
        <translation>y-factor [%]:</translation>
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
        <translation>y-factor = x-factor</translation>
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
    <name>QZYNMeasureSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>distance:</translation>
    </message>
    <message>
        <source>angle:</source>
        <translation>angle:</translation>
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
        <source>[ERROR] Transformation refused: its matrix is not finite.</source>
        <translation>[ERROR] Transformation refused: its matrix is not finite.</translation>
    </message>
    <message>
        <source>[ERROR] Transformation refused: it leaves point %1 not finite.</source>
        <translation>[ERROR] Transformation refused: it leaves point %1 not finite.</translation>
    </message>
    <message>
        <source>[ERROR] Transformation refused: it moves point %1 to (%2, %3), beyond the 16-bit coordinate range of -32768 to 32767.</source>
        <translation>[ERROR] Transformation refused: it moves point %1 to (%2, %3), beyond the 16-bit coordinate range of -32768 to 32767.</translation>
    </message>
    <message>
        <source>[ERROR] Transformation refused: it would leave a point not finite or move one beyond the 16-bit coordinate range of -32768 to 32767 (error code %1).</source>
        <translation>[ERROR] Transformation refused: it would leave a point not finite or move one beyond the 16-bit coordinate range of -32768 to 32767 (error code %1).</translation>
    </message>
    <message>
        <source>[ERROR] The outline cannot be made: out of memory or a point beyond its capacity.</source>
        <translation>[ERROR] The outline cannot be made: out of memory or a point beyond its capacity.</translation>
    </message>
    <message>
        <source>[WARNING] Invalid sequence of bezier points in glyph %1.</source>
        <translation>[WARNING] Invalid sequence of bezier points in glyph %1.</translation>
    </message>
    <message>
        <source>[WARNING] Invalid point type %1 in glyph %2.</source>
        <translation>[WARNING] Invalid point type %1 in glyph %2.</translation>
    </message>
    <message>
        <source>[ERROR] update bezier data failed.</source>
        <translation>[ERROR] update bezier data failed.</translation>
    </message>
    <message>
        <source>[ERROR] The outline cannot be made ready for the font, error code %1.</source>
        <translation>[ERROR] The outline cannot be made ready for the font, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be removed, error code %1.</source>
        <translation>[ERROR] The selected points cannot be removed, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected contours cannot be removed, error code %1.</source>
        <translation>[ERROR] The selected contours cannot be removed, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be inserted, error code %1.</source>
        <translation>[ERROR] The selected points cannot be inserted, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected contours cannot be inserted, error code %1.</source>
        <translation>[ERROR] The selected contours cannot be inserted, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be shifted: the selection cannot be taken, error code %1.</source>
        <translation>[ERROR] The selected points cannot be shifted: the selection cannot be taken, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be shifted smoothly, error code %1.</source>
        <translation>[ERROR] The selected points cannot be shifted smoothly, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be shifted along their tangents, error code %1.</source>
        <translation>[ERROR] The selected points cannot be shifted along their tangents, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be shifted with their contour sections, error code %1.</source>
        <translation>[ERROR] The selected points cannot be shifted with their contour sections, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be shifted, error code %1.</source>
        <translation>[ERROR] The selected points cannot be shifted, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] Stem keeping scale: the contour headers of the selection cannot be made, error code %1.</source>
        <translation>[ERROR] Stem keeping scale: the contour headers of the selection cannot be made, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] Stem keeping scale: the selected contours cannot be scaled, error code %1.</source>
        <translation>[ERROR] Stem keeping scale: the selected contours cannot be scaled, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] Stem keeping scale: the scaled points cannot be put into the outline, error code %1.</source>
        <translation>[ERROR] Stem keeping scale: the scaled points cannot be put into the outline, error code %1.</translation>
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
    <name>QZYNSmfParamWidget</name>
    <message>
        <source>1 of 5 (very common)</source>
        <translation>1 of 5 (very common)</translation>
    </message>
    <message>
        <source>2 of 5 (common)</source>
        <translation>2 of 5 (common)</translation>
    </message>
    <message>
        <source>3 of 5 (average)</source>
        <translation>3 of 5 (average)</translation>
    </message>
    <message>
        <source>4 of 5 (seldom)</source>
        <translation>4 of 5 (seldom)</translation>
    </message>
    <message>
        <source>5 of 5 (very seldom)</source>
        <translation>5 of 5 (very seldom)</translation>
    </message>
</context>
<context>
    <name>QZYNSmfParameterSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>SMF</source>
        <translation>SMF</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Element Number:</source>
        <translation>Element Number:</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>Element Name:</translation>
    </message>
    <message>
        <source>Previous Glyph:</source>
        <translation>Previous Glyph:</translation>
    </message>
    <message>
        <source>Next Glyph:</source>
        <translation>Next Glyph:</translation>
    </message>
    <message>
        <source>Is used in</source>
        <translation>Is used in</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>Radical/# add.strokes</source>
        <translation>Radical/# add.strokes</translation>
    </message>
    <message>
        <source>Frequency of use:</source>
        <translation>Frequency of use:</translation>
    </message>
    <message>
        <source>Total number of strokes:</source>
        <translation>Total number of strokes:</translation>
    </message>
    <message>
        <source>ZVariant:</source>
        <translation>ZVariant:</translation>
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
    <name>QZYNUnicodeLanguageModel</name>
    <message>
        <source>Script / Language</source>
        <translation>Script / Language</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>not available</translation>
    </message>
    <message>
        <source>%1 of %2 unicodes mapped (%3%)</source>
        <translation>%1 of %2 unicodes mapped (%3%)</translation>
    </message>
    <message>
        <source>all of %1 languages missing</source>
        <translation>all of %1 languages missing</translation>
    </message>
    <message>
        <source>%1 of %2 languages faulty</source>
        <translation>%1 of %2 languages faulty</translation>
    </message>
    <message>
        <source>%1 of %2 languages complete</source>
        <translation>%1 of %2 languages complete</translation>
    </message>
    <message>
        <source>Unicode Glyph Mapping: .../...</source>
        <translation>Unicode Glyph Mapping: .../...</translation>
    </message>
    <message>
        <source>
All unicodes mapped, this language is fully supported.</source>
        <translation>
All unicodes mapped, this language is fully supported.</translation>
    </message>
    <message>
        <source>
Missing unicodes:</source>
        <translation>
Missing unicodes:</translation>
    </message>
    <message>
        <source>
... (%1 more)</source>
        <translation>
... (%1 more)</translation>
    </message>
</context>
<context>
    <name>QZYNUserAction</name>
    <message>
        <source>(%1 more in the message window)</source>
        <translation>(%1 more in the message window)</translation>
    </message>
</context>
<context>
    <name>QZYNffBASEAxisList</name>
    <message>
        <source>[ERROR] Fixup list node &quot;%1&quot; to format level failed with error code %2.</source>
        <translation>[ERROR] Fixup list node &quot;%1&quot; to format level failed with error code %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffBrowserMainWindow</name>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;New...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation>Clos&amp;e All</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>Save A&amp;ll</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Import...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xport...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Pre&amp;ferences</source>
        <translation>Pre&amp;ferences</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>&amp;Messages</translation>
    </message>
    <message>
        <source>Clipboar&amp;d</source>
        <translation>Clipboar&amp;d</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>C&amp;ut</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;py</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>Pas&amp;te</translation>
    </message>
    <message>
        <source>&amp;Grow</source>
        <translation>&amp;Grow</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Fixup</source>
        <translation>Fixup</translation>
    </message>
    <message>
        <source>&amp;Nested Tables</source>
        <translation>&amp;Nested Tables</translation>
    </message>
    <message>
        <source>&amp;Text Dump</source>
        <translation>&amp;Text Dump</translation>
    </message>
    <message>
        <source>&amp;hex</source>
        <translation>&amp;hex</translation>
    </message>
    <message>
        <source>&amp;dec</source>
        <translation>&amp;dec</translation>
    </message>
    <message>
        <source>best &amp;fitting</source>
        <translation>best &amp;fitting</translation>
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
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>QZYNffBrowserWidget</name>
    <message>
        <source>[NOTE] Close all stopped: file &quot;%1&quot; could not be saved.</source>
        <translation>[NOTE] Close all stopped: file &quot;%1&quot; could not be saved.</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>File Open</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is read only. Any changes will be discarded on close.</source>
        <translation>File &quot;%1&quot; is read only. Any changes will be discarded on close.</translation>
    </message>
    <message>
        <source>[NOTE] Open file without write permission canceled by user.</source>
        <translation>[NOTE] Open file without write permission canceled by user.</translation>
    </message>
    <message>
        <source>[NOTE] Open file canceled by user.</source>
        <translation>[NOTE] Open file canceled by user.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is read only, try Save As with a different file name.</source>
        <translation>File &quot;%1&quot; is read only, try Save As with a different file name.</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>File Save</translation>
    </message>
    <message>
        <source>[NOTE] %1</source>
        <translation>[NOTE] %1</translation>
    </message>
    <message>
        <source>File Save As</source>
        <translation>File Save As</translation>
    </message>
    <message>
        <source>Refused to replace file &quot;%1&quot; which is currently open, please close this file first.</source>
        <translation>Refused to replace file &quot;%1&quot; which is currently open, please close this file first.</translation>
    </message>
    <message>
        <source>[NOTE] Close all canceled by user.</source>
        <translation>[NOTE] Close all canceled by user.</translation>
    </message>
</context>
<context>
    <name>QZYNffCPAL2PaletteList</name>
    <message>
        <source>[ERROR] Fixup list node &quot;%1&quot; to format level failed with error code %2.</source>
        <translation>[ERROR] Fixup list node &quot;%1&quot; to format level failed with error code %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffCPALColorList</name>
    <message>
        <source>[ERROR] Fixup list node &quot;%1&quot; to format level failed with error code %2.</source>
        <translation>[ERROR] Fixup list node &quot;%1&quot; to format level failed with error code %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffCharBkgSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Show Background Glyph</source>
        <translation>Show Background Glyph</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Open Fonts ...</source>
        <translation>Open Fonts ...</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glyph</translation>
    </message>
    <message>
        <source>Glyph Index (GID):</source>
        <translation>Glyph Index (GID):</translation>
    </message>
    <message>
        <source>Unicode:</source>
        <translation>Unicode:</translation>
    </message>
    <message>
        <source>Match with Foreground</source>
        <translation>Match with Foreground</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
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
        <translation>Center Width</translation>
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
        <translation>Display Options</translation>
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
</context>
<context>
    <name>QZYNffCharacter</name>
    <message>
        <source>[WARNING] The glyph box cannot be drawn: no painter or no view transformation.</source>
        <translation>[WARNING] The glyph box cannot be drawn: no painter or no view transformation.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory for the glyph&apos;s own display data: the shared data is used instead.</source>
        <translation>[ERROR] Not enough memory for the glyph&apos;s own display data: the shared data is used instead.</translation>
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
        <source>[ERROR] The length of the &apos;cmap&apos; subtable cannot be found, error code %1.</source>
        <translation>[ERROR] The length of the &apos;cmap&apos; subtable cannot be found, error code %1.</translation>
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
        <source>File Save</source>
        <translation>File Save</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not saved.</source>
        <translation>File &quot;%1&quot; not saved.</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>Refused to replace file &quot;%1&quot; which is currently open, please close this file first.</source>
        <translation>Refused to replace file &quot;%1&quot; which is currently open, please close this file first.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program since it was last read or saved here. Overwrite it with the font as this program holds it, save the font under another name, or cancel?</source>
        <translation>The file &quot;%1&quot; was changed by another program since it was last read or saved here. Overwrite it with the font as this program holds it, save the font under another name, or cancel?</translation>
    </message>
    <message>
        <source>[NOTE] Save of file &quot;%1&quot; canceled by user.</source>
        <translation>[NOTE] Save of file &quot;%1&quot; canceled by user.</translation>
    </message>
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
    <name>QZYNffDrawWindow</name>
    <message>
        <source>[ERROR] Don&apos;t know how to print node &quot;%1&quot;.</source>
        <translation>[ERROR] Don&apos;t know how to print node &quot;%1&quot;.</translation>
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
    <name>QZYNffEBLCNode</name>
    <message>
        <source>[ERROR] The bitmap locations cannot be brought up to date, error code %1.</source>
        <translation>[ERROR] The bitmap locations cannot be brought up to date, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] Intern to extern conversion of &apos;%1&apos; and &apos;%2&apos; tables failed with error code %3.</source>
        <translation>[ERROR] Intern to extern conversion of &apos;%1&apos; and &apos;%2&apos; tables failed with error code %3.</translation>
    </message>
    <message>
        <source>[NOTE] Intern to extern conversion of &apos;%1&apos; and &apos;%2&apos; tables successfully done.</source>
        <translation>[NOTE] Intern to extern conversion of &apos;%1&apos; and &apos;%2&apos; tables successfully done.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot save &apos;%1&apos; and &apos;%2&apos; tables because both tables are empty.</source>
        <translation>[ERROR] Cannot save &apos;%1&apos; and &apos;%2&apos; tables because both tables are empty.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot save &apos;%1&apos; and &apos;%2&apos; tables because &apos;%3&apos; table is empty.</source>
        <translation>[ERROR] Cannot save &apos;%1&apos; and &apos;%2&apos; tables because &apos;%3&apos; table is empty.</translation>
    </message>
</context>
<context>
    <name>QZYNffEditor</name>
    <message>
        <source>no file</source>
        <translation>no file</translation>
    </message>
    <message>
        <source>(read only)</source>
        <translation>(read only)</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to import file to node &quot;%1&quot;.</source>
        <translation>[ERROR] Don&apos;t know how to import file to node &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to export node &quot;%1&quot; to file.</source>
        <translation>[ERROR] Don&apos;t know how to export node &quot;%1&quot; to file.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to print node &quot;%1&quot;.</source>
        <translation>[ERROR] Don&apos;t know how to print node &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>QZYNffEditorListTable</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>QZYNffEditorStructTable</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>QZYNffFile</name>
    <message>
        <source>File &quot;%1&quot; not saved: %2.</source>
        <translation>File &quot;%1&quot; not saved: %2.</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>the write failed</translation>
    </message>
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
    <name>QZYNffFuncCharBkg</name>
    <message>
        <source>[WARNING] No unicode mapped to foreground glyph %1.</source>
        <translation>[WARNING] No unicode mapped to foreground glyph %1.</translation>
    </message>
    <message>
        <source>[WARNING] Unicode %1 not mapped to any background glyph.</source>
        <translation>[WARNING] Unicode %1 not mapped to any background glyph.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSBaseOrMark2Array</name>
    <message>
        <source>[ERROR] The glyphs to attach marks to cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The glyphs to attach marks to cannot be listed, error code %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLigatureArray</name>
    <message>
        <source>[ERROR] The ligatures to attach marks to cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The ligatures to attach marks to cannot be listed, error code %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut1Struct</name>
    <message>
        <source>[ERROR] The single adjustments cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The single adjustments cannot be listed, error code %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut2Fmt1Struct</name>
    <message>
        <source>[ERROR] The adjustment pairs cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The adjustment pairs cannot be listed, error code %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut2Fmt2Struct</name>
    <message>
        <source>[ERROR] The adjustment pairs cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The adjustment pairs cannot be listed, error code %1 %2.</translation>
    </message>
    <message>
        <source>[ERROR] The glyph classes cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The glyph classes cannot be listed, error code %1 %2.</translation>
    </message>
    <message>
        <source>[ERROR] The coverage glyphs cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The coverage glyphs cannot be listed, error code %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut3List</name>
    <message>
        <source>[ERROR] The cursive entries and exits cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The cursive entries and exits cannot be listed, error code %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut7Fmt2Struct</name>
    <message>
        <source>[ERROR] The contextual positioning rules cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The contextual positioning rules cannot be listed, error code %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut8Fmt2Struct</name>
    <message>
        <source>[ERROR] The chaining positioning rules cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The chaining positioning rules cannot be listed, error code %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSMarkArray</name>
    <message>
        <source>[ERROR] The marks to attach cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The marks to attach cannot be listed, error code %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGSUBCoverageSetList</name>
    <message>
        <source>[ERROR] The coverage glyphs cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The coverage glyphs cannot be listed, error code %1 %2.</translation>
    </message>
    <message>
        <source>[WARNING] Node %1 : coverage table too short (only %2 of %3 required GIDs).</source>
        <translation>[WARNING] Node %1 : coverage table too short (only %2 of %3 required GIDs).</translation>
    </message>
</context>
<context>
    <name>QZYNffGSUBLut1GIDSUBList</name>
    <message>
        <source>[ERROR] The single substitutions cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The single substitutions cannot be listed, error code %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGSUBLut4LigatureList</name>
    <message>
        <source>[ERROR] The ligature substitutions cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The ligature substitutions cannot be listed, error code %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGSUBLut5Fmt2Struct</name>
    <message>
        <source>[ERROR] The contextual substitution rules cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The contextual substitution rules cannot be listed, error code %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffGSUBLut6Fmt2Struct</name>
    <message>
        <source>[ERROR] The chaining substitution rules cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The chaining substitution rules cannot be listed, error code %1 %2.</translation>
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
        <translation>Font Index Selector</translation>
    </message>
    <message>
        <source>Glyph Set and Code Selector</source>
        <translation>Glyph Set and Code Selector</translation>
    </message>
    <message>
        <source>GID:</source>
        <translation>GID:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Glyph Encoding Editor</source>
        <translation>Glyph Encoding Editor</translation>
    </message>
    <message>
        <source>Glyph Name:</source>
        <translation>Glyph Name:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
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
        <source>Indices</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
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
        <translation>Gridfit</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grayscale</translation>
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
        <translation>Bounding Box</translation>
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
        <translation>Metrics Editor</translation>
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
        <translation>Print ...</translation>
    </message>
    <message>
        <source>Glyph Viewer</source>
        <translation>Glyph Viewer</translation>
    </message>
</context>
<context>
    <name>QZYNffInstructionList</name>
    <message>
        <source>[ERROR] The instructions cannot be shown as mnemonics, error code %1.</source>
        <translation>[ERROR] The instructions cannot be shown as mnemonics, error code %1.</translation>
    </message>
</context>
<context>
    <name>QZYNffInterpolSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Glyph 1</source>
        <translation>Glyph 1</translation>
    </message>
    <message>
        <source>Glyph 2</source>
        <translation>Glyph 2</translation>
    </message>
    <message>
        <source>Glyph Index (GID):</source>
        <translation>Glyph Index (GID):</translation>
    </message>
    <message>
        <source>Unicode:</source>
        <translation>Unicode:</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>Complex</translation>
    </message>
    <message>
        <source>In-Glyph</source>
        <translation>In-Glyph</translation>
    </message>
    <message>
        <source>Open Fonts ...</source>
        <translation>Open Fonts ...</translation>
    </message>
    <message>
        <source>Execute ...</source>
        <translation>Execute ...</translation>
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
    <name>QZYNffLayoutChainContextFmt3Struct</name>
    <message>
        <source>[ERROR] The coverages of the chaining substitution cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The coverages of the chaining substitution cannot be listed, error code %1 %2.</translation>
    </message>
    <message>
        <source>[ERROR] The coverages of the chaining positioning cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The coverages of the chaining positioning cannot be listed, error code %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffLayoutClassContextStruct</name>
    <message>
        <source>[ERROR] The coverage glyphs cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The coverage glyphs cannot be listed, error code %1 %2.</translation>
    </message>
    <message>
        <source>[ERROR] The glyph classes cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] The glyph classes cannot be listed, error code %1 %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffLayoutFeatureList</name>
    <message>
        <source>[WARNING] %1 feature in &apos;%2&apos; table, FeatureParams offset %3 != NULL, not supported.</source>
        <translation>[WARNING] %1 feature in &apos;%2&apos; table, FeatureParams offset %3 != NULL, not supported.</translation>
    </message>
</context>
<context>
    <name>QZYNffLayoutSubtableList</name>
    <message>
        <source>[WARNING] &apos;GPOS&apos; lookup type %1 not supported.</source>
        <translation>[WARNING] &apos;GPOS&apos; lookup type %1 not supported.</translation>
    </message>
    <message>
        <source>[WARNING] &apos;GSUB&apos; lookup type %1 not supported.</source>
        <translation>[WARNING] &apos;GSUB&apos; lookup type %1 not supported.</translation>
    </message>
    <message>
        <source>[WARNING] &apos;GPOS&apos; positioning format %1 not supported for lookup type %2.</source>
        <translation>[WARNING] &apos;GPOS&apos; positioning format %1 not supported for lookup type %2.</translation>
    </message>
    <message>
        <source>[WARNING] &apos;GSUB&apos; substitution format %1 not supported for lookup type %2.</source>
        <translation>[WARNING] &apos;GSUB&apos; substitution format %1 not supported for lookup type %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffLayoutTableNode</name>
    <message>
        <source>[NOTE] Writing extension %1 lookups to avoid offset overflow.</source>
        <translation>[NOTE] Writing extension %1 lookups to avoid offset overflow.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to save &apos;%1&apos; table, error code %2.</source>
        <translation>[ERROR] Failed to save &apos;%1&apos; table, error code %2.</translation>
    </message>
    <message>
        <source>[WARNING] Reverting to original &apos;%1&apos; table instead.</source>
        <translation>[WARNING] Reverting to original &apos;%1&apos; table instead.</translation>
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
    <name>QZYNffMainWindow</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed at &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; has been changed at &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>selection is empty</source>
        <translation>selection is empty</translation>
    </message>
    <message>
        <source>selection = &quot;%1&quot;</source>
        <translation>selection = &quot;%1&quot;</translation>
    </message>
    <message>
        <source>selection = &quot;%1#%2&quot;</source>
        <translation>selection = &quot;%1#%2&quot;</translation>
    </message>
    <message>
        <source>selection = &quot;%1#[%2-%3]&quot;</source>
        <translation>selection = &quot;%1#[%2-%3]&quot;</translation>
    </message>
    <message>
        <source>clipboard is empty</source>
        <translation>clipboard is empty</translation>
    </message>
    <message>
        <source>clipboard = &quot;%1&quot;</source>
        <translation>clipboard = &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Paste Info : %1, %2.</source>
        <translation>Paste Info : %1, %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffNameRecordList</name>
    <message>
        <source>[WARNING] No text codec for platform %1, encoding %2, language %3. Using undecoded data instead.</source>
        <translation>[WARNING] No text codec for platform %1, encoding %2, language %3. Using undecoded data instead.</translation>
    </message>
    <message>
        <source>[WARNING] Cannot fully encode &quot;%1&quot; with text codec &quot;%2&quot;.</source>
        <translation>[WARNING] Cannot fully encode &quot;%1&quot; with text codec &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>[WARNING] No codec for platform %1, encoding %2, language %3. Using ASCII encoding instead.</source>
        <translation>[WARNING] No codec for platform %1, encoding %2, language %3. Using ASCII encoding instead.</translation>
    </message>
    <message>
        <source>[ERROR] Out of memory when allocating name string.</source>
        <translation>[ERROR] Out of memory when allocating name string.</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>[ERROR] Failed to save name string &quot;%1&quot;.</source>
        <translation>[ERROR] Failed to save name string &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid internal data when pasting clipboard data.</source>
        <translation>[ERROR] Invalid internal data when pasting clipboard data.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to paste name table records.</source>
        <translation>[ERROR] Not enough memory to paste name table records.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot remove naming range [%1 - %2].</source>
        <translation>[ERROR] Cannot remove naming range [%1 - %2].</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to resize name table.</source>
        <translation>[ERROR] Not enough memory to resize name table.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid data pointer when creating initial name entry.</source>
        <translation>[ERROR] Invalid data pointer when creating initial name entry.</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to create initial name record.</source>
        <translation>[ERROR] Not enough memory to create initial name record.</translation>
    </message>
</context>
<context>
    <name>QZYNffNamingNode</name>
    <message>
        <source>[ERROR] The imported &apos;name&apos; table cannot be merged into the font&apos;s, error code %1.</source>
        <translation>[ERROR] The imported &apos;name&apos; table cannot be merged into the font&apos;s, error code %1.</translation>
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
    <message>
        <source>... (%1 more)</source>
        <translation>... (%1 more)</translation>
    </message>
</context>
<context>
    <name>QZYNffOTF</name>
    <message>
        <source>File &quot;%1&quot; not saved: %2.</source>
        <translation>File &quot;%1&quot; not saved: %2.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not saved: the table %2 could not be converted (the messages tell why).</source>
        <translation>File &quot;%1&quot; not saved: the table %2 could not be converted (the messages tell why).</translation>
    </message>
    <message>
        <source>[ERROR] Character layout file &quot;%1&quot; not read: %2; %3.</source>
        <translation>[ERROR] Character layout file &quot;%1&quot; not read: %2; %3.</translation>
    </message>
    <message>
        <source>no layout file is attached</source>
        <translation>no layout file is attached</translation>
    </message>
    <message>
        <source>the layout file &quot;%1&quot; stays attached</source>
        <translation>the layout file &quot;%1&quot; stays attached</translation>
    </message>
    <message>
        <source>[ERROR] Reading the font failed, error code %1.</source>
        <translation>[ERROR] Reading the font failed, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to read sfnt font file &quot;%1&quot;.</source>
        <translation>[ERROR] Failed to read sfnt font file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Reading the font collection failed, error code %1.</source>
        <translation>[ERROR] Reading the font collection failed, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to read TTC font file &quot;%1&quot;.</source>
        <translation>[ERROR] Failed to read TTC font file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Writing the font failed, error code %1.</source>
        <translation>[ERROR] Writing the font failed, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to write OpenType font file &quot;%1&quot;.</source>
        <translation>[ERROR] Failed to write OpenType font file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Writing the font collection failed, error code %1.</source>
        <translation>[ERROR] Writing the font collection failed, error code %1.</translation>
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
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: its image cannot be stored.</source>
        <translation>[ERROR] Glyph %1 of font %2 not changed: its image cannot be stored.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: its outline cannot be stored.</source>
        <translation>[ERROR] Glyph %1 of font %2 not changed: its outline cannot be stored.</translation>
    </message>
    <message>
        <source>[WARNING] Missing key &quot;GlyInd&quot; in character layout file &quot;%1&quot;</source>
        <translation>[WARNING] Missing key &quot;GlyInd&quot; in character layout file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>[WARNING] Missing key &quot;PSName&quot; in character layout file &quot;%1&quot;</source>
        <translation>[WARNING] Missing key &quot;PSName&quot; in character layout file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Character Identifier (CID)</source>
        <translation>Character Identifier (CID)</translation>
    </message>
    <message>
        <source>[ERROR] Font encoding index %1 out of range [0-%2].</source>
        <translation>[ERROR] Font encoding index %1 out of range [0-%2].</translation>
    </message>
    <message>
        <source>[ERROR] Failed to load &apos;cmap&apos; code to gid list, error code %1.</source>
        <translation>[ERROR] Failed to load &apos;cmap&apos; code to gid list, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to load &apos;cmap&apos; code to gid list at subtable index %1.</source>
        <translation>[ERROR] Failed to load &apos;cmap&apos; code to gid list at subtable index %1.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to load CID code to gid list.</source>
        <translation>[ERROR] Failed to load CID code to gid list.</translation>
    </message>
    <message>
        <source>[ERROR] Unknown font format or missing glyph list.</source>
        <translation>[ERROR] Unknown font format or missing glyph list.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to revert metrics entries at GID %1 out of original range 0 - %2.</source>
        <translation>[ERROR] Failed to revert metrics entries at GID %1 out of original range 0 - %2.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to load CID code to gid list, error code %1.</source>
        <translation>[ERROR] Failed to load CID code to gid list, error code %1.</translation>
    </message>
</context>
<context>
    <name>QZYNffOTFMainNode</name>
    <message>
        <source>[ERROR] Not enough memory to paste clipboard data &quot;%1&quot;.</source>
        <translation>[ERROR] Not enough memory to paste clipboard data &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] The &apos;%1&apos; table cannot be pasted into the font, error code %2.</source>
        <translation>[ERROR] The &apos;%1&apos; table cannot be pasted into the font, error code %2.</translation>
    </message>
    <message>
        <source>[ERROR] The text dump of node &quot;%1&quot; failed, error code %2.</source>
        <translation>[ERROR] The text dump of node &quot;%1&quot; failed, error code %2.</translation>
    </message>
    <message>
        <source>[ERROR] Create embedded bitmap tables failed with error code %1.</source>
        <translation>[ERROR] Create embedded bitmap tables failed with error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] Setting FT char size to %1,%2 failed with error code %3.</source>
        <translation>[ERROR] Setting FT char size to %1,%2 failed with error code %3.</translation>
    </message>
    <message>
        <source>[ERROR] embedded bitmap index format %1 not supported (gid=%2,xem=%3,yem=%4).</source>
        <translation>[ERROR] embedded bitmap index format %1 not supported (gid=%2,xem=%3,yem=%4).</translation>
    </message>
    <message>
        <source>, PSName</source>
        <translation>, PSName</translation>
    </message>
    <message>
        <source>, PSName missing</source>
        <translation>, PSName missing</translation>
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
        <translation>, ISOAdobe or Expert</translation>
    </message>
    <message>
        <source>, Expert Subset</source>
        <translation>, Expert Subset</translation>
    </message>
    <message>
        <source>, ISOAdobe or Expert Subset</source>
        <translation>, ISOAdobe or Expert Subset</translation>
    </message>
    <message>
        <source>, Expert or Expert Subset</source>
        <translation>, Expert or Expert Subset</translation>
    </message>
    <message>
        <source>, ISOAdobe or Expert or Expert Subset</source>
        <translation>, ISOAdobe or Expert or Expert Subset</translation>
    </message>
    <message>
        <source>, GID %1 out of charset range</source>
        <translation>, GID %1 out of charset range</translation>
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
        <translation>[ERROR] The font cannot be opened to render its glyphs, error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] &apos;cmap&apos; table not found.</source>
        <translation>[ERROR] &apos;cmap&apos; table not found.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to load cmap subtable %1.</source>
        <translation>[ERROR] Failed to load cmap subtable %1.</translation>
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
    <message>
        <source>[ERROR] Clipboard data &quot;%1&quot; do not match target &quot;%2&quot;.</source>
        <translation>[ERROR] Clipboard data &quot;%1&quot; do not match target &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>QZYNffOTFTabNode</name>
    <message>
        <source>[NOTE] Font %1 no longer shares its &apos;%2&apos; table with fonts %3, which read it with tables of their own: they keep it as it was.</source>
        <translation>[NOTE] Font %1 no longer shares its &apos;%2&apos; table with fonts %3, which read it with tables of their own: they keep it as it was.</translation>
    </message>
    <message>
        <source>[ERROR] External &apos;%1&apos; table data access failed with error code %2.</source>
        <translation>[ERROR] External &apos;%1&apos; table data access failed with error code %2.</translation>
    </message>
    <message>
        <source>[WARNING] Font %1 no longer shares its &apos;%2&apos; table with fonts %3: their glyph counts differ, so that each keeps its own table.</source>
        <translation>[WARNING] Font %1 no longer shares its &apos;%2&apos; table with fonts %3: their glyph counts differ, so that each keeps its own table.</translation>
    </message>
    <message>
        <source>[WARNING] The &apos;%1&apos; table that font %2 shares with fonts %3 was edited through each of them: each keeps its own table with its own edits.</source>
        <translation>[WARNING] The &apos;%1&apos; table that font %2 shares with fonts %3 was edited through each of them: each keeps its own table with its own edits.</translation>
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
        <source>[ERROR] The text dump of node &quot;%1&quot; failed, error code %2.</source>
        <translation>[ERROR] The text dump of node &quot;%1&quot; failed, error code %2.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot copy empty &apos;%1&apos; table to clipboard.</source>
        <translation>[ERROR] Cannot copy empty &apos;%1&apos; table to clipboard.</translation>
    </message>
    <message>
        <source>[NOTE] There is no text dump of %1 yet.</source>
        <translation>[NOTE] There is no text dump of %1 yet.</translation>
    </message>
</context>
<context>
    <name>QZYNffPostNameList</name>
    <message>
        <source>[ERROR] Fix up node &quot;%1&quot; failed with error code %2.</source>
        <translation>[ERROR] Fix up node &quot;%1&quot; failed with error code %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffPostNode</name>
    <message>
        <source>[ERROR] &apos;post&apos; table name list fitting error %1.</source>
        <translation>[ERROR] &apos;post&apos; table name list fitting error %1.</translation>
    </message>
</context>
<context>
    <name>QZYNffPrinter</name>
    <message>
        <source>Font File: %1
Encoding: %2</source>
        <translation>Font File: %1
Encoding: %2</translation>
    </message>
    <message>
        <source>
Selection: %1</source>
        <translation>
Selection: %1</translation>
    </message>
    <message>
        <source>%1
page %2 of %3</source>
        <translation>%1
page %2 of %3</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>page %1 of %2</translation>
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
        <translation>unknown</translation>
    </message>
    <message>
        <source>Unknown Glyph Identifier</source>
        <translation>Unknown Glyph Identifier</translation>
    </message>
    <message>
        <source>[NOTE] Print font canceled by user.</source>
        <translation>[NOTE] Print font canceled by user.</translation>
    </message>
    <message>
        <source>[ERROR] No printer selected.</source>
        <translation>[ERROR] No printer selected.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to start new page #%1.</source>
        <translation>[ERROR] Failed to start new page #%1.</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know which font to print.</source>
        <translation>[ERROR] Don&apos;t know which font to print.</translation>
    </message>
</context>
<context>
    <name>QZYNffUGLGlyfList</name>
    <message>
        <source>[ERROR] The text dump of node &quot;%1&quot; failed, error code %2.</source>
        <translation>[ERROR] The text dump of node &quot;%1&quot; failed, error code %2.</translation>
    </message>
</context>
<context>
    <name>QZYNffUGLNode</name>
    <message>
        <source>[ERROR] Glyph %1 &quot;%2&quot; cannot be copied: %3.</source>
        <translation>[ERROR] Glyph %1 &quot;%2&quot; cannot be copied: %3.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 &quot;%2&quot; cannot be saved into the &apos;%3&apos; table: %4.</source>
        <translation>[ERROR] Glyph %1 &quot;%2&quot; cannot be saved into the &apos;%3&apos; table: %4.</translation>
    </message>
    <message>
        <source>[ERROR] Extern to intern conversion of &apos;glyf&apos; and &apos;loca&apos; tables failed with eror code %1.</source>
        <translation>[ERROR] Extern to intern conversion of &apos;glyf&apos; and &apos;loca&apos; tables failed with eror code %1.</translation>
    </message>
    <message>
        <source>[NOTE] Extern to intern conversion of &apos;glyf&apos; and &apos;loca&apos; tables successfully done.</source>
        <translation>[NOTE] Extern to intern conversion of &apos;glyf&apos; and &apos;loca&apos; tables successfully done.</translation>
    </message>
    <message>
        <source>[ERROR] Intern to extern conversion of &apos;glyf&apos; and &apos;loca&apos; tables failed with error code %1.</source>
        <translation>[ERROR] Intern to extern conversion of &apos;glyf&apos; and &apos;loca&apos; tables failed with error code %1.</translation>
    </message>
    <message>
        <source>[NOTE] Intern to extern conversion of &apos;glyf&apos; and &apos;loca&apos; tables successfully done.</source>
        <translation>[NOTE] Intern to extern conversion of &apos;glyf&apos; and &apos;loca&apos; tables successfully done.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot save &apos;glyf&apos; and &apos;loca&apos; tables because both tables are empty.</source>
        <translation>[ERROR] Cannot save &apos;glyf&apos; and &apos;loca&apos; tables because both tables are empty.</translation>
    </message>
    <message>
        <source>[ERROR] Cannot save &apos;glyf&apos; and &apos;loca&apos; tables because &apos;%1&apos; table is empty.</source>
        <translation>[ERROR] Cannot save &apos;glyf&apos; and &apos;loca&apos; tables because &apos;%1&apos; table is empty.</translation>
    </message>
    <message>
        <source>[ERROR] Adding or replacing external &apos;%1&apos; table failed with error code %2.</source>
        <translation>[ERROR] Adding or replacing external &apos;%1&apos; table failed with error code %2.</translation>
    </message>
    <message>
        <source>[NOTE] The &apos;%1&apos; table of font %2 is shared by %3 fonts of the collection (%4): this edit applies to every one of them.</source>
        <translation>[NOTE] The &apos;%1&apos; table of font %2 is shared by %3 fonts of the collection (%4): this edit applies to every one of them.</translation>
    </message>
    <message>
        <source>[ERROR] The outline of glyph %1 cannot be stored, error code %2.</source>
        <translation>[ERROR] The outline of glyph %1 cannot be stored, error code %2.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to revert newly created glyph %1 missing in saved file.</source>
        <translation>[ERROR] Failed to revert newly created glyph %1 missing in saved file.</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 cannot be reverted to its saved outline, error code %2.</source>
        <translation>[ERROR] Glyph %1 cannot be reverted to its saved outline, error code %2.</translation>
    </message>
    <message>
        <source>[ERROR] Glyphs not removed: glyph %1 is a component of glyph %2.</source>
        <translation>[ERROR] Glyphs not removed: glyph %1 is a component of glyph %2.</translation>
    </message>
    <message>
        <source>[WARNING] Glyph ids of the &apos;%1&apos; table were not renumbered after glyphs were removed or inserted.</source>
        <translation>[WARNING] Glyph ids of the &apos;%1&apos; table were not renumbered after glyphs were removed or inserted.</translation>
    </message>
</context>
<context>
    <name>QZYNffVORGList</name>
    <message>
        <source>[ERROR] Fix up node &quot;%1&quot; failed with error code %2.</source>
        <translation>[ERROR] Fix up node &quot;%1&quot; failed with error code %2.</translation>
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
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>C&amp;ut</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>Co&amp;py</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>Pas&amp;te</translation>
    </message>
    <message>
        <source>&amp;Grow</source>
        <translation>&amp;Grow</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>Fixup</source>
        <translation>Fixup</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>Dump</translation>
    </message>
</context>
<context>
    <name>VelmoApplication</name>
    <message>
        <source>All fonts (*.otf *.ttf *.ttc);;OpenType fonts (*.otf);;TrueType fonts (*.ttf);;TrueType font collections (*.ttc);;All files (*)</source>
        <translation>All fonts (*.otf *.ttf *.ttc);;OpenType fonts (*.otf);;TrueType fonts (*.ttf);;TrueType font collections (*.ttc);;All files (*)</translation>
    </message>
    <message>
        <source>All fonts (*.otf *.ttf *.ttc)</source>
        <translation>All fonts (*.otf *.ttf *.ttc)</translation>
    </message>
    <message>
        <source>ZYN++ character layout file (*.cha)</source>
        <translation>ZYN++ character layout file (*.cha)</translation>
    </message>
    <message>
        <source>Feature file (*.fea *.txt)</source>
        <translation>Feature file (*.fea *.txt)</translation>
    </message>
    <message>
        <source>Unicode variation sequence file (*.uvs *.txt)</source>
        <translation>Unicode variation sequence file (*.uvs *.txt)</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>Select one or more files to open</translation>
    </message>
    <message>
        <source>Enter file name to save under</source>
        <translation>Enter file name to save under</translation>
    </message>
    <message>
        <source>[NOTE] Save as canceled by user.</source>
        <translation>[NOTE] Save as canceled by user.</translation>
    </message>
    <message>
        <source>Select file to import</source>
        <translation>Select file to import</translation>
    </message>
    <message>
        <source>[NOTE] Import file canceled by user.</source>
        <translation>[NOTE] Import file canceled by user.</translation>
    </message>
    <message>
        <source>[NOTE] Import ZYN++ character layout file &quot;%1&quot;.</source>
        <translation>[NOTE] Import ZYN++ character layout file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to import ZYN++ character layout file &quot;%1&quot; to selection &quot;%2&quot;.</source>
        <translation>[ERROR] Failed to import ZYN++ character layout file &quot;%1&quot; to selection &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>VelmoMainWindow</name>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>Font Viewer</source>
        <translation>Font Viewer</translation>
    </message>
    <message>
        <source>Glyph Viewer</source>
        <translation>Glyph Viewer</translation>
    </message>
    <message>
        <source>Side by Side Viewer</source>
        <translation>Side by Side Viewer</translation>
    </message>
    <message>
        <source>Embedded Bitmap Viewer</source>
        <translation>Embedded Bitmap Viewer</translation>
    </message>
    <message>
        <source>Color Viewer</source>
        <translation>Color Viewer</translation>
    </message>
    <message>
        <source>&apos;kern&apos; Table Viewer</source>
        <translation>&apos;kern&apos; Table Viewer</translation>
    </message>
    <message>
        <source>&apos;GPOS&apos;/&apos;GSUB&apos; Table Viewer</source>
        <translation>&apos;GPOS&apos;/&apos;GSUB&apos; Table Viewer</translation>
    </message>
    <message>
        <source>Consistency Checker</source>
        <translation>Consistency Checker</translation>
    </message>
    <message>
        <source>Table Comparator</source>
        <translation>Table Comparator</translation>
    </message>
    <message>
        <source>Glyph Copy Tool</source>
        <translation>Glyph Copy Tool</translation>
    </message>
    <message>
        <source>Glyph Editor</source>
        <translation>Glyph Editor</translation>
    </message>
    <message>
        <source>Bitmap Strike Viewer</source>
        <translation>Bitmap Strike Viewer</translation>
    </message>
</context>
<context>
    <name>VelmoPreferencesDialog</name>
    <message>
        <source>Autohinting</source>
        <translation>Autohinting</translation>
    </message>
    <message>
        <source>SMF Reference Data</source>
        <translation>SMF Reference Data</translation>
    </message>
</context>
<context>
    <name>OTFColrDisplay</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>OTFColrFunction</name>
    <message>
        <source>Color Viewer</source>
        <translation>Color Viewer</translation>
    </message>
</context>
<context>
    <name>OTFDiffDisplay</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Table Comparator</source>
        <translation>Table Comparator</translation>
    </message>
</context>
<context>
    <name>OTFGlyfCopyTool</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Glyph Copy Tool</source>
        <translation>Glyph Copy Tool</translation>
    </message>
    <message>
        <source>Select Source Glyph</source>
        <translation>Select Source Glyph</translation>
    </message>
    <message>
        <source>Source Font:</source>
        <translation>Source Font:</translation>
    </message>
    <message>
        <source>Source Glyph Index (GID):</source>
        <translation>Source Glyph Index (GID):</translation>
    </message>
    <message>
        <source>Source Unicode:</source>
        <translation>Source Unicode:</translation>
    </message>
    <message>
        <source>Select Target Glyph</source>
        <translation>Select Target Glyph</translation>
    </message>
    <message>
        <source>Target Font:</source>
        <translation>Target Font:</translation>
    </message>
    <message>
        <source>same as source font</source>
        <translation>same as source font</translation>
    </message>
    <message>
        <source>Target Glyph Index (GID):</source>
        <translation>Target Glyph Index (GID):</translation>
    </message>
    <message>
        <source>Supersede Existing Glyph</source>
        <translation>Supersede Existing Glyph</translation>
    </message>
    <message>
        <source>Target Unicode:</source>
        <translation>Target Unicode:</translation>
    </message>
    <message>
        <source>Copy Instructions</source>
        <translation>Copy Instructions</translation>
    </message>
    <message>
        <source>Save Target Font after Copy</source>
        <translation>Save Target Font after Copy</translation>
    </message>
    <message>
        <source>Open Fonts ...</source>
        <translation>Open Fonts ...</translation>
    </message>
    <message>
        <source>Copy Source Glyph To Target Glyph</source>
        <translation>Copy Source Glyph To Target Glyph</translation>
    </message>
    <message>
        <source>Supersede Target Glyph by Source Glyph</source>
        <translation>Supersede Target Glyph by Source Glyph</translation>
    </message>
    <message>
        <source>Glyph Index (GID) Selector:</source>
        <translation>Glyph Index (GID) Selector:</translation>
    </message>
    <message>
        <source>Append Source Glyph to Target Font</source>
        <translation>Append Source Glyph to Target Font</translation>
    </message>
    <message>
        <source>[ERROR] Glyph Copy Tool failure : %1.</source>
        <translation>[ERROR] Glyph Copy Tool failure : %1.</translation>
    </message>
    <message>
        <source>Save changes to file &quot;%1&quot;?</source>
        <translation>Save changes to file &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>[WARNING] Glyph display may fail because target font has not been saved.</source>
        <translation>[WARNING] Glyph display may fail because target font has not been saved.</translation>
    </message>
</context>
<context>
    <name>OTFKernDisplay</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>TTC Selector</source>
        <translation>TTC Selector</translation>
    </message>
    <message>
        <source>ppem</source>
        <translation>ppem</translation>
    </message>
    <message>
        <source>Subtable</source>
        <translation>Subtable</translation>
    </message>
    <message>
        <source>&apos;kern&apos; Table Viewer</source>
        <translation>&apos;kern&apos; Table Viewer</translation>
    </message>
    <message>
        <source>Subtable %1</source>
        <translation>Subtable %1</translation>
    </message>
</context>
<context>
    <name>OTFExportDialog</name>
    <message>
        <source>OTF Export Dialog</source>
        <translation>OTF Export Dialog</translation>
    </message>
    <message>
        <source>Export ZYN++ Font File (*.be *.zb *.zq *.zz *.qq):</source>
        <translation>Export ZYN++ Font File (*.be *.zb *.zq *.zz *.qq):</translation>
    </message>
    <message>
        <source>Export ZYN++ Font Metadata File (*.zfm):</source>
        <translation>Export ZYN++ Font Metadata File (*.zfm):</translation>
    </message>
    <message>
        <source>Export ZYN++ Character Layout File (*.cha):</source>
        <translation>Export ZYN++ Character Layout File (*.cha):</translation>
    </message>
    <message>
        <source>Export Adobe Font Metrics File (*.afm):</source>
        <translation>Export Adobe Font Metrics File (*.afm):</translation>
    </message>
    <message>
        <source>Export Unicode Variation Sequence File (*.uvs)</source>
        <translation>Export Unicode Variation Sequence File (*.uvs)</translation>
    </message>
    <message>
        <source>Export Feature File (*.fea):</source>
        <translation>Export Feature File (*.fea):</translation>
    </message>
    <message>
        <source>&apos;BASE&apos; Table</source>
        <translation>&apos;BASE&apos; Table</translation>
    </message>
    <message>
        <source>&apos;GDEF&apos; Table</source>
        <translation>&apos;GDEF&apos; Table</translation>
    </message>
    <message>
        <source>&apos;GPOS&apos; Table</source>
        <translation>&apos;GPOS&apos; Table</translation>
    </message>
    <message>
        <source>&apos;GSUB&apos; Table</source>
        <translation>&apos;GSUB&apos; Table</translation>
    </message>
    <message>
        <source>&apos;name&apos; Table</source>
        <translation>&apos;name&apos; Table</translation>
    </message>
    <message>
        <source>ZYN++ Outline Font File</source>
        <translation>ZYN++ Outline Font File</translation>
    </message>
    <message>
        <source>ZYN++ Font Meta Data File</source>
        <translation>ZYN++ Font Meta Data File</translation>
    </message>
    <message>
        <source>ZYN++ Character Layout File</source>
        <translation>ZYN++ Character Layout File</translation>
    </message>
    <message>
        <source>Adobe Font Metrics File</source>
        <translation>Adobe Font Metrics File</translation>
    </message>
    <message>
        <source>Unicode Variation Sequence File</source>
        <translation>Unicode Variation Sequence File</translation>
    </message>
    <message>
        <source>Feature File</source>
        <translation>Feature File</translation>
    </message>
    <message>
        <source>[NOTE] Export canceled by user.</source>
        <translation>[NOTE] Export canceled by user.</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Invalid File Name</translation>
    </message>
</context>
<context>
    <name>OTFFeatureExportDialog</name>
    <message>
        <source>Feature Export Dialog</source>
        <translation>Feature Export Dialog</translation>
    </message>
    <message>
        <source>Choose which of the existing tables you wish to export:</source>
        <translation>Choose which of the existing tables you wish to export:</translation>
    </message>
    <message>
        <source>Export &apos;BASE&apos; table.</source>
        <translation>Export &apos;BASE&apos; table.</translation>
    </message>
    <message>
        <source>Export &apos;GDEF&apos; table.</source>
        <translation>Export &apos;GDEF&apos; table.</translation>
    </message>
    <message>
        <source>Export &apos;GPOS&apos; table.</source>
        <translation>Export &apos;GPOS&apos; table.</translation>
    </message>
    <message>
        <source>Export &apos;GSUB&apos; table.</source>
        <translation>Export &apos;GSUB&apos; table.</translation>
    </message>
    <message>
        <source>Export &apos;name&apos; table.</source>
        <translation>Export &apos;name&apos; table.</translation>
    </message>
    <message>
        <source>[NOTE] Export feature file canceled by user.</source>
        <translation>[NOTE] Export feature file canceled by user.</translation>
    </message>
</context>
<context>
    <name>ZEROzez</name>
    <message>
        <source>[WARNING] %1 of them name a character above 10FFFF or a surrogate, or a selector outside FE00-FE0F, E0100-E01EF, 180B-180D and 180F.</source>
        <translation>[WARNING] %1 of them name a character above 10FFFF or a surrogate, or a selector outside FE00-FE0F, E0100-E01EF, 180B-180D and 180F.</translation>
    </message>
    <message>
        <source>code %1%2 is no Unicode character (above 10FFFF or a surrogate)</source>
        <translation>code %1%2 is no Unicode character (above 10FFFF or a surrogate)</translation>
    </message>
    <message>
        <source>[WARNING] The source&apos;s &apos;maxp&apos; is damaged (maxZones %1): none of its font program maxima is carried over.</source>
        <translation>[WARNING] The source&apos;s &apos;maxp&apos; is damaged (maxZones %1): none of its font program maxima is carried over.</translation>
    </message>
    <message>
        <source>[NOTE] Export ZYN++ font file &quot;%1&quot;.</source>
        <translation>[NOTE] Export ZYN++ font file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Export ZYN++ Font failure : %1.</source>
        <translation>[ERROR] Export ZYN++ Font failure : %1.</translation>
    </message>
    <message>
        <source>[NOTE] Export ZYN++ font metadata file &quot;%1&quot;.</source>
        <translation>[NOTE] Export ZYN++ font metadata file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Export ZFM failure : %1.</source>
        <translation>[ERROR] Export ZFM failure : %1.</translation>
    </message>
    <message>
        <source>[NOTE] Export ZYN++ character layout file &quot;%1&quot;.</source>
        <translation>[NOTE] Export ZYN++ character layout file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Export CHA failure : %1.</source>
        <translation>[ERROR] Export CHA failure : %1.</translation>
    </message>
    <message>
        <source>[NOTE] Export Adobe font metrics file &quot;%1&quot;.</source>
        <translation>[NOTE] Export Adobe font metrics file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Export AFM failure : %1.</source>
        <translation>[ERROR] Export AFM failure : %1.</translation>
    </message>
    <message>
        <source>[NOTE] Export unicode variation sequence file &quot;%1&quot;.</source>
        <translation>[NOTE] Export unicode variation sequence file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Export UVS failure : %1.</source>
        <translation>[ERROR] Export UVS failure : %1.</translation>
    </message>
    <message>
        <source>[NOTE] Export feature file &quot;%1&quot;.</source>
        <translation>[NOTE] Export feature file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Export features failure : %1.</source>
        <translation>[ERROR] Export features failure : %1.</translation>
    </message>
    <message>
        <source>failed to create new format 12 &apos;cmap&apos; subtable for unicode %1%2</source>
        <translation>failed to create new format 12 &apos;cmap&apos; subtable for unicode %1%2</translation>
    </message>
    <message>
        <source>[NOTE] &apos;cmap&apos; subtable %1=3 %2=10 %3=12 created for unicode %4%5 &gt; 0xffff.</source>
        <translation>[NOTE] &apos;cmap&apos; subtable %1=3 %2=10 %3=12 created for unicode %4%5 &gt; 0xffff.</translation>
    </message>
    <message>
        <source>failed to add new code/GID entry at &apos;cmap&apos; subtable #%1</source>
        <translation>failed to add new code/GID entry at &apos;cmap&apos; subtable #%1</translation>
    </message>
    <message>
        <source>missing source font interface</source>
        <translation>missing source font interface</translation>
    </message>
    <message>
        <source>missing UVS encoding list</source>
        <translation>missing UVS encoding list</translation>
    </message>
    <message>
        <source>no write access to file &quot;%1&quot;</source>
        <translation>no write access to file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>error writing file &quot;%1&quot;</source>
        <translation>error writing file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>missing target font interface</source>
        <translation>missing target font interface</translation>
    </message>
    <message>
        <source>failed to build glyph name encoding list</source>
        <translation>failed to build glyph name encoding list</translation>
    </message>
    <message>
        <source>no read access to file &quot;%1&quot;</source>
        <translation>no read access to file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the variation sequence file &quot;%1&quot; cannot be read, error code %2</source>
        <translation>the variation sequence file &quot;%1&quot; cannot be read, error code %2</translation>
    </message>
    <message>
        <source>missing cmap subtable list</source>
        <translation>missing cmap subtable list</translation>
    </message>
    <message>
        <source>failed to grow variation sequences subtable</source>
        <translation>failed to grow variation sequences subtable</translation>
    </message>
    <message>
        <source>missing variation sequences mapping list</source>
        <translation>missing variation sequences mapping list</translation>
    </message>
    <message>
        <source>[WARNING] %1 lines of the variation sequence file &quot;%2&quot; were skipped: a field is missing or bad, or the glyph is not in the font.</source>
        <translation>[WARNING] %1 lines of the variation sequence file &quot;%2&quot; were skipped: a field is missing or bad, or the glyph is not in the font.</translation>
    </message>
    <message>
        <source>missing OTF file format node</source>
        <translation>missing OTF file format node</translation>
    </message>
    <message>
        <source>missing OTF main node</source>
        <translation>missing OTF main node</translation>
    </message>
    <message>
        <source>the kerning pairs of &apos;kern&apos; cannot be read, error code %1</source>
        <translation>the kerning pairs of &apos;kern&apos; cannot be read, error code %1</translation>
    </message>
    <message>
        <source>the kerning pairs of &apos;GPOS&apos; cannot be read, error code %1</source>
        <translation>the kerning pairs of &apos;GPOS&apos; cannot be read, error code %1</translation>
    </message>
    <message>
        <source>Compiling feature file %1 ...</source>
        <translation>Compiling feature file %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Feature Import</source>
        <translation>Feature Import</translation>
    </message>
    <message>
        <source>[NOTE] Import feature file canceled by user.</source>
        <translation>[NOTE] Import feature file canceled by user.</translation>
    </message>
    <message>
        <source>no table was taken from the feature file &quot;%1&quot; (every rule was left out, or it holds no table asked for): the font is unchanged</source>
        <translation>no table was taken from the feature file &quot;%1&quot; (every rule was left out, or it holds no table asked for): the font is unchanged</translation>
    </message>
    <message>
        <source>the file has no font %1 to import the feature file &quot;%2&quot; into</source>
        <translation>the file has no font %1 to import the feature file &quot;%2&quot; into</translation>
    </message>
    <message>
        <source>failed to create intermediate name to glyph index lookup file for the feature file &quot;%1&quot;</source>
        <translation>failed to create intermediate name to glyph index lookup file for the feature file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no private folder for the compilation of &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>no private folder for the compilation of &quot;%1&quot; in &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>QZYNffCharCompFunction</name>
    <message>
        <source>Move Left</source>
        <translation>Move Left</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Move Right</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>Hide %1</translation>
    </message>
    <message>
        <source>Show Hidden Left</source>
        <translation>Show Hidden Left</translation>
    </message>
    <message>
        <source>Show Hidden Right</source>
        <translation>Show Hidden Right</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>%1 Side by Side Viewer - %2</source>
        <translation>%1 Side by Side Viewer - %2</translation>
    </message>
</context>
<context>
    <name>QZYNffCharCompTool</name>
    <message>
        <source>Code Ranges:</source>
        <translation>Code Ranges:</translation>
    </message>
    <message>
        <source>Code Set:</source>
        <translation>Code Set:</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncMainWindowTitleSetup</name>
    <message>
        <source>Glyph Editor</source>
        <translation>Glyph Editor</translation>
    </message>
</context>
<context>
    <name>QZYNFrgCharSetup</name>
    <message>
        <source>Display Options</source>
        <translation>Display Options</translation>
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
        <source>Hints</source>
        <translation>Hints</translation>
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
        <source>Winding Fill</source>
        <translation>Winding Fill</translation>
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
        <source>V-Stems</source>
        <translation>V-Stems</translation>
    </message>
    <message>
        <source>H-Stems</source>
        <translation>H-Stems</translation>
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
        <source>V-Guidelines</source>
        <translation>V-Guidelines</translation>
    </message>
    <message>
        <source>H-Guidelines</source>
        <translation>H-Guidelines</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grid</translation>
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
        <source>2nd Options</source>
        <translation>2nd Options</translation>
    </message>
</context>
<context>
    <name>QZYNffCharMetricsSetup</name>
    <message>
        <source>Character Metrics</source>
        <translation>Character Metrics</translation>
    </message>
    <message>
        <source>Bounding Box</source>
        <translation>Bounding Box</translation>
    </message>
    <message>
        <source>minimum x: </source>
        <translation>minimum x: </translation>
    </message>
    <message>
        <source>minimum y: </source>
        <translation>minimum y: </translation>
    </message>
    <message>
        <source>maximum x: </source>
        <translation>maximum x: </translation>
    </message>
    <message>
        <source>maximum y: </source>
        <translation>maximum y: </translation>
    </message>
    <message>
        <source>Metrics Editor</source>
        <translation>Metrics Editor</translation>
    </message>
    <message>
        <source>left side bearing: </source>
        <translation>left side bearing: </translation>
    </message>
    <message>
        <source>advance width: </source>
        <translation>advance width: </translation>
    </message>
    <message>
        <source>right side bearing:</source>
        <translation>right side bearing:</translation>
    </message>
    <message>
        <source>top side bearing: </source>
        <translation>top side bearing: </translation>
    </message>
    <message>
        <source>advance height: </source>
        <translation>advance height: </translation>
    </message>
    <message>
        <source>bottom side bearing:</source>
        <translation>bottom side bearing:</translation>
    </message>
    <message>
        <source>Execute Metrics Editor</source>
        <translation>Execute Metrics Editor</translation>
    </message>
</context>
<context>
    <name>QZYNffCharMetricsParamWidget</name>
    <message>
        <source>Bounding Box (%1 points, %2 contours)</source>
        <translation>Bounding Box (%1 points, %2 contours)</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharTransform</name>
    <message>
        <source>shift</source>
        <translation>shift</translation>
    </message>
    <message>
        <source>scale</source>
        <translation>scale</translation>
    </message>
    <message>
        <source>scale intelligent</source>
        <translation>scale intelligent</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>rotate</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>mirror</translation>
    </message>
    <message>
        <source>affine transformation</source>
        <translation>affine transformation</translation>
    </message>
    <message>
        <source>matrix transformation</source>
        <translation>matrix transformation</translation>
    </message>
</context>
<context>
    <name>QZYNffShiftSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>arrow shift base</translation>
    </message>
    <message>
        <source>paste &amp; shift dx</source>
        <translation>paste &amp; shift dx</translation>
    </message>
    <message>
        <source>paste &amp; shift dy</source>
        <translation>paste &amp; shift dy</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Execute Shift</source>
        <translation>Execute Shift</translation>
    </message>
</context>
<context>
    <name>QZYNffAffineSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>Reset Matrix</translation>
    </message>
    <message>
        <source>Execute Transformation</source>
        <translation>Execute Transformation</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharQuickMode</name>
    <message>
        <source>shift point</source>
        <translation>shift point</translation>
    </message>
    <message>
        <source>Left drag: move the nearest point
Middle click: insert a point
Right click: delete the nearest point
Ctrl+left click: change the point&apos;s kind
Ctrl+middle click: insert a point on the outline
Ctrl+right click: move the nearest point onto the outline</source>
        <translation>Left drag: move the nearest point
Middle click: insert a point
Right click: delete the nearest point
Ctrl+left click: change the point&apos;s kind
Ctrl+middle click: insert a point on the outline
Ctrl+right click: move the nearest point onto the outline</translation>
    </message>
</context>
<context>
    <name>QZYNffRotateSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>rotation angle</source>
        <translation>rotation angle</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Execute Rotate</source>
        <translation>Execute Rotate</translation>
    </message>
</context>
<context>
    <name>QZYNffScaleSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>curve stem control</translation>
    </message>
    <message>
        <source>x&apos; = fx*x + dx
y&apos; = fy*y + dy</source>
        <translation>x&apos; = fx*x + dx
y&apos; = fy*y + dy</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Execute Scale</source>
        <translation>Execute Scale</translation>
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
        <translation>Substitution Lookup</translation>
    </message>
    <message>
        <source>Subtable information display.</source>
        <translation>Subtable information display.</translation>
    </message>
    <message>
        <source>ppem:</source>
        <translation>ppem:</translation>
    </message>
    <message>
        <source>Substitution information not available.</source>
        <translation>Substitution information not available.</translation>
    </message>
</context>
<context>
    <name>OTFLayoutApply</name>
    <message>
        <source>[WARNING] Failed to apply rule #%1 in (chaining) contextual </source>
        <translation>[WARNING] Failed to apply rule #%1 in (chaining) contextual </translation>
    </message>
    <message>
        <source>positioning lookup #%1, subtable #%2.</source>
        <translation>positioning lookup #%1, subtable #%2.</translation>
    </message>
    <message>
        <source>substitution lookup #%1, subtable #%2.</source>
        <translation>substitution lookup #%1, subtable #%2.</translation>
    </message>
    <message>
        <source>[ERROR] The lookups of a context rule cannot be applied: the rule is in no &apos;GSUB&apos; or &apos;GPOS&apos; table.</source>
        <translation>[ERROR] The lookups of a context rule cannot be applied: the rule is in no &apos;GSUB&apos; or &apos;GPOS&apos; table.</translation>
    </message>
    <message>
        <source>[ERROR] Access to GSUB lookup list failed at index %1.</source>
        <translation>[ERROR] Access to GSUB lookup list failed at index %1.</translation>
    </message>
    <message>
        <source>[WARNING] Failed to apply single substitution lookup #%1.</source>
        <translation>[WARNING] Failed to apply single substitution lookup #%1.</translation>
    </message>
    <message>
        <source>[WARNING] Failed to apply multiple substitution lookup #%1.</source>
        <translation>[WARNING] Failed to apply multiple substitution lookup #%1.</translation>
    </message>
    <message>
        <source>[WARNING] Failed to apply ligature substitution lookup #%1.</source>
        <translation>[WARNING] Failed to apply ligature substitution lookup #%1.</translation>
    </message>
    <message>
        <source>[WARNING] Don&apos;t know how to apply a substitution lookup of type %1.</source>
        <translation>[WARNING] Don&apos;t know how to apply a substitution lookup of type %1.</translation>
    </message>
    <message>
        <source>[ERROR] Access to GPOS lookup list index failed at index %1.</source>
        <translation>[ERROR] Access to GPOS lookup list index failed at index %1.</translation>
    </message>
    <message>
        <source>[WARNING] Failed to apply single adjustment lookup #%1.</source>
        <translation>[WARNING] Failed to apply single adjustment lookup #%1.</translation>
    </message>
    <message>
        <source>[WARNING] Failed to apply pair adjustment lookup #%1.</source>
        <translation>[WARNING] Failed to apply pair adjustment lookup #%1.</translation>
    </message>
    <message>
        <source>[WARNING] Don&apos;t know how to apply a positioning lookup of type %1.</source>
        <translation>[WARNING] Don&apos;t know how to apply a positioning lookup of type %1.</translation>
    </message>
    <message>
        <source>[WARNING] Cannot apply unknown pair adjustment subtable format %1.</source>
        <translation>[WARNING] Cannot apply unknown pair adjustment subtable format %1.</translation>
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
        <translation>TTC Selector</translation>
    </message>
    <message>
        <source>Layout Table</source>
        <translation>Layout Table</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>Script</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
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
        <translation>Writing Direction</translation>
    </message>
    <message>
        <source>Subtable View</source>
        <translation>Subtable View</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>&lt;any&gt;</source>
        <translation>&lt;any&gt;</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;default&gt;</translation>
    </message>
    <message>
        <source>GPOS/GSUB Viewer</source>
        <translation>GPOS/GSUB Viewer</translation>
    </message>
    <message>
        <source>Sorry, no &apos;%1&apos; table lookup selected for display.</source>
        <translation>Sorry, no &apos;%1&apos; table lookup selected for display.</translation>
    </message>
    <message>
        <source>Sorry, no display available for &apos;%1&apos; lookup type %2.</source>
        <translation>Sorry, no display available for &apos;%1&apos; lookup type %2.</translation>
    </message>
    <message>
        <source>Sorry, no &apos;GPOS&apos; or &apos;GSUB&apos; table in this font.</source>
        <translation>Sorry, no &apos;GPOS&apos; or &apos;GSUB&apos; table in this font.</translation>
    </message>
</context>
<context>
    <name>OTFLookupDisplay</name>
    <message>
        <source>(%1) Single Adjustment</source>
        <translation>(%1) Single Adjustment</translation>
    </message>
    <message>
        <source>(%1) Pair Adjustment</source>
        <translation>(%1) Pair Adjustment</translation>
    </message>
    <message>
        <source>(%1) Cursive Attachment</source>
        <translation>(%1) Cursive Attachment</translation>
    </message>
    <message>
        <source>(%1) Mark to Base Attachment</source>
        <translation>(%1) Mark to Base Attachment</translation>
    </message>
    <message>
        <source>(%1) Mark to Ligature Attachment</source>
        <translation>(%1) Mark to Ligature Attachment</translation>
    </message>
    <message>
        <source>(%1) Mark to Mark Attachment</source>
        <translation>(%1) Mark to Mark Attachment</translation>
    </message>
    <message>
        <source>(%1) Contextual Positioning</source>
        <translation>(%1) Contextual Positioning</translation>
    </message>
    <message>
        <source>(%1) Chaining Contextual Positioning</source>
        <translation>(%1) Chaining Contextual Positioning</translation>
    </message>
    <message>
        <source>(%1) Unknown GPOS Lookup Type %2</source>
        <translation>(%1) Unknown GPOS Lookup Type %2</translation>
    </message>
    <message>
        <source>(%1) Single Substitution</source>
        <translation>(%1) Single Substitution</translation>
    </message>
    <message>
        <source>(%1) Multiple Substitution</source>
        <translation>(%1) Multiple Substitution</translation>
    </message>
    <message>
        <source>(%1) Alternate Substitution</source>
        <translation>(%1) Alternate Substitution</translation>
    </message>
    <message>
        <source>(%1) Ligature Substitution</source>
        <translation>(%1) Ligature Substitution</translation>
    </message>
    <message>
        <source>(%1) Contextual Substitution</source>
        <translation>(%1) Contextual Substitution</translation>
    </message>
    <message>
        <source>(%1) Chaining Contextual Substitution</source>
        <translation>(%1) Chaining Contextual Substitution</translation>
    </message>
    <message>
        <source>(%1) Unknown GSUB Lookup Type %2</source>
        <translation>(%1) Unknown GSUB Lookup Type %2</translation>
    </message>
    <message>
        <source>Unknown OTF Layout Table</source>
        <translation>Unknown OTF Layout Table</translation>
    </message>
</context>
<context>
    <name>EpsImportDialog</name>
    <message>
        <source>EPS Import</source>
        <translation>EPS Import</translation>
    </message>
    <message>
        <source>EPS Bounding Box in Font Units [1/100 mm]</source>
        <translation>EPS Bounding Box in Font Units [1/100 mm]</translation>
    </message>
    <message>
        <source>minimum x: </source>
        <translation>minimum x: </translation>
    </message>
    <message>
        <source>minimum y: </source>
        <translation>minimum y: </translation>
    </message>
    <message>
        <source>maximum x: </source>
        <translation>maximum x: </translation>
    </message>
    <message>
        <source>maximum y: </source>
        <translation>maximum y: </translation>
    </message>
    <message>
        <source>EPS Character Metrics</source>
        <translation>EPS Character Metrics</translation>
    </message>
    <message>
        <source>left side bearing: </source>
        <translation>left side bearing: </translation>
    </message>
    <message>
        <source>advance width: </source>
        <translation>advance width: </translation>
    </message>
    <message>
        <source>right side bearing:</source>
        <translation>right side bearing:</translation>
    </message>
    <message>
        <source>top side bearing: </source>
        <translation>top side bearing: </translation>
    </message>
    <message>
        <source>advance height: </source>
        <translation>advance height: </translation>
    </message>
    <message>
        <source>bottom side bearing:</source>
        <translation>bottom side bearing:</translation>
    </message>
    <message>
        <source>scale by factor of:</source>
        <translation>scale by factor of:</translation>
    </message>
    <message>
        <source>keep original size</source>
        <translation>keep original size</translation>
    </message>
</context>
<context>
    <name>QZYNCharImportDialog</name>
    <message>
        <source>Character Import Dialog</source>
        <translation>Character Import Dialog</translation>
    </message>
    <message>
        <source>Choose treatment of character metrics.</source>
        <translation>Choose treatment of character metrics.</translation>
    </message>
    <message>
        <source>Use metrics of imported character.</source>
        <translation>Use metrics of imported character.</translation>
    </message>
    <message>
        <source>Use metrics of original character.</source>
        <translation>Use metrics of original character.</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharHinting</name>
    <message>
        <source>Autohinting Off</source>
        <translation>Autohinting Off</translation>
    </message>
    <message>
        <source>Autohinting On</source>
        <translation>Autohinting On</translation>
    </message>
    <message>
        <source>Use Original Hints</source>
        <translation>Use Original Hints</translation>
    </message>
    <message>
        <source>Omit Original Hints</source>
        <translation>Omit Original Hints</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharReview</name>
    <message>
        <source>revert to saved</source>
        <translation>revert to saved</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncExport</name>
    <message>
        <source>Editable SVG Scalable Vector Graphics file (*.svg)</source>
        <translation>Editable SVG Scalable Vector Graphics file (*.svg)</translation>
    </message>
    <message>
        <source>SVG Scalable Vector Graphics file (*.svg)</source>
        <translation>SVG Scalable Vector Graphics file (*.svg)</translation>
    </message>
    <message>
        <source>Select file to export</source>
        <translation>Select file to export</translation>
    </message>
    <message>
        <source>[NOTE] Export of character outline canceled by user.</source>
        <translation>[NOTE] Export of character outline canceled by user.</translation>
    </message>
    <message>
        <source>[ERROR] No character outline to export to file %1.</source>
        <translation>[ERROR] No character outline to export to file %1.</translation>
    </message>
    <message>
        <source>[ERROR] SVG file %1 not written, error code %2.</source>
        <translation>[ERROR] SVG file %1 not written, error code %2.</translation>
    </message>
    <message>
        <source>EPS Encapsulated PostScript file (*.eps)</source>
        <translation>EPS Encapsulated PostScript file (*.eps)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>[ERROR] Failed to open EPS file %1.</source>
        <translation>[ERROR] Failed to open EPS file %1.</translation>
    </message>
    <message>
        <source>[WARNING] Invalid path element(s) found during export of EPS file %1.</source>
        <translation>[WARNING] Invalid path element(s) found during export of EPS file %1.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to finish EPS file %1.</source>
        <translation>[ERROR] Failed to finish EPS file %1.</translation>
    </message>
    <message>
        <source>[ERROR] EPS file %1 not written: the outline has a coordinate that is not finite.</source>
        <translation>[ERROR] EPS file %1 not written: the outline has a coordinate that is not finite.</translation>
    </message>
    <message>
        <source>[ERROR] EPS file %1 not written, error code %2.</source>
        <translation>[ERROR] EPS file %1 not written, error code %2.</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncImport</name>
    <message>
        <source>[ERROR] The outline of SVG file &quot;%1&quot; lies beyond -32767 to 32767 units, which no font table holds; it is not imported.</source>
        <translation>[ERROR] The outline of SVG file &quot;%1&quot; lies beyond -32767 to 32767 units, which no font table holds; it is not imported.</translation>
    </message>
    <message>
        <source>SVG Scalable Vector Graphics file (*.svg)</source>
        <translation>SVG Scalable Vector Graphics file (*.svg)</translation>
    </message>
    <message>
        <source>Select file to import</source>
        <translation>Select file to import</translation>
    </message>
    <message>
        <source>[NOTE] Character import canceled by user.</source>
        <translation>[NOTE] Character import canceled by user.</translation>
    </message>
    <message>
        <source>import SVG</source>
        <translation>import SVG</translation>
    </message>
    <message>
        <source>[ERROR] Cannot import mixed path types in SVG file &quot;%1&quot;.</source>
        <translation>[ERROR] Cannot import mixed path types in SVG file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[WARNING] Left out some unknown path elements in SVG file &quot;%1&quot;.</source>
        <translation>[WARNING] Left out some unknown path elements in SVG file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] The SVG file &quot;%1&quot; cannot be imported, error code %2.</source>
        <translation>[ERROR] The SVG file &quot;%1&quot; cannot be imported, error code %2.</translation>
    </message>
    <message>
        <source>[NOTE] Refused to import empty outline from file &quot;%1&quot;.</source>
        <translation>[NOTE] Refused to import empty outline from file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] Refused to import outline with invalid coordinates from file &quot;%1&quot;.</source>
        <translation>[ERROR] Refused to import outline with invalid coordinates from file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>EPS Encapsulated PostScript file (*.eps)</source>
        <translation>EPS Encapsulated PostScript file (*.eps)</translation>
    </message>
    <message>
        <source>import EPS</source>
        <translation>import EPS</translation>
    </message>
    <message>
        <source>[ERROR] The EPS file %1 cannot be imported, error code %2 (%3).</source>
        <translation>[ERROR] The EPS file %1 cannot be imported, error code %2 (%3).</translation>
    </message>
    <message>
        <source>[ERROR] The EPS file %1 cannot be imported, error code %2.</source>
        <translation>[ERROR] The EPS file %1 cannot be imported, error code %2.</translation>
    </message>
    <message>
        <source>[WARNING] EPS file %1 paints nothing.</source>
        <translation>[WARNING] EPS file %1 paints nothing.</translation>
    </message>
    <message>
        <source>[WARNING] Left out the text in fonts that EPS file %1 does not embed: %2.</source>
        <translation>[WARNING] Left out the text in fonts that EPS file %1 does not embed: %2.</translation>
    </message>
    <message>
        <source>[WARNING] EPS file %1: %2.</source>
        <translation>[WARNING] EPS file %1: %2.</translation>
    </message>
    <message>
        <source>Importing EPS file %1 ...</source>
        <translation>Importing EPS file %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>EPS Import</source>
        <translation>EPS Import</translation>
    </message>
    <message>
        <source>[NOTE] EPS import of %1 canceled by user: the glyph is unchanged.</source>
        <translation>[NOTE] EPS import of %1 canceled by user: the glyph is unchanged.</translation>
    </message>
    <message>
        <source>[NOTE] EPS import canceled by user.</source>
        <translation>[NOTE] EPS import canceled by user.</translation>
    </message>
</context>
<context>
    <name>QZYNffHintingSetup</name>
    <message>
        <source>Choose Hinting Mode</source>
        <translation>Choose Hinting Mode</translation>
    </message>
    <message>
        <source>Autohinting</source>
        <translation>Autohinting</translation>
    </message>
    <message>
        <source>Original Hinting</source>
        <translation>Original Hinting</translation>
    </message>
</context>
<context>
    <name>QZYNffReviewSetup</name>
    <message>
        <source>Review Changes</source>
        <translation>Review Changes</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>Revert to Saved</translation>
    </message>
    <message>
        <source>Clear Undo Stack</source>
        <translation>Clear Undo Stack</translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>Revert All</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
</context>
<context>
    <name>OTFBitmapDisplay</name>
    <message>
        <source>OTF Bitmap Display</source>
        <translation>OTF Bitmap Display</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Glyph Metrics</translation>
    </message>
    <message>
        <source>width</source>
        <translation>width</translation>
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
        <translation>height</translation>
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
        <translation>TTC Selector</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Tables:</source>
        <translation>Tables:</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>Sizes:</translation>
    </message>
    <message>
        <source>Glyphs:</source>
        <translation>Glyphs:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>Bitmap Viewer</source>
        <translation>Bitmap Viewer</translation>
    </message>
</context>
<context>
    <name>OTFBitmapDisplay2</name>
    <message>
        <source>OTF Bitmap Display</source>
        <translation>OTF Bitmap Display</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>Glyph Metrics</translation>
    </message>
    <message>
        <source>width</source>
        <translation>width</translation>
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
        <translation>height</translation>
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
        <translation>TTC Selector</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Tables:</source>
        <translation>Tables:</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>Sizes:</translation>
    </message>
    <message>
        <source>Glyphs:</source>
        <translation>Glyphs:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Outline</translation>
    </message>
    <message>
        <source>Import BMP</source>
        <translation>Import BMP</translation>
    </message>
    <message>
        <source>New Strike...</source>
        <translation>New Strike...</translation>
    </message>
    <message>
        <source>Bitmap Viewer 2</source>
        <translation>Bitmap Viewer 2</translation>
    </message>
</context>
<context>
    <name>OTFBitmapFunction</name>
    <message>
        <source>Create a new strike with ppemX = ppemY = </source>
        <translation>Create a new strike with ppemX = ppemY = </translation>
    </message>
    <message>
        <source>Initialize strike with bitmaps for all glyphs.</source>
        <translation>Initialize strike with bitmaps for all glyphs.</translation>
    </message>
    <message>
        <source>New Strike</source>
        <translation>New Strike</translation>
    </message>
    <message>
        <source>[NOTE] Create new strike canceled by user.</source>
        <translation>[NOTE] Create new strike canceled by user.</translation>
    </message>
    <message>
        <source>Pixels per Em %1 out of range 1 - 255.</source>
        <translation>Pixels per Em %1 out of range 1 - 255.</translation>
    </message>
    <message>
        <source>A strike with %1 pixels per Em is already existing.</source>
        <translation>A strike with %1 pixels per Em is already existing.</translation>
    </message>
    <message>
        <source>[ERROR] %1</source>
        <translation>[ERROR] %1</translation>
    </message>
    <message>
        <source>(use shift key to skip dialogs)</source>
        <translation>(use shift key to skip dialogs)</translation>
    </message>
    <message>
        <source>Import bitmap for glyph</source>
        <translation>Import bitmap for glyph</translation>
    </message>
    <message>
        <source>Import Bitmap</source>
        <translation>Import Bitmap</translation>
    </message>
    <message>
        <source>[NOTE] Import bitmap canceled by user.</source>
        <translation>[NOTE] Import bitmap canceled by user.</translation>
    </message>
    <message>
        <source>Glyph identifier %1 out of range 0 - %2.</source>
        <translation>Glyph identifier %1 out of range 0 - %2.</translation>
    </message>
    <message>
        <source>Replace existing bitmap for glyph %1 (%2)</source>
        <translation>Replace existing bitmap for glyph %1 (%2)</translation>
    </message>
    <message>
        <source>use control key to keep the target</source>
        <translation>use control key to keep the target</translation>
    </message>
    <message>
        <source>use shift key to skip dialogs</source>
        <translation>use shift key to skip dialogs</translation>
    </message>
    <message>
        <source>Replace Bitmap</source>
        <translation>Replace Bitmap</translation>
    </message>
    <message>
        <source>[NOTE] User refused to replace existing glyph %1 (%2).</source>
        <translation>[NOTE] User refused to replace existing glyph %1 (%2).</translation>
    </message>
    <message>
        <source>[ERROR] Failed to create a new strike, font information not availble.</source>
        <translation>[ERROR] Failed to create a new strike, font information not availble.</translation>
    </message>
    <message>
        <source>[ERROR] Failed to create a new strike with xem = %1, yem = %2.</source>
        <translation>[ERROR] Failed to create a new strike with xem = %1, yem = %2.</translation>
    </message>
    <message>
        <source>[ERROR] Initialize strike, %1.</source>
        <translation>[ERROR] Initialize strike, %1.</translation>
    </message>
    <message>
        <source>size information not available</source>
        <translation>size information not available</translation>
    </message>
    <message>
        <source>unable to set bitmap of size %1 x %2 for glyph %3 (%4)</source>
        <translation>unable to set bitmap of size %1 x %2 for glyph %3 (%4)</translation>
    </message>
    <message>
        <source>BMP files</source>
        <translation>BMP files</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
    <message>
        <source>unable to read file &quot;%1&quot;</source>
        <translation>unable to read file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>font information not available</source>
        <translation>font information not available</translation>
    </message>
    <message>
        <source>[ERROR] Bitmap import failed, %1.</source>
        <translation>[ERROR] Bitmap import failed, %1.</translation>
    </message>
    <message>
        <source>internal strike list not available</source>
        <translation>internal strike list not available</translation>
    </message>
    <message>
        <source>unable to copy internal strike list</source>
        <translation>unable to copy internal strike list</translation>
    </message>
    <message>
        <source>unable to extend internal strike list</source>
        <translation>unable to extend internal strike list</translation>
    </message>
    <message>
        <source>unable to render bitmap for glyph %1</source>
        <translation>unable to render bitmap for glyph %1</translation>
    </message>
    <message>
        <source>strike conversion error for glyph %1</source>
        <translation>strike conversion error for glyph %1</translation>
    </message>
    <message>
        <source>unable to reduce internal strike list</source>
        <translation>unable to reduce internal strike list</translation>
    </message>
    <message>
        <source>source bitmap not specified</source>
        <translation>source bitmap not specified</translation>
    </message>
</context>
<context>
    <name>QZYNLineEditDialog</name>
    <message>
        <source>Line Edit Dialog</source>
        <translation>Line Edit Dialog</translation>
    </message>
    <message>
        <source>Do something with line edit text:</source>
        <translation>Do something with line edit text:</translation>
    </message>
    <message>
        <source>Choose another option</source>
        <translation>Choose another option</translation>
    </message>
    <message>
        <source>Some additional information, e.g. on keyboard modifiers.</source>
        <translation>Some additional information, e.g. on keyboard modifiers.</translation>
    </message>
</context>
<context>
    <name>QZYNffCnSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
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
        <translation>1. contour</translation>
    </message>
    <message>
        <source>2. contour</source>
        <translation>2. contour</translation>
    </message>
    <message>
        <source>3. contour</source>
        <translation>3. contour</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>factor</translation>
    </message>
    <message>
        <source>with original contour</source>
        <translation>with original contour</translation>
    </message>
    <message>
        <source>remove overlaps</source>
        <translation>remove overlaps</translation>
    </message>
    <message>
        <source>keep baseline</source>
        <translation>keep baseline</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>Corners</translation>
    </message>
    <message>
        <source>no cutting or rounding</source>
        <translation>no cutting or rounding</translation>
    </message>
    <message>
        <source>cut sharp corners</source>
        <translation>cut sharp corners</translation>
    </message>
    <message>
        <source>round corners</source>
        <translation>round corners</translation>
    </message>
    <message>
        <source>Execute Contouring </source>
        <translation>Execute Contouring </translation>
    </message>
</context>
<context>
    <name>QZYNffImproveSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Extreme points</source>
        <translation>Extreme points</translation>
    </message>
    <message>
        <source>max. shift</source>
        <translation>max. shift</translation>
    </message>
    <message>
        <source>Remove small contours</source>
        <translation>Remove small contours</translation>
    </message>
    <message>
        <source>max. area </source>
        <translation>max. area </translation>
    </message>
    <message>
        <source>Check lines</source>
        <translation>Check lines</translation>
    </message>
    <message>
        <source>max. dev.</source>
        <translation>max. dev.</translation>
    </message>
    <message>
        <source>Remove double points</source>
        <translation>Remove double points</translation>
    </message>
    <message>
        <source>max. dist.</source>
        <translation>max. dist.</translation>
    </message>
    <message>
        <source>Double contours</source>
        <translation>Double contours</translation>
    </message>
    <message>
        <source>Channelize</source>
        <translation>Channelize</translation>
    </message>
    <message>
        <source>Check inflections (BE only)</source>
        <translation>Check inflections (BE only)</translation>
    </message>
    <message>
        <source>Fit conic (ZQ only)</source>
        <translation>Fit conic (ZQ only)</translation>
    </message>
    <message>
        <source>Sequence of contours</source>
        <translation>Sequence of contours</translation>
    </message>
    <message>
        <source>Overlaps</source>
        <translation>Overlaps</translation>
    </message>
    <message>
        <source>Open contours</source>
        <translation>Open contours</translation>
    </message>
    <message>
        <source>Start point correction </source>
        <translation>Start point correction </translation>
    </message>
    <message>
        <source>Single tangent points (ZQ only)</source>
        <translation>Single tangent points (ZQ only)</translation>
    </message>
    <message>
        <source>Tangent continuity (BE only)</source>
        <translation>Tangent continuity (BE only)</translation>
    </message>
    <message>
        <source>Display only</source>
        <translation>Display only</translation>
    </message>
    <message>
        <source>Clear marks</source>
        <translation>Clear marks</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Execute</translation>
    </message>
</context>
<context>
    <name>QZYNffContourSequenceSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Move to End</source>
        <translation>Move to End</translation>
    </message>
    <message>
        <source>Move to Start</source>
        <translation>Move to Start</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Move by Mouse Click</source>
        <translation>Move by Mouse Click</translation>
    </message>
    <message>
        <source>Execute Sequence of Points</source>
        <translation>Execute Sequence of Points</translation>
    </message>
</context>
<context>
    <name>QZYNffContourSequenceParamWidget</name>
    <message>
        <source>Move Start Point</source>
        <translation>Move Start Point</translation>
    </message>
    <message>
        <source>Move Contours</source>
        <translation>Move Contours</translation>
    </message>
</context>
<context>
    <name>QZYNffSenseOfRotationSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Reverse</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Clockwise</translation>
    </message>
    <message>
        <source>Counter-Clockwise</source>
        <translation>Counter-Clockwise</translation>
    </message>
    <message>
        <source>Right Black</source>
        <translation>Right Black</translation>
    </message>
    <message>
        <source>Left Black</source>
        <translation>Left Black</translation>
    </message>
    <message>
        <source>Execute Sense of Rotation</source>
        <translation>Execute Sense of Rotation</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharCn</name>
    <message>
        <source>[ERROR] Contouring failed with error code %1</source>
        <translation>[ERROR] Contouring failed with error code %1</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharImprove</name>
    <message>
        <source>[ERROR] Bad status .</source>
        <translation>[ERROR] Bad status .</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharContourSequence</name>
    <message>
        <source>[ERROR] Failed to move start point to point index %1.</source>
        <translation>[ERROR] Failed to move start point to point index %1.</translation>
    </message>
    <message>
        <source>[NOTE] Refused to move start point at index %1 to itself.</source>
        <translation>[NOTE] Refused to move start point at index %1 to itself.</translation>
    </message>
    <message>
        <source>[ERROR] Invalid input data for function &quot;%1&quot;.</source>
        <translation>[ERROR] Invalid input data for function &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>[ERROR] The automatic sequence of contours failed with error code %1.</source>
        <translation>[ERROR] The automatic sequence of contours failed with error code %1.</translation>
    </message>
    <message>
        <source>[ERROR] The selected contours cannot be moved, error code %1.</source>
        <translation>[ERROR] The selected contours cannot be moved, error code %1.</translation>
    </message>
</context>
<context>
    <name>OTFDisplay</name>
    <message>
        <source>Click on values you don&apos;t want to apply.</source>
        <translation>Click on values you don&apos;t want to apply.</translation>
    </message>
    <message>
        <source>All values match.</source>
        <translation>All values match.</translation>
    </message>
</context>
<context>
    <name>OTFFontDisplay</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Glyph Set and Code Ranges</source>
        <translation>Glyph Set and Code Ranges</translation>
    </message>
    <message>
        <source>TTC Selector</source>
        <translation>TTC Selector</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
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
        <source>Indices</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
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
        <translation>Gridfit</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>Dist:</source>
        <translation>Dist:</translation>
    </message>
    <message>
        <source>Split:</source>
        <translation>Split:</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Font Viewer</source>
        <translation>Font Viewer</translation>
    </message>
</context>
<context>
    <name>OTFGlyfDisplay</name>
    <message>
        <source>Glyph Viewer</source>
        <translation>Glyph Viewer</translation>
    </message>
    <message>
        <source>TTC Selector</source>
        <translation>TTC Selector</translation>
    </message>
    <message>
        <source>Glyph Set and Code Selector</source>
        <translation>Glyph Set and Code Selector</translation>
    </message>
    <message>
        <source>GID:</source>
        <translation>GID:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Glyph Encoding Editor</source>
        <translation>Glyph Encoding Editor</translation>
    </message>
    <message>
        <source>PostScript Name:</source>
        <translation>PostScript Name:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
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
        <source>Indices</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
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
        <translation>Gridfit</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grayscale</translation>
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
        <translation>Bounding Box</translation>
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
        <translation>Metrics Editor</translation>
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
        <translation>Print ...</translation>
    </message>
    <message>
        <source>[ERROR] Unknown edit &apos;cmap&apos; task number %1.</source>
        <translation>[ERROR] Unknown edit &apos;cmap&apos; task number %1.</translation>
    </message>
</context>
<context>
    <name>OTFCodeWidget</name>
    <message>
        <source>&apos;cmap&apos; subtable codes:</source>
        <translation>&apos;cmap&apos; subtable codes:</translation>
    </message>
</context>
<context>
    <name>OTFSubCodeWidget</name>
    <message>
        <source>del</source>
        <translation>del</translation>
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
        <translation>Single Adjustment Lookup</translation>
    </message>
    <message>
        <source>Subtable information display.</source>
        <translation>Subtable information display.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>ppem:</source>
        <translation>ppem:</translation>
    </message>
    <message>
        <source>write horizontally</source>
        <translation>write horizontally</translation>
    </message>
    <message>
        <source>write vertically</source>
        <translation>write vertically</translation>
    </message>
    <message>
        <source>Glyph 1</source>
        <translation>Glyph 1</translation>
    </message>
    <message>
        <source>Glyph Index:</source>
        <translation>Glyph Index:</translation>
    </message>
    <message>
        <source>XPlacement:</source>
        <translation>XPlacement:</translation>
    </message>
    <message>
        <source>YPlacement:</source>
        <translation>YPlacement:</translation>
    </message>
    <message>
        <source>XAdvance:</source>
        <translation>XAdvance:</translation>
    </message>
    <message>
        <source>YAdvance:</source>
        <translation>YAdvance:</translation>
    </message>
    <message>
        <source>Glyph 2</source>
        <translation>Glyph 2</translation>
    </message>
    <message>
        <source>[NOTE] &apos;GPOS&apos; positioning format %1 not supported for lookup type %2.</source>
        <translation>[NOTE] &apos;GPOS&apos; positioning format %1 not supported for lookup type %2.</translation>
    </message>
    <message>
        <source>Class Value</source>
        <translation>Class Value</translation>
    </message>
    <message>
        <source>Glyph Index</source>
        <translation>Glyph Index</translation>
    </message>
    <message>
        <source>SubTable information not available.</source>
        <translation>SubTable information not available.</translation>
    </message>
    <message>
        <source>PosFormat %1 (one value for all glyphs), GIDValues#%2.</source>
        <translation>PosFormat %1 (one value for all glyphs), GIDValues#%2.</translation>
    </message>
    <message>
        <source>PosFormat %1 (one value for each glyph), GIDValues#%2.</source>
        <translation>PosFormat %1 (one value for each glyph), GIDValues#%2.</translation>
    </message>
    <message>
        <source>PosFormat %1 (glyph index based), GIDPairValues#%2.</source>
        <translation>PosFormat %1 (glyph index based), GIDPairValues#%2.</translation>
    </message>
    <message>
        <source>PosFormat %1 (glyph class based), ClassPairValues#%2.</source>
        <translation>PosFormat %1 (glyph class based), ClassPairValues#%2.</translation>
    </message>
    <message>
        <source>PosFormat %1 (unknown format), pair value list #%2.</source>
        <translation>PosFormat %1 (unknown format), pair value list #%2.</translation>
    </message>
    <message>
        <source>PosFormat %1 (unknown format), value list #%2.</source>
        <translation>PosFormat %1 (unknown format), value list #%2.</translation>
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
        <translation>Form</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>size [ppem]</source>
        <translation>size [ppem]</translation>
    </message>
    <message>
        <source>spacing [%]</source>
        <translation>spacing [%]</translation>
    </message>
    <message>
        <source>all glyphs one by one</source>
        <translation>all glyphs one by one</translation>
    </message>
    <message>
        <source>mark glyphs all at once</source>
        <translation>mark glyphs all at once</translation>
    </message>
    <message>
        <source>base glyphs all at once</source>
        <translation>base glyphs all at once</translation>
    </message>
    <message>
        <source>all glyphs all at once</source>
        <translation>all glyphs all at once</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Mark Array #</source>
        <translation>Mark Array #</translation>
    </message>
    <message>
        <source>Base Array #</source>
        <translation>Base Array #</translation>
    </message>
    <message>
        <source>Mark Glyph</source>
        <translation>Mark Glyph</translation>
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
        <translation>Base Glyph</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>[WARNING] More than 1 subtables per attachment lookup not supported.</source>
        <translation>[WARNING] More than 1 subtables per attachment lookup not supported.</translation>
    </message>
    <message>
        <source>Mark1 Glyph (#%1,GID=%2,Class=%3)</source>
        <translation>Mark1 Glyph (#%1,GID=%2,Class=%3)</translation>
    </message>
    <message>
        <source>Mark Glyph (#%1,GID=%2,Class=%3)</source>
        <translation>Mark Glyph (#%1,GID=%2,Class=%3)</translation>
    </message>
    <message>
        <source>Base Glyph (#%1,GID=%2)</source>
        <translation>Base Glyph (#%1,GID=%2)</translation>
    </message>
    <message>
        <source>Ligature Glyph (#%1,GID=%2)</source>
        <translation>Ligature Glyph (#%1,GID=%2)</translation>
    </message>
    <message>
        <source>Mark2 Glyph (#%1,GID=%2)</source>
        <translation>Mark2 Glyph (#%1,GID=%2)</translation>
    </message>
</context>
<context>
    <name>OTFGPOSDisplay5</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>size [ppem]</source>
        <translation>size [ppem]</translation>
    </message>
    <message>
        <source>apply positioning</source>
        <translation>apply positioning</translation>
    </message>
    <message>
        <source>Previous Glyph</source>
        <translation>Previous Glyph</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positioning</translation>
    </message>
    <message>
        <source>glyph name</source>
        <translation>glyph name</translation>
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
        <translation>Next Glyph</translation>
    </message>
    <message>
        <source>[WARNING] More than 1 subtables per cursive attachment lookup not supported.</source>
        <translation>[WARNING] More than 1 subtables per cursive attachment lookup not supported.</translation>
    </message>
    <message>
        <source>Positioning#%1</source>
        <translation>Positioning#%1</translation>
    </message>
</context>
<context>
    <name>OTFChecker</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>OTF Consistency Checker</source>
        <translation>OTF Consistency Checker</translation>
    </message>
    <message>
        <source>TTC Selector</source>
        <translation>TTC Selector</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>Consistency Checker</source>
        <translation>Consistency Checker</translation>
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
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>Code Page</source>
        <translation>Code Page</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>OTFCheckerHead</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Weight and Style</source>
        <translation>Weight and Style</translation>
    </message>
    <message>
        <source>use macStyle</source>
        <translation>use macStyle</translation>
    </message>
    <message>
        <source>use fsSelection</source>
        <translation>use fsSelection</translation>
    </message>
    <message>
        <source>use usWeightClass</source>
        <translation>use usWeightClass</translation>
    </message>
    <message>
        <source>&apos;head&apos; table : macStyle</source>
        <translation>&apos;head&apos; table : macStyle</translation>
    </message>
    <message>
        <source>description of current macStyle value</source>
        <translation>description of current macStyle value</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : fsSelection</source>
        <translation>&apos;OS/2&apos; table : fsSelection</translation>
    </message>
    <message>
        <source>description of current fsSelection value</source>
        <translation>description of current fsSelection value</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : usWeightClass</source>
        <translation>&apos;OS/2&apos; table : usWeightClass</translation>
    </message>
    <message>
        <source>description of current usWeightClass value</source>
        <translation>description of current usWeightClass value</translation>
    </message>
    <message>
        <source>message</source>
        <translation>message</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>Uncheck</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>Font Metrics</translation>
    </message>
    <message>
        <source>use hhea entries</source>
        <translation>use hhea entries</translation>
    </message>
    <message>
        <source>use typo entries</source>
        <translation>use typo entries</translation>
    </message>
    <message>
        <source>use win entries</source>
        <translation>use win entries</translation>
    </message>
    <message>
        <source>use font box for win entries</source>
        <translation>use font box for win entries</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table : ascender</source>
        <translation>&apos;hhea&apos; table : ascender</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : sTypoAscender</source>
        <translation>&apos;OS/2&apos; table : sTypoAscender</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table : descender</source>
        <translation>&apos;hhea&apos; table : descender</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : sTypoDescender</source>
        <translation>&apos;OS/2&apos; table : sTypoDescender</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table : lineGap</source>
        <translation>&apos;hhea&apos; table : lineGap</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : sTypoLineGap</source>
        <translation>&apos;OS/2&apos; table : sTypoLineGap</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : usWinAscent</source>
        <translation>&apos;OS/2&apos; table : usWinAscent</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : usWinDescent</source>
        <translation>&apos;OS/2&apos; table : usWinDescent</translation>
    </message>
    <message>
        <source>Italic Angle</source>
        <translation>Italic Angle</translation>
    </message>
    <message>
        <source>use &apos;post&apos; angle</source>
        <translation>use &apos;post&apos; angle</translation>
    </message>
    <message>
        <source>use &apos;CFF &apos; angle</source>
        <translation>use &apos;CFF &apos; angle</translation>
    </message>
    <message>
        <source>&apos;post&apos; table : italicAngle</source>
        <translation>&apos;post&apos; table : italicAngle</translation>
    </message>
    <message>
        <source>&apos;CFF &apos; table : ItalicAngle</source>
        <translation>&apos;CFF &apos; table : ItalicAngle</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table : caretSlopeRise</source>
        <translation>&apos;hhea&apos; table : caretSlopeRise</translation>
    </message>
    <message>
        <source>&apos;vhea&apos; table : caretSlopeRise</source>
        <translation>&apos;vhea&apos; table : caretSlopeRise</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table : caretSlopeRun</source>
        <translation>&apos;hhea&apos; table : caretSlopeRun</translation>
    </message>
    <message>
        <source>&apos;vhea&apos; table : caretSlopeRun</source>
        <translation>&apos;vhea&apos; table : caretSlopeRun</translation>
    </message>
</context>
<context>
    <name>QZYNffItalicSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Italic angle</source>
        <translation>Italic angle</translation>
    </message>
    <message>
        <source>Execute Italization</source>
        <translation>Execute Italization</translation>
    </message>
</context>
<context>
    <name>QZYNFoldSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>mirror left / right</source>
        <translation>mirror left / right</translation>
    </message>
    <message>
        <source>mirror top / bottom</source>
        <translation>mirror top / bottom</translation>
    </message>
    <message>
        <source>mirror top left / bottom right</source>
        <translation>mirror top left / bottom right</translation>
    </message>
    <message>
        <source>fold bottom to top</source>
        <translation>fold bottom to top</translation>
    </message>
    <message>
        <source>fold left to right</source>
        <translation>fold left to right</translation>
    </message>
    <message>
        <source>fold top to bottom</source>
        <translation>fold top to bottom</translation>
    </message>
    <message>
        <source>fold right to left</source>
        <translation>fold right to left</translation>
    </message>
    <message>
        <source>fold quadrant I (right top)</source>
        <translation>fold quadrant I (right top)</translation>
    </message>
    <message>
        <source>fold quadrant II (left top)</source>
        <translation>fold quadrant II (left top)</translation>
    </message>
    <message>
        <source>fold quadrant III (left bottom)</source>
        <translation>fold quadrant III (left bottom)</translation>
    </message>
    <message>
        <source>fold quadrant IV (right bottom)</source>
        <translation>fold quadrant IV (right bottom)</translation>
    </message>
    <message>
        <source>Execute Mirror / Fold</source>
        <translation>Execute Mirror / Fold</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharFold</name>
    <message>
        <source>mirror left / right</source>
        <translation>mirror left / right</translation>
    </message>
    <message>
        <source>mirror top / bottom</source>
        <translation>mirror top / bottom</translation>
    </message>
    <message>
        <source>mirror top left / bottom right</source>
        <translation>mirror top left / bottom right</translation>
    </message>
    <message>
        <source>fold bottom to top</source>
        <translation>fold bottom to top</translation>
    </message>
    <message>
        <source>fold left to right</source>
        <translation>fold left to right</translation>
    </message>
    <message>
        <source>fold top to bottom</source>
        <translation>fold top to bottom</translation>
    </message>
    <message>
        <source>fold right to left</source>
        <translation>fold right to left</translation>
    </message>
    <message>
        <source>fold quadrant I</source>
        <translation>fold quadrant I</translation>
    </message>
    <message>
        <source>fold quadrant II</source>
        <translation>fold quadrant II</translation>
    </message>
    <message>
        <source>fold quadrant III</source>
        <translation>fold quadrant III</translation>
    </message>
    <message>
        <source>fold quadrant IV</source>
        <translation>fold quadrant IV</translation>
    </message>
    <message>
        <source>[ERROR] Mirror and fold failed with error code %1.</source>
        <translation>[ERROR] Mirror and fold failed with error code %1.</translation>
    </message>
</context>
<context>
    <name>QZYNffHlSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Union</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>Intersection</translation>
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
        <translation>Execute Hidden Lines</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharHl</name>
    <message>
        <source>[ERROR] Hidden lines failed with error code %1</source>
        <translation>[ERROR] Hidden lines failed with error code %1</translation>
    </message>
    <message>
        <source>Combining the selected contours ...</source>
        <translation>Combining the selected contours ...</translation>
    </message>
    <message>
        <source>Combining the selected contours of %1 ...</source>
        <translation>Combining the selected contours of %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Hidden Lines</source>
        <translation>Hidden Lines</translation>
    </message>
    <message>
        <source>[NOTE] Hidden lines canceled by user: the glyph is unchanged.</source>
        <translation>[NOTE] Hidden lines canceled by user: the glyph is unchanged.</translation>
    </message>
    <message>
        <source>[NOTE] Hidden lines of %1 canceled by user: the glyph is unchanged.</source>
        <translation>[NOTE] Hidden lines of %1 canceled by user: the glyph is unchanged.</translation>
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
        <translation>Contextual Lookup</translation>
    </message>
    <message>
        <source>Subtable information display.</source>
        <translation>Subtable information display.</translation>
    </message>
    <message>
        <source>ppem</source>
        <translation>ppem</translation>
    </message>
    <message>
        <source>Backtrack</source>
        <translation>Backtrack</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Lookahead</source>
        <translation>Lookahead</translation>
    </message>
    <message>
        <source>[WARNING] Unknown Context type in %1 Lookup #%2 Subtable #%3</source>
        <translation>[WARNING] Unknown Context type in %1 Lookup #%2 Subtable #%3</translation>
    </message>
    <message>
        <source>[NOTE] Glyph based (chaining) contextual lookup not yet supported.</source>
        <translation>[NOTE] Glyph based (chaining) contextual lookup not yet supported.</translation>
    </message>
    <message>
        <source>Subtable information not available.</source>
        <translation>Subtable information not available.</translation>
    </message>
    <message>
        <source>%1#%2, %3 %4 </source>
        <translation>%1#%2, %3 %4 </translation>
    </message>
    <message>
        <source>(glyph class based), %1#%2.</source>
        <translation>(glyph class based), %1#%2.</translation>
    </message>
    <message>
        <source>(glyph coverage based).</source>
        <translation>(glyph coverage based).</translation>
    </message>
</context>
<context>
    <name>QZYNffRoundingSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Outer contours</source>
        <translation>Outer contours</translation>
    </message>
    <message>
        <source>    Radius for outer corners</source>
        <translation>    Radius for outer corners</translation>
    </message>
    <message>
        <source>    Radius for inner corners</source>
        <translation>    Radius for inner corners</translation>
    </message>
    <message>
        <source>    Minimal angle [degrees]</source>
        <translation>    Minimal angle [degrees]</translation>
    </message>
    <message>
        <source>    Maximal angle [degrees] </source>
        <translation>    Maximal angle [degrees] </translation>
    </message>
    <message>
        <source>Inner contours</source>
        <translation>Inner contours</translation>
    </message>
    <message>
        <source>    Maximal angle [degrees]</source>
        <translation>    Maximal angle [degrees]</translation>
    </message>
    <message>
        <source>Double corners</source>
        <translation>Double corners</translation>
    </message>
    <message>
        <source>    Minimal distance</source>
        <translation>    Minimal distance</translation>
    </message>
    <message>
        <source>    Maximal distance</source>
        <translation>    Maximal distance</translation>
    </message>
    <message>
        <source>    Overhang</source>
        <translation>    Overhang</translation>
    </message>
    <message>
        <source>    Factor</source>
        <translation>    Factor</translation>
    </message>
    <message>
        <source>Execute rounding</source>
        <translation>Execute rounding</translation>
    </message>
</context>
<context>
    <name>QZYNffChannelizeSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolerance</translation>
    </message>
    <message>
        <source>italic angle</source>
        <translation>italic angle</translation>
    </message>
    <message>
        <source>Execute Channelizing</source>
        <translation>Execute Channelizing</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncChannelize</name>
    <message>
        <source>[ERROR] Bad point selection .</source>
        <translation>[ERROR] Bad point selection .</translation>
    </message>
</context>
<context>
    <name>QZYNffTDisconSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Overlap</translation>
    </message>
    <message>
        <source>Execute T-Disconnector</source>
        <translation>Execute T-Disconnector</translation>
    </message>
</context>
<context>
    <name>QZYNffXDisconSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Overlap</translation>
    </message>
    <message>
        <source>Execute X-Disconnector</source>
        <translation>Execute X-Disconnector</translation>
    </message>
</context>
<context>
    <name>QZYNffIDisconSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>Overlap</translation>
    </message>
    <message>
        <source>Execute I-Disconnector</source>
        <translation>Execute I-Disconnector</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharTDiscon</name>
    <message>
        <source>[ERROR] Bad point selection.</source>
        <translation>[ERROR] Bad point selection.</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharXDiscon</name>
    <message>
        <source>[ERROR] Bad point selection .</source>
        <translation>[ERROR] Bad point selection .</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharIDiscon</name>
    <message>
        <source>[ERROR] in  I  disconnector.</source>
        <translation>[ERROR] in  I  disconnector.</translation>
    </message>
</context>
<context>
    <name>QZYNGlAdjustSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>adjust horizontally</source>
        <translation>adjust horizontally</translation>
    </message>
    <message>
        <source>adjust vertically</source>
        <translation>adjust vertically</translation>
    </message>
    <message>
        <source>adjust orthogonally</source>
        <translation>adjust orthogonally</translation>
    </message>
    <message>
        <source>adjust to intersections</source>
        <translation>adjust to intersections</translation>
    </message>
    <message>
        <source>include horizontal font lines</source>
        <translation>include horizontal font lines</translation>
    </message>
    <message>
        <source>Execute Adjustment</source>
        <translation>Execute Adjustment</translation>
    </message>
</context>
<context>
    <name>OTFNameModel</name>
    <message>
        <source>No name string selected.</source>
        <translation>No name string selected.</translation>
    </message>
    <message>
        <source>No OTF guideline information available about Font Subfamily names with Platform ID/Language ID other than 3/1033 (Microsoft, English (American)) or 1/0 (Macintosh, English).</source>
        <translation>No OTF guideline information available about Font Subfamily names with Platform ID/Language ID other than 3/1033 (Microsoft, English (American)) or 1/0 (Macintosh, English).</translation>
    </message>
    <message>
        <source>The Font Subfamily name distiguishes the font in a group with the same Font Family name (name ID 1). This is assumed to address style (italic, oblique) and weight (light, bold, black, etc.). A font with no particular differences in weight or style should have the string &quot;Regular&quot; stored in this position.</source>
        <translation>The Font Subfamily name distiguishes the font in a group with the same Font Family name (name ID 1). This is assumed to address style (italic, oblique) and weight (light, bold, black, etc.). A font with no particular differences in weight or style should have the string &quot;Regular&quot; stored in this position.</translation>
    </message>
    <message>
        <source>Current style/weight settings : fsSelection = %1 (%2), macStyle = %3 (%4), usWeightClass = %5 (%6), italicAngle = %7.</source>
        <translation>Current style/weight settings : fsSelection = %1 (%2), macStyle = %3 (%4), usWeightClass = %5 (%6), italicAngle = %7.</translation>
    </message>
    <message>
        <source>This Font Subfamily name seems to fit the OTF guidelines.</source>
        <translation>This Font Subfamily name seems to fit the OTF guidelines.</translation>
    </message>
    <message>
        <source>This Font Subfamily name does not fit the OTF guidelines.</source>
        <translation>This Font Subfamily name does not fit the OTF guidelines.</translation>
    </message>
    <message>
        <source>The Full font name should be a combination of strings 1 and 2. - Exception 1: if the font is &quot;Regular&quot; as indicated in string 2, then use only the family name contained in string 1. - Exception 2: for Microsoft platform strings for CFF OpenType fonts the Full font name string must be identical to the PostScript FontName in the CFF Name INDEX.</source>
        <translation>The Full font name should be a combination of strings 1 and 2. - Exception 1: if the font is &quot;Regular&quot; as indicated in string 2, then use only the family name contained in string 1. - Exception 2: for Microsoft platform strings for CFF OpenType fonts the Full font name string must be identical to the PostScript FontName in the CFF Name INDEX.</translation>
    </message>
    <message>
        <source>PostScript FontName of this CFF OpenType font is &quot;%1&quot;.</source>
        <translation>PostScript FontName of this CFF OpenType font is &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Font Family name (ID 1 ) is &quot;%1&quot;, Font Subfamily name (ID 2) is &quot;%2&quot;.</source>
        <translation>Font Family name (ID 1 ) is &quot;%1&quot;, Font Subfamily name (ID 2) is &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>This Full font name string seems to fit the OTF guidelines.</source>
        <translation>This Full font name string seems to fit the OTF guidelines.</translation>
    </message>
    <message>
        <source>This Full font name string does not fit the OTF guidelines.</source>
        <translation>This Full font name string does not fit the OTF guidelines.</translation>
    </message>
    <message>
        <source>Version string should begin with the syntax &apos;Version &lt;number&gt;.&lt;number&gt;&apos; (upper case, lower case, or mixed, with a space between &quot;Version&quot; and the number). The string must contain a version number of the following form: one or more digits (0-9) of value less than 65,535, followed by a period, followed by one or more digits of value less than 65,535. Any character other than a digit will terminate the minor number. A character such as &quot;;&quot; is helpful to separate different pieces of version information.</source>
        <translation>Version string should begin with the syntax &apos;Version &lt;number&gt;.&lt;number&gt;&apos; (upper case, lower case, or mixed, with a space between &quot;Version&quot; and the number). The string must contain a version number of the following form: one or more digits (0-9) of value less than 65,535, followed by a period, followed by one or more digits of value less than 65,535. Any character other than a digit will terminate the minor number. A character such as &quot;;&quot; is helpful to separate different pieces of version information.</translation>
    </message>
    <message>
        <source>This version string seems to fit the OTF guidelines.</source>
        <translation>This version string seems to fit the OTF guidelines.</translation>
    </message>
    <message>
        <source>This version string does not fit the OTF guidelines.</source>
        <translation>This version string does not fit the OTF guidelines.</translation>
    </message>
    <message>
        <source>This PostScript name string does not fit the OTF guidelines because it&apos;s longer than 63 characters.</source>
        <translation>This PostScript name string does not fit the OTF guidelines because it&apos;s longer than 63 characters.</translation>
    </message>
    <message>
        <source>This PostScript name string does not fit the OTF guidelines because it&apos;s not restricted to the permitted character subset.</source>
        <translation>This PostScript name string does not fit the OTF guidelines because it&apos;s not restricted to the permitted character subset.</translation>
    </message>
    <message>
        <source>This Macintosh PostScript name string does not fit the OTF guidelines because the respective Microsoft PostScript name string does not exist.</source>
        <translation>This Macintosh PostScript name string does not fit the OTF guidelines because the respective Microsoft PostScript name string does not exist.</translation>
    </message>
    <message>
        <source>This Macintosh PostScript name string does not fit the OTF guidelines because it differs from the respective Microsoft PostScript name string &quot;%1&quot;.</source>
        <translation>This Macintosh PostScript name string does not fit the OTF guidelines because it differs from the respective Microsoft PostScript name string &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This Microsoft PostScript name string does not fit the OTF guidelines because the respective Macintosh PostScript name string does not exist.</source>
        <translation>This Microsoft PostScript name string does not fit the OTF guidelines because the respective Macintosh PostScript name string does not exist.</translation>
    </message>
    <message>
        <source>This Microsoft PostScript name string does not fit the OTF guidelines because it differs from the respective Macintosh PostScript name string &quot;%1&quot;.</source>
        <translation>This Microsoft PostScript name string does not fit the OTF guidelines because it differs from the respective Macintosh PostScript name string &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>This PostScript name string does not fit the OTF guidelines because it&apos;s none of the required (Platform;Encoding;Language) sets.</source>
        <translation>This PostScript name string does not fit the OTF guidelines because it&apos;s none of the required (Platform;Encoding;Language) sets.</translation>
    </message>
    <message>
        <source>This PostScript name string seems to fit the OTF guidelines.</source>
        <translation>This PostScript name string seems to fit the OTF guidelines.</translation>
    </message>
    <message>
        <source>This PostScript name string does not fit the OTF guidelines because it differs from the CFF PostScript FontName &quot;%1&quot;.</source>
        <translation>This PostScript name string does not fit the OTF guidelines because it differs from the CFF PostScript FontName &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The PostScript name string must be no longer than 63 characters, and restricted to the printable ASCII subset, codes 33 through 126, except for the 10 characters &apos;[](){}&lt;&gt;/%&apos;. OpenType fonts which include a name with name ID of 6 shall include identical names for the two (Platform;Encoding;Language) sets (1;0;0) (Macintosh;Roman;English) and (3;1;1033) (Microsoft;Unicode;English(American)) In CFF OpenType fonts, these two name strings must also be identical to the font name as stored in the CFF&apos;s Name INDEX.</source>
        <translation>The PostScript name string must be no longer than 63 characters, and restricted to the printable ASCII subset, codes 33 through 126, except for the 10 characters &apos;[](){}&lt;&gt;/%&apos;. OpenType fonts which include a name with name ID of 6 shall include identical names for the two (Platform;Encoding;Language) sets (1;0;0) (Macintosh;Roman;English) and (3;1;1033) (Microsoft;Unicode;English(American)) In CFF OpenType fonts, these two name strings must also be identical to the font name as stored in the CFF&apos;s Name INDEX.</translation>
    </message>
    <message>
        <source>Trademark is used to save any trademark notice/information for this font. Such information should be based on legal advice. This is distinctly separate from the copyright.</source>
        <translation>Trademark is used to save any trademark notice/information for this font. Such information should be based on legal advice. This is distinctly separate from the copyright.</translation>
    </message>
    <message>
        <source>This Trademark string seems to fit the OTF guidelines.</source>
        <translation>This Trademark string seems to fit the OTF guidelines.</translation>
    </message>
    <message>
        <source>This Trademark string does not fit the OTF guidelines because it exactly matches the copyright notice in the name ID 0 string.</source>
        <translation>This Trademark string does not fit the OTF guidelines because it exactly matches the copyright notice in the name ID 0 string.</translation>
    </message>
    <message>
        <source>No OTF guideline information available about this name string.</source>
        <translation>No OTF guideline information available about this name string.</translation>
    </message>
    <message>
        <source>&apos;name&apos; table is empty</source>
        <translation>&apos;name&apos; table is empty</translation>
    </message>
    <message>
        <source>no name string selected</source>
        <translation>no name string selected</translation>
    </message>
    <message>
        <source>&apos;name&apos; table index %1 out of range 0 - %2.</source>
        <translation>&apos;name&apos; table index %1 out of range 0 - %2.</translation>
    </message>
    <message>
        <source>Name String</source>
        <translation>Name String</translation>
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
        <translation>&apos;name&apos; table string info</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Press &apos;Apply&apos; to make your changes take effect.</source>
        <translation>Press &apos;Apply&apos; to make your changes take effect.</translation>
    </message>
    <message>
        <source>Select a name string for further information.</source>
        <translation>Select a name string for further information.</translation>
    </message>
</context>
<context>
    <name>QZYNStemAdjustSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Type of Adjustment:</source>
        <translation>Type of Adjustment:</translation>
    </message>
    <message>
        <source>relative [%]</source>
        <translation>relative [%]</translation>
    </message>
    <message>
        <source>absolute [units]</source>
        <translation>absolute [units]</translation>
    </message>
    <message>
        <source>fixed [units]</source>
        <translation>fixed [units]</translation>
    </message>
    <message>
        <source>Adjustment Values for ...</source>
        <translation>Adjustment Values for ...</translation>
    </message>
    <message>
        <source>horizontal straight stems:</source>
        <translation>horizontal straight stems:</translation>
    </message>
    <message>
        <source>vertical straight stems:</source>
        <translation>vertical straight stems:</translation>
    </message>
    <message>
        <source>horizontal curve stems:</source>
        <translation>horizontal curve stems:</translation>
    </message>
    <message>
        <source>vertical curve stems:</source>
        <translation>vertical curve stems:</translation>
    </message>
    <message>
        <source>diagonal straight stems:</source>
        <translation>diagonal straight stems:</translation>
    </message>
    <message>
        <source>Execute Stem Adjustment</source>
        <translation>Execute Stem Adjustment</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharStemAdjust</name>
    <message>
        <source>[ERROR] Stem adjustment not supported for current outline format.</source>
        <translation>[ERROR] Stem adjustment not supported for current outline format.</translation>
    </message>
    <message>
        <source>[ERROR] Stem Adjustment failed with error code %1.</source>
        <translation>[ERROR] Stem Adjustment failed with error code %1.</translation>
    </message>
</context>
<context>
    <name>QZYNCropSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>keep partial contours or groups</source>
        <translation>keep partial contours or groups</translation>
    </message>
    <message>
        <source>crop partial contours or groups</source>
        <translation>crop partial contours or groups</translation>
    </message>
    <message>
        <source>Crop to selection rectangle or ...</source>
        <translation>Crop to selection rectangle or ...</translation>
    </message>
    <message>
        <source>Crop to Em square</source>
        <translation>Crop to Em square</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharCrop</name>
    <message>
        <source>glyph outline not available</source>
        <translation>glyph outline not available</translation>
    </message>
</context>
<context>
    <name>QZYNffMergeSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Open Fonts ...</source>
        <translation>Open Fonts ...</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>Glyph</translation>
    </message>
    <message>
        <source>Glyph Index (GID):</source>
        <translation>Glyph Index (GID):</translation>
    </message>
    <message>
        <source>Unicode:</source>
        <translation>Unicode:</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>Adjustment</translation>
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
        <translation>Center Width</translation>
    </message>
    <message>
        <source>Center Total Width</source>
        <translation>Center Total Width</translation>
    </message>
    <message>
        <source>Numeric:</source>
        <translation>Numeric:</translation>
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
        <translation>Options</translation>
    </message>
    <message>
        <source>y-Offset</source>
        <translation>y-Offset</translation>
    </message>
    <message>
        <source>Keep Character Width</source>
        <translation>Keep Character Width</translation>
    </message>
    <message>
        <source>Execute Merge</source>
        <translation>Execute Merge</translation>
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
        <translation>[ERROR] Cannot merge %1 outline into %2 outline.</translation>
    </message>
    <message>
        <source>Glyph Editor</source>
        <translation>Glyph Editor</translation>
    </message>
</context>
<context>
    <name>QZYNffConstructSetup</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Choose Shape to Construct</source>
        <translation>Choose Shape to Construct</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Polygon with</source>
        <translation>Polygon with</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>corners</translation>
    </message>
    <message>
        <source>Star with</source>
        <translation>Star with</translation>
    </message>
    <message>
        <source>points</source>
        <translation>points</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Execute Construction</source>
        <translation>Execute Construction</translation>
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
        <translation>Left click: start a contour
Middle click: corner point
Right click: curve point
Ctrl+left click: tangent point
Ctrl+middle click: close the contour</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharDup</name>
    <message>
        <source>[ERROR] Failed to duplicate character %1 as %2.</source>
        <translation>[ERROR] Failed to duplicate character %1 as %2.</translation>
    </message>
</context>
<context>
    <name>OTFFeatureImportDialog</name>
    <message>
        <source>lookups: %1, features of the language systems: %2</source>
        <translation>lookups: %1, features of the language systems: %2</translation>
    </message>
    <message>
        <source>The font has no &apos;name&apos; table: the imported one (records: %1) is added.</source>
        <translation>The font has no &apos;name&apos; table: the imported one (records: %1) is added.</translation>
    </message>
    <message>
        <source>The imported records (%1) are merged into the font&apos;s &apos;name&apos; table: the font&apos;s records of the same name IDs are replaced, the others kept.</source>
        <translation>The imported records (%1) are merged into the font&apos;s &apos;name&apos; table: the font&apos;s records of the same name IDs are replaced, the others kept.</translation>
    </message>
    <message>
        <source>The font has no &apos;%1&apos; table: the imported one is added.</source>
        <translation>The font has no &apos;%1&apos; table: the imported one is added.</translation>
    </message>
    <message>
        <source>The font has no &apos;%1&apos; table: the imported one (%2) is added.</source>
        <translation>The font has no &apos;%1&apos; table: the imported one (%2) is added.</translation>
    </message>
    <message>
        <source>The font&apos;s whole &apos;%1&apos; table is replaced by the imported one.</source>
        <translation>The font&apos;s whole &apos;%1&apos; table is replaced by the imported one.</translation>
    </message>
    <message>
        <source>The font&apos;s whole &apos;%1&apos; table (%2) is replaced by the imported one (%3): features and lookups that the feature file does not hold are lost.</source>
        <translation>The font&apos;s whole &apos;%1&apos; table (%2) is replaced by the imported one (%3): features and lookups that the feature file does not hold are lost.</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>unreadable</translation>
    </message>
</context>
<context>
    <name>QZYNffApplication</name>
    <message>
        <source>All fonts (*.otf *.ttf *.ttc)</source>
        <translation>All fonts (*.otf *.ttf *.ttc)</translation>
    </message>
    <message>
        <source>Enter file name to save under</source>
        <translation>Enter file name to save under</translation>
    </message>
</context>
</TS>
