<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>FN</name>
    <message>
        <source>Revert to Saved</source>
        <translation>保存時の状態に戻す</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>貼り付け(&amp;A)</translation>
    </message>
    <message>
        <source>Paste &amp;&amp; Shift</source>
        <translation>貼り付け &amp;&amp; 移動</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>前へ(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>ズーム(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Scroll by Hand</source>
        <translation>手のひらスクロール(&amp;S)</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>計測</translation>
    </message>
    <message>
        <source>&amp;Scale</source>
        <translation>拡大縮小(&amp;S)</translation>
    </message>
    <message>
        <source>Scale Intelligent</source>
        <translation>インテリジェント拡大縮小</translation>
    </message>
    <message>
        <source>&amp;Rotate</source>
        <translation>回転(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Affine Transformation</source>
        <translation>アフィン変換(&amp;A)</translation>
    </message>
    <message>
        <source>Italization</source>
        <translation>イタリック化</translation>
    </message>
    <message>
        <source>Mirror and Fold</source>
        <translation>鏡映と折り返し</translation>
    </message>
    <message>
        <source>Hidden Lines</source>
        <translation>隠れ線</translation>
    </message>
    <message>
        <source>Contouring</source>
        <translation>輪郭化</translation>
    </message>
    <message>
        <source>T-Disconnector</source>
        <translation>T分離</translation>
    </message>
    <message>
        <source>X-Disconnector</source>
        <translation>X分離</translation>
    </message>
    <message>
        <source>I-Disconnector</source>
        <translation>I分離</translation>
    </message>
    <message>
        <source>Improve ...</source>
        <translation>改善 ...</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>角丸め</translation>
    </message>
    <message>
        <source>Stem Adjustment</source>
        <translation>ステム調整</translation>
    </message>
    <message>
        <source>Sense of &amp;Rotation</source>
        <translation>回転方向(&amp;R)</translation>
    </message>
    <message>
        <source>Sequence of Points / Contours</source>
        <translation>点 / 輪郭の順序</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Interpolation</source>
        <translation>補間</translation>
    </message>
    <message>
        <source>Autohint</source>
        <translation>自動ヒント</translation>
    </message>
    <message>
        <source>Review Changes</source>
        <translation>変更を確認</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>作図</translation>
    </message>
    <message>
        <source>Quick Mode</source>
        <translation>クイックモード</translation>
    </message>
    <message>
        <source>Digitize</source>
        <translation>デジタイズ</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>Shift Smooth</source>
        <translation>スムーズ移動</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Guidelines</source>
        <translation>ガイドライン</translation>
    </message>
    <message>
        <source>Adjust to Guidelines</source>
        <translation>ガイドラインに合わせる</translation>
    </message>
    <message>
        <source>Background Glyph</source>
        <translation>背景グリフ</translation>
    </message>
    <message>
        <source>Channelize</source>
        <translation>チャネル化</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>輪郭</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Point Indices</source>
        <translation>点番号</translation>
    </message>
    <message>
        <source>Contour Indices</source>
        <translation>輪郭番号</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>ベースライン</translation>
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
        <translation>変曲点</translation>
    </message>
    <message>
        <source>Flat Curves</source>
        <translation>平坦な曲線</translation>
    </message>
    <message>
        <source>H-Stems</source>
        <translation>Hステム</translation>
    </message>
    <message>
        <source>V-Stems</source>
        <translation>Vステム</translation>
    </message>
    <message>
        <source>D-Stems</source>
        <translation>Dステム</translation>
    </message>
    <message>
        <source>C-Stems</source>
        <translation>Cステム</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>H-Guidelines</source>
        <translation>Hガイドライン</translation>
    </message>
    <message>
        <source>V-Guidelines</source>
        <translation>Vガイドライン</translation>
    </message>
    <message>
        <source>G-Guidelines</source>
        <translation>Gガイドライン</translation>
    </message>
    <message>
        <source>Target Image</source>
        <translation>ターゲット画像</translation>
    </message>
    <message>
        <source>Target Outline</source>
        <translation>ターゲット輪郭</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Winding Fill</source>
        <translation>ワインディング塗り</translation>
    </message>
    <message>
        <source>2nd Options</source>
        <translation>第2オプション</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Invalid file name &quot;%1&quot;, please keep to character set &quot;%2&quot;.</source>
        <translation>無効なファイル名 &quot;%1&quot;。文字セット &quot;%2&quot; を使用してください。</translation>
    </message>
    <message>
        <source>Invalid file name &quot;%1&quot;, please keep to extension set &quot;%2&quot;.</source>
        <translation>無効なファイル名 &quot;%1&quot;。拡張子 &quot;%2&quot; を使用してください。</translation>
    </message>
    <message>
        <source>[ERROR] File &quot;%1&quot; access denied.</source>
        <translation>[ERROR] ファイル &quot;%1&quot; へのアクセスが拒否されました。</translation>
    </message>
    <message>
        <source>File not specified.</source>
        <translation>ファイルが指定されていません。</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; does not exist.</source>
        <translation>ファイル &quot;%1&quot; が存在しません。</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is not a regular file.</source>
        <translation>&quot;%1&quot; は通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Format of file &quot;%1&quot; not supported.</source>
        <translation>ファイル &quot;%1&quot; の形式はサポートされていません。</translation>
    </message>
    <message>
        <source>[ERROR] %1</source>
        <translation>[ERROR] %1</translation>
    </message>
    <message>
        <source>void</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>node dictionary is empty</source>
        <translation>ノード辞書が空です</translation>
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
        <translation>SMF 要素ファイルが指定されていません</translation>
    </message>
    <message>
        <source>SMF stroke file not specified</source>
        <translation>SMF ストロークファイルが指定されていません</translation>
    </message>
    <message>
        <source>Failed to open SMF files &quot;%1&quot; and &quot;%2&quot;</source>
        <translation>SMF ファイル &quot;%1&quot; と &quot;%2&quot; を開けません</translation>
    </message>
    <message>
        <source>Failed to open Unihan DB file &quot;%1&quot;</source>
        <translation>Unihan データベースファイル &quot;%1&quot; を開けません</translation>
    </message>
    <message>
        <source>(read only)</source>
        <translation>(読み取り専用)</translation>
    </message>
</context>
<context>
    <name>QZYNApplication</name>
    <message>
        <source>[NOTE] Open log for %1 on %2.</source>
        <translation>[NOTE] %1 のログを開きました (%2)。</translation>
    </message>
    <message>
        <source>[NOTE] Close log for %1 on %2.</source>
        <translation>[NOTE] %1 のログを閉じました (%2)。</translation>
    </message>
    <message>
        <source>%1 %2%3 %4</source>
        <translation>%1 %2%3 %4</translation>
    </message>
    <message>
        <source>%1 Version %2%3 %4 by %5</source>
        <translation>%1 バージョン %2%3 %4 (%5)</translation>
    </message>
    <message>
        <source>[ERROR] Unable to load internal translation file &quot;%1&quot;.</source>
        <translation>[ERROR] 内部翻訳ファイル &quot;%1&quot; を読み込めません。</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
</context>
<context>
    <name>QZYNAutohintingSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Recognition of Stems</source>
        <translation>ステムの認識</translation>
    </message>
    <message>
        <source>Straight Stems</source>
        <translation>直線ステム</translation>
    </message>
    <message>
        <source>Curve Stems</source>
        <translation>曲線ステム</translation>
    </message>
    <message>
        <source>Diagonal Stems</source>
        <translation>斜めステム</translation>
    </message>
    <message>
        <source>Tolerance for Recognition of Straight Stems [units]:</source>
        <translation>直線ステム認識の許容誤差 [ユニット]:</translation>
    </message>
    <message>
        <source>Minimum Length of Straight Stems [units]</source>
        <translation>直線ステムの最小長 [ユニット]</translation>
    </message>
    <message>
        <source>Base Size [unitsPerEm]:</source>
        <translation>基準サイズ [unitsPerEm]:</translation>
    </message>
    <message>
        <source>Key Characters</source>
        <translation>キー文字</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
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
        <translation>ベースライン:</translation>
    </message>
    <message>
        <source>0x00000000</source>
        <translation>0x00000000</translation>
    </message>
    <message>
        <source>baseline overshoot:</source>
        <translation>ベースラインのオーバーシュート:</translation>
    </message>
    <message>
        <source>ascender:</source>
        <translation>アセンダ:</translation>
    </message>
    <message>
        <source>ascender overshoot:</source>
        <translation>アセンダのオーバーシュート:</translation>
    </message>
    <message>
        <source>xheight:</source>
        <translation>xハイト:</translation>
    </message>
    <message>
        <source>xheight overshoot:</source>
        <translation>xハイトのオーバーシュート:</translation>
    </message>
    <message>
        <source>capheight:</source>
        <translation>キャップハイト:</translation>
    </message>
    <message>
        <source>capheight overshoot:</source>
        <translation>キャップハイトのオーバーシュート:</translation>
    </message>
    <message>
        <source>figureheight:</source>
        <translation>数字の高さ:</translation>
    </message>
    <message>
        <source>figureheight overshoot:</source>
        <translation>数字の高さのオーバーシュート:</translation>
    </message>
    <message>
        <source>descender:</source>
        <translation>ディセンダ:</translation>
    </message>
    <message>
        <source>Ignore Baselines</source>
        <translation>ベースラインを無視</translation>
    </message>
    <message>
        <source>Autohint all unhinted glyphs when saving font.</source>
        <translation>フォント保存時にヒントのないグリフをすべて自動ヒントする。</translation>
    </message>
</context>
<context>
    <name>QZYNCharSettingsSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>表示オプション</translation>
    </message>
    <message>
        <source>Show glyph image.</source>
        <translation>グリフ画像を表示します。</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Show glyph outline.</source>
        <translation>グリフ輪郭を表示します。</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>輪郭</translation>
    </message>
    <message>
        <source>Show outline point marks.</source>
        <translation>輪郭点のマークを表示します。</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Show outline point index numbers.</source>
        <translation>輪郭点の番号を表示します。</translation>
    </message>
    <message>
        <source>Point Indices</source>
        <translation>点番号</translation>
    </message>
    <message>
        <source>Contour Indices</source>
        <translation>輪郭番号</translation>
    </message>
    <message>
        <source>Show glyph box.</source>
        <translation>グリフボックスを表示します。</translation>
    </message>
    <message>
        <source>Baseline</source>
        <translation>ベースライン</translation>
    </message>
    <message>
        <source>Show ascender and descender line.</source>
        <translation>アセンダ・ディセンダ線を表示します。</translation>
    </message>
    <message>
        <source>hhea asc/dsc</source>
        <translation>hhea asc/dsc</translation>
    </message>
    <message>
        <source>Show typographic ascender and descender line.</source>
        <translation>タイポグラフィックアセンダ・ディセンダ線を表示します。</translation>
    </message>
    <message>
        <source>typo asc/dsc</source>
        <translation>typo asc/dsc</translation>
    </message>
    <message>
        <source>Show windows ascender and descender lines.</source>
        <translation>Windowsアセンダ・ディセンダ線を表示します。</translation>
    </message>
    <message>
        <source>win asc/dsc</source>
        <translation>win asc/dsc</translation>
    </message>
    <message>
        <source>Show hinting information.</source>
        <translation>ヒント情報を表示します。</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Fill using non zero winding rule.</source>
        <translation>非ゼロ巻き数規則で塗りつぶします。</translation>
    </message>
    <message>
        <source>Winding Fill</source>
        <translation>ワインディング塗り</translation>
    </message>
    <message>
        <source>2nd Options</source>
        <translation>第2オプション</translation>
    </message>
    <message>
        <source>Large lsb/rsb</source>
        <translation>大きい lsb/rsb</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Choose color for glyph image.</source>
        <translation>グリフ画像の色を選択します。</translation>
    </message>
    <message>
        <source>Choose color for glyph outline.</source>
        <translation>グリフ輪郭の色を選択します。</translation>
    </message>
    <message>
        <source>Start Points</source>
        <translation>始点</translation>
    </message>
    <message>
        <source>Choose color for start point marks.</source>
        <translation>始点マークの色を選択します。</translation>
    </message>
    <message>
        <source>Anchor Points</source>
        <translation>アンカーポイント</translation>
    </message>
    <message>
        <source>Choose color for regular anchor point marks.</source>
        <translation>通常のアンカーポイントマークの色を選択します。</translation>
    </message>
    <message>
        <source>Smooth Anchors</source>
        <translation>スムーズアンカー</translation>
    </message>
    <message>
        <source>Choose color for smooth anchor point marks.</source>
        <translation>スムーズアンカーマークの色を選択します。</translation>
    </message>
    <message>
        <source>Control Points</source>
        <translation>制御点</translation>
    </message>
    <message>
        <source>Choose color for control point marks.</source>
        <translation>制御点マークの色を選択します。</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Choose color for point index numbers.</source>
        <translation>点番号の色を選択します。</translation>
    </message>
    <message>
        <source>Inflections</source>
        <translation>変曲点</translation>
    </message>
    <message>
        <source>Flat Curves</source>
        <translation>平坦な曲線</translation>
    </message>
    <message>
        <source>Straight Stems</source>
        <translation>直線ステム</translation>
    </message>
    <message>
        <source>Diagonal Stems</source>
        <translation>斜めステム</translation>
    </message>
    <message>
        <source>Curve Stems</source>
        <translation>曲線ステム</translation>
    </message>
    <message>
        <source>Side Bearings</source>
        <translation>サイドベアリング</translation>
    </message>
    <message>
        <source>Choose color for sidebearing marks.</source>
        <translation>サイドベアリングマークの色を選択します。</translation>
    </message>
    <message>
        <source>Base Line</source>
        <translation>ベースライン</translation>
    </message>
    <message>
        <source>Choose color for base line.</source>
        <translation>ベースラインの色を選択します。</translation>
    </message>
    <message>
        <source>Choose color for ascender and descender line.</source>
        <translation>アセンダ・ディセンダ線の色を選択します。</translation>
    </message>
    <message>
        <source>Choose color for typographic ascender and descender line.</source>
        <translation>タイポグラフィックアセンダ・ディセンダ線の色を選択します。</translation>
    </message>
    <message>
        <source>Choose color for windows ascender and descender line.</source>
        <translation>Windowsアセンダ・ディセンダ線の色を選択します。</translation>
    </message>
    <message>
        <source>H-Guidelines</source>
        <translation>Hガイドライン</translation>
    </message>
    <message>
        <source>V-Guidelines</source>
        <translation>Vガイドライン</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Target Image</source>
        <translation>ターゲット画像</translation>
    </message>
    <message>
        <source>Target Outline</source>
        <translation>ターゲット輪郭</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Choose color for selection display.</source>
        <translation>選択表示の色を選択します。</translation>
    </message>
    <message>
        <source>G-Guidelines</source>
        <translation>Gガイドライン</translation>
    </message>
</context>
<context>
    <name>QZYNClipDisplay</name>
    <message>
        <source>Clipboard Display</source>
        <translation>クリップボード表示</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clipboard %1: %2</source>
        <translation>クリップボード %1: %2</translation>
    </message>
    <message>
        <source>outline contents not available</source>
        <translation>アウトラインの内容はありません</translation>
    </message>
</context>
<context>
    <name>QZYNDialogItem</name>
    <message>
        <source>[WARNING] Failed to read %1 settings with key %2 into %3 object.</source>
        <translation>[WARNING] キー %2 の %1 設定を %3 オブジェクトに読み込めません。</translation>
    </message>
    <message>
        <source>yes or no or cancel question</source>
        <translation>はい・いいえ・キャンセルの質問</translation>
    </message>
    <message>
        <source>ok or cancel question</source>
        <translation>OK・キャンセルの質問</translation>
    </message>
    <message>
        <source>yes or no question</source>
        <translation>はい・いいえの質問</translation>
    </message>
    <message>
        <source>alert</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Replace existing file &quot;%1&quot;?</source>
        <translation>既存のファイル &quot;%1&quot; を置き換えますか?</translation>
    </message>
    <message>
        <source>confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Replace existing files &quot;%1&quot;?</source>
        <translation>既存のファイル &quot;%1&quot; を置き換えますか?</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; does not exist.</source>
        <translation>ファイル &quot;%1&quot; は存在しません。</translation>
    </message>
    <message>
        <source>Directory &quot;%1&quot; does not exist.</source>
        <translation>フォルダ &quot;%1&quot; は存在しません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a directory but should be a file.</source>
        <translation>&quot;%1&quot; はフォルダですが、ファイルである必要があります。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a file but should be a directory.</source>
        <translation>&quot;%1&quot; はファイルですが、フォルダである必要があります。</translation>
    </message>
    <message>
        <source>Please enter a valid file name.</source>
        <translation>有効なファイル名を入力してください。</translation>
    </message>
</context>
<context>
    <name>QZYNDisplay</name>
    <message>
        <source>Display</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>left to right</source>
        <translation>左から右</translation>
    </message>
    <message>
        <source>right to left</source>
        <translation>右から左</translation>
    </message>
    <message>
        <source>top to bottom</source>
        <translation>上から下</translation>
    </message>
</context>
<context>
    <name>QZYNFileFilter</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
</context>
<context>
    <name>QZYNFileSettingsSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>OTF Options</source>
        <translation>OTF オプション</translation>
    </message>
    <message>
        <source>Subroutinize charstrings when writing &apos;CFF &apos; table.</source>
        <translation>&apos;CFF &apos; テーブルの書き込み時に charstring をサブルーチン化する。</translation>
    </message>
</context>
<context>
    <name>QZYNLayoutSelector</name>
    <message>
        <source>ZYN++ character layout files</source>
        <translation>ZYN++ 文字レイアウトファイル</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>QZYNLogView</name>
    <message>
        <source>no lines of nothing</source>
        <translation>行がありません</translation>
    </message>
    <message>
        <source>line %1-%2 of %3</source>
        <translation>%3 行中 %1-%2 行</translation>
    </message>
    <message>
        <source>mouse button pressed at line %1 of %2</source>
        <translation>%2 行中 %1 行目でクリック</translation>
    </message>
    <message>
        <source>expression found at line %1 of %2</source>
        <translation>%2 行中 %1 行目で見つかりました</translation>
    </message>
    <message>
        <source>expression not found starting from line %1</source>
        <translation>%1 行目以降に見つかりません</translation>
    </message>
    <message>
        <source>text file (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
</context>
<context>
    <name>QZYNMessenger</name>
    <message>
        <source>Messenger</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Save As Text File ...</source>
        <translation>テキストファイルとして保存 ...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Help ...</source>
        <translation>ヘルプ ...</translation>
    </message>
    <message>
        <source>line info</source>
        <translation>行情報</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Save Log Messages</source>
        <translation>ログメッセージを保存</translation>
    </message>
</context>
<context>
    <name>QZYNOutline</name>
    <message>
        <source>[ERROR] QZYNOutline constructor failed.</source>
        <translation>[ERROR] QZYNOutline の作成に失敗しました。</translation>
    </message>
    <message>
        <source>[WARNING] Invalid sequence of bezier points in glyph %1.</source>
        <translation>[WARNING] グリフ %1 のベジェ点の並びが不正です。</translation>
    </message>
    <message>
        <source>[WARNING] Invalid point type %1 in glyph %2.</source>
        <translation>[WARNING] グリフ %2 の点の種類 %1 が不正です。</translation>
    </message>
</context>
<context>
    <name>QZYNPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>タイトル</translation>
    </message>
    <message>
        <source>File Options</source>
        <translation>ファイルオプション</translation>
    </message>
    <message>
        <source>Glyph Editor Options</source>
        <translation>グリフエディタのオプション</translation>
    </message>
    <message>
        <source>User Interface</source>
        <translation>ユーザーインターフェース</translation>
    </message>
    <message>
        <source>Foreground Character</source>
        <translation>前景文字</translation>
    </message>
    <message>
        <source>Background Character</source>
        <translation>背景文字</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>no options page selected</source>
        <translation>オプションページが選択されていません</translation>
    </message>
</context>
<context>
    <name>QZYNShortcutModel</name>
    <message>
        <source>Grow</source>
        <translation>拡張</translation>
    </message>
    <message>
        <source>Next File Above</source>
        <translation>上の次のファイル</translation>
    </message>
    <message>
        <source>Next File Below</source>
        <translation>下の次のファイル</translation>
    </message>
    <message>
        <source>Reset Display</source>
        <translation>表示をリセット</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Application Preferences</source>
        <translation>アプリケーションの設定</translation>
    </message>
    <message>
        <source>Application Messages</source>
        <translation>アプリケーションのメッセージ</translation>
    </message>
    <message>
        <source>Application Clipboard</source>
        <translation>アプリケーションのクリップボード</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>アプリケーションを終了</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新しいファイル</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>ファイルを閉じる</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>すべてのファイルを閉じる</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>名前を付けてファイルを保存</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>すべてのファイルを保存</translation>
    </message>
    <message>
        <source>Show Numbers as Decimal</source>
        <translation>数値を10進数で表示</translation>
    </message>
    <message>
        <source>Show Numbers as Hexadecimal</source>
        <translation>数値を16進数で表示</translation>
    </message>
    <message>
        <source>Show Numbers as Composite</source>
        <translation>数値を複合形式で表示</translation>
    </message>
    <message>
        <source>Show Numbers as Appropriate</source>
        <translation>数値を適切な形式で表示</translation>
    </message>
    <message>
        <source>Show Data as Text</source>
        <translation>データをテキストで表示</translation>
    </message>
    <message>
        <source>Selection Level Points</source>
        <translation>選択レベル 点</translation>
    </message>
    <message>
        <source>Selection Level Contours</source>
        <translation>選択レベル 輪郭</translation>
    </message>
    <message>
        <source>Selection Level Groups</source>
        <translation>選択レベル グループ</translation>
    </message>
    <message>
        <source>Selection Level Character</source>
        <translation>選択レベル 文字</translation>
    </message>
    <message>
        <source>New Character</source>
        <translation>新しい文字</translation>
    </message>
    <message>
        <source>Duplicate Character</source>
        <translation>文字を複製</translation>
    </message>
    <message>
        <source>Swap Background Character</source>
        <translation>背景文字を入れ替え</translation>
    </message>
    <message>
        <source>Close Window (on Mac OS X only)</source>
        <translation>ウィンドウを閉じる (Mac OS X のみ)</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>動作</translation>
    </message>
    <message>
        <source>Portable</source>
        <translation>ポータブル</translation>
    </message>
    <message>
        <source>Native</source>
        <translation>ネイティブ</translation>
    </message>
    <message>
        <source>Undefined Action (should never happen)</source>
        <translation>未定義の動作 (発生しないはず)</translation>
    </message>
    <message>
        <source>Tool %1</source>
        <translation>ツール %1</translation>
    </message>
    <message>
        <source>Display Option %1</source>
        <translation>表示オプション %1</translation>
    </message>
</context>
<context>
    <name>QZYNShortcutSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>QZYNSmfData</name>
    <message>
        <source>; sorted by glyph</source>
        <translation>; グリフ順</translation>
    </message>
    <message>
        <source>; sorted by element</source>
        <translation>; 要素順</translation>
    </message>
</context>
<context>
    <name>QZYNSmfPreferencesSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source> Activate SMF Tool</source>
        <translation> SMF ツールを有効にする</translation>
    </message>
    <message>
        <source>Element file path:</source>
        <translation>要素ファイルのパス:</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>参照 ...</translation>
    </message>
    <message>
        <source>Stroke file path:</source>
        <translation>ストロークファイルのパス:</translation>
    </message>
    <message>
        <source>SMF file</source>
        <translation>SMF ファイル</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
</context>
<context>
    <name>QZYNToolBox</name>
    <message>
        <source>no parameters or options required</source>
        <translation>パラメータやオプションは不要です</translation>
    </message>
    <message>
        <source>- no tool selected -</source>
        <translation>- ツールが選択されていません -</translation>
    </message>
</context>
<context>
    <name>QZYNToolBoxWidget</name>
    <message>
        <source>Tool Box</source>
        <translation>ツールボックス</translation>
    </message>
    <message>
        <source>Tool Name</source>
        <translation>ツール名</translation>
    </message>
</context>
<context>
    <name>QZYNUiSettingsSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Mouse Options</source>
        <translation>マウスオプション</translation>
    </message>
    <message>
        <source>Point Snap Distance [pixel]:</source>
        <translation>点のスナップ距離 [ピクセル]:</translation>
    </message>
    <message>
        <source>Zoom Rate Up/Down [%]:</source>
        <translation>ズーム率 拡大/縮小 [%]:</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Diff</source>
        <translation>比較</translation>
    </message>
</context>
<context>
    <name>QZYNffDiffModel</name>
    <message>
        <source>%1 list entries</source>
        <translation>%1 個のリスト項目</translation>
    </message>
    <message>
        <source>%1 child nodes</source>
        <translation>%1 個の子ノード</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>QZYNffDisplay</name>
    <message>
        <source> (read only)</source>
        <translation> (読み取り専用)</translation>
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
        <translation>フォントメトリクス</translation>
    </message>
    <message>
        <source>File Close</source>
        <translation>ファイルを閉じる</translation>
    </message>
    <message>
        <source>Save changes to file &quot;%1&quot;?</source>
        <translation>ファイル &quot;%1&quot; への変更を保存しますか?</translation>
    </message>
    <message>
        <source>Discard changes to read only file &quot;%1&quot;?</source>
        <translation>読み取り専用ファイル &quot;%1&quot; への変更を破棄しますか?</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>ファイルなし</translation>
    </message>
</context>
<context>
    <name>QZYNffDumper</name>
    <message>
        <source>Dumper</source>
        <translation>ダンプ</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Save As Text File ...</source>
        <translation>テキストファイルとして保存 ...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>line info</source>
        <translation>行情報</translation>
    </message>
    <message>
        <source>Dump File Format Node</source>
        <translation>ファイル形式ノードのダンプ</translation>
    </message>
</context>
<context>
    <name>QZYNffFile</name>
    <message>
        <source>[NOTE] &quot;%1&quot; has been changed at &quot;%2&quot;.</source>
        <translation>[NOTE] &quot;%1&quot; の &quot;%2&quot; が変更されました。</translation>
    </message>
    <message>
        <source>[ERROR] File &quot;%1&quot; access denied.</source>
        <translation>[ERROR] ファイル &quot;%1&quot; へのアクセスが拒否されました。</translation>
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
        <translation>[ERROR] 子ノード &quot;%1&quot; を削除できません。</translation>
    </message>
    <message>
        <source>[ERROR] Node path overflow with &quot;%1&quot;.</source>
        <translation>[ERROR] ノードパス &quot;%1&quot; が長すぎます。</translation>
    </message>
    <message>
        <source>[WARNING] Element index given for none list node &quot;%1&quot;.</source>
        <translation>[WARNING] リストでないノード &quot;%1&quot; に要素番号が指定されました。</translation>
    </message>
    <message>
        <source>[WARNING] No index given for unloaded intermediate list node &quot;%1&quot;.</source>
        <translation>[WARNING] 読み込まれていない中間リスト &quot;%1&quot; に番号が指定されていません。</translation>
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
        <translation>なし</translation>
    </message>
    <message>
        <source>node is empty</source>
        <translation>ノードが空です</translation>
    </message>
    <message>
        <source>no further information</source>
        <translation>詳細情報はありません</translation>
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
        <translation>ハンギングベースライン</translation>
    </message>
    <message>
        <source>icfb</source>
        <translation>字面枠の下端</translation>
    </message>
    <message>
        <source>icft</source>
        <translation>字面枠の上端</translation>
    </message>
    <message>
        <source>ideo</source>
        <translation>仮想ボディの下端</translation>
    </message>
    <message>
        <source>idtp</source>
        <translation>仮想ボディの上端</translation>
    </message>
    <message>
        <source>math</source>
        <translation>数式文字の中心線</translation>
    </message>
    <message>
        <source>romn</source>
        <translation>欧文ベースライン</translation>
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
        <translation type="unfinished">[ERROR] ノード &quot;%1&quot; の値 %2 は範囲外です (%3 - %4)。 {1&quot;?} {2%3 ?} {4 ?} {5)?}</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; value %2 out of range (%3 - %4).</source>
        <translation>[ERROR] ノード &quot;%1&quot; の値 %2 は範囲外です (%3 - %4)。</translation>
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
        <translation>[ERROR] ノード &quot;%1&quot; の整数形式 &quot;%2&quot; が不正です。</translation>
    </message>
</context>
<context>
    <name>QZYNffWidget</name>
    <message>
        <source>void</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>VelmoPreferencesDialog</name>
    <message>
        <source>Autohinting</source>
        <translation>自動ヒント</translation>
    </message>
</context>
</TS>
