<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="es">
    <context>
        <name>ZudeZAR</name>
        <message>
            <source>

Selección: </source>
            <translation>

選択範囲: </translation>
        </message>
        <message>
            <source>
Codificación: </source>
            <translation>
エンコーディング: </translation>
        </message>
        <message>
            <source>
Líneas: </source>
            <translation>
行数: </translation>
        </message>
        <message>
            <source>
Palabras: </source>
            <translation>
単語数: </translation>
        </message>
        <message>
            <source>
Párrafos: </source>
            <translation>
段落数: </translation>
        </message>
        <message>
            <source>
Sin espacios: </source>
            <translation>
空白を除く: </translation>
        </message>
        <message>
            <source>
Tamaño UTF-8: </source>
            <translation>
UTF-8 サイズ: </translation>
        </message>
        <message>
            <source>  ($1, $2… para grupos)</source>
            <translation>  ($1, $2… でグループ)</translation>
        </message>
        <message>
            <source>  // comentario</source>
            <translation>  // コメント</translation>
        </message>
        <message>
            <source>  echo </source>
            <translation>  echo </translation>
        </message>
        <message>
            <source> (%1 junto con el archivo que se está abriendo)</source>
            <translation>（開いているファイルと合わせて %1）</translation>
        </message>
        <message>
            <source> (%1 junto con los %2 archivos que se están abriendo)</source>
            <translation>（開いている %2 個のファイルと合わせて %1）</translation>
        </message>
        <message>
            <source> (%1 sel.</source>
            <translation> (%1 選択</translation>
        </message>
        <message>
            <source> (HEAD)</source>
            <translation> (HEAD)</translation>
        </message>
        <message>
            <source> (con errores: </source>
            <translation> (エラーあり: </translation>
        </message>
        <message>
            <source> (editor)</source>
            <translation> (エディタ)</translation>
        </message>
        <message>
            <source> (en disco)</source>
            <translation> (ディスク上)</translation>
        </message>
        <message>
            <source> (servidor)</source>
            <translation> (サーバー)</translation>
        </message>
        <message>
            <source> . </source>
            <translation> . </translation>
        </message>
        <message>
            <source> Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas.</source>
            <translation>メモリが足りなくなると、システムが非常に遅くなったりプログラムが閉じられたりすることがあります。</translation>
        </message>
        <message>
            <source> También podés guardar la copia junto al archivo, en %1, hasta que termine de escribirse.</source>
            <translation> 書き込みが終わるまで、コピーをファイルの隣の %1 に置くこともできます。</translation>
        </message>
        <message>
            <source> caracteres, </source>
            <translation> 文字、</translation>
        </message>
        <message>
            <source> copia</source>
            <translation> のコピー</translation>
        </message>
        <message>
            <source> de </source>
            <translation> / </translation>
        </message>
        <message>
            <source> líneas</source>
            <translation> 行</translation>
        </message>
        <message>
            <source> palabras, </source>
            <translation> 単語、</translation>
        </message>
        <message>
            <source> parece un archivo binario</source>
            <translation> はバイナリファイルのようです</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR abre archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> のサイズは %1 です。ZudeZAR が開けるファイルは %2 まで（UTF-16 では %3）です。</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR compara archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> のサイズは %1 です。ZudeZAR が比較できるファイルは %2 まで（UTF-16 では %3）です。</translation>
        </message>
        <message>
            <source> resultados</source>
            <translation> 件</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles.</source>
            <translation>。このマシンの空きは %1 です。</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles. Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas. Podés cerrar documentos u otros programas antes de abrirlo.</source>
            <translation>。このマシンの空きは %1 です。メモリが足りなくなると、システムが非常に遅くなったりプログラムが閉じられたりすることがあります。開く前にドキュメントや他のプログラムを閉じることができます。</translation>
        </message>
        <message>
            <source> · %1 cursores</source>
            <translation> · カーソル %1 個</translation>
        </message>
        <message>
            <source> ¿Qué querés hacer?</source>
            <translation> どうしますか?</translation>
        </message>
        <message>
            <source>"Hola "</source>
            <translation>"こんにちは "</translation>
        </message>
        <message>
            <source>$n</source>
            <translation>$n</translation>
        </message>
        <message>
            <source>%1</source>
            <translation>%1</translation>
        </message>
        <message>
            <source>%1 Las copias siguen guardadas y se volverá a preguntar en el próximo inicio.</source>
            <translation>%1 コピーは保存されたままで、次回の起動時にもう一度確認します。</translation>
        </message>
        <message>
            <source>%1 abre la paleta con todos los comandos · %2 va a cualquier archivo del proyecto</source>
            <translation>%1 ですべてのコマンドのパレットを開く · %2 でプロジェクトの任意のファイルへ移動</translation>
        </message>
        <message>
            <source>%1 archivos</source>
            <translation>%1 個のファイル</translation>
        </message>
        <message>
            <source>%1 archivos no coinciden con «Incluir»</source>
            <translation>%1 個のファイルが「対象」に一致しません</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (binarios)</source>
            <translation>%1 個のファイルをスキップしました（バイナリ）</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (la expresión regular tarda demasiado)</source>
            <translation>%1 個のファイルをスキップしました（正規表現の処理に時間がかかりすぎます）</translation>
        </message>
        <message>
            <source>%1 cambió después de un guardado interrumpido</source>
            <translation>%1 は中断された保存の後で変更されました</translation>
        </message>
        <message>
            <source>%1 cambió en disco</source>
            <translation>%1 がディスク上で変更されました</translation>
        </message>
        <message>
            <source>%1 cambió en disco.</source>
            <translation>%1 がディスク上で変更されました。</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor</source>
            <translation>%1 はサーバー上で変更されました</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor mientras se subía; no se reemplazó.</source>
            <translation>%1 はアップロード中にサーバー上で変更されたため、置き換えませんでした。</translation>
        </message>
        <message>
            <source>%1 cambió mientras se leía: otro programa lo está escribiendo. Volvé a abrirlo en un momento.</source>
            <translation>%1 は読み込み中に変更されました。別のプログラムが書き込んでいます。少し待ってからもう一度開いてください。</translation>
        </message>
        <message>
            <source>%1 carpetas</source>
            <translation>%1 個のフォルダ</translation>
        </message>
        <message>
            <source>%1 cerró la conexión sin responder.</source>
            <translation>%1 が応答せずに接続を閉じました。</translation>
        </message>
        <message>
            <source>%1 copiado: %2…</source>
            <translation>%1 をコピーしました: %2…</translation>
        </message>
        <message>
            <source>%1 de %2</source>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>%1 de %2: %3</source>
            <translation>%2 の %1: %3</translation>
        </message>
        <message>
            <source>%1 es de otra versión del programa</source>
            <translation>%1 は別のバージョンのプログラムのものです</translation>
        </message>
        <message>
            <source>%1 es de otro usuario</source>
            <translation>%1 は別のユーザーのものです</translation>
        </message>
        <message>
            <source>%1 es un archivo especial del sistema, sin un tamaño fijo (se arma al leerlo): ZudeZAR no lo abre.</source>
            <translation>%1 はシステムの特殊なファイルで、決まったサイズがありません（読み込むときに作られます）。ZudeZAR は開きません。</translation>
        </message>
        <message>
            <source>%1 es un enlace a %2, que no existe (¿está conectado ese disco?)</source>
            <translation>%1 は存在しない %2 へのリンクです(そのディスクは接続されていますか?)</translation>
        </message>
        <message>
            <source>%1 es un enlace de otro usuario</source>
            <translation>%1 は別のユーザーのリンクです</translation>
        </message>
        <message>
            <source>%1 es una cadena de enlaces sin fin</source>
            <translation>%1 は終わりのないリンクの連鎖です</translation>
        </message>
        <message>
            <source>%1 espacios</source>
            <translation>スペース %1 個</translation>
        </message>
        <message>
            <source>%1 está dentro de la carpeta %2, en la que no tenés permiso para entrar.</source>
            <translation>%1 はフォルダー %2 の中にありますが、このフォルダーに入る権限がありません。</translation>
        </message>
        <message>
            <source>%1 está en un disco de solo lectura</source>
            <translation>%1 は読み取り専用のディスクにあります</translation>
        </message>
        <message>
            <source>%1 líneas</source>
            <translation>%1 行</translation>
        </message>
        <message>
            <source>%1 no dio su motor web</source>
            <translation>%1 は Web エンジンを提供しませんでした</translation>
        </message>
        <message>
            <source>%1 no es un archivo común</source>
            <translation>%1 は通常のファイルではありません</translation>
        </message>
        <message>
            <source>%1 no es un archivo común.</source>
            <translation>%1 は通常のファイルではありません。</translation>
        </message>
        <message>
            <source>%1 no es una carpeta</source>
            <translation>%1 はフォルダーではありません</translation>
        </message>
        <message>
            <source>%1 pasa por enlaces simbólicos que forman un ciclo (o son demasiados).</source>
            <translation>%1 はループになっている（または多すぎる）シンボリックリンクを経由しています。</translation>
        </message>
        <message>
            <source>%1 pesa más de %2.</source>
            <translation>%1 は %2 を超えています。</translation>
        </message>
        <message>
            <source>%1 pt</source>
            <translation>%1 pt</translation>
        </message>
        <message>
            <source>%1 puede haber quedado guardado a medias</source>
            <translation>%1 は一部しか保存されていない可能性があります</translation>
        </message>
        <message>
            <source>%1 quedó guardado a medias</source>
            <translation>%1 は一部しか保存されていません</translation>
        </message>
        <message>
            <source>%1 rechazó la conexión: el puerto no está abierto.</source>
            <translation>%1 が接続を拒否しました: ポートが開いていません。</translation>
        </message>
        <message>
            <source>%1 se reemplazó por otro archivo mientras se preguntaba.</source>
            <translation>確認している間に、%1 は別のファイルに置き換えられました。</translation>
        </message>
        <message>
            <source>%1 y %2</source>
            <translation>%1 と %2</translation>
        </message>
        <message>
            <source>%1 ya está guardado</source>
            <translation>%1 は保存済みです</translation>
        </message>
        <message>
            <source>%1 ya existe en esa carpeta.</source>
            <translation>%1 はそのフォルダに既にあります。</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco.</source>
            <translation>%1 はもうディスク上にありません。</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco: se borró o se movió mientras se preguntaba.</source>
            <translation>%1 はもうディスク上にありません。確認している間に削除または移動されました。</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%3 archivos omitidos (más de %1, o de %2 en UTF-16: demasiado grandes para abrirlos)</source>
            <translation>%3 個のファイルを省略しました（%1 超、UTF-16 では %2 超: 大きすぎて開けません）</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>(eliminado)</source>
            <translation>(削除済み)</translation>
        </message>
        <message>
            <source>(y %1 más)</source>
            <translation>(ほか %1 件)</translation>
        </message>
        <message>
            <source>) {</source>
            <translation>) {</translation>
        </message>
        <message>
            <source>), o línea:columna</source>
            <translation>)、または 行:列</translation>
        </message>
        <message>
            <source>, %1 lín.</source>
            <translation>, %1 行</translation>
        </message>
        <message>
            <source>. Usá +10 / -10 para moverte relativo.</source>
            <translation>。+10 / -10 で相対移動します。</translation>
        </message>
        <message>
            <source>/var/www/html  (vacío = carpeta del usuario)</source>
            <translation>/var/www/html  （空欄 = ユーザーのフォルダ）</translation>
        </message>
        <message>
            <source>1 archivo</source>
            <translation>1 個のファイル</translation>
        </message>
        <message>
            <source>1 archivo no coincide con «Incluir»</source>
            <translation>1 個のファイルが「対象」に一致しません</translation>
        </message>
        <message>
            <source>1 archivo omitido (binario)</source>
            <translation>1 個のファイルをスキップしました（バイナリ）</translation>
        </message>
        <message>
            <source>1 archivo omitido (la expresión regular tarda demasiado)</source>
            <translation>1 個のファイルをスキップしました（正規表現の処理に時間がかかりすぎます）</translation>
        </message>
        <message>
            <source>1 archivo omitido (más de %1, o de %2 en UTF-16: demasiado grande para abrirlo)</source>
            <translation>1 個のファイルを省略しました（%1 超、UTF-16 では %2 超: 大きすぎて開けません）</translation>
        </message>
        <message>
            <source>1 carpeta</source>
            <translation>1 個のフォルダ</translation>
        </message>
        <message>
            <source>42</source>
            <translation>42</translation>
        </message>
        <message>
            <source>: sin errores de sintaxis</source>
            <translation>: 構文エラーはありません</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
        <message>
            <source>; %1 sin cambiar</source>
            <translation>、%1 件は変更なし</translation>
        </message>
        <message>
            <source>&lt;?php </source>
            <translation>&lt;?php </translation>
        </message>
        <message>
            <source>@%1</source>
            <translation>@%1</translation>
        </message>
        <message>
            <source>ABIERTOS</source>
            <translation>開いているファイル</translation>
        </message>
        <message>
            <source>Abierto</source>
            <translation>開いています</translation>
        </message>
        <message>
            <source>Abreviaturas Emmet con Tab (HTML y CSS)</source>
            <translation>Tab で Emmet 省略記法 (HTML と CSS)</translation>
        </message>
        <message>
            <source>Abrir</source>
            <translation>開く</translation>
        </message>
        <message>
            <source>Abrir %1 puede agotar la memoria</source>
            <translation>%1 を開くとメモリが不足するおそれがあります</translation>
        </message>
        <message>
            <source>Abrir archivo</source>
            <translation>ファイルを開く</translation>
        </message>
        <message>
            <source>Abrir carpeta</source>
            <translation>フォルダを開く</translation>
        </message>
        <message>
            <source>Abrir carpeta…</source>
            <translation>フォルダを開く…</translation>
        </message>
        <message>
            <source>Abrir como raíz</source>
            <translation>ルートとして開く</translation>
        </message>
        <message>
            <source>Abrir con la app predeterminada</source>
            <translation>既定のアプリで開く</translation>
        </message>
        <message>
            <source>Abrir en GitHub</source>
            <translation>GitHub で開く</translation>
        </message>
        <message>
            <source>Abrir en el navegador</source>
            <translation>ブラウザで開く</translation>
        </message>
        <message>
            <source>Abrir en la otra vista</source>
            <translation>もう一方のビューで開く</translation>
        </message>
        <message>
            <source>Abrir igual</source>
            <translation>それでも開く</translation>
        </message>
        <message>
            <source>Abrir igualmente</source>
            <translation>それでも開く</translation>
        </message>
        <message>
            <source>Abrir los dos</source>
            <translation>両方を開く</translation>
        </message>
        <message>
            <source>Abrir reciente</source>
            <translation>最近使った項目を開く</translation>
        </message>
        <message>
            <source>Abrir sitio web</source>
            <translation>Web サイトを開く</translation>
        </message>
        <message>
            <source>Abrir terminal SSH</source>
            <translation>SSH ターミナルを開く</translation>
        </message>
        <message>
            <source>Abrir terminal SSH aquí</source>
            <translation>ここで SSH ターミナルを開く</translation>
        </message>
        <message>
            <source>Abrir terminal aquí</source>
            <translation>ここでターミナルを開く</translation>
        </message>
        <message>
            <source>Abrir una terminal</source>
            <translation>ターミナルを開く</translation>
        </message>
        <message>
            <source>Abrirlo como texto puede mostrar caracteres extraños y, si lo guardás, dañarlo.</source>
            <translation>テキストとして開くと文字化けし、保存すると壊れるおそれがあります。</translation>
        </message>
        <message>
            <source>Abrirlo ocupa unos %1 de memoria</source>
            <translation>開くとおよそ %1 のメモリを使います</translation>
        </message>
        <message>
            <source>Abrir…</source>
            <translation>開く…</translation>
        </message>
        <message>
            <source>Abrí un archivo.</source>
            <translation>ファイルを開いてください。</translation>
        </message>
        <message>
            <source>Abrí una carpeta (%1) para buscar entre sus archivos.</source>
            <translation>フォルダを開くと (%1) そのファイルを検索できます。</translation>
        </message>
        <message>
            <source>Abrí una carpeta de proyecto o elegí otra carpeta.</source>
            <translation>プロジェクトフォルダを開くか、別のフォルダを選んでください。</translation>
        </message>
        <message>
            <source>Abrí una carpeta para usar Git.</source>
            <translation>Git を使うにはフォルダを開いてください。</translation>
        </message>
        <message>
            <source>Abrí una carpeta primero</source>
            <translation>まずフォルダを開いてください</translation>
        </message>
        <message>
            <source>Abrí una terminal (%1) para ejecutarlo a mano.</source>
            <translation>ターミナル（%1）を開いて手動で実行してください。</translation>
        </message>
        <message>
            <source>Acceso denegado en %1. Revisá el usuario, la contraseña o la clave.</source>
            <translation>%1 へのアクセスが拒否されました。ユーザー、パスワード、鍵を確認してください。</translation>
        </message>
        <message>
            <source>Acceso denegado.</source>
            <translation>アクセスが拒否されました。</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Aceptar certificados TLS no válidos o autofirmados</source>
            <translation>無効または自己署名の TLS 証明書を受け入れる</translation>
        </message>
        <message>
            <source>Acerca de ZudeZAR</source>
            <translation>ZudeZAR について</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>現在: %1</translation>
        </message>
        <message>
            <source>Actual: línea </source>
            <translation>現在: 行 </translation>
        </message>
        <message>
            <source>Actualizar</source>
            <translation>更新</translation>
        </message>
        <message>
            <source>Actualizar (fetch)</source>
            <translation>フェッチ</translation>
        </message>
        <message>
            <source>Agente SSH / ~/.ssh/config</source>
            <translation>SSH エージェント / ~/.ssh/config</translation>
        </message>
        <message>
            <source>Ajuste de línea</source>
            <translation>行の折り返し</translation>
        </message>
        <message>
            <source>Ajustes</source>
            <translation>設定</translation>
        </message>
        <message>
            <source>Ajustes (%1)</source>
            <translation>設定 (%1)</translation>
        </message>
        <message>
            <source>Ajustes…</source>
            <translation>設定…</translation>
        </message>
        <message>
            <source>Al abrir</source>
            <translation>開くとき</translation>
        </message>
        <message>
            <source>Al abrir, restaurar las pestañas y carpetas de la última vez</source>
            <translation>起動時に前回のタブとフォルダを復元する</translation>
        </message>
        <message>
            <source>Al guardar</source>
            <translation>保存するとき</translation>
        </message>
        <message>
            <source>Al guardar se reemplazarán por "?".</source>
            <translation>保存時に "?" に置き換えられます。</translation>
        </message>
        <message>
            <source>Alguien lo modificó después de que lo abriste (%1). ¿Qué querés hacer?</source>
            <translation>開いた後に誰かが変更しました（%1）。どうしますか?</translation>
        </message>
        <message>
            <source>Alguien lo modificó mientras se guardaba (%1); tu versión no lo reemplazó. ¿Qué querés hacer?</source>
            <translation>保存中に誰かが変更しました（%1）。あなたのバージョンでは置き換えていません。どうしますか？</translation>
        </message>
        <message>
            <source>Algunas macros guardadas no se pudieron leer; quedaron aparte en «%1».</source>
            <translation>一部の保存済みマクロを読み込めませんでした。「%1」に退避しました。</translation>
        </message>
        <message>
            <source>Algunos elementos no se transfirieron; el resto sí:</source>
            <translation>一部の項目は転送されませんでした。それ以外は転送されました:</translation>
        </message>
        <message>
            <source>Ancho de tabulación: %1</source>
            <translation>タブ幅: %1</translation>
        </message>
        <message>
            <source>Anterior</source>
            <translation>前へ</translation>
        </message>
        <message>
            <source>Antes de guardar</source>
            <translation>保存する前に</translation>
        </message>
        <message>
            <source>Apariencia</source>
            <translation>外観</translation>
        </message>
        <message>
            <source>Apunta a %1. Si seguís, se reemplaza por el repositorio nuevo de GitHub.</source>
            <translation>%1 を指しています。続けると、新しい GitHub リポジトリに置き換えられます。</translation>
        </message>
        <message>
            <source>Archivo</source>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>Archivo demasiado grande</source>
            <translation>ファイルが大きすぎます</translation>
        </message>
        <message>
            <source>Archivos</source>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>Archivos nuevos</source>
            <translation>新規ファイル</translation>
        </message>
        <message>
            <source>Archivos ya cambiados:</source>
            <translation>すでに変更されたファイル:</translation>
        </message>
        <message>
            <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
            <translation>このページから移動してもよろしいですか？行った変更は保存されない可能性があります。</translation>
        </message>
        <message>
            <source>Atajos de teclado y comandos…</source>
            <translation>キーボードショートカットとコマンド…</translation>
        </message>
        <message>
            <source>Aumentar sangría</source>
            <translation>インデントを増やす</translation>
        </message>
        <message>
            <source>Aumentar texto</source>
            <translation>文字を大きく</translation>
        </message>
        <message>
            <source>Autenticación</source>
            <translation>認証</translation>
        </message>
        <message>
            <source>Autocompletar</source>
            <translation>自動補完</translation>
        </message>
        <message>
            <source>Autocompletar palabras y funciones</source>
            <translation>単語と関数を自動補完する</translation>
        </message>
        <message>
            <source>Avisar si el archivo cambió en el servidor antes de sobrescribirlo</source>
            <translation>上書きする前にサーバー上でファイルが変更されていたら警告する</translation>
        </message>
        <message>
            <source>Ayuda</source>
            <translation>ヘルプ</translation>
        </message>
        <message>
            <source>Ayudas al escribir</source>
            <translation>入力補助</translation>
        </message>
        <message>
            <source>Añadido</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>Añadir</source>
            <translation>追加</translation>
        </message>
        <message>
            <source>Añadir carpeta al proyecto</source>
            <translation>フォルダをプロジェクトに追加</translation>
        </message>
        <message>
            <source>Añadir cursor abajo</source>
            <translation>下にカーソルを追加</translation>
        </message>
        <message>
            <source>Añadir cursor arriba</source>
            <translation>上にカーソルを追加</translation>
        </message>
        <message>
            <source>Añadir servidor…</source>
            <translation>サーバーを追加…</translation>
        </message>
        <message>
            <source>Añadir siguiente aparición</source>
            <translation>次の出現箇所を追加</translation>
        </message>
        <message>
            <source>Bajar</source>
            <translation>ダウンロード</translation>
        </message>
        <message>
            <source>Barra de herramientas</source>
            <translation>ツールバー</translation>
        </message>
        <message>
            <source>Base64: codificar</source>
            <translation>Base64: エンコード</translation>
        </message>
        <message>
            <source>Base64: decodificar</source>
            <translation>Base64: デコード</translation>
        </message>
        <message>
            <source>Borrar la lista</source>
            <translation>リストを消去</translation>
        </message>
        <message>
            <source>Borrar marcas</source>
            <translation>マークを消去</translation>
        </message>
        <message>
            <source>Buscando…</source>
            <translation>検索中…</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>検索</translation>
        </message>
        <message>
            <source>Buscar anterior</source>
            <translation>前を検索</translation>
        </message>
        <message>
            <source>Buscar aquí</source>
            <translation>ここを検索</translation>
        </message>
        <message>
            <source>Buscar en archivos</source>
            <translation>ファイル内を検索</translation>
        </message>
        <message>
            <source>Buscar en archivos…</source>
            <translation>ファイル内を検索…</translation>
        </message>
        <message>
            <source>Buscar en el servidor…</source>
            <translation>サーバー上を検索…</translation>
        </message>
        <message>
            <source>Buscar en esta carpeta…</source>
            <translation>このフォルダ内を検索…</translation>
        </message>
        <message>
            <source>Buscar la selección en archivos</source>
            <translation>選択範囲をファイル内で検索</translation>
        </message>
        <message>
            <source>Buscar siguiente</source>
            <translation>次を検索</translation>
        </message>
        <message>
            <source>Buscar solo en la selección</source>
            <translation>選択範囲のみを検索</translation>
        </message>
        <message>
            <source>Buscar…</source>
            <translation>検索…</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el final</source>
            <translation>末尾から検索を再開しました</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el principio</source>
            <translation>先頭から検索を再開しました</translation>
        </message>
        <message>
            <source>Búsquedas recientes</source>
            <translation>最近の検索</translation>
        </message>
        <message>
            <source>CONSTANTE</source>
            <translation>定数</translation>
        </message>
        <message>
            <source>Cada parte del nombre entre «/» tiene que tener algo, y no puede ser «.» ni «..».</source>
            <translation>名前の「/」で区切られた各部分は空にできず、「.」や「..」にもできません。</translation>
        </message>
        <message>
            <source>Calculando el resumen…</source>
            <translation>ハッシュを計算中…</translation>
        </message>
        <message>
            <source>Cambiando la sangría…</source>
            <translation>インデントを変更中…</translation>
        </message>
        <message>
            <source>Cambiar de rama</source>
            <translation>ブランチを切り替え</translation>
        </message>
        <message>
            <source>Cambiar de rama…</source>
            <translation>ブランチを切り替え…</translation>
        </message>
        <message>
            <source>Cambios (%1)</source>
            <translation>変更 (%1)</translation>
        </message>
        <message>
            <source>Cambios externos</source>
            <translation>外部の変更</translation>
        </message>
        <message>
            <source>Cancelado</source>
            <translation>キャンセル済み</translation>
        </message>
        <message>
            <source>Cancelado.</source>
            <translation>キャンセルしました。</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>キャンセル</translation>
        </message>
        <message>
            <source>Caracteres: </source>
            <translation>文字数: </translation>
        </message>
        <message>
            <source>Carpeta local (opcional)</source>
            <translation>ローカルフォルダ（任意）</translation>
        </message>
        <message>
            <source>Carpeta remota inicial</source>
            <translation>最初に開くリモートフォルダ</translation>
        </message>
        <message>
            <source>Carpeta superior</source>
            <translation>親フォルダ</translation>
        </message>
        <message>
            <source>Carpetas</source>
            <translation>フォルダ</translation>
        </message>
        <message>
            <source>Carpetas del proyecto</source>
            <translation>プロジェクトフォルダ</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>閉じる</translation>
        </message>
        <message>
            <source>Cerrar (Esc)</source>
            <translation>閉じる (Esc)</translation>
        </message>
        <message>
            <source>Cerrar etiquetas HTML/XML</source>
            <translation>HTML/XML タグを閉じる</translation>
        </message>
        <message>
            <source>Cerrar las de la derecha</source>
            <translation>右側を閉じる</translation>
        </message>
        <message>
            <source>Cerrar las demás</source>
            <translation>ほかを閉じる</translation>
        </message>
        <message>
            <source>Cerrar las demás pestañas</source>
            <translation>ほかのタブを閉じる</translation>
        </message>
        <message>
            <source>Cerrar las guardadas</source>
            <translation>保存済みを閉じる</translation>
        </message>
        <message>
            <source>Cerrar panel</source>
            <translation>パネルを閉じる</translation>
        </message>
        <message>
            <source>Cerrar paréntesis, corchetes y comillas</source>
            <translation>括弧と引用符を閉じる</translation>
        </message>
        <message>
            <source>Cerrar pestaña</source>
            <translation>タブを閉じる</translation>
        </message>
        <message>
            <source>Cerrar sesión</source>
            <translation>サインアウト</translation>
        </message>
        <message>
            <source>Cerrar todas</source>
            <translation>すべて閉じる</translation>
        </message>
        <message>
            <source>Cerrar todas las pestañas</source>
            <translation>すべてのタブを閉じる</translation>
        </message>
        <message>
            <source>Claro</source>
            <translation>ライト</translation>
        </message>
        <message>
            <source>Clave privada</source>
            <translation>秘密鍵</translation>
        </message>
        <message>
            <source>Clic para escribir una ruta</source>
            <translation>クリックしてパスを入力</translation>
        </message>
        <message>
            <source>Clientes, Producción…</source>
            <translation>顧客、本番…</translation>
        </message>
        <message>
            <source>Clonar</source>
            <translation>クローン</translation>
        </message>
        <message>
            <source>Clonar aquí</source>
            <translation>ここにクローン</translation>
        </message>
        <message>
            <source>Clonar en la otra vista</source>
            <translation>もう一方のビューに複製</translation>
        </message>
        <message>
            <source>Clonar repositorio</source>
            <translation>リポジトリを複製</translation>
        </message>
        <message>
            <source>Clonar repositorio…</source>
            <translation>リポジトリを複製…</translation>
        </message>
        <message>
            <source>Clonar…</source>
            <translation>クローン…</translation>
        </message>
        <message>
            <source>Codificación</source>
            <translation>エンコーディング</translation>
        </message>
        <message>
            <source>Codificación (convertir al guardar)</source>
            <translation>エンコーディング (保存時に変換)</translation>
        </message>
        <message>
            <source>Codificar</source>
            <translation>エンコード</translation>
        </message>
        <message>
            <source>Codificar / decodificar</source>
            <translation>エンコード / デコード</translation>
        </message>
        <message>
            <source>Comandos</source>
            <translation>コマンド</translation>
        </message>
        <message>
            <source>Comentando…</source>
            <translation>コメント化中…</translation>
        </message>
        <message>
            <source>Comentar</source>
            <translation>コメント</translation>
        </message>
        <message>
            <source>Comentar / descomentar</source>
            <translation>コメントの切り替え</translation>
        </message>
        <message>
            <source>Compactar</source>
            <translation>圧縮</translation>
        </message>
        <message>
            <source>Compactar (minificar)</source>
            <translation>圧縮 (minify)</translation>
        </message>
        <message>
            <source>Compactar no está disponible para %1. Funciona con JSON, XML, CSS y HTML.</source>
            <translation>%1 では圧縮を使えません。JSON、XML、CSS、HTML で使えます。</translation>
        </message>
        <message>
            <source>Comparación aproximada: hay demasiadas diferencias.</source>
            <translation>概算の比較です: 差分が多すぎます。</translation>
        </message>
        <message>
            <source>Comparar</source>
            <translation>比較</translation>
        </message>
        <message>
            <source>Comparar con Git (HEAD)</source>
            <translation>Git (HEAD) と比較</translation>
        </message>
        <message>
            <source>Comparar con HEAD</source>
            <translation>HEAD と比較</translation>
        </message>
        <message>
            <source>Comparar con el portapapeles</source>
            <translation>クリップボードと比較</translation>
        </message>
        <message>
            <source>Comparar con la otra vista</source>
            <translation>もう一方のビューと比較</translation>
        </message>
        <message>
            <source>Comparar con la versión guardada</source>
            <translation>保存済みのバージョンと比較</translation>
        </message>
        <message>
            <source>Completado</source>
            <translation>完了</translation>
        </message>
        <message>
            <source>Comprobando la codificación…</source>
            <translation>エンコーディングを確認中…</translation>
        </message>
        <message>
            <source>Comprobar</source>
            <translation>チェック</translation>
        </message>
        <message>
            <source>Comprobar sintaxis</source>
            <translation>構文をチェック</translation>
        </message>
        <message>
            <source>Con esto activado podés salir sin guardar y, al volver, encontrás todo como lo dejaste.</source>
            <translation>オンにすると保存せずに終了でき、次回はすべてそのままの状態で再開できます。</translation>
        </message>
        <message>
            <source>Con estos %1 servidores la lista de sitios pasaría de %2, más de lo que el programa puede guardar; no se importó ninguno.</source>
            <translation>これら %1 台のサーバーを加えるとサイトの一覧が %2 を超え、プログラムが保存できる量を超えます。1 つもインポートしませんでした。</translation>
        </message>
        <message>
            <source>Conectado a %1 (%2, %3)</source>
            <translation>%1 に接続しました（%2、%3）</translation>
        </message>
        <message>
            <source>Conectando con %1…</source>
            <translation>%1 に接続中…</translation>
        </message>
        <message>
            <source>Conectar</source>
            <translation>接続</translation>
        </message>
        <message>
            <source>Conectar a servidor</source>
            <translation>サーバーに接続</translation>
        </message>
        <message>
            <source>Conectar…</source>
            <translation>接続…</translation>
        </message>
        <message>
            <source>Conectate a un servidor SFTP en la pestaña Servidores para buscar allí.</source>
            <translation>そこを検索するには、「サーバー」タブで SFTP サーバーに接続してください。</translation>
        </message>
        <message>
            <source>Conectá tu cuenta con un token personal</source>
            <translation>個人用トークンでアカウントを接続してください</translation>
        </message>
        <message>
            <source>Conectá tu cuenta de GitHub para ver tus repositorios.</source>
            <translation>リポジトリを表示するには GitHub アカウントを接続してください。</translation>
        </message>
        <message>
            <source>Conexión cancelada.</source>
            <translation>接続をキャンセルしました。</translation>
        </message>
        <message>
            <source>Conexión correcta. %1 tiene %2 elementos.</source>
            <translation>接続できました。%1 には %2 個の項目があります。</translation>
        </message>
        <message>
            <source>Conexión rápida</source>
            <translation>クイック接続</translation>
        </message>
        <message>
            <source>Conexión rápida…</source>
            <translation>クイック接続…</translation>
        </message>
        <message>
            <source>Confirmar</source>
            <translation>コミット</translation>
        </message>
        <message>
            <source>Confirmar (commit)…</source>
            <translation>コミット…</translation>
        </message>
        <message>
            <source>Confirmar y enviar (push)</source>
            <translation>コミットしてプッシュ</translation>
        </message>
        <message>
            <source>Conflictos (%1)</source>
            <translation>競合 (%1)</translation>
        </message>
        <message>
            <source>Conservar ambos</source>
            <translation>両方を残す</translation>
        </message>
        <message>
            <source>Conservar el del servidor</source>
            <translation>サーバーのものを残す</translation>
        </message>
        <message>
            <source>Conservar el local</source>
            <translation>ローカルのものを残す</translation>
        </message>
        <message>
            <source>Conservar el nuevo</source>
            <translation>新しい方を残す</translation>
        </message>
        <message>
            <source>Conservar lo no guardado entre sesiones (copias de seguridad automáticas)</source>
            <translation>未保存の内容をセッション間で保持する (自動バックアップ)</translation>
        </message>
        <message>
            <source>Contando…</source>
            <translation>集計中…</translation>
        </message>
        <message>
            <source>Contraseña</source>
            <translation>パスワード</translation>
        </message>
        <message>
            <source>Contraseña de %1</source>
            <translation>%1 のパスワード</translation>
        </message>
        <message>
            <source>Control de código</source>
            <translation>ソース管理</translation>
        </message>
        <message>
            <source>Control de código (Git)</source>
            <translation>ソース管理 (Git)</translation>
        </message>
        <message>
            <source>Convertir a…</source>
            <translation>変換…</translation>
        </message>
        <message>
            <source>Convertir en slug</source>
            <translation>スラッグに変換</translation>
        </message>
        <message>
            <source>Convertir igualmente</source>
            <translation>それでも変換</translation>
        </message>
        <message>
            <source>Convirtiendo…</source>
            <translation>変換中…</translation>
        </message>
        <message>
            <source>Copia de %1</source>
            <translation>%1 のコピー</translation>
        </message>
        <message>
            <source>Copia local del sitio</source>
            <translation>サイトのローカルコピー</translation>
        </message>
        <message>
            <source>Copia local — volvé a cargar para ver la versión del servidor</source>
            <translation>ローカルコピー — サーバー版を見るには再読み込みしてください</translation>
        </message>
        <message>
            <source>Copiado</source>
            <translation>コピーしました</translation>
        </message>
        <message>
            <source>Copiando…</source>
            <translation>コピー中…</translation>
        </message>
        <message>
            <source>Copiar</source>
            <translation>コピー</translation>
        </message>
        <message>
            <source>Copiar hash</source>
            <translation>ハッシュをコピー</translation>
        </message>
        <message>
            <source>Copiar la dirección</source>
            <translation>アドレスをコピー</translation>
        </message>
        <message>
            <source>Copiar la ruta</source>
            <translation>パスをコピー</translation>
        </message>
        <message>
            <source>Copiar ruta</source>
            <translation>パスをコピー</translation>
        </message>
        <message>
            <source>Copiar ruta relativa</source>
            <translation>相対パスをコピー</translation>
        </message>
        <message>
            <source>Corregir el último commit (amend)</source>
            <translation>直前のコミットを修正 (amend)</translation>
        </message>
        <message>
            <source>Cortar</source>
            <translation>カット</translation>
        </message>
        <message>
            <source>Crear gist</source>
            <translation>Gist を作成</translation>
        </message>
        <message>
            <source>Crear gist con la selección…</source>
            <translation>選択範囲から Gist を作成…</translation>
        </message>
        <message>
            <source>Crear pull request…</source>
            <translation>プルリクエストを作成…</translation>
        </message>
        <message>
            <source>Crear repositorio</source>
            <translation>リポジトリを作成</translation>
        </message>
        <message>
            <source>Crear repositorio aquí</source>
            <translation>ここにリポジトリを作成</translation>
        </message>
        <message>
            <source>Crear un token en GitHub (permisos «repo» y «gist»)</source>
            <translation>GitHub でトークンを作成（「repo」と「gist」の権限）</translation>
        </message>
        <message>
            <source>Cuenta de GitHub</source>
            <translation>GitHub アカウント</translation>
        </message>
        <message>
            <source>Cuenta de GitHub…</source>
            <translation>GitHub アカウント…</translation>
        </message>
        <message>
            <source>Datos</source>
            <translation>データ</translation>
        </message>
        <message>
            <source>Decodificando…</source>
            <translation>デコード中…</translation>
        </message>
        <message>
            <source>Del texto nuevo no quedó copia.</source>
            <translation>新しいテキストのコピーは残っていません。</translation>
        </message>
        <message>
            <source>Descargando %1…</source>
            <translation>%1 をダウンロード中…</translation>
        </message>
        <message>
            <source>Descargando…</source>
            <translation>ダウンロード中…</translation>
        </message>
        <message>
            <source>Descargar</source>
            <translation>ダウンロード</translation>
        </message>
        <message>
            <source>Descargar aquí</source>
            <translation>ここにダウンロード</translation>
        </message>
        <message>
            <source>Descargar…</source>
            <translation>ダウンロード…</translation>
        </message>
        <message>
            <source>Descartar</source>
            <translation>破棄</translation>
        </message>
        <message>
            <source>Descartar cambios</source>
            <translation>変更を破棄</translation>
        </message>
        <message>
            <source>Descartar cambios…</source>
            <translation>変更を破棄…</translation>
        </message>
        <message>
            <source>Desconectar</source>
            <translation>切断</translation>
        </message>
        <message>
            <source>Desconectar todo</source>
            <translation>すべて切断</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>説明</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>取り消す</translation>
        </message>
        <message>
            <source>Deshaciendo…</source>
            <translation>取り消し中…</translation>
        </message>
        <message>
            <source>Desplegar bloque</source>
            <translation>ブロックを展開</translation>
        </message>
        <message>
            <source>Desplegar todo</source>
            <translation>すべて展開</translation>
        </message>
        <message>
            <source>Despliegue</source>
            <translation>デプロイ</translation>
        </message>
        <message>
            <source>Detectar a partir del contenido</source>
            <translation>内容から判別</translation>
        </message>
        <message>
            <source>Detectar la sangría de cada archivo</source>
            <translation>ファイルごとにインデントを検出する</translation>
        </message>
        <message>
            <source>Detectar sangría</source>
            <translation>インデントを検出</translation>
        </message>
        <message>
            <source>Detener</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Detener el servidor PHP</source>
            <translation>PHP サーバーを停止</translation>
        </message>
        <message>
            <source>Detener la grabación</source>
            <translation>記録を停止</translation>
        </message>
        <message>
            <source>Diferencia anterior</source>
            <translation>前の差分</translation>
        </message>
        <message>
            <source>Diferencia siguiente</source>
            <translation>次の差分</translation>
        </message>
        <message>
            <source>Dirección no válida</source>
            <translation>無効なアドレス</translation>
        </message>
        <message>
            <source>Disponibles</source>
            <translation>利用可能</translation>
        </message>
        <message>
            <source>Distinguir mayúsculas</source>
            <translation>大文字と小文字を区別</translation>
        </message>
        <message>
            <source>Dividir</source>
            <translation>分割</translation>
        </message>
        <message>
            <source>Dividir el editor</source>
            <translation>エディタを分割</translation>
        </message>
        <message>
            <source>Dividir en horizontal</source>
            <translation>水平に分割</translation>
        </message>
        <message>
            <source>Documento formateado</source>
            <translation>ドキュメントを整形しました</translation>
        </message>
        <message>
            <source>Documento grande: la vista previa no se actualiza mientras escribís. Tocá «Actualizar» cuando quieras verla al día.</source>
            <translation>大きなドキュメント: 入力中はプレビューを更新しません。最新の状態を見たいときは「更新」を押してください。</translation>
        </message>
        <message>
            <source>Documentos abiertos</source>
            <translation>開いているドキュメント</translation>
        </message>
        <message>
            <source>Duplicar</source>
            <translation>複製</translation>
        </message>
        <message>
            <source>Duplicar línea</source>
            <translation>行を複製</translation>
        </message>
        <message>
            <source>Duplicar línea o selección</source>
            <translation>行または選択範囲を複製</translation>
        </message>
        <message>
            <source>Dónde buscar</source>
            <translation>検索場所</translation>
        </message>
        <message>
            <source>Edición</source>
            <translation>編集</translation>
        </message>
        <message>
            <source>Editar servidor…</source>
            <translation>サーバーを編集…</translation>
        </message>
        <message>
            <source>Editar…</source>
            <translation>編集…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>エディタ</translation>
        </message>
        <message>
            <source>Editor de código para archivos locales y servidores</source>
            <translation>ローカルファイルとサーバーのためのコードエディタ</translation>
        </message>
        <message>
            <source>Ejecutar</source>
            <translation>実行</translation>
        </message>
        <message>
            <source>Ejecutar archivo</source>
            <translation>ファイルを実行</translation>
        </message>
        <message>
            <source>Ejecutar la macro varias veces</source>
            <translation>マクロを複数回実行</translation>
        </message>
        <message>
            <source>El archivo anida más de %1 elementos (línea %2); no se importa un archivo así.</source>
            <translation>ファイルの要素の入れ子が %1 を超えています (%2 行目)。このようなファイルはインポートしません。</translation>
        </message>
        <message>
            <source>El archivo declara entidades XML (línea %1); no se importa un archivo así.</source>
            <translation>ファイルが XML エンティティを宣言しています (%1 行目)。このようなファイルはインポートしません。</translation>
        </message>
        <message>
            <source>El archivo del servidor cambió desde que se listó su carpeta, o no se había listado. «Conservar ambos» sube el tuyo como «%1».</source>
            <translation>フォルダーを一覧表示してからサーバーのファイルが変わったか、一覧表示されていませんでした。「両方を残す」を選ぶと、あなたのファイルを「%1」としてアップロードします。</translation>
        </message>
        <message>
            <source>El archivo es un programa que se está ejecutando.</source>
            <translation>このファイルは実行中のプログラムです。</translation>
        </message>
        <message>
            <source>El archivo local no es igual al que se descarga. «Conservar ambos» guarda el del servidor como «%1».</source>
            <translation>ローカルのファイルはダウンロードするファイルと同じではありません。「両方を残す」を選ぶと、サーバーのものを「%1」として保存します。</translation>
        </message>
        <message>
            <source>El archivo no es un XML válido (línea %1): %2</source>
            <translation>ファイルは正しい XML ではありません (%1 行目): %2</translation>
        </message>
        <message>
            <source>El archivo no está en el último commit (HEAD) o no hay repositorio.</source>
            <translation>ファイルが最新のコミット（HEAD）にないか、リポジトリがありません。</translation>
        </message>
        <message>
            <source>El archivo o la carpeta no existe.</source>
            <translation>ファイルまたはフォルダが存在しません。</translation>
        </message>
        <message>
            <source>El archivo que se estaba guardando sigue en %1.</source>
            <translation>保存中だったファイルは %1 に残っています。</translation>
        </message>
        <message>
            <source>El archivo quedó como estaba. Liberá espacio en ese disco y volvé a guardar, o guardá una copia en otro lugar.</source>
            <translation>ファイルは元のままです。そのディスクの空き容量を増やしてもう一度保存するか、別の場所にコピーを保存してください。</translation>
        </message>
        <message>
            <source>El archivo se moverá a la papelera.</source>
            <translation>ファイルはゴミ箱に移動されます。</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite el servidor.</source>
            <translation>ファイルがサーバーの受け付けるサイズを超えています。</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite su disco.</source>
            <translation>ファイルがそのディスクで扱えるサイズを超えています。</translation>
        </message>
        <message>
            <source>El archivo tiene otros nombres en el servidor (enlaces duros): un archivo nuevo en su lugar los separaría.</source>
            <translation>このファイルにはサーバー上に別の名前（ハードリンク）があります。代わりに新しいファイルを置くと、それらが切り離されます。</translation>
        </message>
        <message>
            <source>El archivo tiene un texto demasiado largo en «%1» (línea %2): pasa de %3 caracteres.</source>
            <translation>ファイルの「%1」のテキストが長すぎます (%2 行目): %3 文字を超えています。</translation>
        </message>
        <message>
            <source>El archivo ya no está disponible (se reemplazó, o el disco de red lo perdió).</source>
            <translation>ファイルはもう利用できません（置き換えられたか、ネットワークディスクから失われました）。</translation>
        </message>
        <message>
            <source>El cambio se aplica al reiniciar ZudeZAR.</source>
            <translation>変更は ZudeZAR の再起動後に反映されます。</translation>
        </message>
        <message>
            <source>El certificado TLS de %1 no es válido. Si confiás en el servidor, activá «Aceptar certificados no válidos».</source>
            <translation>%1 の TLS 証明書が無効です。サーバーを信頼するなら「無効な証明書を受け入れる」をオンにしてください。</translation>
        </message>
        <message>
            <source>El contenido anterior y el nuevo siguen guardados aparte: podés abrirlos para compararlos, o decidir en el próximo inicio.</source>
            <translation>以前の内容と新しい内容は別に保存されたままです。開いて比較するか、次回の起動時に決めることができます。</translation>
        </message>
        <message>
            <source>El disco de %1 dio un error</source>
            <translation>%1 のディスクでエラーが発生しました</translation>
        </message>
        <message>
            <source>El disco de %1 no está conectado</source>
            <translation>%1 のディスクが接続されていません</translation>
        </message>
        <message>
            <source>El disco de red o el programa que lo montaba (como sshfs) se desconectó. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a conectar el disco y guardá de nuevo.</source>
            <translation>ネットワークディスク、またはそれをマウントしていたプログラム（sshfs など）が切断されました。テキストはタブに残っています。別の場所に保存するか、ディスクを接続し直してもう一度保存してください。</translation>
        </message>
        <message>
            <source>El disco de red ya no encuentra %1</source>
            <translation>ネットワークディスクで %1 が見つからなくなりました</translation>
        </message>
        <message>
            <source>El disco es de solo lectura.</source>
            <translation>ディスクは読み取り専用です。</translation>
        </message>
        <message>
            <source>El disco no está conectado (se desconectó el disco de red o el programa que lo montaba).</source>
            <translation>ディスクが接続されていません（ネットワークディスク、またはそれをマウントしていたプログラムが切断されました）。</translation>
        </message>
        <message>
            <source>El disco no respondió a tiempo.</source>
            <translation>ディスクが時間内に応答しませんでした。</translation>
        </message>
        <message>
            <source>El dispositivo no está disponible.</source>
            <translation>デバイスを利用できません。</translation>
        </message>
        <message>
            <source>El enlace lleva fuera de la carpeta que se sube.</source>
            <translation>リンクがアップロード中のフォルダの外を指しています。</translation>
        </message>
        <message>
            <source>El enlace no lleva a ningún archivo: su destino no existe o forma un ciclo.</source>
            <translation>リンクの先にファイルがありません。リンク先が存在しないか、循環しています。</translation>
        </message>
        <message>
            <source>El formateador no devolvió nada.</source>
            <translation>整形ツールは何も返しませんでした。</translation>
        </message>
        <message>
            <source>El formateador no terminó en %1 s y se detuvo.</source>
            <translation>整形ツールが %1 秒以内に終わらなかったため停止しました。</translation>
        </message>
        <message>
            <source>El historial para deshacer de «%1» llegó a su límite en el disco: se descartaron los pasos más antiguos.</source>
            <translation>「%1」の取り消し履歴がディスク上の上限に達したため、古い手順を破棄しました。</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: el servidor envió una entrada de más de %2 KiB.</source>
            <translation>%1 の一覧取得を停止しました: サーバーが %2 KiB を超えるエントリを送ってきました。</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: supera los %2.</source>
            <translation>%1 の一覧取得を停止しました: %2 を超えています。</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: tiene más de %2 elementos.</source>
            <translation>%1 の一覧取得を停止しました: 項目が %2 個を超えています。</translation>
        </message>
        <message>
            <source>El llavero del sistema no está disponible</source>
            <translation>システムのキーリングを利用できません</translation>
        </message>
        <message>
            <source>El nombre de usuario no es válido.</source>
            <translation>ユーザー名が正しくありません。</translation>
        </message>
        <message>
            <source>El nombre del servidor no es válido: usá letras, números, puntos y guiones, o una dirección IP.</source>
            <translation>サーバー名が正しくありません。英数字・ドット・ハイフン、または IP アドレスを使ってください。</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo para el disco local.</source>
            <translation>名前がローカルディスクには長すぎます。</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo.</source>
            <translation>名前が長すぎます。</translation>
        </message>
        <message>
            <source>El nombre no puede contener el carácter nulo.</source>
            <translation>名前に NUL 文字は使えません。</translation>
        </message>
        <message>
            <source>El nombre no puede contener «/» ni ser «.» o «..».</source>
            <translation>名前に「/」は使えず、「.」や「..」にもできません。</translation>
        </message>
        <message>
            <source>El nombre tiene caracteres de control, que FTP no puede transferir.</source>
            <translation>名前に制御文字が含まれているため、FTP では転送できません。</translation>
        </message>
        <message>
            <source>El nombre «%1» es demasiado largo para ser el de un archivo: ZudeZAR no lo abre.</source>
            <translation>名前「%1」はファイル名としては長すぎます。ZudeZAR では開きません。</translation>
        </message>
        <message>
            <source>El nombre «%1» no es texto UTF-8 válido: ZudeZAR no lo abre para no abrir otro archivo en su lugar.</source>
            <translation>名前「%1」は正しい UTF-8 テキストではありません。別のファイルを開いてしまわないよう ZudeZAR は開きません。</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa falló (señal %1).</source>
            <translation>プレビューを描画していたプロセスが異常終了しました (シグナル %1)。</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa fue cerrado desde afuera (señal %1).</source>
            <translation>プレビューを描画していたプロセスが外部から終了されました (シグナル %1)。</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó con el código %1.</source>
            <translation>プレビューを描画していたプロセスがコード %1 で終了しました。</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó.</source>
            <translation>プレビューを描画していたプロセスが終了しました。</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre las direcciones (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiala para abrirla en un navegador.</source>
            <translation>アドレスを開くデスクトップのプログラム（xdg-open）がエラー（コード %1）で終了し、開けませんでした:

%2

コピーしてブラウザーで開いてください。</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre los archivos (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiá la ruta para abrirla de otro modo.</source>
            <translation>ファイルを開くデスクトップのプログラム（xdg-open）がエラー（コード %1）で終了し、開けませんでした:

%2

パスをコピーして別の方法で開いてください。</translation>
        </message>
        <message>
            <source>El puerto tiene que estar entre 1 y 65535.</source>
            <translation>ポートは 1 から 65535 の間で指定してください。</translation>
        </message>
        <message>
            <source>El repositorio de %1 pertenece a otro usuario y git no lo abre (dubious ownership). Si confiás en esta carpeta, agregala como segura con el comando que indica git:</source>
            <translation>%1 のリポジトリは別のユーザーが所有しているため、git は開きません（dubious ownership）。このフォルダーを信頼する場合は、git が示すコマンドで安全なフォルダーとして追加してください:</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2, fuera de la carpeta abierta. ZudeZAR no lo usa.</source>
            <translation>%1 のリポジトリの作業ツリーは、開いているフォルダーの外の %2 にあります。ZudeZAR はこれを使いません。</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2. ZudeZAR leerá y vigilará esa carpeta.</source>
            <translation>%1 のリポジトリの作業ツリーは %2 にあります。ZudeZAR はそのフォルダーを読み込み、監視します。</translation>
        </message>
        <message>
            <source>El repositorio de %1 toma %2 como su árbol de trabajo. ZudeZAR no usa la raíz del sistema ni la carpeta personal como repositorio.</source>
            <translation>%1 のリポジトリは %2 を作業ツリーにしています。ZudeZAR はシステムのルートやホームフォルダーをリポジトリとして使いません。</translation>
        </message>
        <message>
            <source>El repositorio no tiene un remoto «origin».</source>
            <translation>リポジトリにリモート「origin」がありません。</translation>
        </message>
        <message>
            <source>El repositorio ya tiene un remoto «origin»</source>
            <translation>リポジトリにはすでにリモート「origin」があります</translation>
        </message>
        <message>
            <source>El resultado ocuparía más de %1 MB.</source>
            <translation>結果が %1 MB を超えます。</translation>
        </message>
        <message>
            <source>El servidor dejó de enviar el listado; su conexión pasó a otra transferencia.</source>
            <translation>サーバーが一覧の送信を止めました。その接続は別の転送に回されました。</translation>
        </message>
        <message>
            <source>El servidor del disco de red ya no reconoce el archivo o su carpeta (se borró, se reemplazó o el servidor se reinició). Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a montar el disco y guardá de nuevo.</source>
            <translation>ネットワークディスクのサーバーがファイルまたはそのフォルダを認識しなくなりました（削除された、置き換えられた、またはサーバーが再起動しました）。テキストはタブに残っています。別の場所に保存するか、ディスクをマウントし直してもう一度保存してください。</translation>
        </message>
        <message>
            <source>El servidor envió un paquete SFTP demasiado grande.</source>
            <translation>サーバーが大きすぎる SFTP パケットを送信しました。</translation>
        </message>
        <message>
            <source>El servidor no aceptó el modo binario.</source>
            <translation>サーバーがバイナリモードを受け付けませんでした。</translation>
        </message>
        <message>
            <source>El servidor no admite FTPS (TLS). Probá con FTP simple.</source>
            <translation>サーバーは FTPS (TLS) に対応していません。通常の FTP を試してください。</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto a %1.</source>
            <translation>サーバーでは %1 の隣に一時ファイルを作成できません。</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto al archivo.</source>
            <translation>サーバーではファイルの隣に一時ファイルを作成できません。</translation>
        </message>
        <message>
            <source>El servidor no deja dar a un archivo nuevo el dueño de %1.</source>
            <translation>サーバーでは新しいファイルの所有者を %1 と同じにできません。</translation>
        </message>
        <message>
            <source>El servidor no deja dar al archivo temporal los permisos del archivo (%1): reemplazarlo lo dejaría a la vista de más usuarios.</source>
            <translation>サーバーでは一時ファイルにファイルの権限（%1）を付けられません。置き換えると、より多くのユーザーから見えるようになります。</translation>
        </message>
        <message>
            <source>El servidor no deja reemplazar archivos en esta carpeta a través de un archivo temporal.</source>
            <translation>サーバーではこのフォルダーのファイルを一時ファイル経由で置き換えられません。</translation>
        </message>
        <message>
            <source>El servidor no deja renombrar un archivo temporal sobre el archivo.</source>
            <translation>サーバーでは一時ファイルの名前を変更してファイルを上書きできません。</translation>
        </message>
        <message>
            <source>El servidor no entregó el archivo.</source>
            <translation>サーバーがファイルを送りませんでした。</translation>
        </message>
        <message>
            <source>El servidor no muestra el dueño ni el grupo de los archivos: un archivo nuevo en su lugar podría cambiarlos sin que se note.</source>
            <translation>サーバーがファイルの所有者やグループを表示しません。代わりに新しいファイルを置くと、気付かないうちにそれらが変わるおそれがあります。</translation>
        </message>
        <message>
            <source>El servidor no permite retomar una transferencia.</source>
            <translation>サーバーは転送の再開を許可していません。</translation>
        </message>
        <message>
            <source>El servidor no sabe reemplazar %1 de una vez.</source>
            <translation>サーバーは %1 を一度に置き換えられません。</translation>
        </message>
        <message>
            <source>El servidor no tiene espacio libre.</source>
            <translation>サーバーに空き容量がありません。</translation>
        </message>
        <message>
            <source>El servidor no tiene habilitado SFTP.</source>
            <translation>サーバーで SFTP が有効になっていません。</translation>
        </message>
        <message>
            <source>El servidor rechazó la operación</source>
            <translation>サーバーが操作を拒否しました</translation>
        </message>
        <message>
            <source>El servidor rechazó la orden.</source>
            <translation>サーバーがコマンドを拒否しました。</translation>
        </message>
        <message>
            <source>El servidor respondió algo inesperado.</source>
            <translation>サーバーから予期しない応答がありました。</translation>
        </message>
        <message>
            <source>El servidor ya no existe.</source>
            <translation>サーバーはもう存在しません。</translation>
        </message>
        <message>
            <source>El texto es demasiado largo para el formateador (hasta %1 millones de caracteres).</source>
            <translation>テキストが長すぎて整形できません（最大 %1 百万文字）。</translation>
        </message>
        <message>
            <source>El texto no es %1 válido.</source>
            <translation>テキストは有効な %1 ではありません。</translation>
        </message>
        <message>
            <source>El texto nuevo quedó a salvo aparte.</source>
            <translation>新しいテキストは別の場所に保護しました。</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que UTF-8 no puede guardar.</source>
            <translation>テキストに UTF-8 で保存できない文字が含まれています。</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que no existen en la codificación %1.</source>
            <translation>テキストにエンコーディング %1 にない文字があります。</translation>
        </message>
        <message>
            <source>El token de GitHub no es válido o expiró.</source>
            <translation>GitHub のトークンが無効か期限切れです。</translation>
        </message>
        <message>
            <source>El token de GitHub se guardó solo para esta sesión.</source>
            <translation>GitHub のトークンはこのセッションの間だけ保存されました。</translation>
        </message>
        <message>
            <source>El ítem está en uso.</source>
            <translation>項目は使用中です。</translation>
        </message>
        <message>
            <source>El último guardado de este archivo no terminó y el archivo del servidor ya no es el que se leyó (%1): puede haber quedado a medias. ¿Qué querés hacer?</source>
            <translation>このファイルの前回の保存は完了しておらず、サーバー上のファイルは読み込んだものと異なります（%1）。一部しか書き込まれていない可能性があります。どうしますか？</translation>
        </message>
        <message>
            <source>Elegir…</source>
            <translation>選択…</translation>
        </message>
        <message>
            <source>Elegí archivos o carpetas para subir a %1</source>
            <translation>%1 にアップロードするファイルまたはフォルダを選んでください</translation>
        </message>
        <message>
            <source>Elegí archivos para editar o una carpeta para abrirla como proyecto</source>
            <translation>編集するファイル、またはプロジェクトとして開くフォルダを選んでください</translation>
        </message>
        <message>
            <source>Elegí dónde guardar «%1»</source>
            <translation>「%1」の保存先を選んでください</translation>
        </message>
        <message>
            <source>Elegí la carpeta donde crear el repositorio</source>
            <translation>リポジトリを作成するフォルダを選んでください</translation>
        </message>
        <message>
            <source>Elegí sitemanager.xml (en ~/.config/filezilla/ o exportado desde FileZilla › Archivo › Exportar)</source>
            <translation>sitemanager.xml を選んでください（~/.config/filezilla/ にあるもの、または FileZilla › ファイル › エクスポート で書き出したもの）</translation>
        </message>
        <message>
            <source>Elegí una carpeta de proyecto</source>
            <translation>プロジェクトフォルダを選んでください</translation>
        </message>
        <message>
            <source>Eliminado</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Eliminar la última macro guardada</source>
            <translation>最後に保存したマクロを削除</translation>
        </message>
        <message>
            <source>Eliminar línea</source>
            <translation>行を削除</translation>
        </message>
        <message>
            <source>Eliminar…</source>
            <translation>削除…</translation>
        </message>
        <message>
            <source>Emmet</source>
            <translation>Emmet</translation>
        </message>
        <message>
            <source>Empezar a grabar</source>
            <translation>記録を開始</translation>
        </message>
        <message>
            <source>En %1 ahora hay otro archivo, que queda como está.</source>
            <translation>%1 には今は別のファイルがあり、そのままにします。</translation>
        </message>
        <message>
            <source>En conflicto</source>
            <translation>競合</translation>
        </message>
        <message>
            <source>En disco</source>
            <translation>ディスク上</translation>
        </message>
        <message>
            <source>En la barra de herramientas</source>
            <translation>ツールバー内</translation>
        </message>
        <message>
            <source>En la carpeta local hay un enlace o un archivo con ese nombre: se dejó como estaba.</source>
            <translation>ローカルフォルダに同じ名前のリンクまたはファイルがあります。そのままにしました。</translation>
        </message>
        <message>
            <source>Entidades</source>
            <translation>エンティティ</translation>
        </message>
        <message>
            <source>Enviar (push)</source>
            <translation>プッシュ</translation>
        </message>
        <message>
            <source>Error al subir %1: %2</source>
            <translation>%1 のアップロード中にエラー: %2</translation>
        </message>
        <message>
            <source>Error al subir: %1</source>
            <translation>アップロード中にエラー: %1</translation>
        </message>
        <message>
            <source>Error de JavaScript</source>
            <translation>JavaScript エラー</translation>
        </message>
        <message>
            <source>Error de lectura o escritura del disco.</source>
            <translation>ディスクの読み書きエラーです。</translation>
        </message>
        <message>
            <source>Error de sintaxis</source>
            <translation>構文エラー</translation>
        </message>
        <message>
            <source>Error del sistema: %1.</source>
            <translation>システムエラー: %1。</translation>
        </message>
        <message>
            <source>Es una carpeta.</source>
            <translation>フォルダです。</translation>
        </message>
        <message>
            <source>Escapar</source>
            <translation>エスケープ</translation>
        </message>
        <message>
            <source>Escapar cadena (\n, \")</source>
            <translation>文字列をエスケープ (\n, \")</translation>
        </message>
        <message>
            <source>Escribir directamente</source>
            <translation>直接書き込む</translation>
        </message>
        <message>
            <source>Escribí un comando…  (Tip: «&gt;» no hace falta)</source>
            <translation>コマンドを入力…  (ヒント: 「&gt;」は不要)</translation>
        </message>
        <message>
            <source>Escribí un mensaje para el commit.</source>
            <translation>コミットメッセージを入力してください。</translation>
        </message>
        <message>
            <source>Escritura</source>
            <translation>書き込み</translation>
        </message>
        <message>
            <source>Espacio fijo</source>
            <translation>固定スペース</translation>
        </message>
        <message>
            <source>Espacio flexible</source>
            <translation>可変スペース</translation>
        </message>
        <message>
            <source>Espacios a tabs</source>
            <translation>スペースをタブに</translation>
        </message>
        <message>
            <source>Espacios iniciales → tabulaciones</source>
            <translation>行頭スペース → タブ</translation>
        </message>
        <message>
            <source>Espacios: %1</source>
            <translation>スペース: %1</translation>
        </message>
        <message>
            <source>Esperando el texto de otro programa, que todavía no lo entregó. Esc cancela.</source>
            <translation>別のプログラムのテキストを待っています（まだ渡されていません）。Esc でキャンセルします。</translation>
        </message>
        <message>
            <source>Esta acción no se puede deshacer.</source>
            <translation>この操作は取り消せません。</translation>
        </message>
        <message>
            <source>Esta operación no se admite para este ítem o en este disco.</source>
            <translation>この操作はこの項目またはこのディスクではサポートされていません。</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, que cuentan como %2 (las imágenes incrustadas, los scripts y los trazados cuentan un octavo), y la vista previa muestra documentos de hasta %3.</source>
            <translation>このドキュメントはプレビューには大きすぎます。サイズは %1 で、%2 として数えられます（埋め込み画像、スクリプト、パスは 8 分の 1 として数えます）。プレビューで表示できるのは %3 までのドキュメントです。</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, y la vista previa muestra documentos de hasta %2.</source>
            <translation>このドキュメントはプレビューには大きすぎます。サイズは %1 で、プレビューで表示できるのは %2 までのドキュメントです。</translation>
        </message>
        <message>
            <source>Estos archivos ya tenían el reemplazo; los demás quedaron como estaban:</source>
            <translation>これらのファイルにはすでに置換が適用されていました。その他は元のままです:</translation>
        </message>
        <message>
            <source>Excluir</source>
            <translation>除外</translation>
        </message>
        <message>
            <source>Expandir abreviatura (Emmet)</source>
            <translation>省略記法を展開 (Emmet)</translation>
        </message>
        <message>
            <source>Explorador</source>
            <translation>エクスプローラ</translation>
        </message>
        <message>
            <source>Expresión regular</source>
            <translation>正規表現</translation>
        </message>
        <message>
            <source>Expresión regular no válida</source>
            <translation>正規表現が正しくありません</translation>
        </message>
        <message>
            <source>FTP envía la contraseña sin cifrar. Si el servidor lo admite, usá FTPS o SFTP.</source>
            <translation>FTP はパスワードを暗号化せずに送ります。サーバーが対応していれば FTPS か SFTP を使ってください。</translation>
        </message>
        <message>
            <source>FTPS explícito (TLS)</source>
            <translation>明示的 FTPS (TLS)</translation>
        </message>
        <message>
            <source>FTPS implícito</source>
            <translation>暗黙的 FTPS</translation>
        </message>
        <message>
            <source>Falló el modo activo. Probá activar «Modo pasivo» en el sitio.</source>
            <translation>アクティブモードに失敗しました。サイトの「パッシブモード」をオンにしてみてください。</translation>
        </message>
        <message>
            <source>Falló el modo pasivo. Probá desactivar «Modo pasivo» en el sitio.</source>
            <translation>パッシブモードに失敗しました。サイトの「パッシブモード」をオフにしてみてください。</translation>
        </message>
        <message>
            <source>Falló la conexión segura (TLS) con GitHub.</source>
            <translation>GitHub との安全な接続（TLS）に失敗しました。</translation>
        </message>
        <message>
            <source>Falló la negociación TLS con %1.</source>
            <translation>%1 との TLS ネゴシエーションに失敗しました。</translation>
        </message>
        <message>
            <source>Falló la subida.</source>
            <translation>アップロードに失敗しました。</translation>
        </message>
        <message>
            <source>Falló la subida: el servidor guardó %1 de %2 bytes.</source>
            <translation>アップロードに失敗しました: サーバーには %2 バイト中 %1 バイトしか保存されませんでした。</translation>
        </message>
        <message>
            <source>Falló la transferencia (error %1 de libcurl).</source>
            <translation>転送に失敗しました (libcurl エラー %1)。</translation>
        </message>
        <message>
            <source>Falta completar el campo «Servidor».</source>
            <translation>「サーバー」欄を入力してください。</translation>
        </message>
        <message>
            <source>Falta el mensaje</source>
            <translation>メッセージがありません</translation>
        </message>
        <message>
            <source>Falta el token de GitHub</source>
            <translation>GitHub のトークンがありません</translation>
        </message>
        <message>
            <source>Falta la biblioteca de formato (%1).</source>
            <translation>整形ライブラリがありません（%1）。</translation>
        </message>
        <message>
            <source>Falta marked.js</source>
            <translation>marked.js がありません</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>絞り込み</translation>
        </message>
        <message>
            <source>Filtrar ramas</source>
            <translation>ブランチを絞り込む</translation>
        </message>
        <message>
            <source>Filtrar repositorios</source>
            <translation>リポジトリを絞り込む</translation>
        </message>
        <message>
            <source>Fin de archivo</source>
            <translation>ファイルの終わり</translation>
        </message>
        <message>
            <source>Fin de línea</source>
            <translation>改行コード</translation>
        </message>
        <message>
            <source>Formateando…</source>
            <translation>整形中…</translation>
        </message>
        <message>
            <source>Formatear</source>
            <translation>整形</translation>
        </message>
        <message>
            <source>Formatear documento</source>
            <translation>ドキュメントを整形</translation>
        </message>
        <message>
            <source>Formatear selección</source>
            <translation>選択範囲を整形</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>書式</translation>
        </message>
        <message>
            <source>Fragmento</source>
            <translation>スニペット</translation>
        </message>
        <message>
            <source>Fuente</source>
            <translation>フォント</translation>
        </message>
        <message>
            <source>General</source>
            <translation>一般</translation>
        </message>
        <message>
            <source>Gestor de servidores</source>
            <translation>サーバーマネージャ</translation>
        </message>
        <message>
            <source>Gestor de servidores…</source>
            <translation>サーバーマネージャ…</translation>
        </message>
        <message>
            <source>Gist creado — URL copiada</source>
            <translation>Gist を作成しました — URL をコピーしました</translation>
        </message>
        <message>
            <source>Git</source>
            <translation>Git</translation>
        </message>
        <message>
            <source>Git no acepta ese nombre de rama. Un nombre de rama no puede tener espacios, caracteres de control ni ~ ^ : ? * [ \, ni «..» o «@{», ni empezar con «-» o «.», ni terminar en «/», «.» o «.lock».</source>
            <translation>Git はそのブランチ名を受け付けません。ブランチ名には空白、制御文字、~ ^ : ? * [ \、「..」や「@{」を含めることはできず、「-」や「.」で始めることも、「/」、「.」、「.lock」で終えることもできません。</translation>
        </message>
        <message>
            <source>Git no pudo leer el estado del repositorio.</source>
            <translation>Git がリポジトリの状態を読み込めませんでした。</translation>
        </message>
        <message>
            <source>Git no puede usar el repositorio de %1:</source>
            <translation>Git は %1 のリポジトリを使えません:</translation>
        </message>
        <message>
            <source>Git no respondió en %1 s y se detuvo. Puede que un archivo que git lee (.gitignore, .git/HEAD o uno que incluya la configuración) no sea un archivo común.</source>
            <translation>Git が %1 秒以内に応答しなかったため停止しました。git が読むファイル（.gitignore、.git/HEAD、または設定が読み込むファイル）が通常のファイルではない可能性があります。</translation>
        </message>
        <message>
            <source>Git no sabe quién firma el commit. Poné tu nombre y tu correo, por ejemplo desde la terminal: «git config --global user.name "Tu Nombre"» y «git config --global user.email tu@correo»; después volvé a confirmar.</source>
            <translation>Git はコミットの署名者がわかりません。名前とメールアドレスを設定してください。たとえばターミナルで「git config --global user.name "Tu Nombre"」と「git config --global user.email tu@correo」を実行し、その後もう一度コミットしてください。</translation>
        </message>
        <message>
            <source>Git toma el nombre «-» como la rama anterior; no se puede cambiar a una rama que se llame así.</source>
            <translation>Git は名前「-」を直前のブランチとして扱います。この名前のブランチには切り替えられません。</translation>
        </message>
        <message>
            <source>Git trabaja sobre una carpeta de proyecto.</source>
            <translation>Git はプロジェクトフォルダ上で動作します。</translation>
        </message>
        <message>
            <source>Git: no se pudo actualizar (fetch)</source>
            <translation>Git: フェッチできませんでした</translation>
        </message>
        <message>
            <source>Git: no se pudo cambiar de rama</source>
            <translation>Git: ブランチを切り替えられませんでした</translation>
        </message>
        <message>
            <source>Git: no se pudo confirmar (commit)</source>
            <translation>Git: コミットできませんでした</translation>
        </message>
        <message>
            <source>Git: no se pudo descartar los cambios</source>
            <translation>Git: 変更を破棄できませんでした</translation>
        </message>
        <message>
            <source>Git: no se pudo enviar (push)</source>
            <translation>Git: プッシュできませんでした</translation>
        </message>
        <message>
            <source>Git: no se pudo guardar en stash</source>
            <translation>Git: スタッシュできませんでした</translation>
        </message>
        <message>
            <source>Git: no se pudo preparar los cambios</source>
            <translation>Git: 変更をステージできませんでした</translation>
        </message>
        <message>
            <source>Git: no se pudo quitar del índice</source>
            <translation>Git: インデックスから外せませんでした</translation>
        </message>
        <message>
            <source>Git: no se pudo recuperar el stash</source>
            <translation>Git: スタッシュを戻せませんでした</translation>
        </message>
        <message>
            <source>Git: no se pudo traer (pull)</source>
            <translation>Git: プルできませんでした</translation>
        </message>
        <message>
            <source>GitHub</source>
            <translation>GitHub</translation>
        </message>
        <message>
            <source>GitHub respondió una dirección para clonar que no es de %1: «%2». No se usó: no se envió ni se guardó nada.</source>
            <translation>GitHub が返したクローン用アドレスは %1 のものではありません:「%2」。使用していません。何も送信・保存していません。</translation>
        </message>
        <message>
            <source>Grabando macro</source>
            <translation>マクロを記録中</translation>
        </message>
        <message>
            <source>Grabando macro… (%1 otra vez no; usá «Detener»)</source>
            <translation>マクロを記録中… (%1 をもう一度押さず「停止」を使ってください)</translation>
        </message>
        <message>
            <source>Grabar macro</source>
            <translation>マクロを記録</translation>
        </message>
        <message>
            <source>Grupo (opcional)</source>
            <translation>グループ（任意）</translation>
        </message>
        <message>
            <source>Guardado interrumpido: %1</source>
            <translation>保存が中断されました: %1</translation>
        </message>
        <message>
            <source>Guardando…</source>
            <translation>保存中…</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Guardar automáticamente los archivos locales al dejar de escribir</source>
            <translation>入力を止めたらローカルファイルを自動保存する</translation>
        </message>
        <message>
            <source>Guardar cambios en stash</source>
            <translation>変更をスタッシュ</translation>
        </message>
        <message>
            <source>Guardar como UTF-8</source>
            <translation>UTF-8 で保存</translation>
        </message>
        <message>
            <source>Guardar como…</source>
            <translation>名前を付けて保存…</translation>
        </message>
        <message>
            <source>Guardar con la copia junto al archivo</source>
            <translation>ファイルの隣にコピーを置いて保存</translation>
        </message>
        <message>
            <source>Guardar con pérdida</source>
            <translation>欠落を承知で保存</translation>
        </message>
        <message>
            <source>Guardar la contraseña en el llavero</source>
            <translation>パスワードをキーリングに保存</translation>
        </message>
        <message>
            <source>Guardar la macro…</source>
            <translation>マクロを保存…</translation>
        </message>
        <message>
            <source>Guardar macro</source>
            <translation>マクロを保存</translation>
        </message>
        <message>
            <source>Guardar todo</source>
            <translation>すべて保存</translation>
        </message>
        <message>
            <source>Guardar una copia…</source>
            <translation>コピーを保存…</translation>
        </message>
        <message>
            <source>Guardar…</source>
            <translation>保存…</translation>
        </message>
        <message>
            <source>Guardá tus servidores SFTP, FTP o FTPS para editar sus archivos directamente.</source>
            <translation>SFTP・FTP・FTPS サーバーを保存すると、そのファイルを直接編集できます。</translation>
        </message>
        <message>
            <source>Guía de columna: %1</source>
            <translation>列ガイド: %1</translation>
        </message>
        <message>
            <source>Guía de columna: no</source>
            <translation>列ガイド: なし</translation>
        </message>
        <message>
            <source>Guías de sangría</source>
            <translation>インデントガイド</translation>
        </message>
        <message>
            <source>HTML: codificar entidades</source>
            <translation>HTML: エンティティをエンコード</translation>
        </message>
        <message>
            <source>HTML: decodificar entidades</source>
            <translation>HTML: エンティティをデコード</translation>
        </message>
        <message>
            <source>Hacer lo mismo con los demás</source>
            <translation>残りにも同じようにする</translation>
        </message>
        <message>
            <source>Hash</source>
            <translation>ハッシュ</translation>
        </message>
        <message>
            <source>Hay archivos en conflicto. Resolvé cada conflicto, prepará esos archivos y volvé a confirmar.</source>
            <translation>競合しているファイルがあります。各競合を解決し、それらのファイルをステージしてから、もう一度コミットしてください。</translation>
        </message>
        <message>
            <source>Hay archivos subiéndose a un servidor</source>
            <translation>サーバーへアップロード中のファイルがあります</translation>
        </message>
        <message>
            <source>Hay caracteres que no existen en %1</source>
            <translation>%1 にない文字があります</translation>
        </message>
        <message>
            <source>Hay demasiados archivos abiertos.</source>
            <translation>開いているファイルが多すぎます。</translation>
        </message>
        <message>
            <source>Hay demasiados enlaces simbólicos en la ruta.</source>
            <translation>パスにシンボリックリンクが多すぎます。</translation>
        </message>
        <message>
            <source>Herramientas</source>
            <translation>ツール</translation>
        </message>
        <message>
            <source>Hexadecimal → texto</source>
            <translation>16 進 → テキスト</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>履歴</translation>
        </message>
        <message>
            <source>Hubo un error de lectura o escritura en el disco (puede estar fallando o desconectado). Tu texto sigue en la pestaña: guardalo en otro lugar.</source>
            <translation>ディスクで読み書きのエラーが発生しました（故障しているか切断されている可能性があります）。テキストはタブに残っています。別の場所に保存してください。</translation>
        </message>
        <message>
            <source>Idioma</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>Ignorar</source>
            <translation>無視</translation>
        </message>
        <message>
            <source>Ignorar espacios</source>
            <translation>空白を無視</translation>
        </message>
        <message>
            <source>Importación terminada</source>
            <translation>インポートが完了しました</translation>
        </message>
        <message>
            <source>Importar</source>
            <translation>インポート</translation>
        </message>
        <message>
            <source>Importar de FileZilla…</source>
            <translation>FileZilla からインポート…</translation>
        </message>
        <message>
            <source>Importar de ~/.ssh/config</source>
            <translation>~/.ssh/config からインポート</translation>
        </message>
        <message>
            <source>Imprimir…</source>
            <translation>プリント…</translation>
        </message>
        <message>
            <source>Incluir (p. ej. *.php, *.js)</source>
            <translation>対象（例: *.php, *.js）</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>挿入</translation>
        </message>
        <message>
            <source>Insertar Lorem ipsum</source>
            <translation>Lorem ipsum を挿入</translation>
        </message>
        <message>
            <source>Insertar UUID</source>
            <translation>UUID を挿入</translation>
        </message>
        <message>
            <source>Insertar espacios al pulsar Tab</source>
            <translation>Tab キーでスペースを挿入する</translation>
        </message>
        <message>
            <source>Insertar fecha</source>
            <translation>日付を挿入</translation>
        </message>
        <message>
            <source>Insertar fecha y hora</source>
            <translation>日時を挿入</translation>
        </message>
        <message>
            <source>Insertar marca Unix</source>
            <translation>Unix タイムスタンプを挿入</translation>
        </message>
        <message>
            <source>Instalá PHP (por ejemplo con apt: sudo apt install php-cli) o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>PHP をインストールする（例: apt で sudo apt install php-cli）か、設定 › ツール でパスを指定してください。</translation>
        </message>
        <message>
            <source>Interlineado: %1</source>
            <translation>行間: %1</translation>
        </message>
        <message>
            <source>Invertir</source>
            <translation>反転</translation>
        </message>
        <message>
            <source>Invertir el orden de las líneas</source>
            <translation>行の順序を反転</translation>
        </message>
        <message>
            <source>Invertir mayúsculas</source>
            <translation>大文字小文字を反転</translation>
        </message>
        <message>
            <source>Invirtiendo…</source>
            <translation>反転中…</translation>
        </message>
        <message>
            <source>Invisibles</source>
            <translation>不可視文字</translation>
        </message>
        <message>
            <source>Ir a la definición</source>
            <translation>定義へ移動</translation>
        </message>
        <message>
            <source>Ir a la llave correspondiente</source>
            <translation>対応する括弧へ移動</translation>
        </message>
        <message>
            <source>Ir a la línea %1</source>
            <translation>%1 行へ移動</translation>
        </message>
        <message>
            <source>Ir a la línea (%1)</source>
            <translation>行へ移動 (%1)</translation>
        </message>
        <message>
            <source>Ir a la línea…</source>
            <translation>行へ移動…</translation>
        </message>
        <message>
            <source>Ir a la otra vista</source>
            <translation>もう一方のビューへ</translation>
        </message>
        <message>
            <source>Ir a un archivo del proyecto…  (escribí «:» para ir a una línea, «@» para símbolos)</source>
            <translation>プロジェクトのファイルへ移動…  (「:」で行へ、「@」でシンボルへ)</translation>
        </message>
        <message>
            <source>Ir a un archivo…</source>
            <translation>ファイルへ移動…</translation>
        </message>
        <message>
            <source>Ir a un símbolo…</source>
            <translation>シンボルへ移動…</translation>
        </message>
        <message>
            <source>Ir a una función, clase o sección…</source>
            <translation>関数・クラス・セクションへ移動…</translation>
        </message>
        <message>
            <source>JSON no válido</source>
            <translation>無効な JSON</translation>
        </message>
        <message>
            <source>JSON: ordenar claves</source>
            <translation>JSON: キーを並べ替え</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 1.000.000 de caracteres).</source>
            <translation>省略記法が大きすぎて展開できません (1,000,000 文字超)。</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 10.000 elementos).</source>
            <translation>省略記法が大きすぎて展開できません (10,000 要素超)。</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 100 niveles).</source>
            <translation>省略記法が大きすぎて展開できません (100 階層超)。</translation>
        </message>
        <message>
            <source>La búsqueda falló en el servidor: </source>
            <translation>サーバーでの検索に失敗しました: </translation>
        </message>
        <message>
            <source>La carpeta abierta no es un repositorio Git.</source>
            <translation>開いているフォルダは Git リポジトリではありません。</translation>
        </message>
        <message>
            <source>La carpeta de %1 no existe</source>
            <translation>%1 のフォルダが存在しません</translation>
        </message>
        <message>
            <source>La carpeta ya tiene un repositorio Git.</source>
            <translation>このフォルダーにはすでに Git リポジトリがあります。</translation>
        </message>
        <message>
            <source>La comprobación no terminó en %1 s y se detuvo.</source>
            <translation>チェックが %1 秒以内に終わらなかったため停止しました。</translation>
        </message>
        <message>
            <source>La configuración quedó guardada en «%1».</source>
            <translation>設定を「%1」に保存しました。</translation>
        </message>
        <message>
            <source>La contraseña se guardó solo para esta sesión.</source>
            <translation>パスワードはこのセッションの間だけ保存されました。</translation>
        </message>
        <message>
            <source>La contraseña tiene caracteres no válidos.</source>
            <translation>パスワードに無効な文字が含まれています。</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» (%2) no se pudo leer. Quedó en su lugar y se volverá a intentar la próxima vez que abras ZudeZAR.</source>
            <translation>「%1」のバックアップ (%2) を読み込めませんでした。そのまま残してあり、次回 ZudeZAR を開いたときにもう一度試します。</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» no es texto UTF-8 válido; quedó guardada aparte en %2.</source>
            <translation>「%1」のバックアップは有効な UTF-8 テキストではありません。%2 に退避しました。</translation>
        </message>
        <message>
            <source>La dirección no nombra un repositorio.</source>
            <translation>アドレスがリポジトリを指していません。</translation>
        </message>
        <message>
            <source>La expresión regular tarda demasiado</source>
            <translation>正規表現の処理に時間がかかりすぎます</translation>
        </message>
        <message>
            <source>La huella del servidor %1 cambió respecto de la guardada en ~/.ssh/known_hosts. Si es un cambio legítimo, quitá la línea vieja con: ssh-keygen -R %2</source>
            <translation>サーバー %1 のフィンガープリントが ~/.ssh/known_hosts に保存されたものと異なります。正当な変更なら古い行を削除してください: ssh-keygen -R %2</translation>
        </message>
        <message>
            <source>La huella del servidor %1 no está en ~/.ssh/known_hosts y la configuración de ssh pide conocerla de antemano. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>サーバー %1 のフィンガープリントは ~/.ssh/known_hosts になく、ssh の設定では事前に知っている必要があります。ターミナルで一度 ssh で接続して確認し、受け入れてください。</translation>
        </message>
        <message>
            <source>La lista de sitios quedó guardada en «%1».</source>
            <translation>サイトの一覧を「%1」に保存しました。</translation>
        </message>
        <message>
            <source>La operación no es válida para este ítem.</source>
            <translation>この項目には無効な操作です。</translation>
        </message>
        <message>
            <source>La pestaña tiene el texto nuevo, sin guardar.</source>
            <translation>タブには保存されていない新しいテキストがあります。</translation>
        </message>
        <message>
            <source>La rama %1 tiene commits sin enviar</source>
            <translation>ブランチ %1 に未プッシュのコミットがあります</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es JSON válido (%1).</source>
            <translation>GitHub の応答が正しい JSON ではありません（%1）。</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta la lista de repositorios.</source>
            <translation>GitHub の応答が想定と違います: リポジトリの一覧がありません。</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta un objeto de repositorio.</source>
            <translation>GitHub の応答が想定と違います: リポジトリのオブジェクトがありません。</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: «%1» falta o no tiene el tipo correcto.</source>
            <translation>GitHub の応答が想定と違います: 「%1」がないか型が正しくありません。</translation>
        </message>
        <message>
            <source>La respuesta de GitHub pasó de %1 y se descartó. Probá de nuevo más tarde.</source>
            <translation>GitHub の応答が %1 を超えたため破棄しました。後でもう一度お試しください。</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres de control.</source>
            <translation>パスに制御文字が含まれています。</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres no válidos (saltos de línea o caracteres nulos).</source>
            <translation>パスに無効な文字 (改行またはヌル文字) が含まれています。</translation>
        </message>
        <message>
            <source>La transferencia quedó incompleta.</source>
            <translation>転送が完了しませんでした。</translation>
        </message>
        <message>
            <source>La versión de libcurl instalada no admite FTP o FTPS.</source>
            <translation>インストールされている libcurl は FTP と FTPS に対応していません。</translation>
        </message>
        <message>
            <source>La vista previa no muestra tus últimos cambios: con un documento tan grande no se actualiza mientras escribís. Tocá «Actualizar» para verlos.</source>
            <translation>プレビューには最新の変更が反映されていません: これほど大きなドキュメントでは入力中に更新しません。「更新」を押すと表示されます。</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el proceso que dibujaba la página llegó a su límite y se cerró.</source>
            <translation>プレビューのメモリが不足しました。ページを描画していたプロセスが上限に達して終了しました。</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el sistema cerró el proceso que dibujaba la página.</source>
            <translation>プレビューのメモリが不足しました。システムがページを描画していたプロセスを終了しました。</translation>
        </message>
        <message>
            <source>Las copias de seguridad y la sesión están al día de nuevo.</source>
            <translation>バックアップとセッションは再び最新の状態です。</translation>
        </message>
        <message>
            <source>Las macros guardadas no se pudieron leer ni apartar; «%1» no se modificará: %2.</source>
            <translation>保存済みマクロを読み込みも退避もできませんでした。「%1」は変更しません: %2。</translation>
        </message>
        <message>
            <source>Las macros quedaron guardadas.</source>
            <translation>マクロを保存しました。</translation>
        </message>
        <message>
            <source>Lenguaje</source>
            <translation>言語</translation>
        </message>
        <message>
            <source>Letra</source>
            <translation>フォント</translation>
        </message>
        <message>
            <source>Limpiar</source>
            <translation>クリア</translation>
        </message>
        <message>
            <source>Lista de funciones</source>
            <translation>関数リスト</translation>
        </message>
        <message>
            <source>Lista de pestañas</source>
            <translation>タブの一覧</translation>
        </message>
        <message>
            <source>Lo que respondió git:</source>
            <translation>git の応答:</translation>
        </message>
        <message>
            <source>Los archivos abiertos se modifican en el editor (se puede deshacer); los demás se guardan directamente en disco.</source>
            <translation>開いているファイルはエディタ内で変更され（取り消し可能）、それ以外はディスクに直接保存されます。</translation>
        </message>
        <message>
            <source>Los archivos con BOM o UTF-8 válido se detectan solos. Los sitios PHP antiguos suelen estar en Windows-1252 o ISO-8859-1.</source>
            <translation>BOM 付きまたは正しい UTF-8 のファイルは自動で判別されます。古い PHP サイトは Windows-1252 や ISO-8859-1 のことがよくあります。</translation>
        </message>
        <message>
            <source>Los cambios del stash chocan con los del árbol de trabajo. Resolvé los conflictos; el stash se conserva hasta que lo borres.</source>
            <translation>スタッシュの変更が作業ツリーの変更と衝突しています。競合を解決してください。スタッシュは削除するまで残ります。</translation>
        </message>
        <message>
            <source>Los cambios no se pueden guardar</source>
            <translation>変更を保存できません</translation>
        </message>
        <message>
            <source>Los permisos se escriben en octal, con cifras del 0 al 7 (hasta 7777).</source>
            <translation>権限は 0 から 7 の数字を使って 8 進数で入力します（最大 7777）。</translation>
        </message>
        <message>
            <source>Los textos son idénticos</source>
            <translation>テキストは同一です</translation>
        </message>
        <message>
            <source>Lín %1, Col %2</source>
            <translation>%1 行、%2 列</translation>
        </message>
        <message>
            <source>Línea %1: sin confirmar todavía</source>
            <translation>%1 行目: 未コミット</translation>
        </message>
        <message>
            <source>Línea (1–</source>
            <translation>行 (1–</translation>
        </message>
        <message>
            <source>Línea añadida</source>
            <translation>追加された行</translation>
        </message>
        <message>
            <source>Línea eliminada</source>
            <translation>削除された行</translation>
        </message>
        <message>
            <source>Línea modificada</source>
            <translation>変更された行</translation>
        </message>
        <message>
            <source>MAYÚSCULAS</source>
            <translation>大文字</translation>
        </message>
        <message>
            <source>Mac clásico (CR)</source>
            <translation>クラシック Mac (CR)</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>マクロ</translation>
        </message>
        <message>
            <source>Macro %1</source>
            <translation>マクロ %1</translation>
        </message>
        <message>
            <source>Macro grabada: %1 pasos</source>
            <translation>マクロを記録しました: %1 ステップ</translation>
        </message>
        <message>
            <source>Macros guardadas</source>
            <translation>保存済みマクロ</translation>
        </message>
        <message>
            <source>Mapa del documento</source>
            <translation>ドキュメントマップ</translation>
        </message>
        <message>
            <source>Mapa del documento (minimapa)</source>
            <translation>ドキュメントマップ (ミニマップ)</translation>
        </message>
        <message>
            <source>Marcador anterior</source>
            <translation>前のブックマーク</translation>
        </message>
        <message>
            <source>Marcador siguiente</source>
            <translation>次のブックマーク</translation>
        </message>
        <message>
            <source>Marcadores</source>
            <translation>ブックマーク</translation>
        </message>
        <message>
            <source>Marcar en el margen las líneas cambiadas respecto de Git</source>
            <translation>Git からの変更行を余白に表示する</translation>
        </message>
        <message>
            <source>Marcar todas</source>
            <translation>すべてマーク</translation>
        </message>
        <message>
            <source>Marcar todas las coincidencias</source>
            <translation>すべての一致をマーク</translation>
        </message>
        <message>
            <source>Mayúsculas</source>
            <translation>大文字</translation>
        </message>
        <message>
            <source>Mensaje del commit (Ctrl+↩ para confirmar)</source>
            <translation>コミットメッセージ（Ctrl+↩ でコミット）</translation>
        </message>
        <message>
            <source>Mezclando…</source>
            <translation>シャッフル中…</translation>
        </message>
        <message>
            <source>Mezclar</source>
            <translation>シャッフル</translation>
        </message>
        <message>
            <source>Mezclar líneas</source>
            <translation>行をシャッフル</translation>
        </message>
        <message>
            <source>Minimizar</source>
            <translation>最小化</translation>
        </message>
        <message>
            <source>Minúsculas</source>
            <translation>小文字</translation>
        </message>
        <message>
            <source>Modificado</source>
            <translation>変更</translation>
        </message>
        <message>
            <source>Modificado: </source>
            <translation>更新日時: </translation>
        </message>
        <message>
            <source>Modo extendido (\n, \t, \0)</source>
            <translation>拡張モード (\n, \t, \0)</translation>
        </message>
        <message>
            <source>Modo pasivo</source>
            <translation>パッシブモード</translation>
        </message>
        <message>
            <source>Mostrar archivos ocultos en el explorador</source>
            <translation>エクスプローラで隠しファイルを表示する</translation>
        </message>
        <message>
            <source>Mostrar en el explorador</source>
            <translation>エクスプローラで表示</translation>
        </message>
        <message>
            <source>Mostrar en el gestor de archivos</source>
            <translation>ファイルマネージャで表示</translation>
        </message>
        <message>
            <source>Mostrar espacios y tabulaciones</source>
            <translation>スペースとタブを表示</translation>
        </message>
        <message>
            <source>Mostrar espacios, tabulaciones y saltos</source>
            <translation>スペース・タブ・改行を表示する</translation>
        </message>
        <message>
            <source>Mostrar la carpeta de datos de ZudeZAR</source>
            <translation>ZudeZAR のデータフォルダを表示</translation>
        </message>
        <message>
            <source>Mostrar reemplazar</source>
            <translation>置換を表示</translation>
        </message>
        <message>
            <source>Mostrar u ocultar la barra lateral</source>
            <translation>サイドバーの表示/非表示</translation>
        </message>
        <message>
            <source>Mover a la otra vista</source>
            <translation>もう一方のビューへ移動</translation>
        </message>
        <message>
            <source>Mover a la papelera</source>
            <translation>ゴミ箱に移動</translation>
        </message>
        <message>
            <source>Mover a la papelera…</source>
            <translation>ゴミ箱に移動…</translation>
        </message>
        <message>
            <source>Mover líneas</source>
            <translation>行を移動</translation>
        </message>
        <message>
            <source>Mover líneas abajo</source>
            <translation>行を下へ移動</translation>
        </message>
        <message>
            <source>Mover líneas arriba</source>
            <translation>行を上へ移動</translation>
        </message>
        <message>
            <source>Más</source>
            <translation>その他</translation>
        </message>
        <message>
            <source>Más tarde</source>
            <translation>後で</translation>
        </message>
        <message>
            <source>Método</source>
            <translation>方式</translation>
        </message>
        <message>
            <source>Nada todavía</source>
            <translation>まだありません</translation>
        </message>
        <message>
            <source>Navegador</source>
            <translation>ブラウザ</translation>
        </message>
        <message>
            <source>Ninguna aplicación del escritorio abre:

%1

Copiá la ruta para abrirla de otro modo.</source>
            <translation>デスクトップのどのアプリケーションでも開けません:

%1

パスをコピーして別の方法で開いてください。</translation>
        </message>
        <message>
            <source>No</source>
            <translation>いいえ</translation>
        </message>
        <message>
            <source>No encontrado — por ejemplo /usr/bin/php</source>
            <translation>見つかりません — 例: /usr/bin/php</translation>
        </message>
        <message>
            <source>No es un archivo común: es una tubería, un dispositivo o un socket.</source>
            <translation>通常のファイルではありません: パイプ、デバイス、またはソケットです。</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta</source>
            <translation>ファイルまたはフォルダが存在しません</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta.</source>
            <translation>ファイルまたはフォルダが存在しません。</translation>
        </message>
        <message>
            <source>No guardar</source>
            <translation>保存しない</translation>
        </message>
        <message>
            <source>No había cambiado ningún archivo todavía.</source>
            <translation>まだどのファイルも変更されていませんでした。</translation>
        </message>
        <message>
            <source>No había hosts nuevos.</source>
            <translation>新しいホストはありませんでした。</translation>
        </message>
        <message>
            <source>No hay cambios</source>
            <translation>変更はありません</translation>
        </message>
        <message>
            <source>No hay cambios guardados en el stash. Guardá cambios con «Guardar cambios en stash» para recuperarlos después.</source>
            <translation>スタッシュに保存された変更はありません。後で取り戻すには「変更をスタッシュ」で変更を保存してください。</translation>
        </message>
        <message>
            <source>No hay cambios preparados</source>
            <translation>ステージされた変更はありません</translation>
        </message>
        <message>
            <source>No hay conexión SFTP abierta.</source>
            <translation>SFTP 接続が開いていません。</translation>
        </message>
        <message>
            <source>No hay conexión con el servidor.</source>
            <translation>サーバーに接続されていません。</translation>
        </message>
        <message>
            <source>No hay conexión disponible con %1.</source>
            <translation>%1 への利用可能な接続がありません。</translation>
        </message>
        <message>
            <source>No hay formateador para %1</source>
            <translation>%1 の整形ツールはありません</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera de %1 al lado del original: el disco está lleno.</source>
            <translation>サーバーに、元のファイルの隣に %1 の完全なコピーを置く空きがありません。ディスクがいっぱいです。</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera del archivo al lado del original: el disco o la cuota están llenos.</source>
            <translation>サーバーに、元のファイルの隣にファイルの完全なコピーを置く空きがありません。ディスクまたはクォータがいっぱいです。</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco está lleno (%1).</source>
            <translation>サーバーに空きがありません。ディスクがいっぱいです（%1）。</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco o la cuota están llenos.</source>
            <translation>サーバーに空きがありません。ディスクまたはクォータがいっぱいです。</translation>
        </message>
        <message>
            <source>No hay macros guardadas</source>
            <translation>保存済みマクロはありません</translation>
        </message>
        <message>
            <source>No hay memoria suficiente para la transferencia.</source>
            <translation>転送に必要なメモリが足りません。</translation>
        </message>
        <message>
            <source>No hay memoria suficiente.</source>
            <translation>メモリが足りません。</translation>
        </message>
        <message>
            <source>No hay nada en el stash</source>
            <translation>スタッシュには何もありません</translation>
        </message>
        <message>
            <source>No hay nada para confirmar.</source>
            <translation>コミットするものがありません。</translation>
        </message>
        <message>
            <source>No hay ninguna carpeta abierta.</source>
            <translation>フォルダが開かれていません。</translation>
        </message>
        <message>
            <source>No hay ningún servidor configurado con ese identificador.</source>
            <translation>その識別子のサーバーは設定されていません。</translation>
        </message>
        <message>
            <source>No hay repositorio</source>
            <translation>リポジトリがありません</translation>
        </message>
        <message>
            <source>No hay ruta hasta %1. Revisá la red o la VPN.</source>
            <translation>%1 への経路がありません。ネットワークか VPN を確認してください。</translation>
        </message>
        <message>
            <source>No hay transferencias. Arrastrá archivos al explorador del servidor para subirlos.</source>
            <translation>転送はありません。アップロードするにはファイルをサーバーエクスプローラにドラッグしてください。</translation>
        </message>
        <message>
            <source>No hay un navegador instalado que abra esta dirección:

%1

Copiala para abrirla en otro navegador, o instalá uno.</source>
            <translation>このアドレスを開けるブラウザがインストールされていません:

%1

コピーして別のブラウザで開くか、ブラウザをインストールしてください。</translation>
        </message>
        <message>
            <source>No hay una papelera disponible para este ítem.</source>
            <translation>この項目に使えるゴミ箱がありません。</translation>
        </message>
        <message>
            <source>No hay ~/.ssh/config</source>
            <translation>~/.ssh/config がありません</translation>
        </message>
        <message>
            <source>No hubo lugar en el disco para el historial para deshacer de «%1»: se descartaron sus pasos para no llenar la memoria.</source>
            <translation>「%1」の取り消し履歴を置くディスクの空きがありませんでした。メモリを使い切らないよう、その手順を破棄しました。</translation>
        </message>
        <message>
            <source>No lo pide el servidor de «%1» sino otro paso de la conexión (un servidor intermedio o un programa de la configuración de ssh): la contraseña guardada del sitio no se le envía.</source>
            <translation>これを尋ねているのは「%1」のサーバーではなく、接続の別の段階（中継サーバーまたは ssh の設定にあるプログラム）です。サイトに保存したパスワードは送信されません。</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>%1 のディスクに空き容量がありません。%2 を同じファイルに書き込んで保存するために（ほかのリンクがあるか、フォルダーに新しいファイルを作れないため）、ZudeZAR は先に以前の内容のコピーをファイルの隣の %1 に保存しますが、それが入りません。ファイルは変更していません。そのディスクの空き容量を増やしてもう一度保存するか、別の場所に保存してください。</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>ZudeZAR のデータフォルダーのディスクに空きがありません（%1）。%2 を同じファイルへの書き込みで保存するために（他のリンクがあるか、フォルダーに新しいファイルを作れないため）、ZudeZAR はまずそこに以前の内容のコピーを置きますが、それが入りません。ファイルは変更していません。そのディスクの空きを増やしてもう一度保存するか、別の場所に保存してください。</translation>
        </message>
        <message>
            <source>No queda espacio en el disco para guardar %1</source>
            <translation>%1 を保存する空き容量がディスクにありません</translation>
        </message>
        <message>
            <source>No queda espacio en el disco.</source>
            <translation>ディスクの空き容量がありません。</translation>
        </message>
        <message>
            <source>No se aceptó la huella de un servidor de la conexión, que no está en ~/.ssh/known_hosts. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>~/.ssh/known_hosts にない、接続上のサーバーのフィンガープリントが受け入れられませんでした。ターミナルで一度 ssh で接続して確認し、受け入れてください。</translation>
        </message>
        <message>
            <source>No se aplicó el formato: el documento cambió mientras se formateaba.</source>
            <translation>整形は適用されませんでした: 整形中にドキュメントが変更されました。</translation>
        </message>
        <message>
            <source>No se aplicó «%1»: el documento cambió mientras tanto.</source>
            <translation>「%1」は適用されませんでした: その間にドキュメントが変更されました。</translation>
        </message>
        <message>
            <source>No se convirtió a %1: el documento cambió mientras se comprobaba.</source>
            <translation>%1 に変換されませんでした：確認中に書類が変更されました。</translation>
        </message>
        <message>
            <source>No se encontraron funciones.</source>
            <translation>関数が見つかりません。</translation>
        </message>
        <message>
            <source>No se encontró PHP. Instalalo (por ejemplo con «sudo apt install php-cli») o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>PHP が見つかりません。インストールする（例:「sudo apt install php-cli」）か、設定 › ツール でパスを指定してください。</translation>
        </message>
        <message>
            <source>No se encontró el archivo</source>
            <translation>ファイルが見つかりません</translation>
        </message>
        <message>
            <source>No se encontró el archivo de configuración de SSH.</source>
            <translation>SSH の設定ファイルが見つかりません。</translation>
        </message>
        <message>
            <source>No se encontró git. Instalalo con «sudo apt install git».</source>
            <translation>git が見つかりません。「sudo apt install git」でインストールしてください。</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1.</source>
            <translation>サーバー %1 が見つかりません。</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1. Revisá el nombre.</source>
            <translation>サーバー %1 が見つかりません。名前を確認してください。</translation>
        </message>
        <message>
            <source>No se escribió en %1</source>
            <translation>%1 には何も書き込んでいません</translation>
        </message>
        <message>
            <source>No se escribió encima directamente: un corte lo dejaría incompleto.</source>
            <translation>直接上書きしませんでした。途中で中断されると不完全なまま残るためです。</translation>
        </message>
        <message>
            <source>No se guardaron los cambios de los sitios: «%1» pasaría de %2, más de lo que el programa puede volver a leer. El archivo conserva la lista anterior.</source>
            <translation>サイトの変更は保存しませんでした。「%1」が %2 を超え、プログラムが読み戻せる量を超えるためです。ファイルには以前の一覧が残っています。</translation>
        </message>
        <message>
            <source>No se pudieron guardar las copias de seguridad de %1 — %2</source>
            <translation>%1 のバックアップを保存できませんでした — %2</translation>
        </message>
        <message>
            <source>No se pudieron guardar las macros: %1.</source>
            <translation>マクロを保存できませんでした: %1。</translation>
        </message>
        <message>
            <source>No se pudieron leer los certificados de confianza del sistema.</source>
            <translation>システムの信頼済み証明書を読み込めませんでした。</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados en «%1» ni apartarlos; no se escribirá sobre ellos.</source>
            <translation>「%1」の保存済みサイトを読み込みも退避もできませんでした。上書きはしません。</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados; quedaron aparte en «%1».</source>
            <translation>保存済みサイトを読み込めませんでした。「%1」に退避しました。</translation>
        </message>
        <message>
            <source>No se pudo abrir %1</source>
            <translation>%1 を開けませんでした</translation>
        </message>
        <message>
            <source>No se pudo abrir con otra aplicación</source>
            <translation>他のアプリケーションで開けませんでした</translation>
        </message>
        <message>
            <source>No se pudo abrir el navegador</source>
            <translation>ブラウザを開けませんでした</translation>
        </message>
        <message>
            <source>No se pudo arreglar %1</source>
            <translation>%1 を修復できませんでした</translation>
        </message>
        <message>
            <source>No se pudo cambiar los permisos</source>
            <translation>権限を変更できませんでした</translation>
        </message>
        <message>
            <source>No se pudo cargar la página de la vista previa.</source>
            <translation>プレビューのページを読み込めませんでした。</translation>
        </message>
        <message>
            <source>No se pudo cargar la vista previa: %1</source>
            <translation>プレビューを読み込めませんでした: %1</translation>
        </message>
        <message>
            <source>No se pudo clonar</source>
            <translation>複製できませんでした</translation>
        </message>
        <message>
            <source>No se pudo compactar</source>
            <translation>圧縮できませんでした</translation>
        </message>
        <message>
            <source>No se pudo comparar con HEAD</source>
            <translation>HEAD と比較できませんでした</translation>
        </message>
        <message>
            <source>No se pudo conectar a través del proxy (variables ftp_proxy o all_proxy).</source>
            <translation>プロキシ経由で接続できませんでした (変数 ftp_proxy または all_proxy)。</translation>
        </message>
        <message>
            <source>No se pudo conectar con %1:%2.</source>
            <translation>%1:%2 に接続できませんでした。</translation>
        </message>
        <message>
            <source>No se pudo conectar con GitHub. Revisá tu conexión a internet.</source>
            <translation>GitHub に接続できませんでした。インターネット接続を確認してください。</translation>
        </message>
        <message>
            <source>No se pudo copiar %1</source>
            <translation>%1 をコピーできませんでした</translation>
        </message>
        <message>
            <source>No se pudo crear el archivo</source>
            <translation>ファイルを作成できませんでした</translation>
        </message>
        <message>
            <source>No se pudo crear el gist</source>
            <translation>Gist を作成できませんでした</translation>
        </message>
        <message>
            <source>No se pudo crear el repositorio</source>
            <translation>リポジトリを作成できませんでした</translation>
        </message>
        <message>
            <source>No se pudo crear la carpeta</source>
            <translation>フォルダを作成できませんでした</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1. Revisá el espacio libre y los permisos.</source>
            <translation>%1 に一時ファイルを作成できませんでした。空き容量とアクセス権を確認してください。</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1: la ruta de esa carpeta no deja lugar para el nombre de un archivo. Elegí en TMPDIR una carpeta de ruta más corta.</source>
            <translation>%1 に一時ファイルを作成できませんでした: そのフォルダのパスにはファイル名を付ける余地がありません。TMPDIR にもっと短いパスのフォルダを指定してください。</translation>
        </message>
        <message>
            <source>No se pudo decodificar</source>
            <translation>デコードできませんでした</translation>
        </message>
        <message>
            <source>No se pudo descargar</source>
            <translation>ダウンロードできませんでした</translation>
        </message>
        <message>
            <source>No se pudo duplicar</source>
            <translation>複製できませんでした</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: </source>
            <translation>%1 を実行できませんでした: </translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: %2</source>
            <translation>%1 を実行できませんでした: %2</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: no está instalado. Instalalo con «sudo apt install openssh-client».</source>
            <translation>%1 を実行できませんでした: インストールされていません。「sudo apt install openssh-client」でインストールしてください。</translation>
        </message>
        <message>
            <source>No se pudo ejecutar PHP: </source>
            <translation>PHP を実行できませんでした: </translation>
        </message>
        <message>
            <source>No se pudo eliminar</source>
            <translation>削除できませんでした</translation>
        </message>
        <message>
            <source>No se pudo escribir el texto editado en %1 para preguntarle a Git. Revisá el espacio libre y los permisos.</source>
            <translation>Git に問い合わせるため、編集中のテキストを %1 に書き込めませんでした。空き容量と権限を確認してください。</translation>
        </message>
        <message>
            <source>No se pudo formatear</source>
            <translation>整形できませんでした</translation>
        </message>
        <message>
            <source>No se pudo guardar</source>
            <translation>保存できませんでした</translation>
        </message>
        <message>
            <source>No se pudo guardar </source>
            <translation>保存できませんでした: </translation>
        </message>
        <message>
            <source>No se pudo guardar %1</source>
            <translation>%1 を保存できませんでした</translation>
        </message>
        <message>
            <source>No se pudo guardar %1 a través de un archivo temporal</source>
            <translation>一時ファイル経由で %1 を保存できませんでした</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 en la carpeta de datos de ZudeZAR (%2): %3 El archivo no se modificó.</source>
            <translation>%1 の以前の内容のコピーを ZudeZAR のデータフォルダー（%2）に先に保存できませんでした: %3 ファイルは変更していません。</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 junto al archivo, en %2: %3 El archivo no se modificó.</source>
            <translation>%1 の以前の内容のコピーをファイルの隣の %2 に先に保存できませんでした: %3 ファイルは変更していません。</translation>
        </message>
        <message>
            <source>No se pudo guardar la configuración en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>設定を「%1」に保存できませんでした — %2 ZudeZAR は自動で再試行します。</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia</source>
            <translation>コピーを保存できませんでした</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia de seguridad de %1 — %2</source>
            <translation>%1 のバックアップを保存できませんでした — %2</translation>
        </message>
        <message>
            <source>No se pudo guardar la lista de sitios en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>サイトの一覧を「%1」に保存できませんでした — %2 ZudeZAR は自動で再試行します。</translation>
        </message>
        <message>
            <source>No se pudo guardar la sesión — %1</source>
            <translation>セッションを保存できませんでした — %1</translation>
        </message>
        <message>
            <source>No se pudo iniciar JavaScriptCore</source>
            <translation>JavaScriptCore を起動できませんでした</translation>
        </message>
        <message>
            <source>No se pudo iniciar el servidor PHP</source>
            <translation>PHP サーバーを起動できませんでした</translation>
        </message>
        <message>
            <source>No se pudo iniciar libcurl</source>
            <translation>libcurl を開始できませんでした</translation>
        </message>
        <message>
            <source>No se pudo leer %1.</source>
            <translation>%1 を読み込めませんでした。</translation>
        </message>
        <message>
            <source>No se pudo leer del disco el historial para deshacer de «%1»: se descartó, y el texto quedó como estaba.</source>
            <translation>「%1」の取り消し履歴をディスクから読み込めませんでした。履歴は破棄し、テキストはそのままです。</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo</source>
            <translation>ファイルを読み込めませんでした</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo.</source>
            <translation>ファイルを読み込めませんでした。</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo: </source>
            <translation>ファイルを読み込めませんでした: </translation>
        </message>
        <message>
            <source>No se pudo leer la configuración «%1» ni apartarla; los cambios de esta sesión no se guardarán.</source>
            <translation>設定ファイル「%1」を読み込みも退避もできませんでした。このセッションでの変更は保存されません。</translation>
        </message>
        <message>
            <source>No se pudo leer la configuración; quedó guardada aparte en «%1».</source>
            <translation>設定を読み込めませんでした。「%1」に退避しました。</translation>
        </message>
        <message>
            <source>No se pudo leer la copia local del archivo.</source>
            <translation>ファイルのローカルコピーを読み込めませんでした。</translation>
        </message>
        <message>
            <source>No se pudo leer la sesión anterior; quedó guardada aparte.</source>
            <translation>前回のセッションを読み込めませんでした。別に保存してあります。</translation>
        </message>
        <message>
            <source>No se pudo mover a la papelera</source>
            <translation>ゴミ箱に移動できませんでした</translation>
        </message>
        <message>
            <source>No se pudo publicar en GitHub</source>
            <translation>GitHub に公開できませんでした</translation>
        </message>
        <message>
            <source>No se pudo recuperar texto sin guardar</source>
            <translation>未保存のテキストを復元できませんでした</translation>
        </message>
        <message>
            <source>No se pudo renombrar</source>
            <translation>名前を変更できませんでした</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a %2: %3</source>
            <translation>%1 を %2 にアップロードできませんでした: %3</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a través de un archivo temporal</source>
            <translation>一時ファイル経由で %1 をアップロードできませんでした</translation>
        </message>
        <message>
            <source>No se pudo subir «%1»</source>
            <translation>「%1」をアップロードできませんでした</translation>
        </message>
        <message>
            <source>No se pudo volver a enviar el archivo desde el principio.</source>
            <translation>ファイルを最初から送り直せませんでした。</translation>
        </message>
        <message>
            <source>No se puede abrir</source>
            <translation>開けません</translation>
        </message>
        <message>
            <source>No se puede abrir la carpeta</source>
            <translation>フォルダーを開けません</translation>
        </message>
        <message>
            <source>No se puede copiar una carpeta dentro de sí misma.</source>
            <translation>フォルダをそれ自身の中にはコピーできません。</translation>
        </message>
        <message>
            <source>No se puede ejecutar el archivo</source>
            <translation>ファイルを実行できません</translation>
        </message>
        <message>
            <source>No se puede guardar en %1</source>
            <translation>%1 に保存できません</translation>
        </message>
        <message>
            <source>No se puede guardar: «%1» no es un archivo común.</source>
            <translation>保存できません: 「%1」は通常のファイルではありません。</translation>
        </message>
        <message>
            <source>No se puede mover entre discos distintos.</source>
            <translation>異なるディスク間では移動できません。</translation>
        </message>
        <message>
            <source>No se recargó %1: lo que escribiste mientras se leía sigue ahí. Para descartarlo, elegí «Recargar» otra vez.</source>
            <translation>%1 は再読み込みしませんでした: 読み込み中に入力した内容は残っています。破棄するには、もう一度「再読み込み」を選んでください。</translation>
        </message>
        <message>
            <source>No se reemplazó nada: el documento cambió mientras se buscaba.</source>
            <translation>何も置換されませんでした: 検索中にドキュメントが変更されました。</translation>
        </message>
        <message>
            <source>No se terminó de guardar %1</source>
            <translation>%1 の保存が完了しませんでした</translation>
        </message>
        <message>
            <source>No sé cómo ejecutar </source>
            <translation>実行方法が不明です: </translation>
        </message>
        <message>
            <source>No tenés permiso para escribir %1</source>
            <translation>%1 に書き込む権限がありません</translation>
        </message>
        <message>
            <source>No tenés permiso para ver lo que hay en la carpeta %1: no se abre como carpeta de proyecto.</source>
            <translation>フォルダー %1 の中身を見る権限がありません。プロジェクトフォルダーとしては開きません。</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>名前</translation>
        </message>
        <message>
            <source>Nombre de archivo no válido en el servidor: «%1»</source>
            <translation>サーバー上のファイル名が無効です: 「%1」</translation>
        </message>
        <message>
            <source>Nombre de la carpeta en %1:</source>
            <translation>%1 に作るフォルダ名:</translation>
        </message>
        <message>
            <source>Nombre de la rama (se crea desde %1):</source>
            <translation>ブランチ名 (%1 から作成):</translation>
        </message>
        <message>
            <source>Nombre del archivo</source>
            <translation>ファイル名</translation>
        </message>
        <message>
            <source>Nombre del archivo en %1:</source>
            <translation>%1 に作るファイル名:</translation>
        </message>
        <message>
            <source>Nombre del repositorio</source>
            <translation>リポジトリ名</translation>
        </message>
        <message>
            <source>Nombre:</source>
            <translation>名前:</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>メモ</translation>
        </message>
        <message>
            <source>Nueva carpeta</source>
            <translation>新規フォルダ</translation>
        </message>
        <message>
            <source>Nueva carpeta…</source>
            <translation>新規フォルダ…</translation>
        </message>
        <message>
            <source>Nueva pestaña (%1)</source>
            <translation>新規タブ (%1)</translation>
        </message>
        <message>
            <source>Nueva rama</source>
            <translation>新規ブランチ</translation>
        </message>
        <message>
            <source>Nueva rama…</source>
            <translation>新規ブランチ…</translation>
        </message>
        <message>
            <source>Nueva terminal</source>
            <translation>新規ターミナル</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>新規</translation>
        </message>
        <message>
            <source>Nuevo archivo</source>
            <translation>新規ファイル</translation>
        </message>
        <message>
            <source>Nuevo archivo…</source>
            <translation>新規ファイル…</translation>
        </message>
        <message>
            <source>Nuevo nombre:</source>
            <translation>新しい名前:</translation>
        </message>
        <message>
            <source>Nuevo servidor</source>
            <translation>新規サーバー</translation>
        </message>
        <message>
            <source>Numerando…</source>
            <translation>番号付け中…</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>行番号を付ける</translation>
        </message>
        <message>
            <source>Numerar líneas</source>
            <translation>行番号を付ける</translation>
        </message>
        <message>
            <source>Números de línea</source>
            <translation>行番号</translation>
        </message>
        <message>
            <source>Ocultar ZudeZAR</source>
            <translation>ZudeZAR を隠す</translation>
        </message>
        <message>
            <source>Ordenando…</source>
            <translation>並べ替え中…</translation>
        </message>
        <message>
            <source>Ordenar</source>
            <translation>並べ替え</translation>
        </message>
        <message>
            <source>Ordenar claves</source>
            <translation>キーを並べ替え</translation>
        </message>
        <message>
            <source>Ordenar líneas (A→Z)</source>
            <translation>行を並べ替え (A→Z)</translation>
        </message>
        <message>
            <source>Ordenar líneas (Z→A)</source>
            <translation>行を並べ替え (Z→A)</translation>
        </message>
        <message>
            <source>Ordenar numéricamente</source>
            <translation>数値で並べ替え</translation>
        </message>
        <message>
            <source>Ordenar por longitud</source>
            <translation>長さで並べ替え</translation>
        </message>
        <message>
            <source>Ordenar sin distinguir mayúsculas</source>
            <translation>大文字小文字を区別せず並べ替え</translation>
        </message>
        <message>
            <source>Oscuro</source>
            <translation>ダーク</translation>
        </message>
        <message>
            <source>Otra carpeta…</source>
            <translation>別のフォルダ…</translation>
        </message>
        <message>
            <source>Otro ZudeZAR de esta computadora usa %1 y no respondió: no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>このコンピューターの別の ZudeZAR が %1 を使っていて応答しませんでした。ファイルを渡せませんでした。そちらを使うか、閉じてから別の ZudeZAR を開いてください。</translation>
        </message>
        <message>
            <source>Otro ZudeZAR usa %1 (en otra sesión o en otro equipo) y no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>別の ZudeZAR が %1 を使用中で（別のセッションまたは別のコンピューター）、ファイルを渡せませんでした。そちらを使うか、閉じてから新しく開いてください。</translation>
        </message>
        <message>
            <source>Otro programa escribió en el archivo mientras tanto.</source>
            <translation>その間に別のプログラムがファイルに書き込みました。</translation>
        </message>
        <message>
            <source>Otro programa lo modificó después de que lo abriste. Si lo sobrescribís, se perderá lo que ese programa escribió.</source>
            <translation>開いた後に別のプログラムがこのファイルを変更しました。上書きすると、そのプログラムが書き込んだ内容は失われます。</translation>
        </message>
        <message>
            <source>Otro programa manda un texto sin decir cuánto mide: ya van %1, y puede seguir hasta el límite de %3. Tomarlo ocupa por lo menos %2 de memoria</source>
            <translation>別のプログラムがサイズを伝えずにテキストを送っています。すでに %1 で、上限の %3 まで続く可能性があります。受け取るとメモリを少なくとも %2 使います</translation>
        </message>
        <message>
            <source>Otro programa modificó %1 mientras se preguntaba.</source>
            <translation>確認している間に、別のプログラムが %1 を変更しました。</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de %1 o más. Tomarlo ocupa unos %2 de memoria</source>
            <translation>別のプログラムが %1 以上のテキストを渡そうとしています。受け取るとメモリを約 %2 使います</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR pega textos de hasta %1.</source>
            <translation>別のプログラムが %1 を超えるテキストを渡そうとしています。ZudeZAR が貼り付けるテキストは %1 までです。</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR toma textos soltados de hasta %1.</source>
            <translation>別のプログラムが %1 を超えるテキストを渡そうとしています。ZudeZAR がドロップで受け取るテキストは %1 までです。</translation>
        </message>
        <message>
            <source>PHP</source>
            <translation>PHP</translation>
        </message>
        <message>
            <source>PHP escribió más de %1, demasiado para la vista previa, que muestra páginas de hasta %1.</source>
            <translation>PHP の出力が %1 を超えました。プレビューで表示できるページは %1 までです。</translation>
        </message>
        <message>
            <source>PHP no está instalado</source>
            <translation>PHP がインストールされていません</translation>
        </message>
        <message>
            <source>Palabra completa</source>
            <translation>単語単位</translation>
        </message>
        <message>
            <source>Paleta de comandos…</source>
            <translation>コマンドパレット…</translation>
        </message>
        <message>
            <source>Pantalla completa</source>
            <translation>フルスクリーン</translation>
        </message>
        <message>
            <source>Para usarla de nuevo, hacé que sea solo tuya, con permisos 0700 (o un enlace tuyo a una carpeta así), o borrala o movela, y volvé a abrir ZudeZAR; también podés elegir otra con XDG_DATA_HOME o XDG_CACHE_HOME.</source>
            <translation>再び使うには、権限 0700 で自分専用にするか(またはそのようなフォルダーへの自分のリンクにするか)、削除または移動してから ZudeZAR を開き直してください。XDG_DATA_HOME や XDG_CACHE_HOME で別のフォルダーを選ぶこともできます。</translation>
        </message>
        <message>
            <source>Para ver PHP hace falta tener PHP instalado (sudo apt install php-cli).</source>
            <translation>PHP を表示するには PHP のインストールが必要です（sudo apt install php-cli）。</translation>
        </message>
        <message>
            <source>PascalCase</source>
            <translation>PascalCase</translation>
        </message>
        <message>
            <source>Pegar</source>
            <translation>ペースト</translation>
        </message>
        <message>
            <source>Pegar igual</source>
            <translation>それでも貼り付ける</translation>
        </message>
        <message>
            <source>Perl ejecuta los bloques BEGIN y las instrucciones use del archivo al comprobarlo. Seguí solo si confiás en su contenido.</source>
            <translation>Perl はチェック時にファイルの BEGIN ブロックと use 文を実行します。内容を信頼できる場合のみ続行してください。</translation>
        </message>
        <message>
            <source>Permiso denegado</source>
            <translation>アクセスが拒否されました</translation>
        </message>
        <message>
            <source>Permiso denegado.</source>
            <translation>アクセスが拒否されました。</translation>
        </message>
        <message>
            <source>Permisos (chmod)…</source>
            <translation>権限 (chmod)…</translation>
        </message>
        <message>
            <source>Permisos en octal (por ejemplo 644 para archivos, 755 para carpetas):</source>
            <translation>8 進数の権限（例: ファイルは 644、フォルダは 755）:</translation>
        </message>
        <message>
            <source>Permisos: </source>
            <translation>権限: </translation>
        </message>
        <message>
            <source>Permitir desplazarse más allá del final</source>
            <translation>末尾より先へのスクロールを許可する</translation>
        </message>
        <message>
            <source>Permitir edición</source>
            <translation>編集を許可</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas</source>
            <translation>ツールバーをカスタマイズ</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas…</source>
            <translation>ツールバーをカスタマイズ…</translation>
        </message>
        <message>
            <source>Pestaña anterior</source>
            <translation>前のタブ</translation>
        </message>
        <message>
            <source>Pestaña siguiente</source>
            <translation>次のタブ</translation>
        </message>
        <message>
            <source>Plegado</source>
            <translation>折りたたみ</translation>
        </message>
        <message>
            <source>Plegado de código</source>
            <translation>コードの折りたたみ</translation>
        </message>
        <message>
            <source>Plegar bloque</source>
            <translation>ブロックを折りたたむ</translation>
        </message>
        <message>
            <source>Plegar nivel 2</source>
            <translation>レベル 2 を折りたたむ</translation>
        </message>
        <message>
            <source>Plegar nivel 3</source>
            <translation>レベル 3 を折りたたむ</translation>
        </message>
        <message>
            <source>Plegar resultados</source>
            <translation>結果を折りたたむ</translation>
        </message>
        <message>
            <source>Plegar todo</source>
            <translation>すべて折りたたむ</translation>
        </message>
        <message>
            <source>Podés recuperarlo desde la papelera.</source>
            <translation>ゴミ箱から戻せます。</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>以前の内容を復元するか、両方を開いて比較するか、次回の起動時に決めることができます。</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, quedarte con el texto nuevo, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>以前の内容を復元するか、新しいテキストを残すか、両方を開いて比較するか、次回の起動時に決めることができます。</translation>
        </message>
        <message>
            <source>Poner / quitar marcador</source>
            <translation>ブックマークの切り替え</translation>
        </message>
        <message>
            <source>Portapapeles</source>
            <translation>クリップボード</translation>
        </message>
        <message>
            <source>Preparados (%1)</source>
            <translation>ステージ済み (%1)</translation>
        </message>
        <message>
            <source>Preparando el texto…</source>
            <translation>テキストを準備中…</translation>
        </message>
        <message>
            <source>Preparar (stage)</source>
            <translation>ステージ</translation>
        </message>
        <message>
            <source>Preparar todo y confirmar</source>
            <translation>すべてステージしてコミット</translation>
        </message>
        <message>
            <source>Preparar todos</source>
            <translation>すべてステージ</translation>
        </message>
        <message>
            <source>Primer commit</source>
            <translation>最初のコミット</translation>
        </message>
        <message>
            <source>Primero conectá tu cuenta de GitHub.</source>
            <translation>先に GitHub アカウントを接続してください。</translation>
        </message>
        <message>
            <source>Privado</source>
            <translation>非公開</translation>
        </message>
        <message>
            <source>Probar conexión</source>
            <translation>接続をテスト</translation>
        </message>
        <message>
            <source>Protocolo</source>
            <translation>プロトコル</translation>
        </message>
        <message>
            <source>Publicar</source>
            <translation>公開</translation>
        </message>
        <message>
            <source>Publicar en GitHub</source>
            <translation>GitHub に公開</translation>
        </message>
        <message>
            <source>Publicar en GitHub…</source>
            <translation>GitHub に公開…</translation>
        </message>
        <message>
            <source>Puede que otro programa la haya borrado o movido. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a crear la carpeta y guardá de nuevo.</source>
            <translation>別のプログラムが削除または移動した可能性があります。テキストはタブに残っています。別の場所に保存するか、フォルダを作り直してもう一度保存してください。</translation>
        </message>
        <message>
            <source>Puerto</source>
            <translation>ポート</translation>
        </message>
        <message>
            <source>Pull</source>
            <translation>プル</translation>
        </message>
        <message>
            <source>Pull completado</source>
            <translation>プル完了</translation>
        </message>
        <message>
            <source>Push</source>
            <translation>プッシュ</translation>
        </message>
        <message>
            <source>Push completado</source>
            <translation>プッシュ完了</translation>
        </message>
        <message>
            <source>Push y continuar</source>
            <translation>プッシュして続行</translation>
        </message>
        <message>
            <source>Público</source>
            <translation>公開</translation>
        </message>
        <message>
            <source>Quedó en el servidor una copia de lo que se estaba guardando, en %1 (un archivo oculto), porque no se pudo borrar: podés borrarla a mano.</source>
            <translation>保存中の内容のコピーを削除できなかったため、サーバーの %1（隠しファイル）に残っています。手動で削除できます。</translation>
        </message>
        <message>
            <source>Quitando duplicadas…</source>
            <translation>重複を削除中…</translation>
        </message>
        <message>
            <source>Quitando espacios finales…</source>
            <translation>行末の空白を削除中…</translation>
        </message>
        <message>
            <source>Quitando espacios…</source>
            <translation>空白を削除中…</translation>
        </message>
        <message>
            <source>Quitando vacías…</source>
            <translation>空行を削除中…</translation>
        </message>
        <message>
            <source>Quitar</source>
            <translation>削除</translation>
        </message>
        <message>
            <source>Quitar del índice</source>
            <translation>インデックスから外す</translation>
        </message>
        <message>
            <source>Quitar duplicadas</source>
            <translation>重複を削除</translation>
        </message>
        <message>
            <source>Quitar duplicadas consecutivas</source>
            <translation>連続する重複を削除</translation>
        </message>
        <message>
            <source>Quitar escapes</source>
            <translation>エスケープを解除</translation>
        </message>
        <message>
            <source>Quitar escapes de cadena</source>
            <translation>文字列のエスケープを解除</translation>
        </message>
        <message>
            <source>Quitar espacios</source>
            <translation>空白を削除</translation>
        </message>
        <message>
            <source>Quitar espacios a ambos lados</source>
            <translation>両端の空白を削除</translation>
        </message>
        <message>
            <source>Quitar espacios al final de las líneas</source>
            <translation>行末の空白を削除</translation>
        </message>
        <message>
            <source>Quitar espacios al inicio</source>
            <translation>行頭の空白を削除</translation>
        </message>
        <message>
            <source>Quitar espacios finales</source>
            <translation>末尾の空白を削除</translation>
        </message>
        <message>
            <source>Quitar etiquetas</source>
            <translation>タグを削除</translation>
        </message>
        <message>
            <source>Quitar etiquetas HTML</source>
            <translation>HTML タグを削除</translation>
        </message>
        <message>
            <source>Quitar la carpeta del proyecto</source>
            <translation>フォルダをプロジェクトから外す</translation>
        </message>
        <message>
            <source>Quitar las terminadas</source>
            <translation>完了したものを削除</translation>
        </message>
        <message>
            <source>Quitar los espacios al final de las líneas</source>
            <translation>行末の空白を削除する</translation>
        </message>
        <message>
            <source>Quitar líneas duplicadas</source>
            <translation>重複行を削除</translation>
        </message>
        <message>
            <source>Quitar líneas vacías</source>
            <translation>空行を削除</translation>
        </message>
        <message>
            <source>Quitar tildes</source>
            <translation>アクセント記号を削除</translation>
        </message>
        <message>
            <source>Quitar todos</source>
            <translation>すべてステージ解除</translation>
        </message>
        <message>
            <source>Quitar todos los marcadores</source>
            <translation>すべてのブックマークを削除</translation>
        </message>
        <message>
            <source>Quitar vacías</source>
            <translation>空行を削除</translation>
        </message>
        <message>
            <source>Rama actual</source>
            <translation>現在のブランチ</translation>
        </message>
        <message>
            <source>Reabrir pestaña cerrada</source>
            <translation>閉じたタブを再び開く</translation>
        </message>
        <message>
            <source>Recargar</source>
            <translation>再読み込み</translation>
        </message>
        <message>
            <source>Recargar sin preguntar los archivos que cambian en disco (si no tienen cambios sin guardar)</source>
            <translation>ディスク上で変更されたファイルを確認せずに再読み込みする (未保存の変更がない場合)</translation>
        </message>
        <message>
            <source>Recientes</source>
            <translation>最近使った項目</translation>
        </message>
        <message>
            <source>Recuperar stash</source>
            <translation>スタッシュを戻す</translation>
        </message>
        <message>
            <source>Reducir sangría</source>
            <translation>インデントを減らす</translation>
        </message>
        <message>
            <source>Reducir texto</source>
            <translation>文字を小さく</translation>
        </message>
        <message>
            <source>Reemplazado en %1 archivos</source>
            <translation>%1 個のファイルで置換しました</translation>
        </message>
        <message>
            <source>Reemplazando…</source>
            <translation>置換中…</translation>
        </message>
        <message>
            <source>Reemplazar</source>
            <translation>置換</translation>
        </message>
        <message>
            <source>Reemplazar en archivos</source>
            <translation>ファイル内で置換</translation>
        </message>
        <message>
            <source>Reemplazar en todos los archivos encontrados</source>
            <translation>見つかったすべてのファイルで置換</translation>
        </message>
        <message>
            <source>Reemplazar todo</source>
            <translation>すべて置換</translation>
        </message>
        <message>
            <source>Reemplazar «origin»</source>
            <translation>「origin」を置き換え</translation>
        </message>
        <message>
            <source>Reemplazar…</source>
            <translation>置換…</translation>
        </message>
        <message>
            <source>Refrescar</source>
            <translation>再表示</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>やり直す</translation>
        </message>
        <message>
            <source>Rehaciendo…</source>
            <translation>やり直し中…</translation>
        </message>
        <message>
            <source>Reiniciar ahora</source>
            <translation>今すぐ再起動</translation>
        </message>
        <message>
            <source>Reintentar</source>
            <translation>再試行</translation>
        </message>
        <message>
            <source>Renombrado</source>
            <translation>名前変更</translation>
        </message>
        <message>
            <source>Renombrar</source>
            <translation>名前を変更</translation>
        </message>
        <message>
            <source>Renombrar archivo</source>
            <translation>ファイル名を変更</translation>
        </message>
        <message>
            <source>Renombrar archivo…</source>
            <translation>ファイル名を変更…</translation>
        </message>
        <message>
            <source>Renombrar…</source>
            <translation>名前を変更…</translation>
        </message>
        <message>
            <source>Reproducir</source>
            <translation>再生</translation>
        </message>
        <message>
            <source>Reproducir hasta el final del archivo</source>
            <translation>ファイルの末尾まで再生</translation>
        </message>
        <message>
            <source>Reproducir macro</source>
            <translation>マクロを再生</translation>
        </message>
        <message>
            <source>Reproducir varias veces…</source>
            <translation>複数回再生…</translation>
        </message>
        <message>
            <source>Resaltar la línea actual</source>
            <translation>現在の行を強調表示する</translation>
        </message>
        <message>
            <source>Resaltar las apariciones de la selección</source>
            <translation>選択範囲の出現箇所を強調表示する</translation>
        </message>
        <message>
            <source>Respuesta SFTP incompleta</source>
            <translation>SFTP の応答が不完全です</translation>
        </message>
        <message>
            <source>Respuesta SFTP inesperada</source>
            <translation>予期しない SFTP 応答です</translation>
        </message>
        <message>
            <source>Restaurar el anterior</source>
            <translation>以前の内容に戻す</translation>
        </message>
        <message>
            <source>Restaurar predeterminados</source>
            <translation>既定値に戻す</translation>
        </message>
        <message>
            <source>Resumen de </source>
            <translation>概要: </translation>
        </message>
        <message>
            <source>Resumen del documento…</source>
            <translation>ドキュメントの概要…</translation>
        </message>
        <message>
            <source>Revisá los permisos de %1.</source>
            <translation>%1 のアクセス権を確認してください。</translation>
        </message>
        <message>
            <source>Ruta</source>
            <translation>パス</translation>
        </message>
        <message>
            <source>Ruta de php</source>
            <translation>php のパス</translation>
        </message>
        <message>
            <source>SFTP (SSH)</source>
            <translation>SFTP (SSH)</translation>
        </message>
        <message>
            <source>SHA-1 (copiar)</source>
            <translation>SHA-1 (コピー)</translation>
        </message>
        <message>
            <source>SHA-256 (copiar)</source>
            <translation>SHA-256 (コピー)</translation>
        </message>
        <message>
            <source>SHA-512 (copiar)</source>
            <translation>SHA-512 (コピー)</translation>
        </message>
        <message>
            <source>Salida</source>
            <translation>出力</translation>
        </message>
        <message>
            <source>Salir de ZudeZAR</source>
            <translation>ZudeZAR を終了</translation>
        </message>
        <message>
            <source>Salir igualmente</source>
            <translation>それでも終了</translation>
        </message>
        <message>
            <source>Salir sin guardar</source>
            <translation>保存せずに終了</translation>
        </message>
        <message>
            <source>Sangría</source>
            <translation>インデント</translation>
        </message>
        <message>
            <source>Sangría automática al pulsar Intro</source>
            <translation>Enter キーで自動インデント</translation>
        </message>
        <message>
            <source>Se abren de a poco y podés seguir trabajando mientras tanto. El primero es «%1» y el último, «%2».</source>
            <translation>少しずつ開くので、その間も作業を続けられます。最初は「%1」、最後は「%2」です。</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1</source>
            <translation>%1 のディスクで割り当て容量を使い切りました</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>%1 のディスクで割り当て容量を使い切りました。%2 を同じファイルに書き込んで保存するために（ほかのリンクがあるか、フォルダーに新しいファイルを作れないため）、ZudeZAR は先に以前の内容のコピーをファイルの隣の %1 に保存しますが、それが入りません。ファイルは変更していません。そのディスクの空き容量を増やしてもう一度保存するか、別の場所に保存してください。</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>ZudeZAR のデータフォルダー（%1）のディスクで割り当て容量を使い切りました。%2 を同じファイルに書き込んで保存するために（ほかのリンクがあるか、フォルダーに新しいファイルを作れないため）、ZudeZAR は先にそこへ以前の内容のコピーを保存しますが、それが入りません。ファイルは変更していません。そのディスクの空き容量を増やしてもう一度保存するか、別の場所に保存してください。</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco.</source>
            <translation>ディスクの割り当て容量を使い切りました。</translation>
        </message>
        <message>
            <source>Se añadieron %1 servidores desde ~/.ssh/config (se conectan con tu configuración y agente de SSH).</source>
            <translation>~/.ssh/config から %1 台のサーバーを追加しました（SSH の設定とエージェントで接続します）。</translation>
        </message>
        <message>
            <source>Se borran también su contraseña guardada en el llavero.</source>
            <translation>キーリングに保存されたパスワードも削除されます。</translation>
        </message>
        <message>
            <source>Se canceló el listado de %1.</source>
            <translation>%1 の一覧表示を取り消しました。</translation>
        </message>
        <message>
            <source>Se canceló la importación.</source>
            <translation>インポートをキャンセルしました。</translation>
        </message>
        <message>
            <source>Se canceló la subida de %1 a %2.</source>
            <translation>%1 の %2 へのアップロードをキャンセルしました。</translation>
        </message>
        <message>
            <source>Se cerró la conexión SFTP con %1 (código %2).</source>
            <translation>%1 との SFTP 接続が閉じられました (コード %2)。</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se enviaban datos.</source>
            <translation>データの送信中に %1 との接続が切れました。</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se recibían datos.</source>
            <translation>データの受信中に %1 との接続が切れました。</translation>
        </message>
        <message>
            <source>Se crea el repositorio en tu cuenta, se añade como «origin» y se hace el primer push de %1.</source>
            <translation>アカウントにリポジトリを作成し、「origin」として追加して、%1 を初めてプッシュします。</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores (con sus contraseñas, si estaban guardadas).</source>
            <translation>%1 台のサーバーをインポートしました（保存されていればパスワードも）。</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero %2 contraseñas no se guardaron: el llavero del sistema no las aceptó o no está disponible. Se van a pedir al conectar.</source>
            <translation>%1 個のサーバーをインポートしましたが、%2 個のパスワードは保存されませんでした。システムのキーリングが受け付けなかったか、利用できません。接続時に入力を求めます。</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero 1 contraseña no se guardó: el llavero del sistema no la aceptó o no está disponible. Se va a pedir al conectar.</source>
            <translation>%1 個のサーバーをインポートしましたが、1 個のパスワードは保存されませんでした。システムのキーリングが受け付けなかったか、利用できません。接続時に入力を求めます。</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin confirmar.</source>
            <translation>コミットしていない変更は失われます。</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin guardar.</source>
            <translation>保存していない変更は失われます。</translation>
        </message>
        <message>
            <source>Se publica la carpeta del proyecto.</source>
            <translation>プロジェクトフォルダを公開します。</translation>
        </message>
        <message>
            <source>Se publica la selección (o el documento entero si no hay selección) y se copia la URL.</source>
            <translation>選択範囲（選択がなければドキュメント全体）を公開し、URL をコピーします。</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el archivo local no cambia). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>サーバー上のファイルに直接書き込むことはできますが、途中で接続が切れると、サーバー上のファイルが不完全なまま残ります（ローカルのファイルは変わりません）。必要なときに %1 へ直接書き込みますか？</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el texto sigue en el editor). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>サーバー上のファイルに直接書き込むことはできますが、途中で接続が切れると、サーバー上のファイルが不完全なまま残ります（テキストはエディターに残ります）。必要なときに %1 へ直接書き込みますか？</translation>
        </message>
        <message>
            <source>Se puede formatear HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL y los lenguajes con llaves (se re-sangran).</source>
            <translation>整形できるのは HTML、PHP、JavaScript、TypeScript、CSS、SCSS、JSON、XML、SQL と波括弧の言語（インデントし直し）です。</translation>
        </message>
        <message>
            <source>Se sube %1 a la carpeta abierta en el explorador del servidor.</source>
            <translation>%1 をサーバーエクスプローラで開いているフォルダにアップロードします。</translation>
        </message>
        <message>
            <source>Se usa para comprobar la sintaxis, la vista previa de PHP, «Ejecutar» y el servidor local (php -S).</source>
            <translation>構文チェック、PHP プレビュー、「実行」、ローカルサーバー (php -S) に使われます。</translation>
        </message>
        <message>
            <source>Se volverá a cargar la versión guardada en disco.</source>
            <translation>ディスクに保存された版を読み込み直します。</translation>
        </message>
        <message>
            <source>Se volverá a descargar del servidor.</source>
            <translation>サーバーから再ダウンロードします。</translation>
        </message>
        <message>
            <source>Según el sistema</source>
            <translation>システムに従う</translation>
        </message>
        <message>
            <source>Seleccionar hasta la llave</source>
            <translation>括弧まで選択</translation>
        </message>
        <message>
            <source>Seleccionar línea</source>
            <translation>行を選択</translation>
        </message>
        <message>
            <source>Seleccionar todas (varios cursores)</source>
            <translation>すべて選択（複数カーソル）</translation>
        </message>
        <message>
            <source>Seleccionar todas las apariciones</source>
            <translation>すべての出現箇所を選択</translation>
        </message>
        <message>
            <source>Seleccionar todo</source>
            <translation>すべてを選択</translation>
        </message>
        <message>
            <source>Selección</source>
            <translation>選択</translation>
        </message>
        <message>
            <source>Servidor</source>
            <translation>サーバー</translation>
        </message>
        <message>
            <source>Servidor PHP en %1 (raíz %2)</source>
            <translation>PHP サーバー: %1（ルート %2）</translation>
        </message>
        <message>
            <source>Servidor PHP integrado</source>
            <translation>内蔵 PHP サーバー</translation>
        </message>
        <message>
            <source>Servidor conectado (SFTP)</source>
            <translation>接続中のサーバー (SFTP)</translation>
        </message>
        <message>
            <source>Servidores</source>
            <translation>サーバー</translation>
        </message>
        <message>
            <source>Sesión</source>
            <translation>セッション</translation>
        </message>
        <message>
            <source>Si el archivo tenía otros nombres (enlaces), ZudeZAR no los encontró: siguen guardados a medias.</source>
            <translation>ファイルにほかの名前（リンク）があった場合、ZudeZAR はそれを見つけられませんでした。それらは一部しか保存されていないままです。</translation>
        </message>
        <message>
            <source>Si la clave tiene frase de contraseña, se pedirá al conectar (o la toma del agente SSH o del llavero del sistema).</source>
            <translation>鍵にパスフレーズがある場合は、接続時に尋ねます（または SSH エージェントやシステムのキーリングから取得します）。</translation>
        </message>
        <message>
            <source>Si lo editás y guardás podés dañarlo.</source>
            <translation>編集して保存すると壊れるおそれがあります。</translation>
        </message>
        <message>
            <source>Si no es UTF-8, leer como</source>
            <translation>UTF-8 でない場合の読み込み</translation>
        </message>
        <message>
            <source>Si no los guardás, se perderán.</source>
            <translation>保存しないと失われます。</translation>
        </message>
        <message>
            <source>Si salís ahora puede que no terminen de subirse.</source>
            <translation>今終了するとアップロードが完了しないかもしれません。</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>次へ</translation>
        </message>
        <message>
            <source>Sin cambios</source>
            <translation>変更なし</translation>
        </message>
        <message>
            <source>Sin coincidencias</source>
            <translation>一致なし</translation>
        </message>
        <message>
            <source>Sin comprobador para %1</source>
            <translation>%1 のチェッカーはありません</translation>
        </message>
        <message>
            <source>Sin contar diferencias de espacios.</source>
            <translation>空白の違いは数えていません。</translation>
        </message>
        <message>
            <source>Sin información de Git para esta línea</source>
            <translation>この行の Git 情報はありません</translation>
        </message>
        <message>
            <source>Sin lista de funciones para %1.</source>
            <translation>%1 の関数リストはありません。</translation>
        </message>
        <message>
            <source>Sin remoto</source>
            <translation>リモートなし</translation>
        </message>
        <message>
            <source>Sin resultados</source>
            <translation>結果なし</translation>
        </message>
        <message>
            <source>Sin seguimiento</source>
            <translation>未追跡</translation>
        </message>
        <message>
            <source>Sin título</source>
            <translation>名称未設定</translation>
        </message>
        <message>
            <source>Sin título %1</source>
            <translation>名称未設定 %1</translation>
        </message>
        <message>
            <source>Sin versión en Git</source>
            <translation>Git にバージョンがありません</translation>
        </message>
        <message>
            <source>Sin vista previa para </source>
            <translation>プレビューなし: </translation>
        </message>
        <message>
            <source>Slug</source>
            <translation>スラッグ</translation>
        </message>
        <message>
            <source>Sobrescribir</source>
            <translation>上書き</translation>
        </message>
        <message>
            <source>Solo lectura</source>
            <translation>読み取り専用</translation>
        </message>
        <message>
            <source>Soltar</source>
            <translation>ドロップ</translation>
        </message>
        <message>
            <source>Soltar igual</source>
            <translation>それでもドロップする</translation>
        </message>
        <message>
            <source>Su pregunta quedó sin respuesta y se cerró.</source>
            <translation>その質問は応答がないまま閉じられました。</translation>
        </message>
        <message>
            <source>Subido %1 a %2</source>
            <translation>%1 を %2 にアップロードしました</translation>
        </message>
        <message>
            <source>Subido %1 a %2 directamente, sin archivo temporal: %3</source>
            <translation>%1 を一時ファイルなしで %2 に直接アップロードしました: %3</translation>
        </message>
        <message>
            <source>Subido a %1</source>
            <translation>%1 にアップロードしました</translation>
        </message>
        <message>
            <source>Subido a %1 directamente, sin archivo temporal:</source>
            <translation>一時ファイルなしで %1 に直接アップロードしました:</translation>
        </message>
        <message>
            <source>Subido a %1 sin archivo temporal</source>
            <translation>一時ファイルなしで %1 にアップロードしました</translation>
        </message>
        <message>
            <source>Subiendo a %1…</source>
            <translation>%1 にアップロード中…</translation>
        </message>
        <message>
            <source>Subir</source>
            <translation>アップロード</translation>
        </message>
        <message>
            <source>Subir a servidor</source>
            <translation>サーバーにアップロード</translation>
        </message>
        <message>
            <source>Subir al servidor al guardar archivos de la carpeta local</source>
            <translation>ローカルフォルダのファイルを保存したらサーバーにアップロード</translation>
        </message>
        <message>
            <source>Subir archivos aquí…</source>
            <translation>ここにファイルをアップロード…</translation>
        </message>
        <message>
            <source>Subir archivos…</source>
            <translation>ファイルをアップロード…</translation>
        </message>
        <message>
            <source>Subir el archivo actual al servidor</source>
            <translation>現在のファイルをサーバーにアップロード</translation>
        </message>
        <message>
            <source>Sí</source>
            <translation>はい</translation>
        </message>
        <message>
            <source>Tabs a espacios</source>
            <translation>タブをスペースに</translation>
        </message>
        <message>
            <source>Tabulaciones</source>
            <translation>タブ</translation>
        </message>
        <message>
            <source>Tabulaciones → espacios</source>
            <translation>タブ → スペース</translation>
        </message>
        <message>
            <source>Tamaño de letra (%1 / %2)</source>
            <translation>フォントサイズ (%1 / %2)</translation>
        </message>
        <message>
            <source>Tamaño de letra: %1 pt</source>
            <translation>フォントサイズ: %1 pt</translation>
        </message>
        <message>
            <source>Tamaño de texto por omisión</source>
            <translation>既定の文字サイズ</translation>
        </message>
        <message>
            <source>Tamaño: %1 pt</source>
            <translation>サイズ: %1 pt</translation>
        </message>
        <message>
            <source>También se borra la contraseña guardada.</source>
            <translation>保存されたパスワードも削除されます。</translation>
        </message>
        <message>
            <source>Tema</source>
            <translation>テーマ</translation>
        </message>
        <message>
            <source>Tema para la apariencia clara</source>
            <translation>ライト外観のテーマ</translation>
        </message>
        <message>
            <source>Tema para la apariencia oscura</source>
            <translation>ダーク外観のテーマ</translation>
        </message>
        <message>
            <source>Temas</source>
            <translation>テーマ</translation>
        </message>
        <message>
            <source>Temas claros (en Ajustes)</source>
            <translation>ライトテーマ (設定内)</translation>
        </message>
        <message>
            <source>Temas oscuros (en Ajustes)</source>
            <translation>ダークテーマ (設定内)</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>ターミナル</translation>
        </message>
        <message>
            <source>Terminal (%1)</source>
            <translation>ターミナル (%1)</translation>
        </message>
        <message>
            <source>Terminal local</source>
            <translation>ローカルターミナル</translation>
        </message>
        <message>
            <source>Terminar el archivo con un salto de línea</source>
            <translation>ファイルの末尾を改行で終える</translation>
        </message>
        <message>
            <source>Texto</source>
            <translation>テキスト</translation>
        </message>
        <message>
            <source>Texto demasiado grande</source>
            <translation>テキストが大きすぎます</translation>
        </message>
        <message>
            <source>Texto nuevo</source>
            <translation>新しいテキスト</translation>
        </message>
        <message>
            <source>Texto → hexadecimal</source>
            <translation>テキスト → 16 進</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con %1.</source>
            <translation>%1 への接続がタイムアウトしました。</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con GitHub.</source>
            <translation>GitHub への接続がタイムアウトしました。</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado con %1.</source>
            <translation>%1 との通信がタイムアウトしました。</translation>
        </message>
        <message>
            <source>Tipo Título</source>
            <translation>タイトルケース</translation>
        </message>
        <message>
            <source>Tipo oración</source>
            <translation>文頭のみ大文字</translation>
        </message>
        <message>
            <source>Tipo título</source>
            <translation>タイトルケース</translation>
        </message>
        <message>
            <source>Tocá «Refrescar» para mostrarla de nuevo.</source>
            <translation>「再表示」を押すと再び表示されます。</translation>
        </message>
        <message>
            <source>Todavía no hay servidores</source>
            <translation>まだサーバーがありません</translation>
        </message>
        <message>
            <source>Todo</source>
            <translation>すべて</translation>
        </message>
        <message>
            <source>Traer (pull)</source>
            <translation>プル</translation>
        </message>
        <message>
            <source>Traer todo al frente</source>
            <translation>すべてを手前に移動</translation>
        </message>
        <message>
            <source>Transferencia cancelada.</source>
            <translation>転送をキャンセルしました。</translation>
        </message>
        <message>
            <source>Transferencias</source>
            <translation>転送</translation>
        </message>
        <message>
            <source>Tu rama y la remota tienen cada una commits que la otra no tiene, así que no se puede traer avanzando sin más (fast-forward). Uní las dos con un merge o poné tus commits encima de los remotos con un rebase; por ejemplo, desde la terminal: «git pull --no-rebase» o «git pull --rebase».</source>
            <translation>このブランチとリモートのブランチには、それぞれ相手にないコミットがあるため、そのまま進めること（fast-forward）はできません。merge で両方をまとめるか、rebase で自分のコミットをリモートのコミットの上に載せてください。例えばターミナルで「git pull --no-rebase」または「git pull --rebase」。</translation>
        </message>
        <message>
            <source>Tus repositorios en GitHub</source>
            <translation>GitHub 上のリポジトリ</translation>
        </message>
        <message>
            <source>URL del repositorio</source>
            <translation>リポジトリの URL</translation>
        </message>
        <message>
            <source>URL pública</source>
            <translation>公開 URL</translation>
        </message>
        <message>
            <source>URL: codificar</source>
            <translation>URL: エンコード</translation>
        </message>
        <message>
            <source>URL: decodificar</source>
            <translation>URL: デコード</translation>
        </message>
        <message>
            <source>Un archivo nuevo en su lugar cambiaría su dueño o su grupo (%1:%2 → %3:%4).</source>
            <translation>代わりに新しいファイルを置くと、所有者またはグループが変わります（%1:%2 → %3:%4）。</translation>
        </message>
        <message>
            <source>Un cursor por línea admite hasta %1 líneas.</source>
            <translation>行ごとのカーソルは最大 %1 行までです。</translation>
        </message>
        <message>
            <source>Un cursor por línea seleccionada</source>
            <translation>選択行ごとにカーソル</translation>
        </message>
        <message>
            <source>Un reemplazo en archivos se interrumpió</source>
            <translation>ファイル内の置換が中断されました</translation>
        </message>
        <message>
            <source>Una parte de la ruta no es una carpeta.</source>
            <translation>パスの一部がフォルダではありません。</translation>
        </message>
        <message>
            <source>Uniendo líneas…</source>
            <translation>行を結合中…</translation>
        </message>
        <message>
            <source>Unir líneas</source>
            <translation>行を結合</translation>
        </message>
        <message>
            <source>Unix / macOS (LF)</source>
            <translation>Unix / macOS (LF)</translation>
        </message>
        <message>
            <source>Usa tu configuración de SSH: ~/.ssh/config, el agente y las claves por omisión.</source>
            <translation>SSH の設定（~/.ssh/config、エージェント、既定の鍵）を使います。</translation>
        </message>
        <message>
            <source>Usar %1</source>
            <translation>%1 を使う</translation>
        </message>
        <message>
            <source>Usar la selección para buscar</source>
            <translation>選択範囲を検索に使用</translation>
        </message>
        <message>
            <source>Usar tabulaciones</source>
            <translation>タブを使う</translation>
        </message>
        <message>
            <source>Usuario</source>
            <translation>ユーザー</translation>
        </message>
        <message>
            <source>Usuario o contraseña incorrectos en %1.</source>
            <translation>%1 のユーザーまたはパスワードが違います。</translation>
        </message>
        <message>
            <source>Ventana</source>
            <translation>ウインドウ</translation>
        </message>
        <message>
            <source>Ver cambios (comparar con HEAD)</source>
            <translation>変更を表示 (HEAD と比較)</translation>
        </message>
        <message>
            <source>Ver mensaje completo</source>
            <translation>メッセージ全体を表示</translation>
        </message>
        <message>
            <source>Versión %1</source>
            <translation>バージョン %1</translation>
        </message>
        <message>
            <source>Vista</source>
            <translation>表示</translation>
        </message>
        <message>
            <source>Vista previa</source>
            <translation>プレビュー</translation>
        </message>
        <message>
            <source>Vista previa (HTML / Markdown / PHP)</source>
            <translation>プレビュー (HTML / Markdown / PHP)</translation>
        </message>
        <message>
            <source>Vista previa: </source>
            <translation>プレビュー: </translation>
        </message>
        <message>
            <source>Vista previa: la página pidió un diálogo (%1); la vista previa no muestra diálogos.</source>
            <translation>プレビュー: ページがダイアログ (%1) を要求しました。プレビューではダイアログを表示しません。</translation>
        </message>
        <message>
            <source>Volver a abrir</source>
            <translation>開き直す</translation>
        </message>
        <message>
            <source>Volver a abrir con…</source>
            <translation>別の設定で開き直す…</translation>
        </message>
        <message>
            <source>Volver a descargar del servidor</source>
            <translation>サーバーから再ダウンロード</translation>
        </message>
        <message>
            <source>Volver a la lista de servidores</source>
            <translation>サーバー一覧に戻る</translation>
        </message>
        <message>
            <source>Volver a la versión guardada</source>
            <translation>保存済みの版に戻す</translation>
        </message>
        <message>
            <source>Volver al principio al llegar al final</source>
            <translation>末尾に達したら先頭に戻る</translation>
        </message>
        <message>
            <source>Windows (CRLF)</source>
            <translation>Windows (CRLF)</translation>
        </message>
        <message>
            <source>XML (*.xml)</source>
            <translation>XML (*.xml)</translation>
        </message>
        <message>
            <source>XML no válido</source>
            <translation>無効な XML</translation>
        </message>
        <message>
            <source>Y %1 nombres más que tampoco se abren.</source>
            <translation>ほかに %1 個の名前も開けません。</translation>
        </message>
        <message>
            <source>Ya estaba formateado</source>
            <translation>すでに整形済みです</translation>
        </message>
        <message>
            <source>Ya existe un archivo con ese nombre.</source>
            <translation>同じ名前のファイルが既にあります。</translation>
        </message>
        <message>
            <source>Ya existe un ítem con ese nombre.</source>
            <translation>同じ名前の項目が既にあります。</translation>
        </message>
        <message>
            <source>Ya existe una rama con ese nombre. Elegí otro.</source>
            <translation>同じ名前のブランチが既にあります。別の名前を選んでください。</translation>
        </message>
        <message>
            <source>Ya existe una rama «%1».</source>
            <translation>ブランチ「%1」は既にあります。</translation>
        </message>
        <message>
            <source>Ya existe «%1» en esta carpeta.</source>
            <translation>このフォルダにはすでに「%1」があります。</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>ズーム</translation>
        </message>
        <message>
            <source>ZudeZAR comprueba PHP, JavaScript, JSON, XML, Python, Shell, Ruby y Perl (usando los intérpretes instalados).</source>
            <translation>ZudeZAR は PHP、JavaScript、JSON、XML、Python、Shell、Ruby、Perl をチェックします（インストール済みのインタープリタを使用）。</translation>
        </message>
        <message>
            <source>ZudeZAR dejó solo para vos (permisos 0700) la carpeta %1, a la que lleva tu enlace %2: ahí guarda el texto que no guardaste, y otros usuarios podían leerlo.</source>
            <translation>ZudeZAR は、あなたのリンク %2 が指すフォルダ %1 を自分専用（権限 0700）にしました。そこには保存していないテキストが置かれますが、ほかのユーザーが読める状態でした。</translation>
        </message>
        <message>
            <source>ZudeZAR guardó %1 entero mientras se preguntaba, así que no escribió nada más en él.</source>
            <translation>確認している間に ZudeZAR が %1 を全体保存したため、それ以上は何も書き込みませんでした。</translation>
        </message>
        <message>
            <source>ZudeZAR no escribió nada. Las copias siguen guardadas y se volverá a preguntar en el próximo inicio.</source>
            <translation>ZudeZAR は何も書き込んでいません。コピーは保存されたままで、次回の起動時にもう一度確認します。</translation>
        </message>
        <message>
            <source>ZudeZAR no lee los recursos de %1: %2</source>
            <translation>ZudeZAR は %1 のリソースを読み込みません: %2</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo traer lo que quedó sin guardar en %1, la carpeta provisoria de una sesión anterior (%2: %3). Queda ahí y lo vuelve a intentar en el próximo inicio.</source>
            <translation>ZudeZAR は、以前のセッションの仮フォルダー %1 に残った未保存の内容を取り戻せませんでした(%2: %3)。内容はそこに残り、次回の起動時に再試行します。</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos</source>
            <translation>ZudeZAR はデータフォルダーを使えませんでした</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos y en esta sesión guarda las copias de lo que no guardaste en %1, una carpeta provisoria. El próximo inicio las trae de vuelta, pero se pierden si antes se apaga la computadora o se cierra tu sesión.</source>
            <translation>ZudeZAR はデータフォルダーを使えなかったため、このセッションでは未保存の内容のコピーを仮フォルダー %1 に保存しています。次回の起動で戻りますが、それまでにコンピューターの電源が切れたりセッションが終了したりすると失われます。</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. En esta sesión usa en su lugar %3, una carpeta privada provisoria: el próximo inicio trae de ahí el texto que no guardaste, pero se pierde si antes se apaga la computadora o se cierra tu sesión, así que guardá tus archivos antes de cerrar.</source>
            <translation>ZudeZAR は %1 を使いません: %2。このセッションでは代わりに仮の専用フォルダー %3 を使います。次回の起動で未保存のテキストはそこから戻りますが、それまでにコンピューターの電源が切れたりセッションが終了したりすると失われるため、閉じる前にファイルを保存してください。</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. Tampoco pudo crear una carpeta privada para usar en su lugar, así que no se abre.</source>
            <translation>ZudeZAR は %1 を使いません: %2。代わりに使う専用フォルダーも作成できなかったため、起動しません。</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: el archivo que los nombra, %1, no es de confianza (%2).</source>
            <translation>ZudeZAR はこのビルドのリソースを使いません: それを指定するファイル %1 は信頼できません（%2）。</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: no pudo leer el archivo que los nombra, %1 (%2).</source>
            <translation>ZudeZAR はこのビルドのリソースを使いません: それを指定するファイル %1 を読み込めませんでした（%2）。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró antes de escribir %1: el archivo tiene su contenido anterior, entero.</source>
            <translation>ZudeZAR は %1 を書き込む前に終了しました。ファイルは以前の内容のまま、完全です。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras escribía el texto nuevo en %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR は %1 に新しいテキストを書き込んでいる途中で終了しました。ディスク上の内容は新しいテキストと以前のテキストが混ざっています。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y después otro programa lo modificó. ZudeZAR no escribe sobre ese cambio.</source>
            <translation>ZudeZAR は %1 を同じファイルに書き込んで保存している途中で終了し、その後で別のプログラムがファイルを変更しました。ZudeZAR はその変更を上書きしません。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y el archivo ya no tiene su contenido anterior: puede haber quedado a medias.</source>
            <translation>ZudeZAR は %1 を同じファイルへの書き込みで保存している途中で終了し、ファイルにはもう以前の内容がありません。一部しか保存されていない可能性があります。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR は %1 を同じファイルへの書き込みで保存している途中で終了しました。ディスク上の内容は新しいテキストと以前のテキストが混ざっています。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y el archivo ya no está en el disco.</source>
            <translation>ZudeZAR は %1 を保存している途中で終了し、ファイルはもうディスク上にありません。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y en su lugar ahora hay otro archivo, que queda como está.</source>
            <translation>ZudeZAR は %1 の保存中に終了し、その場所には今は別のファイルがあり、そのままにします。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras restauraba el contenido anterior de %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR は %1 の以前の内容を復元している途中で終了しました。ディスク上の内容は新しいテキストと以前のテキストが混ざっています。</translation>
        </message>
        <message>
            <source>ZudeZAR usa el token para listar y crear repositorios, publicar gists y hacer push/pull por HTTPS sin volver a pedir la contraseña. Se guarda en el llavero del sistema (el que desbloqueás al iniciar sesión).</source>
            <translation>ZudeZAR はこのトークンで、パスワードを再入力せずにリポジトリの一覧表示・作成、Gist の公開、HTTPS での push/pull を行います。トークンはシステムのキーリング（ログイン時にロック解除されるもの）に保存されます。</translation>
        </message>
        <message>
            <source>ZudeZAR ya se está ejecutando para esta carpeta</source>
            <translation>このフォルダでは ZudeZAR がすでに実行中です</translation>
        </message>
        <message>
            <source>al menos %1</source>
            <translation>少なくとも %1</translation>
        </message>
        <message>
            <source>archivo</source>
            <translation>ファイル</translation>
        </message>
        <message>
            <source>copia</source>
            <translation>コピー</translation>
        </message>
        <message>
            <source>código</source>
            <translation>コード</translation>
        </message>
        <message>
            <source>dejó como estaban %1</source>
            <translation>%1 をそのままにしました</translation>
        </message>
        <message>
            <source>dejó como estaban en el servidor %1</source>
            <translation>サーバーの %1 をそのままにしました</translation>
        </message>
        <message>
            <source>el documento cambió mientras se reemplazaba</source>
            <translation>置換中にドキュメントが変更されました</translation>
        </message>
        <message>
            <source>el documento es de solo lectura</source>
            <translation>ドキュメントは読み取り専用です</translation>
        </message>
        <message>
            <source>el servidor lista hasta %1 líneas de cada archivo</source>
            <translation>サーバーは各ファイルにつき %1 行までしか一覧にしません</translation>
        </message>
        <message>
            <source>en el futuro</source>
            <translation>未来</translation>
        </message>
        <message>
            <source>es demasiado grande para abrirlo</source>
            <translation>大きすぎて開けません</translation>
        </message>
        <message>
            <source>fecha desconocida</source>
            <translation>日時不明</translation>
        </message>
        <message>
            <source>function </source>
            <translation>function </translation>
        </message>
        <message>
            <source>guardó aparte %1</source>
            <translation>%1 を別に保存しました</translation>
        </message>
        <message>
            <source>hace %1</source>
            <translation>%1前</translation>
        </message>
        <message>
            <source>hace %1 y %2</source>
            <translation>%1 %2前</translation>
        </message>
        <message>
            <source>https://example.com (para «Abrir en el navegador»)</source>
            <translation>https://example.com（「ブラウザで開く」用）</translation>
        </message>
        <message>
            <source>iNVERTIR mAYÚSCULAS</source>
            <translation>大文字/小文字を反転</translation>
        </message>
        <message>
            <source>la carpeta</source>
            <translation>フォルダ</translation>
        </message>
        <message>
            <source>la carpeta %1 es de otro usuario</source>
            <translation>フォルダ %1 は別のユーザーのものです</translation>
        </message>
        <message>
            <source>la expresión regular tarda demasiado</source>
            <translation>正規表現の処理に時間がかかりすぎます</translation>
        </message>
        <message>
            <source>la lista del servidor se cortó en %1 líneas</source>
            <translation>サーバーの一覧は %1 行で打ち切られました</translation>
        </message>
        <message>
            <source>la lista muestra las primeras %1 de cada archivo</source>
            <translation>一覧には各ファイルの最初の %1 件の一致だけを表示しています</translation>
        </message>
        <message>
            <source>la plantilla de reemplazo no es válida</source>
            <translation>置換テンプレートが正しくありません</translation>
        </message>
        <message>
            <source>la selección</source>
            <translation>選択範囲</translation>
        </message>
        <message>
            <source>lleva fuera de las carpetas de la búsqueda</source>
            <translation>検索対象のフォルダの外を指しています</translation>
        </message>
        <message>
            <source>línea %1</source>
            <translation>%1 行</translation>
        </message>
        <message>
            <source>minúsculas</source>
            <translation>小文字</translation>
        </message>
        <message>
            <source>más de %1</source>
            <translation>%1 超</translation>
        </message>
        <message>
            <source>más de %1 niveles anidados</source>
            <translation>%1 階層を超える入れ子</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede empezar con «.».</source>
            <translation>「/」で区切られたどの部分も「.」で始めることはできません。</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede terminar en «.lock».</source>
            <translation>「/」で区切られたどの部分も「.lock」で終えることはできません。</translation>
        </message>
        <message>
            <source>no es un archivo común</source>
            <translation>通常のファイルではありません</translation>
        </message>
        <message>
            <source>no existe %1</source>
            <translation>%1 が存在しません</translation>
        </message>
        <message>
            <source>no puede empezar con «-».</source>
            <translation>「-」で始めることはできません。</translation>
        </message>
        <message>
            <source>no puede empezar ni terminar con «/», ni tener dos «/» seguidas.</source>
            <translation>「/」で始めることも終えることも、「/」を 2 つ続けることもできません。</translation>
        </message>
        <message>
            <source>no puede tener caracteres de control ni ninguno de estos: ~ ^ : ? * [ \</source>
            <translation>制御文字や次の文字は使えません: ~ ^ : ? * [ \</translation>
        </message>
        <message>
            <source>no puede tener dos puntos seguidos («..»).</source>
            <translation>ドットを 2 つ続けること（「..」）はできません。</translation>
        </message>
        <message>
            <source>no puede tener espacios (podés usar «-» o «_», como en «mi-rama»).</source>
            <translation>空白は使えません（「my-branch」のように「-」や「_」を使えます）。</translation>
        </message>
        <message>
            <source>no puede tener «@{».</source>
            <translation>「@{」は使えません。</translation>
        </message>
        <message>
            <source>no puede terminar en «.».</source>
            <translation>「.」で終えることはできません。</translation>
        </message>
        <message>
            <source>no se encontró %1 (buscado en %2)</source>
            <translation>%1 が見つかりませんでした (%2 を検索)</translation>
        </message>
        <message>
            <source>no se pudo abrir el servidor local de sus páginas (%1)</source>
            <translation>ページ用のローカルサーバーを開けませんでした (%1)</translation>
        </message>
        <message>
            <source>no se pudo leer</source>
            <translation>読み込めませんでした</translation>
        </message>
        <message>
            <source>otros usuarios pueden entrar en la carpeta %1</source>
            <translation>他のユーザーがフォルダー %1 に入れます</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar %1</source>
            <translation>他のユーザーが %1 を変更できます</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar la carpeta %1</source>
            <translation>他のユーザーがフォルダ %1 を変更できます</translation>
        </message>
        <message>
            <source>parece un archivo binario</source>
            <translation>バイナリファイルのようです</translation>
        </message>
        <message>
            <source>reemplazó %1</source>
            <translation>%1 を置き換えました</translation>
        </message>
        <message>
            <source>reemplazó en el servidor %1</source>
            <translation>サーバーの %1 を置き換えました</translation>
        </message>
        <message>
            <source>remoto</source>
            <translation>リモート</translation>
        </message>
        <message>
            <source>salir de la página</source>
            <translation>ページからの移動</translation>
        </message>
        <message>
            <source>saludar</source>
            <translation>greet</translation>
        </message>
        <message>
            <source>se detuvo antes de terminar</source>
            <translation>完了前に停止しました</translation>
        </message>
        <message>
            <source>servidor.example.com o 192.168.1.10</source>
            <translation>server.example.com または 192.168.1.10</translation>
        </message>
        <message>
            <source>ssh pide un dato para conectar con %1</source>
            <translation>%1 への接続に ssh が入力を求めています</translation>
        </message>
        <message>
            <source>sus bytes no vuelven iguales al escribirlo (finales de línea mezclados o secuencias no válidas)</source>
            <translation>書き込むとバイト列が元と同じになりません（改行コードの混在または無効なシーケンス）</translation>
        </message>
        <message>
            <source>y %1 más</source>
            <translation>ほか %1 件</translation>
        </message>
        <message>
            <source>}</source>
            <translation>}</translation>
        </message>
        <message>
            <source>«%1»</source>
            <translation>「%1」</translation>
        </message>
        <message>
            <source>«%1» es un archivo de un servidor: abrilo desde el menú Servidores (Conexión rápida… o el Gestor de servidores).</source>
            <translation>「%1」はサーバー上のファイルです。「サーバー」メニュー（「クイック接続…」または「サーバーマネージャー」）から開いてください。</translation>
        </message>
        <message>
            <source>«%1» es una dirección %2:, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>「%1」は %2: のアドレスで、このコンピューターのファイルではありません。ZudeZAR は開きません。</translation>
        </message>
        <message>
            <source>«%1» es una dirección web, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>「%1」はウェブアドレスで、このコンピューターのファイルではありません。ZudeZAR は開きません。</translation>
        </message>
        <message>
            <source>«%1» no es un archivo de esta computadora.</source>
            <translation>「%1」はこのコンピュータのファイルではありません。</translation>
        </message>
        <message>
            <source>«%1» no se pudo leer ni apartar (%2)</source>
            <translation>「%1」を読み込みも退避もできませんでした (%2)</translation>
        </message>
        <message>
            <source>«%1» no sirve como nombre de rama: %2</source>
            <translation>「%1」はブランチ名として使えません: %2</translation>
        </message>
        <message>
            <source>«%1» ya está en %2 y no es el que viste allí</source>
            <translation>「%1」 はすでに %2 にあり、そこで見たものではありません</translation>
        </message>
        <message>
            <source>«%1» ya existe en %2 y es distinto</source>
            <translation>「%1」 はすでに %2 にあり、内容が異なります</translation>
        </message>
        <message>
            <source>«Excluir» dejó fuera %1</source>
            <translation>「除外」により %1 が除外されました</translation>
        </message>
        <message>
            <source>«HEAD» es un nombre que git se reserva.</source>
            <translation>「HEAD」は git が予約している名前です。</translation>
        </message>
        <message>
            <source>¿A qué servidor?</source>
            <translation>どのサーバーですか?</translation>
        </message>
        <message>
            <source>¿Abrir %1 archivos?</source>
            <translation>%1 個のファイルを開きますか？</translation>
        </message>
        <message>
            <source>¿Comprobar este archivo Perl?</source>
            <translation>この Perl ファイルをチェックしますか?</translation>
        </message>
        <message>
            <source>¿Cuántas veces?</source>
            <translation>何回?</translation>
        </message>
        <message>
            <source>¿Descargarlo para editar?</source>
            <translation>編集のためにダウンロードしますか?</translation>
        </message>
        <message>
            <source>¿Descartar los cambios de %1?</source>
            <translation>%1 の変更を破棄しますか?</translation>
        </message>
        <message>
            <source>¿Eliminar del servidor la carpeta «%1» y todo su contenido?</source>
            <translation>サーバーからフォルダ「%1」とその中身をすべて削除しますか?</translation>
        </message>
        <message>
            <source>¿Eliminar el servidor «%1»?</source>
            <translation>サーバー「%1」を削除しますか?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1» del servidor?</source>
            <translation>「%1」をサーバーから削除しますか?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1»?</source>
            <translation>「%1」を削除しますか?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios antes de salir?</source>
            <translation>終了する前に変更を保存しますか?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios de "%1"?</source>
            <translation>"%1" の変更を保存しますか?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios del servidor?</source>
            <translation>サーバーの変更を保存しますか?</translation>
        </message>
        <message>
            <source>¿Guardar una copia en otro lugar?</source>
            <translation>別の場所にコピーを保存しますか?</translation>
        </message>
        <message>
            <source>¿Hacer push antes de abrir el pull request?</source>
            <translation>プルリクエストを開く前にプッシュしますか?</translation>
        </message>
        <message>
            <source>¿Mover «%1» a la papelera?</source>
            <translation>「%1」をゴミ箱に移動しますか?</translation>
        </message>
        <message>
            <source>¿Pegar %1 de texto?</source>
            <translation>%1 のテキストを貼り付けますか？</translation>
        </message>
        <message>
            <source>¿Pegar un texto de tamaño todavía desconocido?</source>
            <translation>サイズがまだわからないテキストを貼り付けますか？</translation>
        </message>
        <message>
            <source>¿Preparar todos los cambios y confirmarlos?</source>
            <translation>すべての変更をステージしてコミットしますか?</translation>
        </message>
        <message>
            <source>¿Quién cambió esta línea? (blame)</source>
            <translation>この行を変更したのは? (blame)</translation>
        </message>
        <message>
            <source>¿Reemplazar %1 coincidencias en %2 archivos?</source>
            <translation>%2 個のファイルで %1 件を置換しますか?</translation>
        </message>
        <message>
            <source>¿Soltar %1 de texto?</source>
            <translation>%1 のテキストをドロップしますか？</translation>
        </message>
        <message>
            <source>¿Soltar un texto de tamaño todavía desconocido?</source>
            <translation>サイズがまだわからないテキストをドロップしますか？</translation>
        </message>
        <message>
            <source>¿Usar un árbol de trabajo fuera de la carpeta abierta?</source>
            <translation>開いているフォルダーの外にある作業ツリーを使いますか？</translation>
        </message>
        <message>
            <source>¿Volver a abrir con %1?</source>
            <translation>%1 で開き直しますか?</translation>
        </message>
        <message>
            <source>…y %1 más (la lista completa está en el panel de salida).</source>
            <translation>…ほか %1 件（完全な一覧は出力パネルにあります）。</translation>
        </message>
        <message>
            <source>✓ Sin errores de sintaxis</source>
            <translation>✓ 構文エラーはありません</translation>
        </message>
    </context>
</TS>
