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
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Pre&amp;ferences ...</source>
        <translation>環境設定(&amp;F) ...</translation>
    </message>
    <message>
        <source>&amp;Messages ...</source>
        <translation>メッセージ(&amp;M) ...</translation>
    </message>
    <message>
        <source>Clipboar&amp;d ...</source>
        <translation>クリップボード(&amp;D) ...</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Foreground Character</source>
        <translation>前景文字</translation>
    </message>
    <message>
        <source>Display Options</source>
        <translation>表示オプション</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>印刷(&amp;P) ...</translation>
    </message>
    <message>
        <source>Character Metrics</source>
        <translation>文字メトリクス</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>&amp;Decimal</source>
        <translation>10進数(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Hexadecimal</source>
        <translation>16進数(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Composite</source>
        <translation>複合(&amp;C)</translation>
    </message>
    <message>
        <source>Glyph Set</source>
        <translation>グリフセット</translation>
    </message>
    <message>
        <source>Character Number</source>
        <translation>文字番号</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>リセット(&amp;R)</translation>
    </message>
    <message>
        <source>N&amp;ew</source>
        <translation>新規(&amp;E)</translation>
    </message>
    <message>
        <source>Select Points</source>
        <translation>点を選択</translation>
    </message>
    <message>
        <source>Select Contours</source>
        <translation>輪郭を選択</translation>
    </message>
    <message>
        <source>Select Contour Groups</source>
        <translation>輪郭グループを選択</translation>
    </message>
    <message>
        <source>Select Character</source>
        <translation>文字を選択</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべての選択を解除</translation>
    </message>
    <message>
        <source>Character Hinting</source>
        <translation>文字のヒンティング</translation>
    </message>
    <message>
        <source>E&amp;xport ...</source>
        <translation>エクスポート(&amp;X) ...</translation>
    </message>
    <message>
        <source>&amp;Import ...</source>
        <translation>インポート(&amp;I) ...</translation>
    </message>
    <message>
        <source>Swap Background</source>
        <translation>背景と入れ替え</translation>
    </message>
    <message>
        <source>&amp;Mouse Meter</source>
        <translation>マウスメーター(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>グリッド(&amp;G)</translation>
    </message>
    <message>
        <source>C&amp;oordinates</source>
        <translation>座標(&amp;O)</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Cross Hairs</source>
        <translation>十字線</translation>
    </message>
    <message>
        <source>%1 %2 | %3 %4 | %5 %6</source>
        <translation>%1 %2 | %3 %4 | %5 %6</translation>
    </message>
    <message>
        <source>Magnifying View</source>
        <translation>拡大表示</translation>
    </message>
    <message>
        <source>Point List</source>
        <translation>ポイントリスト</translation>
    </message>
    <message>
        <source>Construct</source>
        <translation>作図</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>星形</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Grid Display</source>
        <translation>グリッド表示</translation>
    </message>
    <message>
        <source>Grid definition method</source>
        <translation>グリッドの定義方法</translation>
    </message>
    <message>
        <source>define line distance in font units</source>
        <translation>線の間隔をフォント単位で指定</translation>
    </message>
    <message>
        <source>    in X</source>
        <translation>    X 方向</translation>
    </message>
    <message>
        <source>in Y</source>
        <translation>Y 方向</translation>
    </message>
    <message>
        <source>define number of lines per Em square</source>
        <translation>Em 正方形あたりの線の数を指定</translation>
    </message>
    <message>
        <source>Grid origin X-position</source>
        <translation>グリッド原点の X 位置</translation>
    </message>
    <message>
        <source>on LSB</source>
        <translation>LSB に</translation>
    </message>
    <message>
        <source>on Xmin</source>
        <translation>Xmin に</translation>
    </message>
    <message>
        <source>Display grid inside Em square only</source>
        <translation>グリッドを Em 正方形内にのみ表示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>ラテン 1</translation>
    </message>
    <message>
        <source>Latin 2: Eastern Europe</source>
        <translation>ラテン 2: 東ヨーロッパ</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>キリル文字</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>ギリシャ文字</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>ヘブライ文字</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>アラビア文字</translation>
    </message>
    <message>
        <source>Windows Baltic</source>
        <translation>Windows バルト</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <source>Reserved for Alternate ANSI</source>
        <translation>代替 ANSI 用に予約</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>タイ文字</translation>
    </message>
    <message>
        <source>JIS/Japan</source>
        <translation>JIS/日本</translation>
    </message>
    <message>
        <source>Chinese: Simplified chars--PRC and Singapore</source>
        <translation>中国語: 簡体字--中国とシンガポール</translation>
    </message>
    <message>
        <source>Korean Wansung</source>
        <translation>韓国語 Wansung</translation>
    </message>
    <message>
        <source>Chinese: Traditional chars--Taiwan and Hong Kong</source>
        <translation>中国語: 繁体字--台湾と香港</translation>
    </message>
    <message>
        <source>Korean Johab</source>
        <translation>韓国語 Johab</translation>
    </message>
    <message>
        <source>Reserved for Alternate ANSI &amp; OEM</source>
        <translation>代替 ANSI と OEM 用に予約</translation>
    </message>
    <message>
        <source>Macintosh Character Set (US Roman)</source>
        <translation>Macintosh 文字セット (US Roman)</translation>
    </message>
    <message>
        <source>OEM Character Set</source>
        <translation>OEM 文字セット</translation>
    </message>
    <message>
        <source>Symbol Character Set</source>
        <translation>シンボル文字セット</translation>
    </message>
    <message>
        <source>Reserved for OEM</source>
        <translation>OEM 用に予約</translation>
    </message>
    <message>
        <source>IBM Greek</source>
        <translation>IBM ギリシャ文字</translation>
    </message>
    <message>
        <source>MS-DOS Russian</source>
        <translation>MS-DOS ロシア語</translation>
    </message>
    <message>
        <source>MS-DOS Nordic</source>
        <translation>MS-DOS 北欧</translation>
    </message>
    <message>
        <source>MS-DOS Canadian French</source>
        <translation>MS-DOS カナダフランス語</translation>
    </message>
    <message>
        <source>MS-DOS Icelandic</source>
        <translation>MS-DOS アイスランド語</translation>
    </message>
    <message>
        <source>MS-DOS Portuguese</source>
        <translation>MS-DOS ポルトガル語</translation>
    </message>
    <message>
        <source>IBM Turkish</source>
        <translation>IBM トルコ語</translation>
    </message>
    <message>
        <source>IBM Cyrillic; primarily Russian</source>
        <translation>IBM キリル文字; 主にロシア語</translation>
    </message>
    <message>
        <source>Latin 2</source>
        <translation>ラテン 2</translation>
    </message>
    <message>
        <source>MS-DOS Baltic</source>
        <translation>MS-DOS バルト</translation>
    </message>
    <message>
        <source>Greek; former 437 G</source>
        <translation>ギリシャ文字; 旧 437 G</translation>
    </message>
    <message>
        <source>Arabic; ASMO 708</source>
        <translation>アラビア文字; ASMO 708</translation>
    </message>
    <message>
        <source>WE/Latin 1</source>
        <translation>WE/ラテン 1</translation>
    </message>
    <message>
        <source>US</source>
        <translation>米国</translation>
    </message>
    <message>
        <source>Unicode Bit %1</source>
        <translation>Unicode ビット %1</translation>
    </message>
    <message>
        <source>Code Page Bit %1</source>
        <translation>コードページビット %1</translation>
    </message>
    <message>
        <source>Code Page %1</source>
        <translation>コードページ %1</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>利用できません</translation>
    </message>
    <message>
        <source>%1 codes mapped</source>
        <translation>%1 個のコードを割り当て済み</translation>
    </message>
    <message>
        <source>%1 of %2 codes mapped</source>
        <translation>%2 個中 %1 個のコードを割り当て済み</translation>
    </message>
    <message>
        <source>Bit</source>
        <translation>ビット</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>Code Page</source>
        <translation>コードページ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>OTFCheckerCharacterRanges</name>
    <message>
        <source>[ERROR] Calculation of character ranges failed.</source>
        <translation>[ERROR] 文字範囲の計算に失敗しました。</translation>
    </message>
    <message>
        <source>Uniocde Statistics: not available.</source>
        <translation>Unicode 統計: 利用できません。</translation>
    </message>
    <message>
        <source>Unicode Statistics: not available.</source>
        <translation>Unicode 統計: 利用できません。</translation>
    </message>
    <message>
        <source>Unicode Statistics: %1 unicodes mapped to %2 of %3 glyphs, %4 glyphs unmapped.</source>
        <translation>Unicode 統計: %1 個の Unicode を %3 個中 %2 個のグリフに割り当て、%4 個のグリフは未割り当て。</translation>
    </message>
    <message>
        <source>, entrywise</source>
        <translation>、項目別</translation>
    </message>
    <message>
        <source>, bitwise</source>
        <translation>、ビット別</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; Table Character Ranges</source>
        <translation>&apos;OS/2&apos; テーブルの文字範囲</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>印刷...</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>チェック解除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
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
        <translation>グリフセット: %1</translation>
    </message>
    <message>
        <source>%1 languages, %2 complete, %3 faulty, %4 missing</source>
        <translation>%1 言語、完全 %2、不完全 %3、不足 %4</translation>
    </message>
    <message>
        <source>Status information not available.</source>
        <translation>状態情報はありません。</translation>
    </message>
    <message>
        <source>Please press the check button.</source>
        <translation>チェックボタンを押してください。</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>hide missing scripts</source>
        <translation>不足している文字体系を隠す</translation>
    </message>
    <message>
        <source>hide missing languages</source>
        <translation>不足している言語を隠す</translation>
    </message>
    <message>
        <source>hide incomplete</source>
        <translation>不完全なものを隠す</translation>
    </message>
    <message>
        <source>hide complete</source>
        <translation>完全なものを隠す</translation>
    </message>
    <message>
        <source>Unicode Glyphs</source>
        <translation>Unicode グリフ</translation>
    </message>
    <message>
        <source>Print Status ...</source>
        <translation>状態を印刷 ...</translation>
    </message>
    <message>
        <source>Print Glyphs ...</source>
        <translation>グリフを印刷 ...</translation>
    </message>
    <message>
        <source>Print Missing ...</source>
        <translation>不足分を印刷 ...</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>チェック解除</translation>
    </message>
</context>
<context>
    <name>OTFCheckerStatistics</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>&apos;head&apos; table</source>
        <translation>&apos;head&apos; テーブル</translation>
    </message>
    <message>
        <source>GID</source>
        <translation>GID</translation>
    </message>
    <message>
        <source>&apos;CFF &apos; table</source>
        <translation>&apos;CFF &apos; テーブル</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table</source>
        <translation>&apos;hhea&apos; テーブル</translation>
    </message>
    <message>
        <source>&apos;vhea&apos; table</source>
        <translation>&apos;vhea&apos; テーブル</translation>
    </message>
    <message>
        <source>&apos;maxp&apos; table</source>
        <translation>&apos;maxp&apos; テーブル</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table</source>
        <translation>&apos;OS/2&apos; テーブル</translation>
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
        <translation>チェック</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>チェック解除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>&apos;%1&apos;</translation>
    </message>
    <message>
        <source>[ERROR] Calculation of font statistics failed.</source>
        <translation>[ERROR] フォント統計の計算に失敗しました。</translation>
    </message>
</context>
<context>
    <name>OTFCheckerVersion</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>&apos;head&apos; table : fontRevision</source>
        <translation>&apos;head&apos; テーブル : fontRevision</translation>
    </message>
    <message>
        <source>&apos;CFF &apos; table : CIDFontRevision </source>
        <translation>&apos;CFF &apos; テーブル : CIDFontRevision </translation>
    </message>
    <message>
        <source>&apos;CFF &apos; table : version</source>
        <translation>&apos;CFF &apos; テーブル : version</translation>
    </message>
    <message>
        <source>&apos;CFF &apos; table : CIDFontVersion</source>
        <translation>&apos;CFF &apos; テーブル : CIDFontVersion</translation>
    </message>
    <message>
        <source>&apos;name&apos; table nameID 5 Version strings</source>
        <translation>&apos;name&apos; テーブル nameID 5 のバージョン文字列</translation>
    </message>
    <message>
        <source>(5) [1;0;0;5] Macintosh; Roman; English; Version string</source>
        <translation>(5) [1;0;0;5] Macintosh; Roman; 英語; バージョン文字列</translation>
    </message>
    <message>
        <source>no version strings in &apos;name&apos; table</source>
        <translation>&apos;name&apos; テーブルにバージョン文字列がありません</translation>
    </message>
    <message>
        <source>&apos;name&apos; table is missing</source>
        <translation>&apos;name&apos; テーブルがありません</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>source GID %1 cannot be copied: %2</source>
        <translation>ソース GID %1 をコピーできません: %2</translation>
    </message>
    <message>
        <source>code %1%2 is no Unicode character (above 10FFFF or a surrogate)</source>
        <translation>コード %1%2 は Unicode 文字ではありません (10FFFF 超またはサロゲート)</translation>
    </message>
    <message>
        <source>[WARNING] Export features: the &apos;%1&apos; table could not be read (%2); the feature file &quot;%3&quot; holds the other tables only.</source>
        <translation>[WARNING] フィーチャーのエクスポート: &apos;%1&apos; テーブルを読めませんでした (%2)。フィーチャーファイル &quot;%3&quot; には他のテーブルだけが入っています。</translation>
    </message>
    <message>
        <source>the &apos;%1&apos; table could not be read (%2)</source>
        <translation>&apos;%1&apos; テーブルを読めませんでした (%2)</translation>
    </message>
    <message>
        <source>not everything was written: %1</source>
        <translation>すべては書き込まれませんでした: %1</translation>
    </message>
    <message>
        <source>missing OTF main node</source>
        <translation>OTF メインノードがありません</translation>
    </message>
    <message>
        <source>the outline font file &quot;%1&quot; cannot be made, error code %2</source>
        <translation>アウトラインフォントファイル &quot;%1&quot; を作成できません (エラーコード %2)</translation>
    </message>
    <message>
        <source>the font&apos;s glyphs cannot be read for &quot;%1&quot;, error code %2</source>
        <translation>&quot;%1&quot; のためにフォントのグリフを読み込めません (エラーコード %2)</translation>
    </message>
    <message>
        <source>the glyphs cannot be put into &quot;%1&quot;, error code %2</source>
        <translation>グリフを &quot;%1&quot; に入れられません (エラーコード %2)</translation>
    </message>
    <message>
        <source>the font&apos;s kind of glyphs (%1) cannot be written into &quot;%2&quot;</source>
        <translation>このフォントのグリフの種類 (%1) は &quot;%2&quot; に書き込めません</translation>
    </message>
    <message>
        <source>the outline font file &quot;%1&quot; cannot be written, error code %2</source>
        <translation>アウトラインフォントファイル &quot;%1&quot; を書き込めません (エラーコード %2)</translation>
    </message>
    <message>
        <source>error writing file &quot;%1&quot;</source>
        <translation>ファイル &quot;%1&quot; の書き込みエラー</translation>
    </message>
    <message>
        <source>not enough memory for the glyph entries</source>
        <translation>グリフエントリ用のメモリが不足しています</translation>
    </message>
    <message>
        <source>the font metadata file &quot;%1&quot; cannot be written, error code %2</source>
        <translation>フォントメタデータファイル &quot;%1&quot; を書き込めません (エラーコード %2)</translation>
    </message>
    <message>
        <source>missing font interface</source>
        <translation>フォントインターフェースがありません</translation>
    </message>
    <message>
        <source>no write access to file &quot;%1&quot;</source>
        <translation>ファイル &quot;%1&quot; への書き込み権限がありません</translation>
    </message>
    <message>
        <source>not enough memory for c-string glyph name list</source>
        <translation>C 文字列グリフ名リスト用のメモリが不足しています</translation>
    </message>
    <message>
        <source>failed to open file &quot;%1&quot; for writing</source>
        <translation>ファイル &quot;%1&quot; を書き込み用に開けませんでした</translation>
    </message>
    <message>
        <source>not enough memory for the feature details</source>
        <translation>フィーチャー詳細用のメモリが不足しています</translation>
    </message>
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
        <source>[ERROR] The value of node &quot;%1&quot; cannot be stored: it takes %2 bytes, its field %3.</source>
        <translation>[ERROR] ノード &quot;%1&quot; の値を格納できません: 値は %2 バイト、フィールドは %3 バイトです。</translation>
    </message>
    <message>
        <source>[ERROR] The value of node &quot;%1&quot; cannot be stored: out of memory.</source>
        <translation>[ERROR] ノード &quot;%1&quot; の値を格納できません: メモリ不足です。</translation>
    </message>
    <message>
        <source>font-index%1-name-string-id%2-not-available</source>
        <translation>font-index%1-name-string-id%2-not-available</translation>
    </message>
    <message>
        <source>Font %1</source>
        <translation>フォント %1</translation>
    </message>
    <message>
        <source>[ERROR] No glyph can be added to font %1: this kind of file does not support it.</source>
        <translation>[ERROR] フォント %1 にグリフを追加できません: この種類のファイルでは対応していません。</translation>
    </message>
    <message>
        <source>[ERROR] The saved version of glyph %1 of font %2 is not known: this kind of file does not support it.</source>
        <translation>[ERROR] フォント %2 のグリフ %1 の保存された版は分かりません: この種類のファイルでは対応していません。</translation>
    </message>
    <message>
        <source>[ERROR] The current version of glyph %1 of font %2 is not known: this kind of file does not support it.</source>
        <translation>[ERROR] フォント %2 のグリフ %1 の現在の版は分かりません: この種類のファイルでは対応していません。</translation>
    </message>
    <message>
        <source>[ERROR] The change of glyph %1 of font %2 cannot be counted (by %3): this kind of file does not support it.</source>
        <translation>[ERROR] フォント %2 のグリフ %1 の変更を数えられません (%3): この種類のファイルでは対応していません。</translation>
    </message>
    <message>
        <source>[ERROR] The state of glyph %1 of font %2 is not known: this kind of file does not support it.</source>
        <translation>[ERROR] フォント %2 のグリフ %1 の状態は分かりません: この種類のファイルでは対応していません。</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support setting its side bearing to %3 and its advance width to %4.</source>
        <translation>[ERROR] フォント %2 のグリフ %1 は変更されていません: この種類のファイルではサイドベアリングを %3、送り幅を %4 に設定できません。</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support setting its top side bearing to %3 and its advance height to %4.</source>
        <translation>[ERROR] フォント %2 のグリフ %1 は変更されていません: この種類のファイルでは上サイドベアリングを %3、送り高さを %4 に設定できません。</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 cannot be reverted to its saved version: this kind of file does not support it.</source>
        <translation>[ERROR] フォント %2 のグリフ %1 を保存された版に戻せません: この種類のファイルでは対応していません。</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 cannot be saved on its own: this kind of file does not support it.</source>
        <translation>[ERROR] フォント %2 のグリフ %1 を単独では保存できません: この種類のファイルでは対応していません。</translation>
    </message>
    <message>
        <source>Unknown Glyph Encoding</source>
        <translation>不明なグリフエンコーディング</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support outline edits.</source>
        <translation>[ERROR] フォント %2 のグリフ %1 は変更されていません: この種類のファイルではアウトラインを編集できません。</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: this kind of file does not support image edits.</source>
        <translation>[ERROR] フォント %2 のグリフ %1 は変更されていません: この種類のファイルでは画像を編集できません。</translation>
    </message>
    <message>
        <source>Glyph Index (GID)</source>
        <translation>グリフ番号 (GID)</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1; invalid key at index %2</source>
        <translation>%1; 番号 %2 のキーは無効です</translation>
    </message>
    <message>
        <source>invalid encoding at index %1</source>
        <translation>番号 %1 のエンコーディングは無効です</translation>
    </message>
    <message>
        <source>[ERROR] Failed to fill code to gid list by CHA file code index %1.</source>
        <translation>[ERROR] CHA ファイルのコード番号 %1 からコードと GID の対応表を作れません。</translation>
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
    <message>
        <source>missing source font interface</source>
        <translation>コピー元のフォントインターフェースがありません</translation>
    </message>
    <message>
        <source>missing source glyph list</source>
        <translation>コピー元のグリフリストがありません</translation>
    </message>
    <message>
        <source>gid (%1) missing in source font</source>
        <translation>GID (%1) がコピー元フォントにありません</translation>
    </message>
    <message>
        <source>copy of gid (%1) failed</source>
        <translation>GID (%1) のコピーに失敗しました</translation>
    </message>
    <message>
        <source>missing target font interface</source>
        <translation>コピー先のフォントインターフェースがありません</translation>
    </message>
    <message>
        <source>missing target glyph list</source>
        <translation>コピー先のグリフリストがありません</translation>
    </message>
    <message>
        <source>no source glyphs to paste</source>
        <translation>貼り付けるコピー元グリフがありません</translation>
    </message>
    <message>
        <source>[WARNING] Cannot paste &quot;%1&quot; to &quot;%2&quot;.</source>
        <translation>[WARNING] &quot;%1&quot; を &quot;%2&quot; に貼り付けられません。</translation>
    </message>
    <message>
        <source>[WARNING] %1 source glyphs left to paste.</source>
        <translation>[WARNING] 貼り付けられなかったコピー元グリフが %1 個あります。</translation>
    </message>
    <message>
        <source>[WARNING] %1 target glyphs left unchanged.</source>
        <translation>[WARNING] 変更されなかったコピー先グリフが %1 個あります。</translation>
    </message>
    <message>
        <source>missing target</source>
        <translation>コピー先がありません</translation>
    </message>
    <message>
        <source>missing source</source>
        <translation>コピー元がありません</translation>
    </message>
    <message>
        <source>paste target failed</source>
        <translation>コピー先への貼り付けに失敗しました</translation>
    </message>
    <message>
        <source>set target gid failed</source>
        <translation>コピー先の GID の設定に失敗しました</translation>
    </message>
    <message>
        <source>Character Identifier (CID)</source>
        <translation>文字識別子 (CID)</translation>
    </message>
    <message>
        <source>glyphs not removed: components of other glyphs</source>
        <translation>グリフは削除されていません: 他のグリフの構成要素です</translation>
    </message>
    <message>
        <source>[WARNING] %1 pair(s) left out because of missing glyph name(s).</source>
        <translation>[WARNING] グリフ名がないため %1 個のペアを除外しました。</translation>
    </message>
    <message>
        <source>&apos;kern&apos; table pair list missing or empty</source>
        <translation>&apos;kern&apos; テーブルのペアリストがないか空です</translation>
    </message>
    <message>
        <source>failed to resize output string</source>
        <translation>出力文字列のサイズを変更できませんでした</translation>
    </message>
    <message>
        <source>missing &apos;kern&apos; table pair list</source>
        <translation>&apos;kern&apos; テーブルのペアリストがありません</translation>
    </message>
    <message>
        <source>the &apos;kern&apos; pair list cannot be made, error code %1</source>
        <translation>&apos;kern&apos; のペアリストを作成できません (エラーコード %1)</translation>
    </message>
    <message>
        <source>a pair cannot be added to the &apos;kern&apos; pair list, error code %1</source>
        <translation>&apos;kern&apos; のペアリストにペアを追加できません (エラーコード %1)</translation>
    </message>
    <message>
        <source>empty source file node</source>
        <translation>ソースのファイルノードが空です</translation>
    </message>
    <message>
        <source>empty target file node</source>
        <translation>ターゲットのファイルノードが空です</translation>
    </message>
    <message>
        <source>no write permission for target file node</source>
        <translation>ターゲットのファイルノードへの書き込み権限がありません</translation>
    </message>
    <message>
        <source>missing source OTF main node</source>
        <translation>ソースの OTF メインノードがありません</translation>
    </message>
    <message>
        <source>missing target OTF main node</source>
        <translation>ターゲットの OTF メインノードがありません</translation>
    </message>
    <message>
        <source>missing source &apos;glyf&apos; or &apos;CFF &apos; table</source>
        <translation>ソースの &apos;glyf&apos; または &apos;CFF &apos; テーブルがありません</translation>
    </message>
    <message>
        <source>missing target &apos;glyf&apos; or &apos;CFF &apos; table</source>
        <translation>ターゲットの &apos;glyf&apos; または &apos;CFF &apos; テーブルがありません</translation>
    </message>
    <message>
        <source>invalid source glyph index %1</source>
        <translation>無効なソースのグリフインデックス %1</translation>
    </message>
    <message>
        <source>invalid target glyph index %1</source>
        <translation>無効なターゲットのグリフインデックス %1</translation>
    </message>
    <message>
        <source>source GID %1 has a cyclic component tree or one deeper than %2 levels</source>
        <translation>ソース GID %1 のコンポーネントツリーが循環しているか %2 階層より深いです</translation>
    </message>
    <message>
        <source>refused to copy GID %1 to itself</source>
        <translation>GID %1 をそれ自身へコピーすることは拒否されました</translation>
    </message>
    <message>
        <source>cannot copy GID %1 to GID %2 which is a component of GID %1</source>
        <translation>GID %1 のコンポーネントである GID %2 へ GID %1 をコピーできません</translation>
    </message>
    <message>
        <source>missing target CFF glyph id</source>
        <translation>ターゲットの CFF グリフ ID がありません</translation>
    </message>
    <message>
        <source>copy source GID %1 to clipboard failed</source>
        <translation>ソース GID %1 をクリップボードへコピーできませんでした</translation>
    </message>
    <message>
        <source>update component %1 GID to %2 failed</source>
        <translation>コンポーネント %1 の GID を %2 に更新できませんでした</translation>
    </message>
    <message>
        <source>copy clipboard to target GID %1 failed</source>
        <translation>クリップボードをターゲット GID %1 へコピーできませんでした</translation>
    </message>
    <message>
        <source>no lookups specified to apply at any position</source>
        <translation>どの位置にも適用するルックアップがありません</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;at input position %1 apply lookup:&lt;/i&gt;&lt;br /&gt; (index=%2,type=%3) </source>
        <translation>&lt;li&gt;&lt;i&gt;入力位置 %1 に適用するルックアップ:&lt;/i&gt;&lt;br /&gt; (index=%2,type=%3) </translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;backtrack sequence:&lt;/i&gt;&lt;br /&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;後方シーケンス:&lt;/i&gt;&lt;br /&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;backtrack sequence is empty&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;後方シーケンスは空です&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;input sequence:&lt;/i&gt;&lt;br /&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;入力シーケンス:&lt;/i&gt;&lt;br /&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;input sequence is empty&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;入力シーケンスは空です&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;lookahead sequence:&lt;/i&gt;&lt;br /&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;先読みシーケンス:&lt;/i&gt;&lt;br /&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;lookahead sequence is empty&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</source>
        <translation>&lt;li&gt;&lt;i&gt;先読みシーケンスは空です&lt;/i&gt;&lt;br /&gt;&lt;/li&gt;
</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;b&gt;context %1:&lt;/b&gt;&lt;br /&gt;&lt;/li&gt;
</source>
        <translation>&lt;li&gt;&lt;b&gt;文脈 %1:&lt;/b&gt;&lt;br /&gt;&lt;/li&gt;
</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;b&gt;position %1&lt;/b&gt;&lt;/td&gt;</source>
        <translation>&lt;td&gt;&lt;b&gt;位置 %1&lt;/b&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; Table Report</source>
        <translation>&apos;%1&apos; テーブルレポート</translation>
    </message>
    <message>
        <source>no layout table selected</source>
        <translation>レイアウトテーブルが選択されていません</translation>
    </message>
    <message>
        <source>&lt;b&gt;script:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</source>
        <translation>&lt;b&gt;用字系:&lt;/b&gt; &lt;i&gt;指定なし&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;script:&lt;/b&gt; (index=%1) </source>
        <translation>&lt;b&gt;用字系:&lt;/b&gt; (index=%1) </translation>
    </message>
    <message>
        <source>&lt;b&gt;language system:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</source>
        <translation>&lt;b&gt;言語システム:&lt;/b&gt; &lt;i&gt;指定なし&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;language system:&lt;/b&gt; &lt;i&gt;default&lt;/i&gt;</source>
        <translation>&lt;b&gt;言語システム:&lt;/b&gt; &lt;i&gt;既定&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;language system:&lt;/b&gt; (index=%1) </source>
        <translation>&lt;b&gt;言語システム:&lt;/b&gt; (index=%1) </translation>
    </message>
    <message>
        <source>&lt;b&gt;feature:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</source>
        <translation>&lt;b&gt;フィーチャー:&lt;/b&gt; &lt;i&gt;指定なし&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;feature:&lt;/b&gt; (index=%1) </source>
        <translation>&lt;b&gt;フィーチャー:&lt;/b&gt; (index=%1) </translation>
    </message>
    <message>
        <source>&lt;b&gt;lookup:&lt;/b&gt; &lt;i&gt;not specified&lt;/i&gt;</source>
        <translation>&lt;b&gt;ルックアップ:&lt;/b&gt; &lt;i&gt;指定なし&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;lookup:&lt;/b&gt; (index=%1,type=%2) </source>
        <translation>&lt;b&gt;ルックアップ:&lt;/b&gt; (index=%1,type=%2) </translation>
    </message>
    <message>
        <source>not directly refered to by any feature.</source>
        <translation>どのフィーチャーからも直接参照されていません。</translation>
    </message>
    <message>
        <source>refered to by features: </source>
        <translation>参照元フィーチャー: </translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;Sorry, no report available for GPOS lookup type %1.&lt;/i&gt;&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;i&gt;GPOS ルックアップタイプ %1 のレポートはありません。&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;&lt;i&gt;Sorry, no report available for GSUB lookup type %1.&lt;/i&gt;&lt;/li&gt;</source>
        <translation>&lt;li&gt;&lt;i&gt;GSUB ルックアップタイプ %1 のレポートはありません。&lt;/i&gt;&lt;/li&gt;</translation>
    </message>
    <message>
        <source>positioning table:</source>
        <translation>位置調整テーブル:</translation>
    </message>
    <message>
        <source>&lt;b&gt;substitution table:&lt;/b&gt;&lt;br /&gt;
</source>
        <translation>&lt;b&gt;置換テーブル:&lt;/b&gt;&lt;br /&gt;
</translation>
    </message>
    <message>
        <source>substitution table:</source>
        <translation>置換テーブル:</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;positioning&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;グリフ&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;位置調整&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph 1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph 2&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;positioning&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;グリフ 1&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;グリフ 2&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;位置調整&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>mark array:</source>
        <translation>マーク配列:</translation>
    </message>
    <message>
        <source>mark 1 array:</source>
        <translation>マーク 1 配列:</translation>
    </message>
    <message>
        <source>mark</source>
        <translation>マーク</translation>
    </message>
    <message>
        <source>mark 1</source>
        <translation>マーク 1</translation>
    </message>
    <message>
        <source>base array:</source>
        <translation>基底配列:</translation>
    </message>
    <message>
        <source>mark 2 array:</source>
        <translation>マーク 2 配列:</translation>
    </message>
    <message>
        <source>ligature array:</source>
        <translation>合字配列:</translation>
    </message>
    <message>
        <source>class</source>
        <translation>クラス</translation>
    </message>
    <message>
        <source>anchor</source>
        <translation>アンカー</translation>
    </message>
    <message>
        <source>base</source>
        <translation>基底</translation>
    </message>
    <message>
        <source>mark 2</source>
        <translation>マーク 2</translation>
    </message>
    <message>
        <source>ligature</source>
        <translation>合字</translation>
    </message>
    <message>
        <source>component</source>
        <translation>構成要素</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;replace glyph&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;with glyph&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;置換するグリフ&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;置換後のグリフ&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;glyph&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;alternatives&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;グリフ&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;代替&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;ligature&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;components&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</source>
        <translation>&lt;table&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;#&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;合字&lt;/b&gt;&lt;/td&gt;&lt;td&gt;&lt;b&gt;構成要素&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;
</translation>
    </message>
    <message>
        <source>[ERROR] Sense of Rotation failed with error code %1.</source>
        <translation>[ERROR] 回転方向がエラーコード %1 で失敗しました。</translation>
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
    <name>QZYNEditorMainWindow</name>
    <message>
        <source>Main Window</source>
        <translation>メインウィンドウ</translation>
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
    <name>QZYNGuidelinesSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>水平</translation>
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
        <translation>幅の中央</translation>
    </message>
    <message>
        <source>Center total width</source>
        <translation>送り幅の中央</translation>
    </message>
    <message>
        <source>Em square</source>
        <translation>Em 正方形</translation>
    </message>
    <message>
        <source>Em square size:</source>
        <translation>Em 正方形のサイズ:</translation>
    </message>
    <message>
        <source>Em square offset Y:</source>
        <translation>Em 正方形の Y オフセット:</translation>
    </message>
    <message>
        <source>Frame within Em square</source>
        <translation>Em 正方形内の枠</translation>
    </message>
    <message>
        <source>Percentage of Em square:</source>
        <translation>Em 正方形に対する割合:</translation>
    </message>
    <message>
        <source>Italic angle:</source>
        <translation>イタリック角:</translation>
    </message>
    <message>
        <source>Clear Glyph Guidelines</source>
        <translation>グリフのガイドラインを消去</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
</context>
<context>
    <name>QZYNInterpolControl</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>x-factor [%]:</source>
        <translation>x係数 [%]:</translation>
    </message>
    <message>
        <source>y-factor [%]:</source>
        <translation>y係数 [%]:</translation>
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
        <translation>y係数 = x係数</translation>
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
    <name>QZYNMeasureSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>距離:</translation>
    </message>
    <message>
        <source>angle:</source>
        <translation>角度:</translation>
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
        <source>[ERROR] Transformation refused: its matrix is not finite.</source>
        <translation>[ERROR] 変換を拒否しました: 行列が有限ではありません。</translation>
    </message>
    <message>
        <source>[ERROR] Transformation refused: it leaves point %1 not finite.</source>
        <translation>[ERROR] 変換を拒否しました: 点 %1 が有限でなくなります。</translation>
    </message>
    <message>
        <source>[ERROR] Transformation refused: it moves point %1 to (%2, %3), beyond the 16-bit coordinate range of -32768 to 32767.</source>
        <translation>[ERROR] 変換を拒否しました: 点 %1 が (%2, %3) に移動し、16 ビット座標範囲 -32768～32767 を超えます。</translation>
    </message>
    <message>
        <source>[ERROR] Transformation refused: it would leave a point not finite or move one beyond the 16-bit coordinate range of -32768 to 32767 (error code %1).</source>
        <translation>[ERROR] 変換を拒否しました: 点が有限でなくなるか、16 ビット座標範囲 -32768～32767 を超えて移動します (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] The outline cannot be made: out of memory or a point beyond its capacity.</source>
        <translation>[ERROR] アウトラインを作成できません: メモリ不足か、点が容量を超えています。</translation>
    </message>
    <message>
        <source>[WARNING] Invalid sequence of bezier points in glyph %1.</source>
        <translation>[WARNING] グリフ %1 のベジェ点の並びが不正です。</translation>
    </message>
    <message>
        <source>[WARNING] Invalid point type %1 in glyph %2.</source>
        <translation>[WARNING] グリフ %2 の点の種類 %1 が不正です。</translation>
    </message>
    <message>
        <source>[ERROR] update bezier data failed.</source>
        <translation>[ERROR] ベジェデータの更新に失敗しました。</translation>
    </message>
    <message>
        <source>[ERROR] The outline cannot be made ready for the font, error code %1.</source>
        <translation>[ERROR] アウトラインをフォント用に整えられません (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be removed, error code %1.</source>
        <translation>[ERROR] 選択した点を削除できません (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] The selected contours cannot be removed, error code %1.</source>
        <translation>[ERROR] 選択した輪郭を削除できません (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be inserted, error code %1.</source>
        <translation>[ERROR] 選択した点を挿入できません (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] The selected contours cannot be inserted, error code %1.</source>
        <translation>[ERROR] 選択した輪郭を挿入できません (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be shifted: the selection cannot be taken, error code %1.</source>
        <translation>[ERROR] 選択した点を移動できません: 選択を取り込めません (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be shifted smoothly, error code %1.</source>
        <translation>[ERROR] 選択した点を滑らかに移動できません (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be shifted along their tangents, error code %1.</source>
        <translation>[ERROR] 選択した点を接線に沿って移動できません (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be shifted with their contour sections, error code %1.</source>
        <translation>[ERROR] 選択した点を輪郭の区間ごと移動できません (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] The selected points cannot be shifted, error code %1.</source>
        <translation>[ERROR] 選択した点を移動できません (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] Stem keeping scale: the contour headers of the selection cannot be made, error code %1.</source>
        <translation>[ERROR] ステム保持スケール: 選択範囲の輪郭ヘッダーを作成できません (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] Stem keeping scale: the selected contours cannot be scaled, error code %1.</source>
        <translation>[ERROR] ステム保持スケール: 選択した輪郭を拡大縮小できません (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] Stem keeping scale: the scaled points cannot be put into the outline, error code %1.</source>
        <translation>[ERROR] ステム保持スケール: 拡大縮小した点をアウトラインに入れられません (エラーコード %1)。</translation>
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
    <name>QZYNSmfParamWidget</name>
    <message>
        <source>1 of 5 (very common)</source>
        <translation>5段階中1 (非常に一般的)</translation>
    </message>
    <message>
        <source>2 of 5 (common)</source>
        <translation>5段階中2 (一般的)</translation>
    </message>
    <message>
        <source>3 of 5 (average)</source>
        <translation>5段階中3 (普通)</translation>
    </message>
    <message>
        <source>4 of 5 (seldom)</source>
        <translation>5段階中4 (まれ)</translation>
    </message>
    <message>
        <source>5 of 5 (very seldom)</source>
        <translation>5段階中5 (非常にまれ)</translation>
    </message>
</context>
<context>
    <name>QZYNSmfParameterSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>SMF</source>
        <translation>SMF</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Element Number:</source>
        <translation>要素番号:</translation>
    </message>
    <message>
        <source>Element Name:</source>
        <translation>要素名:</translation>
    </message>
    <message>
        <source>Previous Glyph:</source>
        <translation>前のグリフ:</translation>
    </message>
    <message>
        <source>Next Glyph:</source>
        <translation>次のグリフ:</translation>
    </message>
    <message>
        <source>Is used in</source>
        <translation>使用地域</translation>
    </message>
    <message>
        <source>Meaning</source>
        <translation>意味</translation>
    </message>
    <message>
        <source>Radical/# add.strokes</source>
        <translation>部首/追加画数</translation>
    </message>
    <message>
        <source>Frequency of use:</source>
        <translation>使用頻度:</translation>
    </message>
    <message>
        <source>Total number of strokes:</source>
        <translation>総画数:</translation>
    </message>
    <message>
        <source>ZVariant:</source>
        <translation>Z異体字:</translation>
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
    <name>QZYNUnicodeLanguageModel</name>
    <message>
        <source>Script / Language</source>
        <translation>文字体系 / 言語</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>not available</source>
        <translation>利用できません</translation>
    </message>
    <message>
        <source>%1 of %2 unicodes mapped (%3%)</source>
        <translation>%2 個中 %1 個の Unicode を割り当て済み (%3%)</translation>
    </message>
    <message>
        <source>all of %1 languages missing</source>
        <translation>%1 言語すべてが不足</translation>
    </message>
    <message>
        <source>%1 of %2 languages faulty</source>
        <translation>%2 言語中 %1 言語が不完全</translation>
    </message>
    <message>
        <source>%1 of %2 languages complete</source>
        <translation>%2 言語中 %1 言語が完全</translation>
    </message>
    <message>
        <source>Unicode Glyph Mapping: .../...</source>
        <translation>Unicode グリフ割り当て: .../...</translation>
    </message>
    <message>
        <source>
All unicodes mapped, this language is fully supported.</source>
        <translation>
すべての Unicode が割り当て済みで、この言語は完全にサポートされています。</translation>
    </message>
    <message>
        <source>
Missing unicodes:</source>
        <translation>
不足している Unicode:</translation>
    </message>
    <message>
        <source>
... (%1 more)</source>
        <translation>
... (ほか %1 個)</translation>
    </message>
</context>
<context>
    <name>QZYNUserAction</name>
    <message>
        <source>(%1 more in the message window)</source>
        <translation>(ほか %1 件はメッセージウィンドウに)</translation>
    </message>
</context>
<context>
    <name>QZYNffBASEAxisList</name>
    <message>
        <source>[ERROR] Fixup list node &quot;%1&quot; to format level failed with error code %2.</source>
        <translation>[ERROR] リストノード &quot;%1&quot; の形式レベルへの修正がエラーコード %2 で失敗しました。</translation>
    </message>
</context>
<context>
    <name>QZYNffBrowserMainWindow</name>
    <message>
        <source>&amp;New...</source>
        <translation>新規(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <translation>すべて閉じる(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>Save A&amp;ll</source>
        <translation>すべて保存(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>インポート(&amp;I)...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>エクスポート(&amp;X)...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>Pre&amp;ferences</source>
        <translation>設定(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>メッセージ(&amp;M)</translation>
    </message>
    <message>
        <source>Clipboar&amp;d</source>
        <translation>クリップボード(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>切り取り(&amp;U)</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>コピー(&amp;P)</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>貼り付け(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Grow</source>
        <translation>拡張(&amp;G)</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Fixup</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>&amp;Nested Tables</source>
        <translation>入れ子のテーブル(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Text Dump</source>
        <translation>テキストダンプ(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;hex</source>
        <translation>16進(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;dec</source>
        <translation>10進(&amp;D)</translation>
    </message>
    <message>
        <source>best &amp;fitting</source>
        <translation>最適な形式(&amp;F)</translation>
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
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
</context>
<context>
    <name>QZYNffBrowserWidget</name>
    <message>
        <source>[NOTE] Close all stopped: file &quot;%1&quot; could not be saved.</source>
        <translation>[NOTE] すべて閉じるを中止しました: ファイル &quot;%1&quot; を保存できませんでした。</translation>
    </message>
    <message>
        <source>File Open</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is read only. Any changes will be discarded on close.</source>
        <translation>ファイル &quot;%1&quot; は読み取り専用です。変更はすべて閉じるときに破棄されます。</translation>
    </message>
    <message>
        <source>[NOTE] Open file without write permission canceled by user.</source>
        <translation>[NOTE] 書き込み権限なしでのファイルを開く操作はユーザーによりキャンセルされました。</translation>
    </message>
    <message>
        <source>[NOTE] Open file canceled by user.</source>
        <translation>[NOTE] ファイルを開く操作はユーザーによりキャンセルされました。</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; is read only, try Save As with a different file name.</source>
        <translation>ファイル &quot;%1&quot; は読み取り専用です。別のファイル名で「名前を付けて保存」してください。</translation>
    </message>
    <message>
        <source>File Save</source>
        <translation>ファイルを保存</translation>
    </message>
    <message>
        <source>[NOTE] %1</source>
        <translation>[NOTE] %1</translation>
    </message>
    <message>
        <source>File Save As</source>
        <translation>名前を付けてファイルを保存</translation>
    </message>
    <message>
        <source>Refused to replace file &quot;%1&quot; which is currently open, please close this file first.</source>
        <translation>ファイル &quot;%1&quot; は開いているため置き換えません。先にこのファイルを閉じてください。</translation>
    </message>
    <message>
        <source>[NOTE] Close all canceled by user.</source>
        <translation>[NOTE] すべて閉じる操作はユーザーによりキャンセルされました。</translation>
    </message>
</context>
<context>
    <name>QZYNffCPAL2PaletteList</name>
    <message>
        <source>[ERROR] Fixup list node &quot;%1&quot; to format level failed with error code %2.</source>
        <translation>[ERROR] リストノード &quot;%1&quot; の形式レベルへの修正がエラーコード %2 で失敗しました。</translation>
    </message>
</context>
<context>
    <name>QZYNffCPALColorList</name>
    <message>
        <source>[ERROR] Fixup list node &quot;%1&quot; to format level failed with error code %2.</source>
        <translation>[ERROR] リストノード &quot;%1&quot; の形式レベルへの修正がエラーコード %2 で失敗しました。</translation>
    </message>
</context>
<context>
    <name>QZYNffCharBkgSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Show Background Glyph</source>
        <translation>背景グリフを表示</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Open Fonts ...</source>
        <translation>フォントを開く ...</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>グリフ</translation>
    </message>
    <message>
        <source>Glyph Index (GID):</source>
        <translation>グリフインデックス (GID):</translation>
    </message>
    <message>
        <source>Unicode:</source>
        <translation>Unicode:</translation>
    </message>
    <message>
        <source>Match with Foreground</source>
        <translation>前景に合わせる</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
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
        <translation>幅の中央</translation>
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
        <translation>表示オプション</translation>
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
</context>
<context>
    <name>QZYNffCharacter</name>
    <message>
        <source>[WARNING] The glyph box cannot be drawn: no painter or no view transformation.</source>
        <translation>[WARNING] グリフの枠を描けません: 描画先か表示の変換がありません。</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory for the glyph&apos;s own display data: the shared data is used instead.</source>
        <translation>[ERROR] グリフ固有の表示データ用のメモリが足りません: 共有データを代わりに使います。</translation>
    </message>
</context>
<context>
    <name>QZYNffCmapCodeList</name>
    <message>
        <source>[ERROR] Fix up node &quot;%1&quot; failed with error code %2.</source>
        <translation>[ERROR] ノード &quot;%1&quot; の修正がエラーコード %2 で失敗しました。</translation>
    </message>
</context>
<context>
    <name>QZYNffCmapNode</name>
    <message>
        <source>[WARNING] Left out some &apos;cmap&apos; table entries with GIDs &gt; 65534.</source>
        <translation>[WARNING] GID &gt; 65534 の &apos;cmap&apos; テーブル項目の一部を省略しました。</translation>
    </message>
</context>
<context>
    <name>QZYNffCmapSubList</name>
    <message>
        <source>[ERROR] The length of the &apos;cmap&apos; subtable cannot be found, error code %1.</source>
        <translation>[ERROR] &apos;cmap&apos; サブテーブルの長さを求められません (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to copy cmap subtables.</source>
        <translation>[ERROR] cmap サブテーブルをコピーするためのメモリが足りません。</translation>
    </message>
    <message>
        <source>[ERROR] Invalid internal data when pasting clipboard data.</source>
        <translation>[ERROR] クリップボードデータの貼り付け中に内部データが不正です。</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to paste cmap subtables.</source>
        <translation>[ERROR] cmap サブテーブルを貼り付けるためのメモリが足りません。</translation>
    </message>
    <message>
        <source>[ERROR] Cannot remove cmap subtable range [%1 - %2].</source>
        <translation>[ERROR] cmap サブテーブルの範囲 [%1 - %2] を削除できません。</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to remove cmap subtables.</source>
        <translation>[ERROR] cmap サブテーブルを削除するためのメモリが足りません。</translation>
    </message>
    <message>
        <source>[ERROR] Invalid data pointer when creating initial cmap subtable.</source>
        <translation>[ERROR] 最初の cmap サブテーブルの作成中にデータポインタが不正です。</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to create initial cmap subtable.</source>
        <translation>[ERROR] 最初の cmap サブテーブルを作成するためのメモリが足りません。</translation>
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
        <source>File Save</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not saved.</source>
        <translation>ファイル &quot;%1&quot; は保存されませんでした。</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Refused to replace file &quot;%1&quot; which is currently open, please close this file first.</source>
        <translation>開いているファイル &quot;%1&quot; の置き換えを拒否しました。先にこのファイルを閉じてください。</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; was changed by another program since it was last read or saved here. Overwrite it with the font as this program holds it, save the font under another name, or cancel?</source>
        <translation>ファイル &quot;%1&quot; は、ここで最後に読み込みまたは保存した後に別のプログラムによって変更されました。このプログラムが保持するフォントで上書きしますか、別の名前で保存しますか、それとも取り消しますか?</translation>
    </message>
    <message>
        <source>[NOTE] Save of file &quot;%1&quot; canceled by user.</source>
        <translation>[NOTE] ファイル &quot;%1&quot; の保存はユーザーによって取り消されました。</translation>
    </message>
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
    <name>QZYNffDrawWindow</name>
    <message>
        <source>[ERROR] Don&apos;t know how to print node &quot;%1&quot;.</source>
        <translation>[ERROR] ノード &quot;%1&quot; を印刷できません。</translation>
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
    <name>QZYNffEBLCNode</name>
    <message>
        <source>[ERROR] The bitmap locations cannot be brought up to date, error code %1.</source>
        <translation>[ERROR] ビットマップの位置情報を更新できません (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] Intern to extern conversion of &apos;%1&apos; and &apos;%2&apos; tables failed with error code %3.</source>
        <translation>[ERROR] &apos;%1&apos; と &apos;%2&apos; テーブルの内部形式から外部形式への変換がエラーコード %3 で失敗しました。</translation>
    </message>
    <message>
        <source>[NOTE] Intern to extern conversion of &apos;%1&apos; and &apos;%2&apos; tables successfully done.</source>
        <translation>[NOTE] &apos;%1&apos; と &apos;%2&apos; テーブルの内部形式から外部形式への変換が完了しました。</translation>
    </message>
    <message>
        <source>[ERROR] Cannot save &apos;%1&apos; and &apos;%2&apos; tables because both tables are empty.</source>
        <translation>[ERROR] &apos;%1&apos; と &apos;%2&apos; テーブルはどちらも空のため保存できません。</translation>
    </message>
    <message>
        <source>[ERROR] Cannot save &apos;%1&apos; and &apos;%2&apos; tables because &apos;%3&apos; table is empty.</source>
        <translation>[ERROR] &apos;%3&apos; テーブルが空のため、&apos;%1&apos; と &apos;%2&apos; テーブルを保存できません。</translation>
    </message>
</context>
<context>
    <name>QZYNffEditor</name>
    <message>
        <source>no file</source>
        <translation>ファイルなし</translation>
    </message>
    <message>
        <source>(read only)</source>
        <translation>(読み取り専用)</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to import file to node &quot;%1&quot;.</source>
        <translation>[ERROR] ノード &quot;%1&quot; にファイルをインポートできません。</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to export node &quot;%1&quot; to file.</source>
        <translation>[ERROR] ノード &quot;%1&quot; をファイルにエクスポートできません。</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to print node &quot;%1&quot;.</source>
        <translation>[ERROR] ノード &quot;%1&quot; を印刷できません。</translation>
    </message>
</context>
<context>
    <name>QZYNffEditorListTable</name>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
</context>
<context>
    <name>QZYNffEditorStructTable</name>
    <message>
        <source>Type</source>
        <translation>型</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>コメント</translation>
    </message>
</context>
<context>
    <name>QZYNffFile</name>
    <message>
        <source>File &quot;%1&quot; not saved: %2.</source>
        <translation>ファイル &quot;%1&quot; は保存されませんでした: %2。</translation>
    </message>
    <message>
        <source>the write failed</source>
        <translation>書き込みに失敗しました</translation>
    </message>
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
    <name>QZYNffFuncCharBkg</name>
    <message>
        <source>[WARNING] No unicode mapped to foreground glyph %1.</source>
        <translation>[WARNING] 前景グリフ %1 に Unicode が割り当てられていません。</translation>
    </message>
    <message>
        <source>[WARNING] Unicode %1 not mapped to any background glyph.</source>
        <translation>[WARNING] Unicode %1 はどの背景グリフにも割り当てられていません。</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSBaseOrMark2Array</name>
    <message>
        <source>[ERROR] The glyphs to attach marks to cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] マークを付けるグリフを一覧にできません (エラーコード %1 %2)。</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLigatureArray</name>
    <message>
        <source>[ERROR] The ligatures to attach marks to cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] マークを付ける合字を一覧にできません (エラーコード %1 %2)。</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut1Struct</name>
    <message>
        <source>[ERROR] The single adjustments cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] 単独調整を一覧にできません (エラーコード %1 %2)。</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut2Fmt1Struct</name>
    <message>
        <source>[ERROR] The adjustment pairs cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] 調整ペアを一覧にできません (エラーコード %1 %2)。</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut2Fmt2Struct</name>
    <message>
        <source>[ERROR] The adjustment pairs cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] 調整ペアを一覧にできません (エラーコード %1 %2)。</translation>
    </message>
    <message>
        <source>[ERROR] The glyph classes cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] グリフクラスを一覧にできません (エラーコード %1 %2)。</translation>
    </message>
    <message>
        <source>[ERROR] The coverage glyphs cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] カバレッジのグリフを一覧にできません (エラーコード %1 %2)。</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut3List</name>
    <message>
        <source>[ERROR] The cursive entries and exits cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] 筆記体接続の入口と出口を一覧にできません (エラーコード %1 %2)。</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut7Fmt2Struct</name>
    <message>
        <source>[ERROR] The contextual positioning rules cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] 文脈依存の位置調整の規則を一覧にできません (エラーコード %1 %2)。</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSLut8Fmt2Struct</name>
    <message>
        <source>[ERROR] The chaining positioning rules cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] 連鎖文脈の位置調整の規則を一覧にできません (エラーコード %1 %2)。</translation>
    </message>
</context>
<context>
    <name>QZYNffGPOSMarkArray</name>
    <message>
        <source>[ERROR] The marks to attach cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] 付けるマークを一覧にできません (エラーコード %1 %2)。</translation>
    </message>
</context>
<context>
    <name>QZYNffGSUBCoverageSetList</name>
    <message>
        <source>[ERROR] The coverage glyphs cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] カバレッジのグリフを一覧にできません (エラーコード %1 %2)。</translation>
    </message>
    <message>
        <source>[WARNING] Node %1 : coverage table too short (only %2 of %3 required GIDs).</source>
        <translation>[WARNING] ノード %1 : カバレッジテーブルが短すぎます (必要な GID %3 個のうち %2 個のみ)。</translation>
    </message>
</context>
<context>
    <name>QZYNffGSUBLut1GIDSUBList</name>
    <message>
        <source>[ERROR] The single substitutions cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] 単独置換を一覧にできません (エラーコード %1 %2)。</translation>
    </message>
</context>
<context>
    <name>QZYNffGSUBLut4LigatureList</name>
    <message>
        <source>[ERROR] The ligature substitutions cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] 合字置換を一覧にできません (エラーコード %1 %2)。</translation>
    </message>
</context>
<context>
    <name>QZYNffGSUBLut5Fmt2Struct</name>
    <message>
        <source>[ERROR] The contextual substitution rules cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] 文脈依存の置換の規則を一覧にできません (エラーコード %1 %2)。</translation>
    </message>
</context>
<context>
    <name>QZYNffGSUBLut6Fmt2Struct</name>
    <message>
        <source>[ERROR] The chaining substitution rules cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] 連鎖文脈の置換の規則を一覧にできません (エラーコード %1 %2)。</translation>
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
        <translation>フォント番号の選択</translation>
    </message>
    <message>
        <source>Glyph Set and Code Selector</source>
        <translation>グリフセットとコードの選択</translation>
    </message>
    <message>
        <source>GID:</source>
        <translation>GID:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Glyph Encoding Editor</source>
        <translation>グリフのエンコーディング</translation>
    </message>
    <message>
        <source>Glyph Name:</source>
        <translation>グリフ名:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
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
        <source>Indices</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>ボックス</translation>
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
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Gridfit</source>
        <translation>グリッドフィット</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>ppem:</source>
        <translation>ppem:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>ズーム:</translation>
    </message>
    <message>
        <source>Bounding Box</source>
        <translation>バウンディングボックス</translation>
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
        <translation>メトリクス</translation>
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
        <translation>印刷 ...</translation>
    </message>
    <message>
        <source>Glyph Viewer</source>
        <translation>グリフビューア</translation>
    </message>
</context>
<context>
    <name>QZYNffInstructionList</name>
    <message>
        <source>[ERROR] The instructions cannot be shown as mnemonics, error code %1.</source>
        <translation>[ERROR] 命令をニーモニックで表示できません (エラーコード %1)。</translation>
    </message>
</context>
<context>
    <name>QZYNffInterpolSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Glyph 1</source>
        <translation>グリフ 1</translation>
    </message>
    <message>
        <source>Glyph 2</source>
        <translation>グリフ 2</translation>
    </message>
    <message>
        <source>Glyph Index (GID):</source>
        <translation>グリフインデックス (GID):</translation>
    </message>
    <message>
        <source>Unicode:</source>
        <translation>Unicode:</translation>
    </message>
    <message>
        <source>Complex</source>
        <translation>複合</translation>
    </message>
    <message>
        <source>In-Glyph</source>
        <translation>グリフ内</translation>
    </message>
    <message>
        <source>Open Fonts ...</source>
        <translation>フォントを開く ...</translation>
    </message>
    <message>
        <source>Execute ...</source>
        <translation>実行 ...</translation>
    </message>
</context>
<context>
    <name>QZYNffKernHeaderStruct</name>
    <message>
        <source>[NOTE] &apos;kern&apos; table version %1 not supported.</source>
        <translation>[NOTE] &apos;kern&apos; テーブルのバージョン %1 はサポートされていません。</translation>
    </message>
</context>
<context>
    <name>QZYNffKernPairList</name>
    <message>
        <source>[ERROR] Invalid internal data when pasting clipboard data.</source>
        <translation>[ERROR] クリップボードデータの貼り付け中に内部データが不正です。</translation>
    </message>
    <message>
        <source>[ERROR] No memory to paste clipboard data.</source>
        <translation>[ERROR] クリップボードデータを貼り付けるためのメモリがありません。</translation>
    </message>
    <message>
        <source>[ERROR] Cannot remove kerning pair range [%1 - %2].</source>
        <translation>[ERROR] カーニングペアの範囲 [%1 - %2] を削除できません。</translation>
    </message>
    <message>
        <source>[ERROR] No memory to remove kerning pairs.</source>
        <translation>[ERROR] カーニングペアを削除するためのメモリがありません。</translation>
    </message>
    <message>
        <source>[ERROR] Invalid data pointer when creating initial kerning pair.</source>
        <translation>[ERROR] 最初のカーニングペアの作成中にデータポインタが不正です。</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to create initial kerning pair.</source>
        <translation>[ERROR] 最初のカーニングペアを作成するためのメモリが足りません。</translation>
    </message>
</context>
<context>
    <name>QZYNffKernSubList</name>
    <message>
        <source>[ERROR] Not enough memory to copy kern subtables.</source>
        <translation>[ERROR] kern サブテーブルをコピーするためのメモリが足りません。</translation>
    </message>
    <message>
        <source>[ERROR] Invalid internal data when pasting clipboard data.</source>
        <translation>[ERROR] クリップボードデータの貼り付け中に内部データが不正です。</translation>
    </message>
    <message>
        <source>[ERROR] Cannot copy version %1 subtables to version %2 kern table</source>
        <translation>[ERROR] バージョン %1 のサブテーブルはバージョン %2 の kern テーブルにコピーできません</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to paste kern subtables.</source>
        <translation>[ERROR] kern サブテーブルを貼り付けるためのメモリが足りません。</translation>
    </message>
    <message>
        <source>[ERROR] Cannot remove kern subtable range [%1 - %2].</source>
        <translation>[ERROR] kern サブテーブルの範囲 [%1 - %2] を削除できません。</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to remove kern subtables.</source>
        <translation>[ERROR] kern サブテーブルを削除するためのメモリが足りません。</translation>
    </message>
    <message>
        <source>[ERROR] Invalid data pointer when creating initial kern subtable.</source>
        <translation>[ERROR] 最初の kern サブテーブルの作成中にデータポインタが不正です。</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to create initial kern subtable.</source>
        <translation>[ERROR] 最初の kern サブテーブルを作成するためのメモリが足りません。</translation>
    </message>
</context>
<context>
    <name>QZYNffLayoutChainContextFmt3Struct</name>
    <message>
        <source>[ERROR] The coverages of the chaining substitution cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] 連鎖文脈の置換のカバレッジを一覧にできません (エラーコード %1 %2)。</translation>
    </message>
    <message>
        <source>[ERROR] The coverages of the chaining positioning cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] 連鎖文脈の位置調整のカバレッジを一覧にできません (エラーコード %1 %2)。</translation>
    </message>
</context>
<context>
    <name>QZYNffLayoutClassContextStruct</name>
    <message>
        <source>[ERROR] The coverage glyphs cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] カバレッジのグリフを一覧にできません (エラーコード %1 %2)。</translation>
    </message>
    <message>
        <source>[ERROR] The glyph classes cannot be listed, error code %1 %2.</source>
        <translation>[ERROR] グリフクラスを一覧にできません (エラーコード %1 %2)。</translation>
    </message>
