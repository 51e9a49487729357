#!/usr/bin/python3
"""Make a small TrueType font with the AAT tables bsln, feat, lcar, opbd,
prop and trak compiled by fontTools from TTX.

usage: aat_font.py OUT.ttf
"""
import io
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import newTable
from fontTools.misc import xmlReader

GLYPHS = [".notdef", "A", "B", "f_i", "parenleft", "parenright"]

TTX = """<?xml version="1.0" encoding="UTF-8"?>
<ttFont sfntVersion="\\x00\\x01\\x00\\x00">
  <bsln>
    <Version value="0x00010000"/>
    <Baseline Format="0">
      <DefaultBaseline value="1"/>
      %(deltas)s
    </Baseline>
  </bsln>
  <feat>
    <Version value="0x00010000"/>
    <FeatureNames>
      <Reserved1 value="0"/>
      <Reserved2 value="0"/>
      <FeatureName index="0">
        <FeatureType value="1"/>
        <FeatureFlags value="32768"/>
        <FeatureNameID value="256"/>
        <Settings>
          <Setting index="0"><SettingValue value="2"/><SettingNameID value="257"/></Setting>
          <Setting index="1"><SettingValue value="4"/><SettingNameID value="258"/></Setting>
        </Settings>
      </FeatureName>
      <FeatureName index="1">
        <FeatureType value="3"/>
        <FeatureFlags value="16384"/>
        <FeatureNameID value="259"/>
        <Settings>
        </Settings>
      </FeatureName>
    </FeatureNames>
  </feat>
  <lcar>
    <Version value="0x00010000"/>
    <LigatureCarets Format="0">
      <Carets>
        <Lookup glyph="f_i">
          <DivisionPoint index="0" value="300"/>
          <DivisionPoint index="1" value="-20"/>
          <DivisionPoint index="2" value="450"/>
        </Lookup>
        <Lookup glyph="A">
          <DivisionPoint index="0" value="100"/>
        </Lookup>
      </Carets>
    </LigatureCarets>
  </lcar>
  <opbd>
    <Version value="0x00010000"/>
    <OpticalBounds Format="0">
      <OpticalBoundsDeltas>
        <Lookup glyph="A">
          <Left value="-10"/><Top value="5"/><Right value="20"/><Bottom value="-7"/>
        </Lookup>
        <Lookup glyph="parenright">
          <Left value="3"/><Top value="0"/><Right value="-4"/><Bottom value="0"/>
        </Lookup>
      </OpticalBoundsDeltas>
    </OpticalBounds>
  </opbd>
  <prop>
    <Version value="2.0"/>
    <GlyphProperties Format="1">
      <DefaultProperties value="16643"/>
      <Properties>
        <Lookup glyph="parenleft" value="4097"/>
        <Lookup glyph="parenright" value="8193"/>
      </Properties>
    </GlyphProperties>
  </prop>
  <trak>
    <version value="1.0"/>
    <format value="0"/>
    <horizData>
      <!-- nTracks=2, nSizes=2 -->
      <trackEntry value="-1.0" nameIndex="260">
        <track size="12.0" value="-15"/>
        <track size="24.0" value="-7"/>
      </trackEntry>
      <trackEntry value="0.0" nameIndex="255">
        <track size="12.0" value="0"/>
        <track size="24.0" value="0"/>
      </trackEntry>
    </horizData>
    <vertData>
      <!-- nTracks=0, nSizes=0 -->
    </vertData>
  </trak>
</ttFont>
"""


def main():
    out = sys.argv[1]
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(GLYPHS)
    fb.setupCharacterMap({0x41: "A", 0x42: "B", 0x28: "parenleft", 0x29: "parenright"})
    pen = TTGlyphPen(None)
    pen.moveTo((0, 0))
    pen.lineTo((0, 500))
    pen.lineTo((400, 0))
    pen.closePath()
    glyph = pen.glyph()
    fb.setupGlyf({g: glyph for g in GLYPHS})
    fb.setupHorizontalMetrics({g: (500, 0) for g in GLYPHS})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Aat Test", "styleName": "Regular"})
    name = fb.font["name"]
    for i, text in ((256, "Ligatures"), (257, "Common"), (258, "Rare"), (259, "Letter case"), (260, "Tight")):
        name.setName(text, i, 3, 1, 0x409)
    fb.setupOS2()
    fb.setupPost()
    deltas = "\n      ".join('<Delta index="%d" value="%d"/>' % (i, 10 * i) for i in range(32))
    reader = xmlReader.XMLReader(io.StringIO(TTX % {"deltas": deltas}), fb.font)
    reader.read()
    fb.save(out)


if __name__ == "__main__":
    main()
