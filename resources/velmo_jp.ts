<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
</TS>