</context>
<context>
    <name>QZYNffLayoutFeatureList</name>
    <message>
        <source>[WARNING] %1 feature in &apos;%2&apos; table, FeatureParams offset %3 != NULL, not supported.</source>
        <translation>[WARNING] &apos;%2&apos; テーブルのフィーチャ %1: FeatureParams オフセット %3 != NULL はサポートされていません。</translation>
    </message>
</context>
<context>
    <name>QZYNffLayoutSubtableList</name>
    <message>
        <source>[WARNING] &apos;GPOS&apos; lookup type %1 not supported.</source>
        <translation>[WARNING] &apos;GPOS&apos; ルックアップタイプ %1 はサポートされていません。</translation>
    </message>
    <message>
        <source>[WARNING] &apos;GSUB&apos; lookup type %1 not supported.</source>
        <translation>[WARNING] &apos;GSUB&apos; ルックアップタイプ %1 はサポートされていません。</translation>
    </message>
    <message>
        <source>[WARNING] &apos;GPOS&apos; positioning format %1 not supported for lookup type %2.</source>
        <translation>[WARNING] &apos;GPOS&apos; の位置調整形式 %1 はルックアップタイプ %2 ではサポートされていません。</translation>
    </message>
    <message>
        <source>[WARNING] &apos;GSUB&apos; substitution format %1 not supported for lookup type %2.</source>
        <translation>[WARNING] &apos;GSUB&apos; の置換形式 %1 はルックアップタイプ %2 ではサポートされていません。</translation>
    </message>
</context>
<context>
    <name>QZYNffLayoutTableNode</name>
    <message>
        <source>[NOTE] Writing extension %1 lookups to avoid offset overflow.</source>
        <translation>[NOTE] オフセットのオーバーフローを避けるため、%1 ルックアップを拡張ルックアップとして書き込みます。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to save &apos;%1&apos; table, error code %2.</source>
        <translation>[ERROR] &apos;%1&apos; テーブルを保存できませんでした (エラーコード %2)。</translation>
    </message>
    <message>
        <source>[WARNING] Reverting to original &apos;%1&apos; table instead.</source>
        <translation>[WARNING] 代わりに元の &apos;%1&apos; テーブルに戻します。</translation>
    </message>
</context>
<context>
    <name>QZYNffList</name>
    <message>
        <source>... left out %1 out of %2 &lt;%3&gt; nodes ...</source>
        <translation>... %2 個の &lt;%3&gt; ノードのうち %1 個を省略 ...</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to remove range %1 - %2 from node &quot;%3&quot;.</source>
        <translation>[ERROR] ノード &quot;%3&quot; から範囲 %1 - %2 を削除できません。</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to copy range %1 - %2 of node &quot;%3&quot;.</source>
        <translation>[ERROR] ノード &quot;%3&quot; の範囲 %1 - %2 をコピーできません。</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to create &quot;%1&quot; list item from scratch.</source>
        <translation>[ERROR] リスト項目 &quot;%1&quot; を新しく作成できません。</translation>
    </message>
    <message>
        <source>[ERROR] Remove range %1 - %2 from list node &quot;%3&quot; failed with error code %4.</source>
        <translation>[ERROR] リストノード &quot;%3&quot; からの範囲 %1 - %2 の削除がエラーコード %4 で失敗しました。</translation>
    </message>
    <message>
        <source>[ERROR] Copy range %1 - %2 from list node &quot;%3&quot; to clipboard failed with error code %4.</source>
        <translation>[ERROR] リストノード &quot;%3&quot; の範囲 %1 - %2 のクリップボードへのコピーがエラーコード %4 で失敗しました。</translation>
    </message>
    <message>
        <source>[ERROR] Create initial item for list node &quot;%1&quot; failed with error code %2.</source>
        <translation>[ERROR] リストノード &quot;%1&quot; の最初の項目の作成がエラーコード %2 で失敗しました。</translation>
    </message>
</context>
<context>
    <name>QZYNffMainWindow</name>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has been changed at &quot;%2&quot;.</source>
        <translation>&quot;%1&quot; の &quot;%2&quot; が変更されました。</translation>
    </message>
    <message>
        <source>selection is empty</source>
        <translation>選択は空です</translation>
    </message>
    <message>
        <source>selection = &quot;%1&quot;</source>
        <translation>選択 = &quot;%1&quot;</translation>
    </message>
    <message>
        <source>selection = &quot;%1#%2&quot;</source>
        <translation>選択 = &quot;%1#%2&quot;</translation>
    </message>
    <message>
        <source>selection = &quot;%1#[%2-%3]&quot;</source>
        <translation>選択 = &quot;%1#[%2-%3]&quot;</translation>
    </message>
    <message>
        <source>clipboard is empty</source>
        <translation>クリップボードは空です</translation>
    </message>
    <message>
        <source>clipboard = &quot;%1&quot;</source>
        <translation>クリップボード = &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Paste Info : %1, %2.</source>
        <translation>貼り付け情報 : %1, %2。</translation>
    </message>
</context>
<context>
    <name>QZYNffNameRecordList</name>
    <message>
        <source>[WARNING] No text codec for platform %1, encoding %2, language %3. Using undecoded data instead.</source>
        <translation>[WARNING] プラットフォーム %1、エンコーディング %2、言語 %3 のテキストコーデックがありません。デコードせずにデータを使用します。</translation>
    </message>
    <message>
        <source>[WARNING] Cannot fully encode &quot;%1&quot; with text codec &quot;%2&quot;.</source>
        <translation>[WARNING] &quot;%1&quot; はテキストコーデック &quot;%2&quot; で完全にはエンコードできません。</translation>
    </message>
    <message>
        <source>[WARNING] No codec for platform %1, encoding %2, language %3. Using ASCII encoding instead.</source>
        <translation>[WARNING] プラットフォーム %1、エンコーディング %2、言語 %3 のコーデックがありません。代わりに ASCII エンコーディングを使用します。</translation>
    </message>
    <message>
        <source>[ERROR] Out of memory when allocating name string.</source>
        <translation>[ERROR] 名前文字列を確保するためのメモリが足りません。</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>[ERROR] Failed to save name string &quot;%1&quot;.</source>
        <translation>[ERROR] 名前文字列 &quot;%1&quot; を保存できません。</translation>
    </message>
    <message>
        <source>[ERROR] Invalid internal data when pasting clipboard data.</source>
        <translation>[ERROR] クリップボードデータの貼り付け中に内部データが不正です。</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to paste name table records.</source>
        <translation>[ERROR] name テーブルのレコードを貼り付けるためのメモリが足りません。</translation>
    </message>
    <message>
        <source>[ERROR] Cannot remove naming range [%1 - %2].</source>
        <translation>[ERROR] 名前レコードの範囲 [%1 - %2] を削除できません。</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to resize name table.</source>
        <translation>[ERROR] name テーブルのサイズを変更するためのメモリが足りません。</translation>
    </message>
    <message>
        <source>[ERROR] Invalid data pointer when creating initial name entry.</source>
        <translation>[ERROR] 最初の名前レコードの作成中にデータポインタが不正です。</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory to create initial name record.</source>
        <translation>[ERROR] 最初の名前レコードを作成するためのメモリが足りません。</translation>
    </message>
</context>
<context>
    <name>QZYNffNamingNode</name>
    <message>
        <source>[ERROR] The imported &apos;name&apos; table cannot be merged into the font&apos;s, error code %1.</source>
        <translation>[ERROR] 取り込んだ &apos;name&apos; テーブルをフォントのものに統合できません (エラーコード %1)。</translation>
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
        <translation>[NOTE] ノード &quot;%1&quot; をダンプできません。</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to copy node &quot;%1&quot;.</source>
        <translation>[ERROR] ノード &quot;%1&quot; をコピーできません。</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to paste &quot;%1&quot; to node &quot;%2&quot;.</source>
        <translation>[ERROR] &quot;%1&quot; をノード &quot;%2&quot; に貼り付けられません。</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know how to grow node &quot;%1&quot;.</source>
        <translation>[ERROR] ノード &quot;%1&quot; を拡張できません。</translation>
    </message>
    <message>
        <source>[ERROR] Paste clipboard to node &quot;%1&quot; failed with error code %2.</source>
        <translation>[ERROR] ノード &quot;%1&quot; へのクリップボードの貼り付けがエラーコード %2 で失敗しました。</translation>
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
    <message>
        <source>... (%1 more)</source>
        <translation>... (他 %1 個)</translation>
    </message>
</context>
<context>
    <name>QZYNffOTF</name>
    <message>
        <source>File &quot;%1&quot; not saved: %2.</source>
        <translation>ファイル &quot;%1&quot; は保存されませんでした: %2。</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; not saved: the table %2 could not be converted (the messages tell why).</source>
        <translation>ファイル &quot;%1&quot; は保存されませんでした: テーブル %2 を変換できませんでした (理由はメッセージを参照)。</translation>
    </message>
    <message>
        <source>[ERROR] Character layout file &quot;%1&quot; not read: %2; %3.</source>
        <translation>[ERROR] 文字レイアウトファイル &quot;%1&quot; を読み込めませんでした: %2。%3。</translation>
    </message>
    <message>
        <source>no layout file is attached</source>
        <translation>レイアウトファイルは添付されていません</translation>
    </message>
    <message>
        <source>the layout file &quot;%1&quot; stays attached</source>
        <translation>レイアウトファイル &quot;%1&quot; は添付されたままです</translation>
    </message>
    <message>
        <source>[ERROR] Reading the font failed, error code %1.</source>
        <translation>[ERROR] フォントの読み込みに失敗しました (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to read sfnt font file &quot;%1&quot;.</source>
        <translation>[ERROR] sfnt フォントファイル &quot;%1&quot; を読み込めません。</translation>
    </message>
    <message>
        <source>[ERROR] Reading the font collection failed, error code %1.</source>
        <translation>[ERROR] フォントコレクションの読み込みに失敗しました (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to read TTC font file &quot;%1&quot;.</source>
        <translation>[ERROR] TTC フォントファイル &quot;%1&quot; を読み込めません。</translation>
    </message>
    <message>
        <source>[ERROR] Writing the font failed, error code %1.</source>
        <translation>[ERROR] フォントの書き込みに失敗しました (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to write OpenType font file &quot;%1&quot;.</source>
        <translation>[ERROR] OpenType フォントファイル &quot;%1&quot; を書き込めません。</translation>
    </message>
    <message>
        <source>[ERROR] Writing the font collection failed, error code %1.</source>
        <translation>[ERROR] フォントコレクションの書き込みに失敗しました (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to write TrueType font collection file &quot;%1&quot;.</source>
        <translation>[ERROR] TrueType フォントコレクションファイル &quot;%1&quot; を書き込めません。</translation>
    </message>
    <message>
        <source>[ERROR] Not enough memory for new file name.</source>
        <translation>[ERROR] 新しいファイル名のためのメモリが足りません。</translation>
    </message>
    <message>
        <source>[ERROR] Table &quot;%1&quot; could not be converted: file &quot;%2&quot; not written.</source>
        <translation>[ERROR] テーブル &quot;%1&quot; を変換できませんでした: ファイル &quot;%2&quot; は書き込まれていません。</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: its outline cannot be stored.</source>
        <translation>[ERROR] フォント %2 のグリフ %1 は変更されていません: アウトラインを格納できません。</translation>
    </message>
    <message>
        <source>[WARNING] Missing key &quot;GlyInd&quot; in character layout file &quot;%1&quot;</source>
        <translation>[WARNING] 文字レイアウトファイル &quot;%1&quot; にキー &quot;GlyInd&quot; がありません</translation>
    </message>
    <message>
        <source>[WARNING] Missing key &quot;PSName&quot; in character layout file &quot;%1&quot;</source>
        <translation>[WARNING] 文字レイアウトファイル &quot;%1&quot; にキー &quot;PSName&quot; がありません</translation>
    </message>
    <message>
        <source>Character Identifier (CID)</source>
        <translation>文字識別子 (CID)</translation>
    </message>
    <message>
        <source>[ERROR] Font encoding index %1 out of range [0-%2].</source>
        <translation>[ERROR] エンコーディング番号 %1 が範囲 [0-%2] の外です。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to load &apos;cmap&apos; code to gid list, error code %1.</source>
        <translation>[ERROR] &apos;cmap&apos; のコードとグリフの対応を読み込めませんでした (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to load &apos;cmap&apos; code to gid list at subtable index %1.</source>
        <translation>[ERROR] &apos;cmap&apos; サブテーブル %1 のコードと GID の対応表を読み込めません。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to load CID code to gid list.</source>
        <translation>[ERROR] CID と GID の対応表を読み込めません。</translation>
    </message>
    <message>
        <source>[ERROR] Unknown font format or missing glyph list.</source>
        <translation>[ERROR] 不明なフォント形式か、グリフリストがありません。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to revert metrics entries at GID %1 out of original range 0 - %2.</source>
        <translation>[ERROR] GID %1 は元の範囲 0 - %2 の外にあり、メトリクスを元に戻せません。</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 of font %2 not changed: its image cannot be stored.</source>
        <translation>[ERROR] フォント %2 のグリフ %1 は変更されていません: 画像を格納できません。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to load CID code to gid list, error code %1.</source>
        <translation>[ERROR] CID とグリフの対応を読み込めませんでした (エラーコード %1)。</translation>
    </message>
</context>
<context>
    <name>QZYNffOTFMainNode</name>
    <message>
        <source>[ERROR] Not enough memory to paste clipboard data &quot;%1&quot;.</source>
        <translation>[ERROR] クリップボードデータ &quot;%1&quot; を貼り付けるためのメモリが足りません。</translation>
    </message>
    <message>
        <source>[ERROR] The &apos;%1&apos; table cannot be pasted into the font, error code %2.</source>
        <translation>[ERROR] &apos;%1&apos; テーブルをフォントに貼り付けられません (エラーコード %2)。</translation>
    </message>
    <message>
        <source>[ERROR] The text dump of node &quot;%1&quot; failed, error code %2.</source>
        <translation>[ERROR] ノード &quot;%1&quot; のテキストダンプに失敗しました (エラーコード %2)。</translation>
    </message>
    <message>
        <source>, PSName</source>
        <translation>, PSName</translation>
    </message>
    <message>
        <source>, PSName missing</source>
        <translation>, PSName なし</translation>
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
        <translation>, ISOAdobe または Expert</translation>
    </message>
    <message>
        <source>, Expert Subset</source>
        <translation>, Expert Subset</translation>
    </message>
    <message>
        <source>, ISOAdobe or Expert Subset</source>
        <translation>, ISOAdobe または Expert Subset</translation>
    </message>
    <message>
        <source>, Expert or Expert Subset</source>
        <translation>, Expert または Expert Subset</translation>
    </message>
    <message>
        <source>, ISOAdobe or Expert or Expert Subset</source>
        <translation>, ISOAdobe または Expert または Expert Subset</translation>
    </message>
    <message>
        <source>, GID %1 out of charset range</source>
        <translation>, GID %1 は文字セットの範囲外</translation>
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
        <translation>[ERROR] グリフを描画するためにフォントを開けません (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] &apos;cmap&apos; table not found.</source>
        <translation>[ERROR] &apos;cmap&apos; テーブルが見つかりません。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to load cmap subtable %1.</source>
        <translation>[ERROR] cmap サブテーブル %1 を読み込めません。</translation>
    </message>
    <message>
        <source>[ERROR] Create embedded bitmap tables failed with error code %1.</source>
        <translation>[ERROR] 埋め込みビットマップのテーブルを作成できませんでした (エラーコード %1)。</translation>
    </message>
    <message>
        <source>[ERROR] Setting FT char size to %1,%2 failed with error code %3.</source>
        <translation>[ERROR] FreeType の文字サイズを %1,%2 に設定できませんでした (エラーコード %3)。</translation>
    </message>
    <message>
        <source>[ERROR] embedded bitmap index format %1 not supported (gid=%2,xem=%3,yem=%4).</source>
        <translation>[ERROR] 埋め込みビットマップのインデックス形式 %1 はサポートされていません (gid=%2,xem=%3,yem=%4)。</translation>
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
    <message>
        <source>/</source>
        <translation>ファイル形式のルート</translation>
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
        <translation>ベースラインデータテーブル。</translation>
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
        <translation>ビットマップデータテーブル。</translation>
    </message>
    <message>
        <source>bloc</source>
        <translation>ビットマップ位置テーブル。</translation>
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
        <translation>カラーテーブル。</translation>
    </message>
    <message>
        <source>COLR/BaseGlyphRecords</source>
        <translation>&apos;COLR&apos; ベースグリフレコード</translation>
    </message>
    <message>
        <source>COLR/BaseGlyphRecords/layers</source>
        <translation>ベースグリフのカラーレイヤー。</translation>
    </message>
    <message>
        <source>COLR/Header</source>
        <translation>&apos;COLR&apos; ヘッダー</translation>
    </message>
    <message>
        <source>COLR/Header/Version</source>
        <translation>テーブルのバージョン番号 (0)。</translation>
    </message>
    <message>
        <source>CPAL</source>
        <translation>カラーパレットテーブル。</translation>
    </message>
    <message>
        <source>CPAL/Struct</source>
        <translation>&apos;CPAL&apos; エントリ</translation>
    </message>
    <message>
        <source>CPAL/Struct/palettes</source>
        <translation>カラーパレットの集合。</translation>
    </message>
    <message>
        <source>CPAL/Struct/palettes/colorRecords</source>
        <translation>カラーレコードの配列。</translation>
    </message>
    <message>
        <source>CPAL/Struct/version</source>
        <translation>テーブルのバージョン番号 (0)。</translation>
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
        <translation>プラットフォーム ID。</translation>
    </message>
    <message>
        <source>name/List/encodingID</source>
        <translation>プラットフォーム固有のエンコーディング ID。</translation>
    </message>
    <message>
        <source>name/List/languageID</source>
        <translation>言語 ID。</translation>
    </message>
    <message>
        <source>name/List/nameID</source>
        <translation>名前 ID。</translation>
    </message>
    <message>
        <source>name/List/nameString</source>
        <translation>名前文字列。</translation>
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
        <translation>複数の光学スタイル用のサイズ範囲の下限値。</translation>
    </message>
    <message>
        <source>OS2/Struct/usUpperPointSize</source>
        <translation>複数の光学スタイル用のサイズ範囲の上限値。</translation>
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
        <translation>[ERROR] 不明なメモリ割り当ての種類 %1 です。</translation>
    </message>
    <message>
        <source>[ERROR] Out of memory while creating initial item for list node &quot;%1&quot;.</source>
        <translation>[ERROR] リストノード &quot;%1&quot; の最初の項目を作成するためのメモリが足りません。</translation>
    </message>
    <message>
        <source>[ERROR] %1 while removing items %2 to %3 from list node &quot;%4&quot;.</source>
        <translation>[ERROR] リストノード &quot;%4&quot; から項目 %2 から %3 を削除中: %1。</translation>
    </message>
    <message>
        <source>[ERROR] %1 while pasting new items to list node &quot;%2&quot;.</source>
        <translation>[ERROR] リストノード &quot;%2&quot; に新しい項目を貼り付け中: %1。</translation>
    </message>
    <message>
        <source>Invalid internal data</source>
        <translation>不正な内部データ</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリ不足</translation>
    </message>
    <message>
        <source>[ERROR] Failed to copy items %1 to %2 from list node &quot;%3&quot; to clipboard.</source>
        <translation>[ERROR] リストノード &quot;%3&quot; の項目 %1 から %2 をクリップボードにコピーできません。</translation>
    </message>
    <message>
        <source>Invalid clipboard data</source>
        <translation>不正なクリップボードデータ</translation>
    </message>
    <message>
        <source>[ERROR] Clipboard data &quot;%1&quot; do not match target &quot;%2&quot;.</source>
        <translation>[ERROR] クリップボードデータ &quot;%1&quot; は貼り付け先 &quot;%2&quot; に合いません。</translation>
    </message>
</context>
<context>
    <name>QZYNffOTFTabNode</name>
    <message>
        <source>[NOTE] Font %1 no longer shares its &apos;%2&apos; table with fonts %3, which read it with tables of their own: they keep it as it was.</source>
        <translation>[NOTE] フォント %1 は &apos;%2&apos; テーブルをフォント %3 と共有しなくなりました。これらは自身のテーブルで読み込むため、元のまま保持します。</translation>
    </message>
    <message>
        <source>[ERROR] External &apos;%1&apos; table data access failed with error code %2.</source>
        <translation>[ERROR] &apos;%1&apos; テーブルの外部データへのアクセスがエラーコード %2 で失敗しました。</translation>
    </message>
    <message>
        <source>[WARNING] Font %1 no longer shares its &apos;%2&apos; table with fonts %3: their glyph counts differ, so that each keeps its own table.</source>
        <translation>[WARNING] フォント %1 はフォント %3 と &apos;%2&apos; テーブルを共有しなくなりました: グリフ数が異なるため、それぞれが自身のテーブルを保持します。</translation>
    </message>
    <message>
        <source>[WARNING] The &apos;%1&apos; table that font %2 shares with fonts %3 was edited through each of them: each keeps its own table with its own edits.</source>
        <translation>[WARNING] フォント %2 がフォント %3 と共有する &apos;%1&apos; テーブルはそれぞれのフォントで編集されました: それぞれが自身の編集を含む自身のテーブルを保持します。</translation>
    </message>
    <message>
        <source>[ERROR] Adding or replacing external &apos;%1&apos; table failed with error code %2.</source>
        <translation>[ERROR] 外部 &apos;%1&apos; テーブルの追加または置き換えがエラーコード %2 で失敗しました。</translation>
    </message>
    <message>
        <source>[ERROR] Extern to intern conversion of &apos;%1&apos; table failed with error code %2.</source>
        <translation>[ERROR] &apos;%1&apos; テーブルの外部形式から内部形式への変換がエラーコード %2 で失敗しました。</translation>
    </message>
    <message>
        <source>[NOTE] Extern to intern conversion of &apos;%1&apos; table successfully done.</source>
        <translation>[NOTE] &apos;%1&apos; テーブルの外部形式から内部形式への変換が完了しました。</translation>
    </message>
    <message>
        <source>[ERROR] Intern to extern conversion of &apos;%1&apos; table failed with error code %2.</source>
        <translation>[ERROR] &apos;%1&apos; テーブルの内部形式から外部形式への変換がエラーコード %2 で失敗しました。</translation>
    </message>
    <message>
        <source>[NOTE] Intern to extern conversion of &apos;%1&apos; table successfully done.</source>
        <translation>[NOTE] &apos;%1&apos; テーブルの内部形式から外部形式への変換が完了しました。</translation>
    </message>
    <message>
        <source>[ERROR] Cannot save empty &apos;%1&apos; table.</source>
        <translation>[ERROR] 空の &apos;%1&apos; テーブルは保存できません。</translation>
    </message>
    <message>
        <source>[ERROR] The text dump of node &quot;%1&quot; failed, error code %2.</source>
        <translation>[ERROR] ノード &quot;%1&quot; のテキストダンプに失敗しました (エラーコード %2)。</translation>
    </message>
    <message>
        <source>[ERROR] Cannot copy empty &apos;%1&apos; table to clipboard.</source>
        <translation>[ERROR] 空の &apos;%1&apos; テーブルはクリップボードにコピーできません。</translation>
    </message>
    <message>
        <source>[NOTE] There is no text dump of %1 yet.</source>
        <translation>[NOTE] %1 のテキストダンプはまだありません。</translation>
    </message>
</context>
<context>
    <name>QZYNffPostNameList</name>
    <message>
        <source>[ERROR] Fix up node &quot;%1&quot; failed with error code %2.</source>
        <translation>[ERROR] ノード &quot;%1&quot; の修正がエラーコード %2 で失敗しました。</translation>
    </message>
</context>
<context>
    <name>QZYNffPostNode</name>
    <message>
        <source>[ERROR] &apos;post&apos; table name list fitting error %1.</source>
        <translation>[ERROR] &apos;post&apos; テーブルの名前リストの調整でエラー %1 が発生しました。</translation>
    </message>
</context>
<context>
    <name>QZYNffPrinter</name>
    <message>
        <source>Font File: %1
Encoding: %2</source>
        <translation>フォントファイル: %1
エンコーディング: %2</translation>
    </message>
    <message>
        <source>
Selection: %1</source>
        <translation>
選択範囲: %1</translation>
    </message>
    <message>
        <source>%1
page %2 of %3</source>
        <translation>%1
%2 / %3 ページ</translation>
    </message>
    <message>
        <source>page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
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
        <translation>不明</translation>
    </message>
    <message>
        <source>Unknown Glyph Identifier</source>
        <translation>不明なグリフ識別子</translation>
    </message>
    <message>
        <source>[NOTE] Print font canceled by user.</source>
        <translation>[NOTE] 印刷はユーザーによって取り消されました。</translation>
    </message>
    <message>
        <source>[ERROR] No printer selected.</source>
        <translation>[ERROR] プリンターが選択されていません。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to start new page #%1.</source>
        <translation>[ERROR] 新しいページ #%1 を開始できませんでした。</translation>
    </message>
    <message>
        <source>[ERROR] Don&apos;t know which font to print.</source>
        <translation>[ERROR] 印刷するフォントが不明です。</translation>
    </message>
</context>
<context>
    <name>QZYNffUGLGlyfList</name>
    <message>
        <source>[ERROR] The text dump of node &quot;%1&quot; failed, error code %2.</source>
        <translation>[ERROR] ノード &quot;%1&quot; のテキストダンプに失敗しました (エラーコード %2)。</translation>
    </message>
</context>
<context>
    <name>QZYNffUGLNode</name>
    <message>
        <source>[ERROR] Glyph %1 &quot;%2&quot; cannot be copied: %3.</source>
        <translation>[ERROR] グリフ %1 &quot;%2&quot; をコピーできません: %3。</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 &quot;%2&quot; cannot be saved into the &apos;%3&apos; table: %4.</source>
        <translation>[ERROR] グリフ %1 &quot;%2&quot; を &apos;%3&apos; テーブルに保存できません: %4。</translation>
    </message>
    <message>
        <source>[ERROR] Extern to intern conversion of &apos;glyf&apos; and &apos;loca&apos; tables failed with eror code %1.</source>
        <translation>[ERROR] &apos;glyf&apos; と &apos;loca&apos; テーブルの外部形式から内部形式への変換がエラーコード %1 で失敗しました。</translation>
    </message>
    <message>
        <source>[NOTE] Extern to intern conversion of &apos;glyf&apos; and &apos;loca&apos; tables successfully done.</source>
        <translation>[NOTE] &apos;glyf&apos; と &apos;loca&apos; テーブルの外部形式から内部形式への変換が完了しました。</translation>
    </message>
    <message>
        <source>[ERROR] Intern to extern conversion of &apos;glyf&apos; and &apos;loca&apos; tables failed with error code %1.</source>
        <translation>[ERROR] &apos;glyf&apos; と &apos;loca&apos; テーブルの内部形式から外部形式への変換がエラーコード %1 で失敗しました。</translation>
    </message>
    <message>
        <source>[NOTE] Intern to extern conversion of &apos;glyf&apos; and &apos;loca&apos; tables successfully done.</source>
        <translation>[NOTE] &apos;glyf&apos; と &apos;loca&apos; テーブルの内部形式から外部形式への変換が完了しました。</translation>
    </message>
    <message>
        <source>[ERROR] Cannot save &apos;glyf&apos; and &apos;loca&apos; tables because both tables are empty.</source>
        <translation>[ERROR] &apos;glyf&apos; と &apos;loca&apos; テーブルはどちらも空のため保存できません。</translation>
    </message>
    <message>
        <source>[ERROR] Cannot save &apos;glyf&apos; and &apos;loca&apos; tables because &apos;%1&apos; table is empty.</source>
        <translation>[ERROR] &apos;%1&apos; テーブルが空のため、&apos;glyf&apos; と &apos;loca&apos; テーブルを保存できません。</translation>
    </message>
    <message>
        <source>[ERROR] Adding or replacing external &apos;%1&apos; table failed with error code %2.</source>
        <translation>[ERROR] 外部 &apos;%1&apos; テーブルの追加または置き換えがエラーコード %2 で失敗しました。</translation>
    </message>
    <message>
        <source>[NOTE] The &apos;%1&apos; table of font %2 is shared by %3 fonts of the collection (%4): this edit applies to every one of them.</source>
        <translation>[NOTE] フォント %2 の &apos;%1&apos; テーブルはコレクションの %3 個のフォント (%4) で共有されています: この編集はそのすべてに適用されます。</translation>
    </message>
    <message>
        <source>[ERROR] The outline of glyph %1 cannot be stored, error code %2.</source>
        <translation>[ERROR] グリフ %1 のアウトラインを格納できません (エラーコード %2)。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to revert newly created glyph %1 missing in saved file.</source>
        <translation>[ERROR] 新しく作成したグリフ %1 は保存済みのファイルにないため、元に戻せません。</translation>
    </message>
    <message>
        <source>[ERROR] Glyph %1 cannot be reverted to its saved outline, error code %2.</source>
        <translation>[ERROR] グリフ %1 を保存されたアウトラインに戻せません (エラーコード %2)。</translation>
    </message>
    <message>
        <source>[ERROR] Glyphs not removed: glyph %1 is a component of glyph %2.</source>
        <translation>[ERROR] グリフは削除されていません: グリフ %1 はグリフ %2 の構成要素です。</translation>
    </message>
    <message>
        <source>[WARNING] Glyph ids of the &apos;%1&apos; table were not renumbered after glyphs were removed or inserted.</source>
        <translation>[WARNING] グリフの削除または挿入の後、&apos;%1&apos; テーブルの GID は振り直されていません。</translation>
    </message>
</context>
<context>
    <name>QZYNffVORGList</name>
    <message>
        <source>[ERROR] Fix up node &quot;%1&quot; failed with error code %2.</source>
        <translation>[ERROR] ノード &quot;%1&quot; の修正がエラーコード %2 で失敗しました。</translation>
    </message>
</context>
<context>
    <name>QZYNffValue</name>
    <message>
        <source>[ERROR] Node &quot;%1&quot; value %2%3 out of range (%4 - %5).</source>
        <translation>[ERROR] ノード &quot;%1&quot; の値 %2%3 は範囲外です (%4 - %5)。</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; value %2 out of range (%3 - %4).</source>
        <translation>[ERROR] ノード &quot;%1&quot; の値 %2 は範囲外です (%3 - %4)。</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; floating point value %2 out of range.</source>
        <translation>[ERROR] ノード &quot;%1&quot; の浮動小数点値 %2 は範囲外です。</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; string &quot;%2&quot; has more than %3 characters.</source>
        <translation>[ERROR] ノード &quot;%1&quot; の文字列 &quot;%2&quot; は %3 文字を超えています。</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; invalid date/time string &quot;%2&quot;.</source>
        <translation>[ERROR] ノード &quot;%1&quot; の日付/時刻文字列 &quot;%2&quot; が不正です。</translation>
    </message>
    <message>
        <source>[ERROR] Node &quot;%1&quot; invalid floating point number format &quot;%2&quot;.</source>
        <translation>[ERROR] ノード &quot;%1&quot; の浮動小数点数の形式 &quot;%2&quot; が不正です。</translation>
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
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>切り取り(&amp;U)</translation>
    </message>
    <message>
        <source>Co&amp;py</source>
        <translation>コピー(&amp;P)</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>貼り付け(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Grow</source>
        <translation>拡張(&amp;G)</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Fixup</source>
        <translation>修正</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Dump</source>
        <translation>ダンプ</translation>
    </message>
</context>
<context>
    <name>VelmoApplication</name>
    <message>
        <source>All fonts (*.otf *.ttf *.ttc);;OpenType fonts (*.otf);;TrueType fonts (*.ttf);;TrueType font collections (*.ttc);;All files (*)</source>
        <translation>すべてのフォント (*.otf *.ttf *.ttc);;OpenType フォント (*.otf);;TrueType フォント (*.ttf);;TrueType フォントコレクション (*.ttc);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>All fonts (*.otf *.ttf *.ttc)</source>
        <translation>すべてのフォント (*.otf *.ttf *.ttc)</translation>
    </message>
    <message>
        <source>ZYN++ character layout file (*.cha)</source>
        <translation>ZYN++ 文字レイアウトファイル (*.cha)</translation>
    </message>
    <message>
        <source>Feature file (*.fea *.txt)</source>
        <translation>フィーチャファイル (*.fea *.txt)</translation>
    </message>
    <message>
        <source>Unicode variation sequence file (*.uvs *.txt)</source>
        <translation>Unicode 異体字シーケンスファイル (*.uvs *.txt)</translation>
    </message>
    <message>
        <source>Select one or more files to open</source>
        <translation>開くファイルを 1 つ以上選択してください</translation>
    </message>
    <message>
        <source>Enter file name to save under</source>
        <translation>保存するファイル名を入力してください</translation>
    </message>
    <message>
        <source>[NOTE] Save as canceled by user.</source>
        <translation>[NOTE] 名前を付けて保存はユーザーによりキャンセルされました。</translation>
    </message>
    <message>
        <source>Select file to import</source>
        <translation>インポートするファイルを選択してください</translation>
    </message>
    <message>
        <source>[NOTE] Import file canceled by user.</source>
        <translation>[NOTE] ファイルのインポートはユーザーによりキャンセルされました。</translation>
    </message>
    <message>
        <source>[NOTE] Import ZYN++ character layout file &quot;%1&quot;.</source>
        <translation>[NOTE] ZYN++ 文字レイアウトファイル &quot;%1&quot; をインポートします。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to import ZYN++ character layout file &quot;%1&quot; to selection &quot;%2&quot;.</source>
        <translation>[ERROR] ZYN++ 文字レイアウトファイル &quot;%1&quot; を選択 &quot;%2&quot; にインポートできません。</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
</context>
<context>
    <name>VelmoMainWindow</name>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>Font Viewer</source>
        <translation>フォントビューア</translation>
    </message>
    <message>
        <source>Glyph Viewer</source>
        <translation>グリフビューア</translation>
    </message>
    <message>
        <source>Side by Side Viewer</source>
        <translation>並列ビューア</translation>
    </message>
    <message>
        <source>Embedded Bitmap Viewer</source>
        <translation>埋め込みビットマップビューア</translation>
    </message>
    <message>
        <source>Color Viewer</source>
        <translation>カラービューア</translation>
    </message>
    <message>
        <source>&apos;kern&apos; Table Viewer</source>
        <translation>&apos;kern&apos; テーブルビューア</translation>
    </message>
    <message>
        <source>&apos;GPOS&apos;/&apos;GSUB&apos; Table Viewer</source>
        <translation>&apos;GPOS&apos;/&apos;GSUB&apos; テーブルビューア</translation>
    </message>
    <message>
        <source>Consistency Checker</source>
        <translation>整合性チェッカー</translation>
    </message>
    <message>
        <source>Table Comparator</source>
        <translation>テーブル比較</translation>
    </message>
    <message>
        <source>Glyph Copy Tool</source>
        <translation>グリフコピーツール</translation>
    </message>
    <message>
        <source>Glyph Editor</source>
        <translation>グリフエディタ</translation>
    </message>
    <message>
        <source>Bitmap Strike Viewer</source>
        <translation>ビットマップストライクビューア</translation>
    </message>
</context>
<context>
    <name>VelmoPreferencesDialog</name>
    <message>
        <source>Autohinting</source>
        <translation>自動ヒント</translation>
    </message>
    <message>
        <source>SMF Reference Data</source>
        <translation>SMF 参照データ</translation>
    </message>
</context>
<context>
    <name>OTFColrDisplay</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
<context>
    <name>OTFColrFunction</name>
    <message>
        <source>Color Viewer</source>
        <translation>カラービューア</translation>
    </message>
</context>
<context>
    <name>OTFDiffDisplay</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Table Comparator</source>
        <translation>テーブル比較</translation>
    </message>
</context>
<context>
    <name>OTFGlyfCopyTool</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Glyph Copy Tool</source>
        <translation>グリフコピーツール</translation>
    </message>
    <message>
        <source>Select Source Glyph</source>
        <translation>コピー元グリフを選択</translation>
    </message>
    <message>
        <source>Source Font:</source>
        <translation>コピー元フォント:</translation>
    </message>
    <message>
        <source>Source Glyph Index (GID):</source>
        <translation>コピー元グリフインデックス (GID):</translation>
    </message>
    <message>
        <source>Source Unicode:</source>
        <translation>コピー元 Unicode:</translation>
    </message>
    <message>
        <source>Select Target Glyph</source>
        <translation>コピー先グリフを選択</translation>
    </message>
    <message>
        <source>Target Font:</source>
        <translation>コピー先フォント:</translation>
    </message>
    <message>
        <source>same as source font</source>
        <translation>コピー元と同じフォント</translation>
    </message>
    <message>
        <source>Target Glyph Index (GID):</source>
        <translation>コピー先グリフインデックス (GID):</translation>
    </message>
    <message>
        <source>Supersede Existing Glyph</source>
        <translation>既存のグリフを置き換える</translation>
    </message>
    <message>
        <source>Target Unicode:</source>
        <translation>コピー先 Unicode:</translation>
    </message>
    <message>
        <source>Copy Instructions</source>
        <translation>命令をコピー</translation>
    </message>
    <message>
        <source>Save Target Font after Copy</source>
        <translation>コピー後にコピー先フォントを保存</translation>
    </message>
    <message>
        <source>Open Fonts ...</source>
        <translation>フォントを開く ...</translation>
    </message>
    <message>
        <source>Copy Source Glyph To Target Glyph</source>
        <translation>コピー元グリフをコピー先グリフへコピー</translation>
    </message>
    <message>
        <source>Supersede Target Glyph by Source Glyph</source>
        <translation>コピー先グリフをコピー元グリフで置き換える</translation>
    </message>
    <message>
        <source>Glyph Index (GID) Selector:</source>
        <translation>グリフインデックス (GID) 選択:</translation>
    </message>
    <message>
        <source>Append Source Glyph to Target Font</source>
        <translation>コピー元グリフをコピー先フォントに追加</translation>
    </message>
    <message>
        <source>[ERROR] Glyph Copy Tool failure : %1.</source>
        <translation>[ERROR] グリフコピーツールのエラー: %1。</translation>
    </message>
    <message>
        <source>Save changes to file &quot;%1&quot;?</source>
        <translation>ファイル &quot;%1&quot; への変更を保存しますか?</translation>
    </message>
    <message>
        <source>[WARNING] Glyph display may fail because target font has not been saved.</source>
        <translation>[WARNING] コピー先フォントが保存されていないため、グリフの表示に失敗する可能性があります。</translation>
    </message>
</context>
<context>
    <name>OTFKernDisplay</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>TTC Selector</source>
        <translation>TTC 選択</translation>
    </message>
    <message>
        <source>ppem</source>
        <translation>ppem</translation>
    </message>
    <message>
        <source>Subtable</source>
        <translation>サブテーブル</translation>
    </message>
    <message>
        <source>&apos;kern&apos; Table Viewer</source>
        <translation>&apos;kern&apos; テーブルビューア</translation>
    </message>
    <message>
        <source>Subtable %1</source>
        <translation>サブテーブル %1</translation>
    </message>
</context>
<context>
    <name>OTFExportDialog</name>
    <message>
        <source>OTF Export Dialog</source>
        <translation>OTF エクスポート ダイアログ</translation>
    </message>
    <message>
        <source>Export ZYN++ Font File (*.be *.zb *.zq *.zz *.qq):</source>
        <translation>ZYN++ フォントファイルをエクスポート (*.be *.zb *.zq *.zz *.qq):</translation>
    </message>
    <message>
        <source>Export ZYN++ Font Metadata File (*.zfm):</source>
        <translation>ZYN++ フォントメタデータファイルをエクスポート (*.zfm):</translation>
    </message>
    <message>
        <source>Export ZYN++ Character Layout File (*.cha):</source>
        <translation>ZYN++ 文字レイアウトファイルをエクスポート (*.cha):</translation>
    </message>
    <message>
        <source>Export Adobe Font Metrics File (*.afm):</source>
        <translation>Adobe フォントメトリクスファイルをエクスポート (*.afm):</translation>
    </message>
    <message>
        <source>Export Unicode Variation Sequence File (*.uvs)</source>
        <translation>Unicode 異体字シーケンスファイルをエクスポート (*.uvs)</translation>
    </message>
    <message>
        <source>Export Feature File (*.fea):</source>
        <translation>フィーチャーファイルをエクスポート (*.fea):</translation>
    </message>
    <message>
        <source>&apos;BASE&apos; Table</source>
        <translation>&apos;BASE&apos; テーブル</translation>
    </message>
    <message>
        <source>&apos;GDEF&apos; Table</source>
        <translation>&apos;GDEF&apos; テーブル</translation>
    </message>
    <message>
        <source>&apos;GPOS&apos; Table</source>
        <translation>&apos;GPOS&apos; テーブル</translation>
    </message>
    <message>
        <source>&apos;GSUB&apos; Table</source>
        <translation>&apos;GSUB&apos; テーブル</translation>
    </message>
    <message>
        <source>&apos;name&apos; Table</source>
        <translation>&apos;name&apos; テーブル</translation>
    </message>
    <message>
        <source>ZYN++ Outline Font File</source>
        <translation>ZYN++ アウトラインフォントファイル</translation>
    </message>
    <message>
        <source>ZYN++ Font Meta Data File</source>
        <translation>ZYN++ フォントメタデータファイル</translation>
    </message>
    <message>
        <source>ZYN++ Character Layout File</source>
        <translation>ZYN++ 文字レイアウトファイル</translation>
    </message>
    <message>
        <source>Adobe Font Metrics File</source>
        <translation>Adobe フォントメトリクスファイル</translation>
    </message>
    <message>
        <source>Unicode Variation Sequence File</source>
        <translation>Unicode 異体字シーケンスファイル</translation>
    </message>
    <message>
        <source>Feature File</source>
        <translation>フィーチャーファイル</translation>
    </message>
    <message>
        <source>[NOTE] Export canceled by user.</source>
        <translation>[NOTE] エクスポートはユーザーによって取り消されました。</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>無効なファイル名</translation>
    </message>
</context>
<context>
    <name>OTFFeatureExportDialog</name>
    <message>
        <source>Feature Export Dialog</source>
        <translation>フィーチャー エクスポート ダイアログ</translation>
    </message>
    <message>
        <source>Choose which of the existing tables you wish to export:</source>
        <translation>エクスポートする既存のテーブルを選択してください:</translation>
    </message>
    <message>
        <source>Export &apos;BASE&apos; table.</source>
        <translation>&apos;BASE&apos; テーブルをエクスポートする。</translation>
    </message>
    <message>
        <source>Export &apos;GDEF&apos; table.</source>
        <translation>&apos;GDEF&apos; テーブルをエクスポートする。</translation>
    </message>
    <message>
        <source>Export &apos;GPOS&apos; table.</source>
        <translation>&apos;GPOS&apos; テーブルをエクスポートする。</translation>
    </message>
    <message>
        <source>Export &apos;GSUB&apos; table.</source>
        <translation>&apos;GSUB&apos; テーブルをエクスポートする。</translation>
    </message>
    <message>
        <source>Export &apos;name&apos; table.</source>
        <translation>&apos;name&apos; テーブルをエクスポートする。</translation>
    </message>
    <message>
        <source>[NOTE] Export feature file canceled by user.</source>
        <translation>[NOTE] フィーチャーファイルのエクスポートはユーザーによって取り消されました。</translation>
    </message>
</context>
<context>
    <name>ZEROzez</name>
    <message>
        <source>[WARNING] %1 of them name a character above 10FFFF or a surrogate, or a selector outside FE00-FE0F, E0100-E01EF, 180B-180D and 180F.</source>
        <translation>[WARNING] そのうち %1 行は 10FFFF を超える文字かサロゲート、または FE00-FE0F、E0100-E01EF、180B-180D、180F 以外のセレクターを指定しています。</translation>
    </message>
    <message>
        <source>code %1%2 is no Unicode character (above 10FFFF or a surrogate)</source>
        <translation>コード %1%2 は Unicode 文字ではありません (10FFFF 超またはサロゲート)</translation>
    </message>
    <message>
        <source>[WARNING] The source&apos;s &apos;maxp&apos; is damaged (maxZones %1): none of its font program maxima is carried over.</source>
        <translation>[WARNING] コピー元の &apos;maxp&apos; が壊れています (maxZones %1): そのフォントプログラムの最大値は引き継ぎません。</translation>
    </message>
    <message>
        <source>[NOTE] Export ZYN++ font file &quot;%1&quot;.</source>
        <translation>[NOTE] ZYN++ フォントファイル &quot;%1&quot; をエクスポートします。</translation>
    </message>
    <message>
        <source>[ERROR] Export ZYN++ Font failure : %1.</source>
        <translation>[ERROR] ZYN++ フォントのエクスポートに失敗しました: %1。</translation>
    </message>
    <message>
        <source>[NOTE] Export ZYN++ font metadata file &quot;%1&quot;.</source>
        <translation>[NOTE] ZYN++ フォントメタデータファイル &quot;%1&quot; をエクスポートします。</translation>
    </message>
    <message>
        <source>[ERROR] Export ZFM failure : %1.</source>
        <translation>[ERROR] ZFM のエクスポートに失敗しました: %1。</translation>
    </message>
    <message>
        <source>[NOTE] Export ZYN++ character layout file &quot;%1&quot;.</source>
        <translation>[NOTE] ZYN++ 文字レイアウトファイル &quot;%1&quot; をエクスポートします。</translation>
    </message>
    <message>
        <source>[ERROR] Export CHA failure : %1.</source>
        <translation>[ERROR] CHA のエクスポートに失敗しました: %1。</translation>
    </message>
    <message>
        <source>[NOTE] Export Adobe font metrics file &quot;%1&quot;.</source>
        <translation>[NOTE] Adobe フォントメトリクスファイル &quot;%1&quot; をエクスポートします。</translation>
    </message>
    <message>
        <source>[ERROR] Export AFM failure : %1.</source>
        <translation>[ERROR] AFM のエクスポートに失敗しました: %1。</translation>
    </message>
    <message>
        <source>[NOTE] Export unicode variation sequence file &quot;%1&quot;.</source>
        <translation>[NOTE] Unicode 異体字シーケンスファイル &quot;%1&quot; をエクスポートします。</translation>
    </message>
    <message>
        <source>[ERROR] Export UVS failure : %1.</source>
        <translation>[ERROR] UVS のエクスポートに失敗しました: %1。</translation>
    </message>
    <message>
        <source>[NOTE] Export feature file &quot;%1&quot;.</source>
        <translation>[NOTE] フィーチャーファイル &quot;%1&quot; をエクスポートします。</translation>
    </message>
    <message>
        <source>[ERROR] Export features failure : %1.</source>
        <translation>[ERROR] フィーチャーのエクスポートに失敗しました: %1。</translation>
    </message>
    <message>
        <source>failed to create new format 12 &apos;cmap&apos; subtable for unicode %1%2</source>
        <translation>Unicode %1%2 用のフォーマット 12 の新しい &apos;cmap&apos; サブテーブルを作成できませんでした</translation>
    </message>
    <message>
        <source>[NOTE] &apos;cmap&apos; subtable %1=3 %2=10 %3=12 created for unicode %4%5 &gt; 0xffff.</source>
        <translation>[NOTE] Unicode %4%5 &gt; 0xffff のために &apos;cmap&apos; サブテーブル %1=3 %2=10 %3=12 を作成しました。</translation>
    </message>
    <message>
        <source>failed to add new code/GID entry at &apos;cmap&apos; subtable #%1</source>
        <translation>&apos;cmap&apos; サブテーブル #%1 に新しいコード/GID エントリを追加できませんでした</translation>
    </message>
    <message>
        <source>missing source font interface</source>
        <translation>ソースのフォントインターフェースがありません</translation>
    </message>
    <message>
        <source>missing UVS encoding list</source>
        <translation>UVS エンコーディングリストがありません</translation>
    </message>
    <message>
        <source>no write access to file &quot;%1&quot;</source>
        <translation>ファイル &quot;%1&quot; への書き込み権限がありません</translation>
    </message>
    <message>
        <source>error writing file &quot;%1&quot;</source>
        <translation>ファイル &quot;%1&quot; の書き込みエラー</translation>
    </message>
    <message>
        <source>missing target font interface</source>
        <translation>ターゲットのフォントインターフェースがありません</translation>
    </message>
    <message>
        <source>failed to build glyph name encoding list</source>
        <translation>グリフ名エンコーディングリストを作成できませんでした</translation>
    </message>
    <message>
        <source>no read access to file &quot;%1&quot;</source>
        <translation>ファイル &quot;%1&quot; への読み取り権限がありません</translation>
    </message>
    <message>
        <source>the variation sequence file &quot;%1&quot; cannot be read, error code %2</source>
        <translation>異体字シーケンスファイル &quot;%1&quot; を読み込めません (エラーコード %2)</translation>
    </message>
    <message>
        <source>missing cmap subtable list</source>
        <translation>cmap サブテーブルリストがありません</translation>
    </message>
    <message>
        <source>failed to grow variation sequences subtable</source>
        <translation>異体字シーケンスのサブテーブルを追加できませんでした</translation>
    </message>
    <message>
        <source>missing variation sequences mapping list</source>
        <translation>異体字シーケンスの対応リストがありません</translation>
    </message>
    <message>
        <source>[WARNING] %1 lines of the variation sequence file &quot;%2&quot; were skipped: a field is missing or bad, or the glyph is not in the font.</source>
        <translation>[WARNING] 異体字シーケンスファイル &quot;%2&quot; の %1 行をスキップしました: フィールドがないか不正、またはグリフがフォントにありません。</translation>
    </message>
    <message>
        <source>missing OTF file format node</source>
        <translation>OTF ファイル形式ノードがありません</translation>
    </message>
    <message>
        <source>missing OTF main node</source>
        <translation>OTF メインノードがありません</translation>
    </message>
    <message>
        <source>the kerning pairs of &apos;kern&apos; cannot be read, error code %1</source>
        <translation>&apos;kern&apos; のカーニングペアを読み込めません (エラーコード %1)</translation>
    </message>
    <message>
        <source>the kerning pairs of &apos;GPOS&apos; cannot be read, error code %1</source>
        <translation>&apos;GPOS&apos; のカーニングペアを読み込めません (エラーコード %1)</translation>
    </message>
    <message>
        <source>Compiling feature file %1 ...</source>
        <translation>フィーチャーファイル %1 をコンパイルしています ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Feature Import</source>
        <translation>フィーチャーのインポート</translation>
    </message>
    <message>
        <source>[NOTE] Import feature file canceled by user.</source>
        <translation>[NOTE] フィーチャーファイルのインポートはユーザーによってキャンセルされました。</translation>
    </message>
    <message>
        <source>no table was taken from the feature file &quot;%1&quot; (every rule was left out, or it holds no table asked for): the font is unchanged</source>
        <translation>フィーチャーファイル &quot;%1&quot; からテーブルは取り込まれませんでした (すべての規則が除かれたか、求めたテーブルが含まれていません): フォントは変更されていません</translation>
    </message>
    <message>
        <source>the file has no font %1 to import the feature file &quot;%2&quot; into</source>
        <translation>このファイルにはフィーチャーファイル &quot;%2&quot; を取り込むフォント %1 がありません</translation>
    </message>
    <message>
        <source>failed to create intermediate name to glyph index lookup file for the feature file &quot;%1&quot;</source>
        <translation>フィーチャーファイル &quot;%1&quot; のためのグリフ名とグリフ番号の対応表を作成できません</translation>
    </message>
    <message>
        <source>no private folder for the compilation of &quot;%1&quot; in &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot; のコンパイル用の専用フォルダーを &quot;%2&quot; に作成できません: %3</translation>
    </message>
</context>
<context>
    <name>QZYNffCharCompFunction</name>
    <message>
        <source>Move Left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <source>Hide %1</source>
        <translation>%1 を隠す</translation>
    </message>
    <message>
        <source>Show Hidden Left</source>
        <translation>隠したものを左に表示</translation>
    </message>
    <message>
        <source>Show Hidden Right</source>
        <translation>隠したものを右に表示</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>%1 Side by Side Viewer - %2</source>
        <translation>%1 並列ビューア - %2</translation>
    </message>
</context>
<context>
    <name>QZYNffCharCompTool</name>
    <message>
        <source>Code Ranges:</source>
        <translation>コード範囲:</translation>
    </message>
    <message>
        <source>Code Set:</source>
        <translation>コードセット:</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncMainWindowTitleSetup</name>
    <message>
        <source>Glyph Editor</source>
        <translation>グリフエディタ</translation>
    </message>
</context>
<context>
    <name>QZYNFrgCharSetup</name>
    <message>
        <source>Display Options</source>
        <translation>表示オプション</translation>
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
        <source>Hints</source>
        <translation>ヒント</translation>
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
        <source>Winding Fill</source>
        <translation>ワインディング塗り</translation>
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
        <source>V-Stems</source>
        <translation>Vステム</translation>
    </message>
    <message>
        <source>H-Stems</source>
        <translation>Hステム</translation>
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
        <source>V-Guidelines</source>
        <translation>Vガイドライン</translation>
    </message>
    <message>
        <source>H-Guidelines</source>
        <translation>Hガイドライン</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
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
        <source>2nd Options</source>
        <translation>第2オプション</translation>
    </message>
</context>
<context>
    <name>QZYNffCharMetricsSetup</name>
    <message>
        <source>Character Metrics</source>
        <translation>文字メトリクス</translation>
    </message>
    <message>
        <source>Bounding Box</source>
        <translation>バウンディングボックス</translation>
    </message>
    <message>
        <source>minimum x: </source>
        <translation>最小 x: </translation>
    </message>
    <message>
        <source>minimum y: </source>
        <translation>最小 y: </translation>
    </message>
    <message>
        <source>maximum x: </source>
        <translation>最大 x: </translation>
    </message>
    <message>
        <source>maximum y: </source>
        <translation>最大 y: </translation>
    </message>
    <message>
        <source>Metrics Editor</source>
        <translation>メトリクス</translation>
    </message>
    <message>
        <source>left side bearing: </source>
        <translation>左サイドベアリング: </translation>
    </message>
    <message>
        <source>advance width: </source>
        <translation>送り幅: </translation>
    </message>
    <message>
        <source>right side bearing:</source>
        <translation>右サイドベアリング:</translation>
    </message>
    <message>
        <source>top side bearing: </source>
        <translation>上サイドベアリング: </translation>
    </message>
    <message>
        <source>advance height: </source>
        <translation>送り高さ: </translation>
    </message>
    <message>
        <source>bottom side bearing:</source>
        <translation>下サイドベアリング:</translation>
    </message>
    <message>
        <source>Execute Metrics Editor</source>
        <translation>メトリクスを適用</translation>
    </message>
</context>
<context>
    <name>QZYNffCharMetricsParamWidget</name>
    <message>
        <source>Bounding Box (%1 points, %2 contours)</source>
        <translation>バウンディングボックス (%1 点, %2 輪郭)</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharTransform</name>
    <message>
        <source>shift</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>scale</source>
        <translation>拡大縮小</translation>
    </message>
    <message>
        <source>scale intelligent</source>
        <translation>インテリジェント拡大縮小</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>回転</translation>
    </message>
    <message>
        <source>mirror</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>affine transformation</source>
        <translation>アフィン変換</translation>
    </message>
    <message>
        <source>matrix transformation</source>
        <translation>行列変換</translation>
    </message>
</context>
<context>
    <name>QZYNffShiftSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>矢印キーの移動量</translation>
    </message>
    <message>
        <source>paste &amp; shift dx</source>
        <translation>貼り付けて移動 dx</translation>
    </message>
    <message>
        <source>paste &amp; shift dy</source>
        <translation>貼り付けて移動 dy</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Execute Shift</source>
        <translation>移動を実行</translation>
    </message>
</context>
<context>
    <name>QZYNffAffineSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>行列をリセット</translation>
    </message>
    <message>
        <source>Execute Transformation</source>
        <translation>変換を実行</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharQuickMode</name>
    <message>
        <source>shift point</source>
        <translation>点を移動</translation>
    </message>
    <message>
        <source>Left drag: move the nearest point
Middle click: insert a point
Right click: delete the nearest point
Ctrl+left click: change the point&apos;s kind
Ctrl+middle click: insert a point on the outline
Ctrl+right click: move the nearest point onto the outline</source>
        <translation>左ドラッグ: 最寄りの点を移動
中クリック: 点を挿入
右クリック: 最寄りの点を削除
Ctrl+左クリック: 点の種類を変更
Ctrl+中クリック: 輪郭上に点を挿入
Ctrl+右クリック: 最寄りの点を輪郭上に移動</translation>
    </message>
</context>
<context>
    <name>QZYNffRotateSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>rotation angle</source>
        <translation>回転角度</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Execute Rotate</source>
        <translation>回転を実行</translation>
    </message>
</context>
<context>
    <name>QZYNffScaleSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>曲線ステム制御</translation>
    </message>
    <message>
        <source>x&apos; = fx*x + dx
y&apos; = fy*y + dy</source>
        <translation>x&apos; = fx*x + dx
y&apos; = fy*y + dy</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Execute Scale</source>
        <translation>拡大縮小を実行</translation>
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
        <translation>置換ルックアップ</translation>
    </message>
    <message>
        <source>Subtable information display.</source>
        <translation>サブテーブル情報の表示。</translation>
    </message>
    <message>
        <source>ppem:</source>
        <translation>ppem:</translation>
    </message>
    <message>
        <source>Substitution information not available.</source>
        <translation>置換情報がありません。</translation>
    </message>
</context>
<context>
    <name>OTFLayoutApply</name>
    <message>
        <source>[WARNING] Failed to apply rule #%1 in (chaining) contextual </source>
        <translation>[WARNING] ルール #%1 を適用できませんでした: (連鎖)文脈</translation>
    </message>
    <message>
        <source>positioning lookup #%1, subtable #%2.</source>
        <translation>位置調整ルックアップ #%1、サブテーブル #%2。</translation>
    </message>
    <message>
        <source>substitution lookup #%1, subtable #%2.</source>
        <translation>置換ルックアップ #%1、サブテーブル #%2。</translation>
    </message>
    <message>
        <source>[ERROR] The lookups of a context rule cannot be applied: the rule is in no &apos;GSUB&apos; or &apos;GPOS&apos; table.</source>
        <translation>[ERROR] 文脈規則のルックアップを適用できません: 規則が &apos;GSUB&apos; にも &apos;GPOS&apos; にもありません。</translation>
    </message>
    <message>
        <source>[ERROR] Access to GSUB lookup list failed at index %1.</source>
        <translation>[ERROR] GSUB ルックアップリストのインデックス %1 にアクセスできませんでした。</translation>
    </message>
    <message>
        <source>[WARNING] Failed to apply single substitution lookup #%1.</source>
        <translation>[WARNING] 単一置換ルックアップ #%1 を適用できませんでした。</translation>
    </message>
    <message>
        <source>[WARNING] Failed to apply multiple substitution lookup #%1.</source>
        <translation>[WARNING] 複数置換ルックアップ #%1 を適用できませんでした。</translation>
    </message>
    <message>
        <source>[WARNING] Failed to apply ligature substitution lookup #%1.</source>
        <translation>[WARNING] 合字置換ルックアップ #%1 を適用できませんでした。</translation>
    </message>
    <message>
        <source>[WARNING] Don&apos;t know how to apply a substitution lookup of type %1.</source>
        <translation>[WARNING] タイプ %1 の置換ルックアップの適用方法が不明です。</translation>
    </message>
    <message>
        <source>[ERROR] Access to GPOS lookup list index failed at index %1.</source>
        <translation>[ERROR] GPOS ルックアップリストのインデックス %1 にアクセスできませんでした。</translation>
    </message>
    <message>
        <source>[WARNING] Failed to apply single adjustment lookup #%1.</source>
        <translation>[WARNING] 単一調整ルックアップ #%1 を適用できませんでした。</translation>
    </message>
    <message>
        <source>[WARNING] Failed to apply pair adjustment lookup #%1.</source>
        <translation>[WARNING] ペア調整ルックアップ #%1 を適用できませんでした。</translation>
    </message>
    <message>
        <source>[WARNING] Don&apos;t know how to apply a positioning lookup of type %1.</source>
        <translation>[WARNING] タイプ %1 の位置調整ルックアップの適用方法が不明です。</translation>
    </message>
    <message>
        <source>[WARNING] Cannot apply unknown pair adjustment subtable format %1.</source>
        <translation>[WARNING] 不明なペア調整サブテーブル形式 %1 は適用できません。</translation>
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
        <translation>TTC 選択</translation>
    </message>
    <message>
        <source>Layout Table</source>
        <translation>レイアウトテーブル</translation>
    </message>
    <message>
        <source>Script</source>
        <translation>用字系</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Feature</source>
        <translation>フィーチャー</translation>
    </message>
    <message>
        <source>Lookup</source>
        <translation>ルックアップ</translation>
    </message>
    <message>
        <source>Writing Direction</source>
        <translation>書字方向</translation>
    </message>
    <message>
        <source>Subtable View</source>
        <translation>サブテーブル表示</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>レポート</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>&lt;any&gt;</source>
        <translation>&lt;すべて&gt;</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;既定&gt;</translation>
    </message>
    <message>
        <source>GPOS/GSUB Viewer</source>
        <translation>GPOS/GSUB ビューア</translation>
    </message>
    <message>
        <source>Sorry, no &apos;%1&apos; table lookup selected for display.</source>
        <translation>表示する &apos;%1&apos; テーブルのルックアップが選択されていません。</translation>
    </message>
    <message>
        <source>Sorry, no display available for &apos;%1&apos; lookup type %2.</source>
        <translation>&apos;%1&apos; のルックアップタイプ %2 の表示はありません。</translation>
    </message>
    <message>
        <source>Sorry, no &apos;GPOS&apos; or &apos;GSUB&apos; table in this font.</source>
        <translation>このフォントには &apos;GPOS&apos; も &apos;GSUB&apos; テーブルもありません。</translation>
    </message>
</context>
<context>
    <name>OTFLookupDisplay</name>
    <message>
        <source>(%1) Single Adjustment</source>
        <translation>(%1) 単一調整</translation>
    </message>
    <message>
        <source>(%1) Pair Adjustment</source>
        <translation>(%1) ペア調整</translation>
    </message>
    <message>
        <source>(%1) Cursive Attachment</source>
        <translation>(%1) 筆記体接続</translation>
    </message>
    <message>
        <source>(%1) Mark to Base Attachment</source>
        <translation>(%1) マークから基底への接続</translation>
    </message>
    <message>
        <source>(%1) Mark to Ligature Attachment</source>
        <translation>(%1) マークから合字への接続</translation>
    </message>
    <message>
        <source>(%1) Mark to Mark Attachment</source>
        <translation>(%1) マークからマークへの接続</translation>
    </message>
    <message>
        <source>(%1) Contextual Positioning</source>
        <translation>(%1) 文脈依存位置調整</translation>
    </message>
    <message>
        <source>(%1) Chaining Contextual Positioning</source>
        <translation>(%1) 連鎖文脈依存位置調整</translation>
    </message>
    <message>
        <source>(%1) Unknown GPOS Lookup Type %2</source>
        <translation>(%1) 不明な GPOS ルックアップタイプ %2</translation>
    </message>
    <message>
        <source>(%1) Single Substitution</source>
        <translation>(%1) 単一置換</translation>
    </message>
    <message>
        <source>(%1) Multiple Substitution</source>
        <translation>(%1) 複数置換</translation>
    </message>
    <message>
        <source>(%1) Alternate Substitution</source>
        <translation>(%1) 代替置換</translation>
    </message>
    <message>
        <source>(%1) Ligature Substitution</source>
        <translation>(%1) 合字置換</translation>
    </message>
    <message>
        <source>(%1) Contextual Substitution</source>
        <translation>(%1) 文脈依存置換</translation>
    </message>
    <message>
        <source>(%1) Chaining Contextual Substitution</source>
        <translation>(%1) 連鎖文脈依存置換</translation>
    </message>
    <message>
        <source>(%1) Unknown GSUB Lookup Type %2</source>
        <translation>(%1) 不明な GSUB ルックアップタイプ %2</translation>
    </message>
    <message>
        <source>Unknown OTF Layout Table</source>
        <translation>不明な OTF レイアウトテーブル</translation>
    </message>
</context>
<context>
    <name>EpsImportDialog</name>
    <message>
        <source>EPS Import</source>
        <translation>EPS インポート</translation>
    </message>
    <message>
        <source>EPS Bounding Box in Font Units [1/100 mm]</source>
        <translation>フォント単位の EPS バウンディングボックス [1/100 mm]</translation>
    </message>
    <message>
        <source>minimum x: </source>
        <translation>最小 x: </translation>
    </message>
    <message>
        <source>minimum y: </source>
        <translation>最小 y: </translation>
    </message>
    <message>
        <source>maximum x: </source>
        <translation>最大 x: </translation>
    </message>
    <message>
        <source>maximum y: </source>
        <translation>最大 y: </translation>
    </message>
    <message>
        <source>EPS Character Metrics</source>
        <translation>EPS 文字メトリクス</translation>
    </message>
    <message>
        <source>left side bearing: </source>
        <translation>左サイドベアリング: </translation>
    </message>
    <message>
        <source>advance width: </source>
        <translation>送り幅: </translation>
    </message>
    <message>
        <source>right side bearing:</source>
        <translation>右サイドベアリング:</translation>
    </message>
    <message>
        <source>top side bearing: </source>
        <translation>上サイドベアリング: </translation>
    </message>
    <message>
        <source>advance height: </source>
        <translation>送り高さ: </translation>
    </message>
    <message>
        <source>bottom side bearing:</source>
        <translation>下サイドベアリング:</translation>
    </message>
    <message>
        <source>scale by factor of:</source>
        <translation>拡大縮小率:</translation>
    </message>
    <message>
        <source>keep original size</source>
        <translation>元のサイズを維持</translation>
    </message>
</context>
<context>
    <name>QZYNCharImportDialog</name>
    <message>
        <source>Character Import Dialog</source>
        <translation>文字のインポート</translation>
    </message>
    <message>
        <source>Choose treatment of character metrics.</source>
        <translation>文字メトリクスの扱いを選択してください。</translation>
    </message>
    <message>
        <source>Use metrics of imported character.</source>
        <translation>インポートした文字のメトリクスを使用する。</translation>
    </message>
    <message>
        <source>Use metrics of original character.</source>
        <translation>元の文字のメトリクスを使用する。</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharHinting</name>
    <message>
        <source>Autohinting Off</source>
        <translation>自動ヒント オフ</translation>
    </message>
    <message>
        <source>Autohinting On</source>
        <translation>自動ヒント オン</translation>
    </message>
    <message>
        <source>Use Original Hints</source>
        <translation>元のヒントを使用</translation>
    </message>
    <message>
        <source>Omit Original Hints</source>
        <translation>元のヒントを省略</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharReview</name>
    <message>
        <source>revert to saved</source>
        <translation>保存時の状態に戻す</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncExport</name>
    <message>
        <source>Editable SVG Scalable Vector Graphics file (*.svg)</source>
        <translation>編集可能な SVG スケーラブルベクターグラフィックファイル (*.svg)</translation>
    </message>
    <message>
        <source>SVG Scalable Vector Graphics file (*.svg)</source>
        <translation>SVG スケーラブルベクターグラフィックファイル (*.svg)</translation>
    </message>
    <message>
        <source>Select file to export</source>
        <translation>エクスポートするファイルを選択してください</translation>
    </message>
    <message>
        <source>[NOTE] Export of character outline canceled by user.</source>
        <translation>[NOTE] 文字アウトラインのエクスポートはユーザーによって取り消されました。</translation>
    </message>
    <message>
        <source>[ERROR] No character outline to export to file %1.</source>
        <translation>[ERROR] ファイル %1 にエクスポートする文字アウトラインがありません。</translation>
    </message>
    <message>
        <source>[ERROR] SVG file %1 not written, error code %2.</source>
        <translation>[ERROR] SVG ファイル %1 は書き込まれませんでした (エラーコード %2)。</translation>
    </message>
    <message>
        <source>EPS Encapsulated PostScript file (*.eps)</source>
        <translation>EPS Encapsulated PostScript ファイル (*.eps)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>[ERROR] Failed to open EPS file %1.</source>
        <translation>[ERROR] EPS ファイル %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>[WARNING] Invalid path element(s) found during export of EPS file %1.</source>
        <translation>[WARNING] EPS ファイル %1 のエクスポート中に無効なパス要素が見つかりました。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to finish EPS file %1.</source>
        <translation>[ERROR] EPS ファイル %1 を完了できませんでした。</translation>
    </message>
    <message>
        <source>[ERROR] EPS file %1 not written: the outline has a coordinate that is not finite.</source>
        <translation>[ERROR] EPS ファイル %1 は書き込まれませんでした: アウトラインに有限でない座標があります。</translation>
    </message>
    <message>
        <source>[ERROR] EPS file %1 not written, error code %2.</source>
        <translation>[ERROR] EPS ファイル %1 は書き込まれませんでした (エラーコード %2)。</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 は既に存在します。
置き換えますか?</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncImport</name>
    <message>
        <source>[ERROR] The outline of SVG file &quot;%1&quot; lies beyond -32767 to 32767 units, which no font table holds; it is not imported.</source>
        <translation>[ERROR] SVG ファイル &quot;%1&quot; のアウトラインはどのフォントテーブルにも収まらない -32767～32767 単位の範囲外にあるため、インポートしません。</translation>
    </message>
    <message>
        <source>SVG Scalable Vector Graphics file (*.svg)</source>
        <translation>SVG スケーラブルベクターグラフィックファイル (*.svg)</translation>
    </message>
    <message>
        <source>Select file to import</source>
        <translation>インポートするファイルを選択してください</translation>
    </message>
    <message>
        <source>[NOTE] Character import canceled by user.</source>
        <translation>[NOTE] 文字のインポートはユーザーによって取り消されました。</translation>
    </message>
    <message>
        <source>import SVG</source>
        <translation>SVG のインポート</translation>
    </message>
    <message>
        <source>[ERROR] Cannot import mixed path types in SVG file &quot;%1&quot;.</source>
        <translation>[ERROR] SVG ファイル &quot;%1&quot; の混在したパスタイプはインポートできません。</translation>
    </message>
    <message>
        <source>[WARNING] Left out some unknown path elements in SVG file &quot;%1&quot;.</source>
        <translation>[WARNING] SVG ファイル &quot;%1&quot; の不明なパス要素を省略しました。</translation>
    </message>
    <message>
        <source>[ERROR] The SVG file &quot;%1&quot; cannot be imported, error code %2.</source>
        <translation>[ERROR] SVG ファイル &quot;%1&quot; をインポートできません (エラーコード %2)。</translation>
    </message>
    <message>
        <source>[NOTE] Refused to import empty outline from file &quot;%1&quot;.</source>
        <translation>[NOTE] ファイル &quot;%1&quot; の空のアウトラインはインポートしませんでした。</translation>
    </message>
    <message>
        <source>[ERROR] Refused to import outline with invalid coordinates from file &quot;%1&quot;.</source>
        <translation>[ERROR] ファイル &quot;%1&quot; の無効な座標を持つアウトラインはインポートしませんでした。</translation>
    </message>
    <message>
        <source>EPS Encapsulated PostScript file (*.eps)</source>
        <translation>EPS Encapsulated PostScript ファイル (*.eps)</translation>
    </message>
    <message>
        <source>import EPS</source>
        <translation>EPS をインポート</translation>
    </message>
    <message>
        <source>[ERROR] The EPS file %1 cannot be imported, error code %2 (%3).</source>
        <translation>[ERROR] EPS ファイル %1 をインポートできません (エラーコード %2 (%3))。</translation>
    </message>
    <message>
        <source>[ERROR] The EPS file %1 cannot be imported, error code %2.</source>
        <translation>[ERROR] EPS ファイル %1 をインポートできません (エラーコード %2)。</translation>
    </message>
    <message>
        <source>[WARNING] EPS file %1 paints nothing.</source>
        <translation>[WARNING] EPS ファイル %1 は何も描画しません。</translation>
    </message>
    <message>
        <source>[WARNING] Left out the text in fonts that EPS file %1 does not embed: %2.</source>
        <translation>[WARNING] EPS ファイル %1 が埋め込んでいないフォントのテキストは省きました: %2。</translation>
    </message>
    <message>
        <source>[WARNING] EPS file %1: %2.</source>
        <translation>[WARNING] EPS ファイル %1: %2。</translation>
    </message>
    <message>
        <source>Importing EPS file %1 ...</source>
        <translation>EPS ファイル %1 をインポート中 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>EPS Import</source>
        <translation>EPS インポート</translation>
    </message>
    <message>
        <source>[NOTE] EPS import of %1 canceled by user: the glyph is unchanged.</source>
        <translation>[NOTE] %1 の EPS のインポートはユーザーによって取り消されました: グリフは変更されていません。</translation>
    </message>
    <message>
        <source>[NOTE] EPS import canceled by user.</source>
        <translation>[NOTE] EPS のインポートはユーザーによって取り消されました。</translation>
    </message>
</context>
<context>
    <name>QZYNffHintingSetup</name>
    <message>
        <source>Choose Hinting Mode</source>
        <translation>ヒンティングモードの選択</translation>
    </message>
    <message>
        <source>Autohinting</source>
        <translation>自動ヒント</translation>
    </message>
    <message>
        <source>Original Hinting</source>
        <translation>元のヒンティング</translation>
    </message>
</context>
<context>
    <name>QZYNffReviewSetup</name>
    <message>
        <source>Review Changes</source>
        <translation>変更を確認</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Revert to Saved</source>
        <translation>保存時の状態に戻す</translation>
    </message>
    <message>
        <source>Clear Undo Stack</source>
        <translation>元に戻す履歴を消去</translation>
    </message>
    <message>
        <source>Revert All</source>
        <translation>すべて元に戻す</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
</context>
<context>
    <name>OTFBitmapDisplay</name>
    <message>
        <source>OTF Bitmap Display</source>
        <translation>OTF ビットマップ表示</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>グリフメトリクス</translation>
    </message>
    <message>
        <source>width</source>
        <translation>幅</translation>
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
        <translation>高さ</translation>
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
        <translation>TTC 選択</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Tables:</source>
        <translation>テーブル:</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Glyphs:</source>
        <translation>グリフ:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>ズーム:</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>輪郭</translation>
    </message>
    <message>
        <source>Bitmap Viewer</source>
        <translation>ビットマップビューア</translation>
    </message>
</context>
<context>
    <name>OTFBitmapDisplay2</name>
    <message>
        <source>OTF Bitmap Display</source>
        <translation>OTF ビットマップ表示</translation>
    </message>
    <message>
        <source>Glyph Metrics</source>
        <translation>グリフメトリクス</translation>
    </message>
    <message>
        <source>width</source>
        <translation>幅</translation>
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
        <translation>高さ</translation>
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
        <translation>TTC 選択</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Tables:</source>
        <translation>テーブル:</translation>
    </message>
    <message>
        <source>Sizes:</source>
        <translation>サイズ:</translation>
    </message>
    <message>
        <source>Glyphs:</source>
        <translation>グリフ:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>ズーム:</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>輪郭</translation>
    </message>
    <message>
        <source>Import BMP</source>
        <translation>BMP をインポート</translation>
    </message>
    <message>
        <source>New Strike...</source>
        <translation>新しいストライク...</translation>
    </message>
    <message>
        <source>Bitmap Viewer 2</source>
        <translation>ビットマップビューア 2</translation>
    </message>
</context>
<context>
    <name>OTFBitmapFunction</name>
    <message>
        <source>Create a new strike with ppemX = ppemY = </source>
        <translation>新しいストライクを作成 ppemX = ppemY = </translation>
    </message>
    <message>
        <source>Initialize strike with bitmaps for all glyphs.</source>
        <translation>すべてのグリフのビットマップでストライクを初期化する。</translation>
    </message>
    <message>
        <source>New Strike</source>
        <translation>新しいストライク</translation>
    </message>
    <message>
        <source>[NOTE] Create new strike canceled by user.</source>
        <translation>[NOTE] 新しいストライクの作成はユーザーによって取り消されました。</translation>
    </message>
    <message>
        <source>Pixels per Em %1 out of range 1 - 255.</source>
        <translation>Em あたりのピクセル数 %1 は範囲 1 - 255 の外です。</translation>
    </message>
    <message>
        <source>A strike with %1 pixels per Em is already existing.</source>
        <translation>Em あたり %1 ピクセルのストライクは既に存在します。</translation>
    </message>
    <message>
        <source>[ERROR] %1</source>
        <translation>[ERROR] %1</translation>
    </message>
    <message>
        <source>(use shift key to skip dialogs)</source>
        <translation>(Shift キーでダイアログを省略)</translation>
    </message>
    <message>
        <source>Import bitmap for glyph</source>
        <translation>グリフのビットマップをインポート</translation>
    </message>
    <message>
        <source>Import Bitmap</source>
        <translation>ビットマップのインポート</translation>
    </message>
    <message>
        <source>[NOTE] Import bitmap canceled by user.</source>
        <translation>[NOTE] ビットマップのインポートはユーザーによって取り消されました。</translation>
    </message>
    <message>
        <source>Glyph identifier %1 out of range 0 - %2.</source>
        <translation>グリフ番号 %1 は範囲 0 - %2 の外です。</translation>
    </message>
    <message>
        <source>Replace existing bitmap for glyph %1 (%2)</source>
        <translation>グリフ %1 (%2) の既存のビットマップを置き換える</translation>
    </message>
    <message>
        <source>use control key to keep the target</source>
        <translation>Ctrl キーでターゲットを保持</translation>
    </message>
    <message>
        <source>use shift key to skip dialogs</source>
        <translation>Shift キーでダイアログを省略</translation>
    </message>
    <message>
        <source>Replace Bitmap</source>
        <translation>ビットマップの置き換え</translation>
    </message>
    <message>
        <source>[NOTE] User refused to replace existing glyph %1 (%2).</source>
        <translation>[NOTE] ユーザーは既存のグリフ %1 (%2) の置き換えを拒否しました。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to create a new strike, font information not availble.</source>
        <translation>[ERROR] 新しいストライクを作成できません。フォント情報がありません。</translation>
    </message>
    <message>
        <source>[ERROR] Failed to create a new strike with xem = %1, yem = %2.</source>
        <translation>[ERROR] xem = %1, yem = %2 の新しいストライクを作成できません。</translation>
    </message>
    <message>
        <source>[ERROR] Initialize strike, %1.</source>
        <translation>[ERROR] ストライクの初期化、%1。</translation>
    </message>
    <message>
        <source>size information not available</source>
        <translation>サイズ情報がありません</translation>
    </message>
    <message>
        <source>unable to set bitmap of size %1 x %2 for glyph %3 (%4)</source>
        <translation>グリフ %3 (%4) にサイズ %1 x %2 のビットマップを設定できません</translation>
    </message>
    <message>
        <source>BMP files</source>
        <translation>BMP ファイル</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>unable to read file &quot;%1&quot;</source>
        <translation>ファイル &quot;%1&quot; を読み込めません</translation>
    </message>
    <message>
        <source>font information not available</source>
        <translation>フォント情報がありません</translation>
    </message>
    <message>
        <source>[ERROR] Bitmap import failed, %1.</source>
        <translation>[ERROR] ビットマップのインポートに失敗しました、%1。</translation>
    </message>
    <message>
        <source>internal strike list not available</source>
        <translation>内部ストライクリストがありません</translation>
    </message>
    <message>
        <source>unable to copy internal strike list</source>
        <translation>内部ストライクリストをコピーできません</translation>
    </message>
    <message>
        <source>unable to extend internal strike list</source>
        <translation>内部ストライクリストを拡張できません</translation>
    </message>
    <message>
        <source>unable to render bitmap for glyph %1</source>
        <translation>グリフ %1 のビットマップをレンダリングできません</translation>
    </message>
    <message>
        <source>strike conversion error for glyph %1</source>
        <translation>グリフ %1 のストライク変換エラー</translation>
    </message>
    <message>
        <source>unable to reduce internal strike list</source>
        <translation>内部ストライクリストを縮小できません</translation>
    </message>
    <message>
        <source>source bitmap not specified</source>
        <translation>ソースビットマップが指定されていません</translation>
    </message>
</context>
<context>
    <name>QZYNLineEditDialog</name>
    <message>
        <source>Line Edit Dialog</source>
        <translation>入力ダイアログ</translation>
    </message>
    <message>
        <source>Do something with line edit text:</source>
        <translation>入力テキストの処理:</translation>
    </message>
    <message>
        <source>Choose another option</source>
        <translation>別のオプションを選択</translation>
    </message>
    <message>
        <source>Some additional information, e.g. on keyboard modifiers.</source>
        <translation>追加情報 (修飾キーなど)。</translation>
    </message>
</context>
<context>
    <name>QZYNffCnSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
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
        <translation>第1輪郭</translation>
    </message>
    <message>
        <source>2. contour</source>
        <translation>第2輪郭</translation>
    </message>
    <message>
        <source>3. contour</source>
        <translation>第3輪郭</translation>
    </message>
    <message>
        <source>factor</source>
        <translation>係数</translation>
    </message>
    <message>
        <source>with original contour</source>
        <translation>元の輪郭を残す</translation>
    </message>
    <message>
        <source>remove overlaps</source>
        <translation>重なりを除去</translation>
    </message>
    <message>
        <source>keep baseline</source>
        <translation>ベースラインを保持</translation>
    </message>
    <message>
        <source>Corners</source>
        <translation>角</translation>
    </message>
    <message>
        <source>no cutting or rounding</source>
        <translation>切り落とし・丸めなし</translation>
    </message>
    <message>
        <source>cut sharp corners</source>
        <translation>鋭角を切り落とす</translation>
    </message>
    <message>
        <source>round corners</source>
        <translation>角を丸める</translation>
    </message>
    <message>
        <source>Execute Contouring </source>
        <translation>輪郭付けを実行 </translation>
    </message>
</context>
<context>
    <name>QZYNffImproveSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Extreme points</source>
        <translation>極値点</translation>
    </message>
    <message>
        <source>max. shift</source>
        <translation>最大移動</translation>
    </message>
    <message>
        <source>Remove small contours</source>
        <translation>小さい輪郭を除去</translation>
    </message>
    <message>
        <source>max. area </source>
        <translation>最大面積 </translation>
    </message>
    <message>
        <source>Check lines</source>
        <translation>直線を検査</translation>
    </message>
    <message>
        <source>max. dev.</source>
        <translation>最大偏差</translation>
    </message>
    <message>
        <source>Remove double points</source>
        <translation>重複点を除去</translation>
    </message>
    <message>
        <source>max. dist.</source>
        <translation>最大距離</translation>
    </message>
    <message>
        <source>Double contours</source>
        <translation>重複輪郭</translation>
    </message>
    <message>
        <source>Channelize</source>
        <translation>チャネル化</translation>
    </message>
    <message>
        <source>Check inflections (BE only)</source>
        <translation>変曲点を検査 (BEのみ)</translation>
    </message>
    <message>
        <source>Fit conic (ZQ only)</source>
        <translation>円錐曲線に当てはめ (ZQのみ)</translation>
    </message>
    <message>
        <source>Sequence of contours</source>
        <translation>輪郭の順序</translation>
    </message>
    <message>
        <source>Overlaps</source>
        <translation>重なり</translation>
    </message>
    <message>
        <source>Open contours</source>
        <translation>開いた輪郭</translation>
    </message>
    <message>
        <source>Start point correction </source>
        <translation>始点の補正 </translation>
    </message>
    <message>
        <source>Single tangent points (ZQ only)</source>
        <translation>単独の接点 (ZQのみ)</translation>
    </message>
    <message>
        <source>Tangent continuity (BE only)</source>
        <translation>接線の連続性 (BEのみ)</translation>
    </message>
    <message>
        <source>Display only</source>
        <translation>表示のみ</translation>
    </message>
    <message>
        <source>Clear marks</source>
        <translation>マークを消去</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>実行</translation>
    </message>
</context>
<context>
    <name>QZYNffContourSequenceSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Move to End</source>
        <translation>末尾へ移動</translation>
    </message>
    <message>
        <source>Move to Start</source>
        <translation>先頭へ移動</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Move by Mouse Click</source>
        <translation>マウスクリックで移動</translation>
    </message>
    <message>
        <source>Execute Sequence of Points</source>
        <translation>点の順序を実行</translation>
    </message>
</context>
<context>
    <name>QZYNffContourSequenceParamWidget</name>
    <message>
        <source>Move Start Point</source>
        <translation>始点を移動</translation>
    </message>
    <message>
        <source>Move Contours</source>
        <translation>輪郭を移動</translation>
    </message>
</context>
<context>
    <name>QZYNffSenseOfRotationSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>時計回り</translation>
    </message>
    <message>
        <source>Counter-Clockwise</source>
        <translation>反時計回り</translation>
    </message>
    <message>
        <source>Right Black</source>
        <translation>右側が黒</translation>
    </message>
    <message>
        <source>Left Black</source>
        <translation>左側が黒</translation>
    </message>
    <message>
        <source>Execute Sense of Rotation</source>
        <translation>回転方向を実行</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharCn</name>
    <message>
        <source>[ERROR] Contouring failed with error code %1</source>
        <translation>[ERROR] 輪郭付けがエラーコード %1 で失敗しました</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharImprove</name>
    <message>
        <source>[ERROR] Bad status .</source>
        <translation>[ERROR] 不正な状態です 。</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharContourSequence</name>
    <message>
        <source>[ERROR] Failed to move start point to point index %1.</source>
        <translation>[ERROR] 始点を点インデックス %1 へ移動できませんでした。</translation>
    </message>
    <message>
        <source>[NOTE] Refused to move start point at index %1 to itself.</source>
        <translation>[NOTE] インデックス %1 の始点をそれ自身へは移動しません。</translation>
    </message>
    <message>
        <source>[ERROR] Invalid input data for function &quot;%1&quot;.</source>
        <translation>[ERROR] 関数 &quot;%1&quot; の入力データが不正です。</translation>
    </message>
    <message>
        <source>[ERROR] The automatic sequence of contours failed with error code %1.</source>
        <translation>[ERROR] 輪郭の自動並べ替えがエラーコード %1 で失敗しました。</translation>
    </message>
    <message>
        <source>[ERROR] The selected contours cannot be moved, error code %1.</source>
        <translation>[ERROR] 選択した輪郭を移動できません (エラーコード %1)。</translation>
    </message>
</context>
<context>
    <name>OTFDisplay</name>
    <message>
        <source>Click on values you don&apos;t want to apply.</source>
        <translation>適用しない値をクリックしてください。</translation>
    </message>
    <message>
        <source>All values match.</source>
        <translation>すべての値が一致しています。</translation>
    </message>
</context>
<context>
    <name>OTFFontDisplay</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Glyph Set and Code Ranges</source>
        <translation>グリフセットとコード範囲</translation>
    </message>
    <message>
        <source>TTC Selector</source>
        <translation>TTC 選択</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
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
        <source>Indices</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>ボックス</translation>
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
        <translation>グリッドフィット</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Dist:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>Split:</source>
        <translation>分割:</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>印刷...</translation>
    </message>
    <message>
        <source>Font Viewer</source>
        <translation>フォントビューア</translation>
    </message>
</context>
<context>
    <name>OTFGlyfDisplay</name>
    <message>
        <source>Glyph Viewer</source>
        <translation>グリフビューア</translation>
    </message>
    <message>
        <source>TTC Selector</source>
        <translation>TTC 選択</translation>
    </message>
    <message>
        <source>Glyph Set and Code Selector</source>
        <translation>グリフセットとコードの選択</translation>
    </message>
    <message>
        <source>GID:</source>
        <translation>GID:</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Glyph Encoding Editor</source>
        <translation>グリフのエンコーディング</translation>
    </message>
    <message>
        <source>PostScript Name:</source>
        <translation>PostScript 名:</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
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
        <source>Indices</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>ボックス</translation>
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
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Gridfit</source>
        <translation>グリッドフィット</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>ppem:</source>
        <translation>ppem:</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>ズーム:</translation>
    </message>
    <message>
        <source>Bounding Box</source>
        <translation>バウンディングボックス</translation>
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
        <translation>メトリクス</translation>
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
        <translation>印刷 ...</translation>
    </message>
    <message>
        <source>[ERROR] Unknown edit &apos;cmap&apos; task number %1.</source>
        <translation>[ERROR] 不明な &apos;cmap&apos; 編集タスク番号 %1。</translation>
    </message>
</context>
<context>
    <name>OTFCodeWidget</name>
    <message>
        <source>&apos;cmap&apos; subtable codes:</source>
        <translation>&apos;cmap&apos; サブテーブルのコード:</translation>
    </message>
</context>
<context>
    <name>OTFSubCodeWidget</name>
    <message>
        <source>del</source>
        <translation>削除</translation>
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
        <translation>単一調整ルックアップ</translation>
    </message>
    <message>
        <source>Subtable information display.</source>
        <translation>サブテーブル情報の表示。</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>ppem:</source>
        <translation>ppem:</translation>
    </message>
    <message>
        <source>write horizontally</source>
        <translation>横書き</translation>
    </message>
    <message>
        <source>write vertically</source>
        <translation>縦書き</translation>
    </message>
    <message>
        <source>Glyph 1</source>
        <translation>グリフ 1</translation>
    </message>
    <message>
        <source>Glyph Index:</source>
        <translation>グリフインデックス:</translation>
    </message>
    <message>
        <source>XPlacement:</source>
        <translation>X 配置:</translation>
    </message>
    <message>
        <source>YPlacement:</source>
        <translation>Y 配置:</translation>
    </message>
    <message>
        <source>XAdvance:</source>
        <translation>X 送り:</translation>
    </message>
    <message>
        <source>YAdvance:</source>
        <translation>Y 送り:</translation>
    </message>
    <message>
        <source>Glyph 2</source>
        <translation>グリフ 2</translation>
    </message>
    <message>
        <source>[NOTE] &apos;GPOS&apos; positioning format %1 not supported for lookup type %2.</source>
        <translation>[NOTE] &apos;GPOS&apos; の位置指定フォーマット %1 はルックアップタイプ %2 では未対応です。</translation>
    </message>
    <message>
        <source>Class Value</source>
        <translation>クラス値</translation>
    </message>
    <message>
        <source>Glyph Index</source>
        <translation>グリフインデックス</translation>
    </message>
    <message>
        <source>SubTable information not available.</source>
        <translation>サブテーブル情報はありません。</translation>
    </message>
    <message>
        <source>PosFormat %1 (one value for all glyphs), GIDValues#%2.</source>
        <translation>PosFormat %1 (全グリフに一つの値), GIDValues#%2.</translation>
    </message>
    <message>
        <source>PosFormat %1 (one value for each glyph), GIDValues#%2.</source>
        <translation>PosFormat %1 (グリフごとの値), GIDValues#%2.</translation>
    </message>
    <message>
        <source>PosFormat %1 (glyph index based), GIDPairValues#%2.</source>
        <translation>PosFormat %1 (グリフインデックス基準), GIDPairValues#%2.</translation>
    </message>
    <message>
        <source>PosFormat %1 (glyph class based), ClassPairValues#%2.</source>
        <translation>PosFormat %1 (グリフクラス基準), ClassPairValues#%2.</translation>
    </message>
    <message>
        <source>PosFormat %1 (unknown format), pair value list #%2.</source>
        <translation>PosFormat %1 (不明なフォーマット), ペア値リスト #%2.</translation>
    </message>
    <message>
        <source>PosFormat %1 (unknown format), value list #%2.</source>
        <translation>PosFormat %1 (不明なフォーマット), 値リスト #%2.</translation>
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
        <translation>フォーム</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>size [ppem]</source>
        <translation>サイズ [ppem]</translation>
    </message>
    <message>
        <source>spacing [%]</source>
        <translation>間隔 [%]</translation>
    </message>
    <message>
        <source>all glyphs one by one</source>
        <translation>全グリフを一つずつ</translation>
    </message>
    <message>
        <source>mark glyphs all at once</source>
        <translation>マークグリフを一度に</translation>
    </message>
    <message>
        <source>base glyphs all at once</source>
        <translation>基底グリフを一度に</translation>
    </message>
    <message>
        <source>all glyphs all at once</source>
        <translation>全グリフを一度に</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>フィルタ</translation>
    </message>
    <message>
        <source>Classes</source>
        <translation>クラス</translation>
    </message>
    <message>
        <source>Mark Array #</source>
        <translation>マーク配列 #</translation>
    </message>
    <message>
        <source>Base Array #</source>
        <translation>基底配列 #</translation>
    </message>
    <message>
        <source>Mark Glyph</source>
        <translation>マークグリフ</translation>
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
        <translation>基底グリフ</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>構成要素</translation>
    </message>
    <message>
        <source>[WARNING] More than 1 subtables per attachment lookup not supported.</source>
        <translation>[WARNING] 接続ルックアップごとに複数のサブテーブルは未対応です。</translation>
    </message>
    <message>
        <source>Mark1 Glyph (#%1,GID=%2,Class=%3)</source>
        <translation>マーク1グリフ (#%1,GID=%2,クラス=%3)</translation>
    </message>
    <message>
        <source>Mark Glyph (#%1,GID=%2,Class=%3)</source>
        <translation>マークグリフ (#%1,GID=%2,クラス=%3)</translation>
    </message>
    <message>
        <source>Base Glyph (#%1,GID=%2)</source>
        <translation>基底グリフ (#%1,GID=%2)</translation>
    </message>
    <message>
        <source>Ligature Glyph (#%1,GID=%2)</source>
        <translation>合字グリフ (#%1,GID=%2)</translation>
    </message>
    <message>
        <source>Mark2 Glyph (#%1,GID=%2)</source>
        <translation>マーク2グリフ (#%1,GID=%2)</translation>
    </message>
</context>
<context>
    <name>OTFGPOSDisplay5</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>size [ppem]</source>
        <translation>サイズ [ppem]</translation>
    </message>
    <message>
        <source>apply positioning</source>
        <translation>位置指定を適用</translation>
    </message>
    <message>
        <source>Previous Glyph</source>
        <translation>前のグリフ</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>位置指定</translation>
    </message>
    <message>
        <source>glyph name</source>
        <translation>グリフ名</translation>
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
        <translation>次のグリフ</translation>
    </message>
    <message>
        <source>[WARNING] More than 1 subtables per cursive attachment lookup not supported.</source>
        <translation>[WARNING] 筆記体接続ルックアップごとに複数のサブテーブルは未対応です。</translation>
    </message>
    <message>
        <source>Positioning#%1</source>
        <translation>位置指定#%1</translation>
    </message>
</context>
<context>
    <name>OTFChecker</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>OTF Consistency Checker</source>
        <translation>OTF 整合性チェッカー</translation>
    </message>
    <message>
        <source>TTC Selector</source>
        <translation>TTC 選択</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>ヘッダー</translation>
    </message>
    <message>
        <source>Consistency Checker</source>
        <translation>整合性チェッカー</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>Code Page</source>
        <translation>コードページ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>OTFCheckerHead</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Weight and Style</source>
        <translation>ウェイトとスタイル</translation>
    </message>
    <message>
        <source>use macStyle</source>
        <translation>macStyle を使用</translation>
    </message>
    <message>
        <source>use fsSelection</source>
        <translation>fsSelection を使用</translation>
    </message>
    <message>
        <source>use usWeightClass</source>
        <translation>usWeightClass を使用</translation>
    </message>
    <message>
        <source>&apos;head&apos; table : macStyle</source>
        <translation>&apos;head&apos; テーブル : macStyle</translation>
    </message>
    <message>
        <source>description of current macStyle value</source>
        <translation>現在の macStyle 値の説明</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : fsSelection</source>
        <translation>&apos;OS/2&apos; テーブル : fsSelection</translation>
    </message>
    <message>
        <source>description of current fsSelection value</source>
        <translation>現在の fsSelection 値の説明</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : usWeightClass</source>
        <translation>&apos;OS/2&apos; テーブル : usWeightClass</translation>
    </message>
    <message>
        <source>description of current usWeightClass value</source>
        <translation>現在の usWeightClass 値の説明</translation>
    </message>
    <message>
        <source>message</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>チェック解除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Font Metrics</source>
        <translation>フォントメトリクス</translation>
    </message>
    <message>
        <source>use hhea entries</source>
        <translation>hhea の値を使用</translation>
    </message>
    <message>
        <source>use typo entries</source>
        <translation>typo の値を使用</translation>
    </message>
    <message>
        <source>use win entries</source>
        <translation>win の値を使用</translation>
    </message>
    <message>
        <source>use font box for win entries</source>
        <translation>win の値にフォントボックスを使用</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table : ascender</source>
        <translation>&apos;hhea&apos; テーブル : ascender</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : sTypoAscender</source>
        <translation>&apos;OS/2&apos; テーブル : sTypoAscender</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table : descender</source>
        <translation>&apos;hhea&apos; テーブル : descender</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : sTypoDescender</source>
        <translation>&apos;OS/2&apos; テーブル : sTypoDescender</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table : lineGap</source>
        <translation>&apos;hhea&apos; テーブル : lineGap</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : sTypoLineGap</source>
        <translation>&apos;OS/2&apos; テーブル : sTypoLineGap</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : usWinAscent</source>
        <translation>&apos;OS/2&apos; テーブル : usWinAscent</translation>
    </message>
    <message>
        <source>&apos;OS/2&apos; table : usWinDescent</source>
        <translation>&apos;OS/2&apos; テーブル : usWinDescent</translation>
    </message>
    <message>
        <source>Italic Angle</source>
        <translation>イタリック角</translation>
    </message>
    <message>
        <source>use &apos;post&apos; angle</source>
        <translation>&apos;post&apos; の角度を使用</translation>
    </message>
    <message>
        <source>use &apos;CFF &apos; angle</source>
        <translation>&apos;CFF &apos; の角度を使用</translation>
    </message>
    <message>
        <source>&apos;post&apos; table : italicAngle</source>
        <translation>&apos;post&apos; テーブル : italicAngle</translation>
    </message>
    <message>
        <source>&apos;CFF &apos; table : ItalicAngle</source>
        <translation>&apos;CFF &apos; テーブル : ItalicAngle</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table : caretSlopeRise</source>
        <translation>&apos;hhea&apos; テーブル : caretSlopeRise</translation>
    </message>
    <message>
        <source>&apos;vhea&apos; table : caretSlopeRise</source>
        <translation>&apos;vhea&apos; テーブル : caretSlopeRise</translation>
    </message>
    <message>
        <source>&apos;hhea&apos; table : caretSlopeRun</source>
        <translation>&apos;hhea&apos; テーブル : caretSlopeRun</translation>
    </message>
    <message>
        <source>&apos;vhea&apos; table : caretSlopeRun</source>
        <translation>&apos;vhea&apos; テーブル : caretSlopeRun</translation>
    </message>
</context>
<context>
    <name>QZYNffItalicSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Italic angle</source>
        <translation>斜体角度</translation>
    </message>
    <message>
        <source>Execute Italization</source>
        <translation>斜体化を実行</translation>
    </message>
</context>
<context>
    <name>QZYNFoldSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>mirror left / right</source>
        <translation>左右に反転</translation>
    </message>
    <message>
        <source>mirror top / bottom</source>
        <translation>上下に反転</translation>
    </message>
    <message>
        <source>mirror top left / bottom right</source>
        <translation>左上 / 右下に反転</translation>
    </message>
    <message>
        <source>fold bottom to top</source>
        <translation>下を上へ折り返す</translation>
    </message>
    <message>
        <source>fold left to right</source>
        <translation>左を右へ折り返す</translation>
    </message>
    <message>
        <source>fold top to bottom</source>
        <translation>上を下へ折り返す</translation>
    </message>
    <message>
        <source>fold right to left</source>
        <translation>右を左へ折り返す</translation>
    </message>
    <message>
        <source>fold quadrant I (right top)</source>
        <translation>第1象限を折り返す (右上)</translation>
    </message>
    <message>
        <source>fold quadrant II (left top)</source>
        <translation>第2象限を折り返す (左上)</translation>
    </message>
    <message>
        <source>fold quadrant III (left bottom)</source>
        <translation>第3象限を折り返す (左下)</translation>
    </message>
    <message>
        <source>fold quadrant IV (right bottom)</source>
        <translation>第4象限を折り返す (右下)</translation>
    </message>
    <message>
        <source>Execute Mirror / Fold</source>
        <translation>反転 / 折り返しを実行</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharFold</name>
    <message>
        <source>mirror left / right</source>
        <translation>左右に反転</translation>
    </message>
    <message>
        <source>mirror top / bottom</source>
        <translation>上下に反転</translation>
    </message>
    <message>
        <source>mirror top left / bottom right</source>
        <translation>左上 / 右下に反転</translation>
    </message>
    <message>
        <source>fold bottom to top</source>
        <translation>下を上へ折り返す</translation>
    </message>
    <message>
        <source>fold left to right</source>
        <translation>左を右へ折り返す</translation>
    </message>
    <message>
        <source>fold top to bottom</source>
        <translation>上を下へ折り返す</translation>
    </message>
    <message>
        <source>fold right to left</source>
        <translation>右を左へ折り返す</translation>
    </message>
    <message>
        <source>fold quadrant I</source>
        <translation>第1象限を折り返す</translation>
    </message>
    <message>
        <source>fold quadrant II</source>
        <translation>第2象限を折り返す</translation>
    </message>
    <message>
        <source>fold quadrant III</source>
        <translation>第3象限を折り返す</translation>
    </message>
    <message>
        <source>fold quadrant IV</source>
        <translation>第4象限を折り返す</translation>
    </message>
    <message>
        <source>[ERROR] Mirror and fold failed with error code %1.</source>
        <translation>[ERROR] 鏡映と折り返しがエラーコード %1 で失敗しました。</translation>
    </message>
</context>
<context>
    <name>QZYNffHlSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>和</translation>
    </message>
    <message>
        <source>Intersection</source>
        <translation>積</translation>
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
        <translation>隠れ線処理を実行</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharHl</name>
    <message>
        <source>[ERROR] Hidden lines failed with error code %1</source>
        <translation>[ERROR] 隠れ線処理がエラーコード %1 で失敗しました</translation>
    </message>
    <message>
        <source>Combining the selected contours ...</source>
        <translation>選択した輪郭を結合しています ...</translation>
    </message>
    <message>
        <source>Combining the selected contours of %1 ...</source>
        <translation>%1 の選択した輪郭を結合しています ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Hidden Lines</source>
        <translation>隠れ線</translation>
    </message>
    <message>
        <source>[NOTE] Hidden lines canceled by user: the glyph is unchanged.</source>
        <translation>[NOTE] 隠れ線処理はユーザーによって取り消されました: グリフは変更されていません。</translation>
    </message>
    <message>
        <source>[NOTE] Hidden lines of %1 canceled by user: the glyph is unchanged.</source>
        <translation>[NOTE] %1 の隠れ線処理はユーザーによって取り消されました: グリフは変更されていません。</translation>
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
        <translation>文脈ルックアップ</translation>
    </message>
    <message>
        <source>Subtable information display.</source>
        <translation>サブテーブル情報の表示。</translation>
    </message>
    <message>
        <source>ppem</source>
        <translation>ppem</translation>
    </message>
    <message>
        <source>Backtrack</source>
        <translation>後方参照</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Lookahead</source>
        <translation>前方参照</translation>
    </message>
    <message>
        <source>[WARNING] Unknown Context type in %1 Lookup #%2 Subtable #%3</source>
        <translation>[WARNING] %1 ルックアップ #%2 サブテーブル #%3 の文脈タイプが不明です</translation>
    </message>
    <message>
        <source>[NOTE] Glyph based (chaining) contextual lookup not yet supported.</source>
        <translation>[NOTE] グリフ基準の(連鎖)文脈ルックアップはまだ未対応です。</translation>
    </message>
    <message>
        <source>Subtable information not available.</source>
        <translation>サブテーブル情報はありません。</translation>
    </message>
    <message>
        <source>%1#%2, %3 %4 </source>
        <translation>%1#%2, %3 %4 </translation>
    </message>
    <message>
        <source>(glyph class based), %1#%2.</source>
        <translation>(グリフクラス基準), %1#%2.</translation>
    </message>
    <message>
        <source>(glyph coverage based).</source>
        <translation>(グリフカバレッジ基準)。</translation>
    </message>
</context>
<context>
    <name>QZYNffRoundingSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Outer contours</source>
        <translation>外側の輪郭</translation>
    </message>
    <message>
        <source>    Radius for outer corners</source>
        <translation>    外側の角の半径</translation>
    </message>
    <message>
        <source>    Radius for inner corners</source>
        <translation>    内側の角の半径</translation>
    </message>
    <message>
        <source>    Minimal angle [degrees]</source>
        <translation>    最小角度 [度]</translation>
    </message>
    <message>
        <source>    Maximal angle [degrees] </source>
        <translation>    最大角度 [度] </translation>
    </message>
    <message>
        <source>Inner contours</source>
        <translation>内側の輪郭</translation>
    </message>
    <message>
        <source>    Maximal angle [degrees]</source>
        <translation>    最大角度 [度]</translation>
    </message>
    <message>
        <source>Double corners</source>
        <translation>二重の角</translation>
    </message>
    <message>
        <source>    Minimal distance</source>
        <translation>    最小距離</translation>
    </message>
    <message>
        <source>    Maximal distance</source>
        <translation>    最大距離</translation>
    </message>
    <message>
        <source>    Overhang</source>
        <translation>    張り出し</translation>
    </message>
    <message>
        <source>    Factor</source>
        <translation>    係数</translation>
    </message>
    <message>
        <source>Execute rounding</source>
        <translation>丸めを実行</translation>
    </message>
</context>
<context>
    <name>QZYNffChannelizeSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>許容差</translation>
    </message>
    <message>
        <source>italic angle</source>
        <translation>斜体角度</translation>
    </message>
    <message>
        <source>Execute Channelizing</source>
        <translation>チャネル化を実行</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncChannelize</name>
    <message>
        <source>[ERROR] Bad point selection .</source>
        <translation>[ERROR] 点の選択が不正です 。</translation>
    </message>
</context>
<context>
    <name>QZYNffTDisconSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>重なり幅</translation>
    </message>
    <message>
        <source>Execute T-Disconnector</source>
        <translation>T分離を実行</translation>
    </message>
</context>
<context>
    <name>QZYNffXDisconSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>重なり幅</translation>
    </message>
    <message>
        <source>Execute X-Disconnector</source>
        <translation>X分離を実行</translation>
    </message>
</context>
<context>
    <name>QZYNffIDisconSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Overlap</source>
        <translation>重なり幅</translation>
    </message>
    <message>
        <source>Execute I-Disconnector</source>
        <translation>I分離を実行</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharTDiscon</name>
    <message>
        <source>[ERROR] Bad point selection.</source>
        <translation>[ERROR] 点の選択が不正です。</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharXDiscon</name>
    <message>
        <source>[ERROR] Bad point selection .</source>
        <translation>[ERROR] 点の選択が不正です 。</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharIDiscon</name>
    <message>
        <source>[ERROR] in  I  disconnector.</source>
        <translation>[ERROR]  I  分離でエラー。</translation>
    </message>
</context>
<context>
    <name>QZYNGlAdjustSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>adjust horizontally</source>
        <translation>水平方向に合わせる</translation>
    </message>
    <message>
        <source>adjust vertically</source>
        <translation>垂直方向に合わせる</translation>
    </message>
    <message>
        <source>adjust orthogonally</source>
        <translation>直交方向に合わせる</translation>
    </message>
    <message>
        <source>adjust to intersections</source>
        <translation>交点に合わせる</translation>
    </message>
    <message>
        <source>include horizontal font lines</source>
        <translation>フォントの水平線を含める</translation>
    </message>
    <message>
        <source>Execute Adjustment</source>
        <translation>調整を実行</translation>
    </message>
</context>
<context>
    <name>OTFNameModel</name>
    <message>
        <source>No name string selected.</source>
        <translation>名前文字列が選択されていません。</translation>
    </message>
    <message>
        <source>No OTF guideline information available about Font Subfamily names with Platform ID/Language ID other than 3/1033 (Microsoft, English (American)) or 1/0 (Macintosh, English).</source>
        <translation>Platform ID/Language ID が 3/1033 (Microsoft, 英語 (米国)) または 1/0 (Macintosh, 英語) 以外のフォントサブファミリー名については OTF ガイドラインの情報がありません。</translation>
    </message>
    <message>
        <source>The Font Subfamily name distiguishes the font in a group with the same Font Family name (name ID 1). This is assumed to address style (italic, oblique) and weight (light, bold, black, etc.). A font with no particular differences in weight or style should have the string &quot;Regular&quot; stored in this position.</source>
        <translation>フォントサブファミリー名は、同じフォントファミリー名 (name ID 1) を持つグループの中でフォントを区別します。スタイル (イタリック、斜体) とウェイト (ライト、ボールド、ブラックなど) を表すものとされます。ウェイトやスタイルに特別な違いのないフォントは、ここに文字列 &quot;Regular&quot; を持つべきです。</translation>
    </message>
    <message>
        <source>Current style/weight settings : fsSelection = %1 (%2), macStyle = %3 (%4), usWeightClass = %5 (%6), italicAngle = %7.</source>
        <translation>現在のスタイル/ウェイト設定 : fsSelection = %1 (%2), macStyle = %3 (%4), usWeightClass = %5 (%6), italicAngle = %7。</translation>
    </message>
    <message>
        <source>This Font Subfamily name seems to fit the OTF guidelines.</source>
        <translation>このフォントサブファミリー名は OTF ガイドラインに合っているようです。</translation>
    </message>
    <message>
        <source>This Font Subfamily name does not fit the OTF guidelines.</source>
        <translation>このフォントサブファミリー名は OTF ガイドラインに合っていません。</translation>
    </message>
    <message>
        <source>The Full font name should be a combination of strings 1 and 2. - Exception 1: if the font is &quot;Regular&quot; as indicated in string 2, then use only the family name contained in string 1. - Exception 2: for Microsoft platform strings for CFF OpenType fonts the Full font name string must be identical to the PostScript FontName in the CFF Name INDEX.</source>
        <translation>完全なフォント名は文字列 1 と 2 の組み合わせであるべきです。- 例外 1: 文字列 2 が示すようにフォントが &quot;Regular&quot; の場合は、文字列 1 のファミリー名だけを使います。- 例外 2: CFF OpenType フォントの Microsoft プラットフォームの文字列では、完全なフォント名は CFF Name INDEX の PostScript FontName と同一でなければなりません。</translation>
    </message>
    <message>
        <source>PostScript FontName of this CFF OpenType font is &quot;%1&quot;.</source>
        <translation>この CFF OpenType フォントの PostScript FontName は &quot;%1&quot; です。</translation>
    </message>
    <message>
        <source>Font Family name (ID 1 ) is &quot;%1&quot;, Font Subfamily name (ID 2) is &quot;%2&quot;.</source>
        <translation>フォントファミリー名 (ID 1 ) は &quot;%1&quot;、フォントサブファミリー名 (ID 2) は &quot;%2&quot; です。</translation>
    </message>
    <message>
        <source>This Full font name string seems to fit the OTF guidelines.</source>
        <translation>この完全なフォント名は OTF ガイドラインに合っているようです。</translation>
    </message>
    <message>
        <source>This Full font name string does not fit the OTF guidelines.</source>
        <translation>この完全なフォント名は OTF ガイドラインに合っていません。</translation>
    </message>
    <message>
        <source>Version string should begin with the syntax &apos;Version &lt;number&gt;.&lt;number&gt;&apos; (upper case, lower case, or mixed, with a space between &quot;Version&quot; and the number). The string must contain a version number of the following form: one or more digits (0-9) of value less than 65,535, followed by a period, followed by one or more digits of value less than 65,535. Any character other than a digit will terminate the minor number. A character such as &quot;;&quot; is helpful to separate different pieces of version information.</source>
        <translation>バージョン文字列は &apos;Version &lt;数値&gt;.&lt;数値&gt;&apos; の構文で始まるべきです (大文字、小文字または混在、&quot;Version&quot; と数値の間に空白 1 つ)。文字列は次の形式のバージョン番号を含まなければなりません: 値が 65,535 未満の 1 桁以上の数字 (0-9)、ピリオド、値が 65,535 未満の 1 桁以上の数字。数字以外の文字でマイナー番号は終わります。&quot;;&quot; のような文字はバージョン情報の区切りに役立ちます。</translation>
    </message>
    <message>
        <source>This version string seems to fit the OTF guidelines.</source>
        <translation>このバージョン文字列は OTF ガイドラインに合っているようです。</translation>
    </message>
    <message>
        <source>This version string does not fit the OTF guidelines.</source>
        <translation>このバージョン文字列は OTF ガイドラインに合っていません。</translation>
    </message>
    <message>
        <source>This PostScript name string does not fit the OTF guidelines because it&apos;s longer than 63 characters.</source>
        <translation>この PostScript 名は 63 文字より長いため OTF ガイドラインに合っていません。</translation>
    </message>
    <message>
        <source>This PostScript name string does not fit the OTF guidelines because it&apos;s not restricted to the permitted character subset.</source>
        <translation>この PostScript 名は許可された文字に限られていないため OTF ガイドラインに合っていません。</translation>
    </message>
    <message>
        <source>This Macintosh PostScript name string does not fit the OTF guidelines because the respective Microsoft PostScript name string does not exist.</source>
        <translation>この Macintosh PostScript 名は、対応する Microsoft PostScript 名がないため OTF ガイドラインに合っていません。</translation>
    </message>
    <message>
        <source>This Macintosh PostScript name string does not fit the OTF guidelines because it differs from the respective Microsoft PostScript name string &quot;%1&quot;.</source>
        <translation>この Macintosh PostScript 名は、対応する Microsoft PostScript 名 &quot;%1&quot; と異なるため OTF ガイドラインに合っていません。</translation>
    </message>
    <message>
        <source>This Microsoft PostScript name string does not fit the OTF guidelines because the respective Macintosh PostScript name string does not exist.</source>
        <translation>この Microsoft PostScript 名は、対応する Macintosh PostScript 名がないため OTF ガイドラインに合っていません。</translation>
    </message>
    <message>
        <source>This Microsoft PostScript name string does not fit the OTF guidelines because it differs from the respective Macintosh PostScript name string &quot;%1&quot;.</source>
        <translation>この Microsoft PostScript 名は、対応する Macintosh PostScript 名 &quot;%1&quot; と異なるため OTF ガイドラインに合っていません。</translation>
    </message>
    <message>
        <source>This PostScript name string does not fit the OTF guidelines because it&apos;s none of the required (Platform;Encoding;Language) sets.</source>
        <translation>この PostScript 名は必要な (Platform;Encoding;Language) の組のどれでもないため OTF ガイドラインに合っていません。</translation>
    </message>
    <message>
        <source>This PostScript name string seems to fit the OTF guidelines.</source>
        <translation>この PostScript 名は OTF ガイドラインに合っているようです。</translation>
    </message>
    <message>
        <source>This PostScript name string does not fit the OTF guidelines because it differs from the CFF PostScript FontName &quot;%1&quot;.</source>
        <translation>この PostScript 名は CFF の PostScript FontName &quot;%1&quot; と異なるため OTF ガイドラインに合っていません。</translation>
    </message>
    <message>
        <source>The PostScript name string must be no longer than 63 characters, and restricted to the printable ASCII subset, codes 33 through 126, except for the 10 characters &apos;[](){}&lt;&gt;/%&apos;. OpenType fonts which include a name with name ID of 6 shall include identical names for the two (Platform;Encoding;Language) sets (1;0;0) (Macintosh;Roman;English) and (3;1;1033) (Microsoft;Unicode;English(American)) In CFF OpenType fonts, these two name strings must also be identical to the font name as stored in the CFF&apos;s Name INDEX.</source>
        <translation>PostScript 名は 63 文字以内で、コード 33 から 126 の印字可能な ASCII 文字に限られます。ただし 10 文字 &apos;[](){}&lt;&gt;/%&apos; は除きます。name ID 6 の名前を持つ OpenType フォントは、2 つの (Platform;Encoding;Language) の組 (1;0;0) (Macintosh;Roman;English) と (3;1;1033) (Microsoft;Unicode;English(American)) に同一の名前を持たなければなりません。CFF OpenType フォントでは、この 2 つの名前は CFF の Name INDEX に格納されたフォント名とも同一でなければなりません。</translation>
    </message>
    <message>
        <source>Trademark is used to save any trademark notice/information for this font. Such information should be based on legal advice. This is distinctly separate from the copyright.</source>
        <translation>商標には、このフォントの商標に関する告知や情報を保存します。このような情報は法的助言に基づくべきです。これは著作権とは明確に別のものです。</translation>
    </message>
    <message>
        <source>This Trademark string seems to fit the OTF guidelines.</source>
        <translation>この商標文字列は OTF ガイドラインに合っているようです。</translation>
    </message>
    <message>
        <source>This Trademark string does not fit the OTF guidelines because it exactly matches the copyright notice in the name ID 0 string.</source>
        <translation>この商標文字列は name ID 0 の著作権表示と完全に一致するため OTF ガイドラインに合っていません。</translation>
    </message>
    <message>
        <source>No OTF guideline information available about this name string.</source>
        <translation>この名前文字列については OTF ガイドラインの情報がありません。</translation>
    </message>
    <message>
        <source>&apos;name&apos; table is empty</source>
        <translation>&apos;name&apos; テーブルは空です</translation>
    </message>
    <message>
        <source>no name string selected</source>
        <translation>名前文字列が選択されていません</translation>
    </message>
    <message>
        <source>&apos;name&apos; table index %1 out of range 0 - %2.</source>
        <translation>&apos;name&apos; テーブルのインデックス %1 は範囲 0 - %2 の外です。</translation>
    </message>
    <message>
        <source>Name String</source>
        <translation>名前文字列</translation>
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
        <translation>&apos;name&apos; テーブルの文字列情報</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Press &apos;Apply&apos; to make your changes take effect.</source>
        <translation>変更を有効にするには「適用」を押してください。</translation>
    </message>
    <message>
        <source>Select a name string for further information.</source>
        <translation>詳しい情報を見るには名前文字列を選んでください。</translation>
    </message>
</context>
<context>
    <name>QZYNStemAdjustSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Type of Adjustment:</source>
        <translation>調整の種類:</translation>
    </message>
    <message>
        <source>relative [%]</source>
        <translation>相対 [%]</translation>
    </message>
    <message>
        <source>absolute [units]</source>
        <translation>絶対 [ユニット]</translation>
    </message>
    <message>
        <source>fixed [units]</source>
        <translation>固定 [ユニット]</translation>
    </message>
    <message>
        <source>Adjustment Values for ...</source>
        <translation>調整値 ...</translation>
    </message>
    <message>
        <source>horizontal straight stems:</source>
        <translation>水平の直線ステム:</translation>
    </message>
    <message>
        <source>vertical straight stems:</source>
        <translation>垂直の直線ステム:</translation>
    </message>
    <message>
        <source>horizontal curve stems:</source>
        <translation>水平の曲線ステム:</translation>
    </message>
    <message>
        <source>vertical curve stems:</source>
        <translation>垂直の曲線ステム:</translation>
    </message>
    <message>
        <source>diagonal straight stems:</source>
        <translation>斜めの直線ステム:</translation>
    </message>
    <message>
        <source>Execute Stem Adjustment</source>
        <translation>ステム調整を実行</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharStemAdjust</name>
    <message>
        <source>[ERROR] Stem adjustment not supported for current outline format.</source>
        <translation>[ERROR] 現在のアウトライン形式ではステム調整はできません。</translation>
    </message>
    <message>
        <source>[ERROR] Stem Adjustment failed with error code %1.</source>
        <translation>[ERROR] ステム調整がエラーコード %1 で失敗しました。</translation>
    </message>
</context>
<context>
    <name>QZYNCropSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>keep partial contours or groups</source>
        <translation>一部がかかる輪郭やグループを残す</translation>
    </message>
    <message>
        <source>crop partial contours or groups</source>
        <translation>一部がかかる輪郭やグループを削除</translation>
    </message>
    <message>
        <source>Crop to selection rectangle or ...</source>
        <translation>選択矩形で切り抜くか ...</translation>
    </message>
    <message>
        <source>Crop to Em square</source>
        <translation>Em 正方形で切り抜く</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharCrop</name>
    <message>
        <source>glyph outline not available</source>
        <translation>グリフのアウトラインがありません</translation>
    </message>
</context>
<context>
    <name>QZYNffMergeSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Open Fonts ...</source>
        <translation>フォントを開く ...</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>グリフ</translation>
    </message>
    <message>
        <source>Glyph Index (GID):</source>
        <translation>グリフインデックス (GID):</translation>
    </message>
    <message>
        <source>Unicode:</source>
        <translation>Unicode:</translation>
    </message>
    <message>
        <source>Adjustment</source>
        <translation>位置合わせ</translation>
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
        <translation>幅の中央</translation>
    </message>
    <message>
        <source>Center Total Width</source>
        <translation>全幅で中央揃え</translation>
    </message>
    <message>
        <source>Numeric:</source>
        <translation>数値:</translation>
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
        <translation>オプション</translation>
    </message>
    <message>
        <source>y-Offset</source>
        <translation>y オフセット</translation>
    </message>
    <message>
        <source>Keep Character Width</source>
        <translation>文字幅を保持</translation>
    </message>
    <message>
        <source>Execute Merge</source>
        <translation>合成を実行</translation>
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
        <translation>ベジェ</translation>
    </message>
    <message>
        <source>Sorven</source>
        <translation>Sorven</translation>
    </message>
    <message>
        <source>[ERROR] Cannot merge %1 outline into %2 outline.</source>
        <translation>[ERROR] %1 アウトラインを %2 アウトラインに合成できません。</translation>
    </message>
    <message>
        <source>Glyph Editor</source>
        <translation>グリフエディタ</translation>
    </message>
</context>
<context>
    <name>QZYNffConstructSetup</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Choose Shape to Construct</source>
        <translation>作図する図形を選択</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>三角形</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>長方形</translation>
    </message>
    <message>
        <source>Polygon with</source>
        <translation>多角形</translation>
    </message>
    <message>
        <source>corners</source>
        <translation>角</translation>
    </message>
    <message>
        <source>Star with</source>
        <translation>星形</translation>
    </message>
    <message>
        <source>points</source>
        <translation>頂点</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>円</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>楕円</translation>
    </message>
    <message>
        <source>Execute Construction</source>
        <translation>作図を実行</translation>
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
        <translation>左クリック: 輪郭を開始
中クリック: 角の点
右クリック: 曲線の点
Ctrl+左クリック: 接線の点
Ctrl+中クリック: 輪郭を閉じる</translation>
    </message>
</context>
<context>
    <name>QZYNffFuncCharDup</name>
    <message>
        <source>[ERROR] Failed to duplicate character %1 as %2.</source>
        <translation>[ERROR] 文字 %1 を %2 として複製できませんでした。</translation>
    </message>
</context>
<context>
    <name>OTFFeatureImportDialog</name>
    <message>
        <source>lookups: %1, features of the language systems: %2</source>
        <translation>ルックアップ: %1、言語システムのフィーチャー: %2</translation>
    </message>
    <message>
        <source>The font has no &apos;name&apos; table: the imported one (records: %1) is added.</source>
        <translation>フォントに &apos;name&apos; テーブルがありません: インポートしたテーブル (レコード: %1) を追加します。</translation>
    </message>
    <message>
        <source>The imported records (%1) are merged into the font&apos;s &apos;name&apos; table: the font&apos;s records of the same name IDs are replaced, the others kept.</source>
        <translation>インポートしたレコード (%1) をフォントの &apos;name&apos; テーブルに統合します: 同じ name ID のフォントのレコードは置き換えられ、その他は残ります。</translation>
    </message>
    <message>
        <source>The font has no &apos;%1&apos; table: the imported one is added.</source>
        <translation>フォントに &apos;%1&apos; テーブルがありません: インポートしたテーブルを追加します。</translation>
    </message>
    <message>
        <source>The font has no &apos;%1&apos; table: the imported one (%2) is added.</source>
        <translation>フォントに &apos;%1&apos; テーブルがありません: インポートしたテーブル (%2) を追加します。</translation>
    </message>
    <message>
        <source>The font&apos;s whole &apos;%1&apos; table is replaced by the imported one.</source>
        <translation>フォントの &apos;%1&apos; テーブル全体がインポートしたテーブルで置き換えられます。</translation>
    </message>
    <message>
        <source>The font&apos;s whole &apos;%1&apos; table (%2) is replaced by the imported one (%3): features and lookups that the feature file does not hold are lost.</source>
        <translation>フォントの &apos;%1&apos; テーブル全体 (%2) がインポートしたテーブル (%3) で置き換えられます: フィーチャーファイルにないフィーチャーとルックアップは失われます。</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>読み取れません</translation>
    </message>
</context>
<context>
    <name>QZYNffApplication</name>
    <message>
        <source>All fonts (*.otf *.ttf *.ttc)</source>
        <translation>すべてのフォント (*.otf *.ttf *.ttc)</translation>
    </message>
    <message>
        <source>Enter file name to save under</source>
        <translation>保存するファイル名を入力</translation>
    </message>
</context>
</TS>
