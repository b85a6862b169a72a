<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="es">
    <context>
        <name>ZudeZAR</name>
        <message>
            <source>

Selección: </source>
            <translation>

选区：</translation>
        </message>
        <message>
            <source>
Codificación: </source>
            <translation>
编码：</translation>
        </message>
        <message>
            <source>
Líneas: </source>
            <translation>
行数：</translation>
        </message>
        <message>
            <source>
Palabras: </source>
            <translation>
单词数：</translation>
        </message>
        <message>
            <source>
Párrafos: </source>
            <translation>
段落数：</translation>
        </message>
        <message>
            <source>
Sin espacios: </source>
            <translation>
不含空格：</translation>
        </message>
        <message>
            <source>
Tamaño UTF-8: </source>
            <translation>
UTF-8 大小：</translation>
        </message>
        <message>
            <source>  ($1, $2… para grupos)</source>
            <translation>  ($1, $2… 表示分组)</translation>
        </message>
        <message>
            <source>  // comentario</source>
            <translation>  // 注释</translation>
        </message>
        <message>
            <source>  echo </source>
            <translation>  echo </translation>
        </message>
        <message>
            <source> (%1 junto con el archivo que se está abriendo)</source>
            <translation>（连同正在打开的文件共 %1）</translation>
        </message>
        <message>
            <source> (%1 junto con los %2 archivos que se están abriendo)</source>
            <translation>（连同正在打开的 %2 个文件共 %1）</translation>
        </message>
        <message>
            <source> (%1 sel.</source>
            <translation> （已选 %1</translation>
        </message>
        <message>
            <source> (HEAD)</source>
            <translation> (HEAD)</translation>
        </message>
        <message>
            <source> (con errores: </source>
            <translation> (有错误：</translation>
        </message>
        <message>
            <source> (editor)</source>
            <translation> (编辑器)</translation>
        </message>
        <message>
            <source> (en disco)</source>
            <translation> (磁盘上)</translation>
        </message>
        <message>
            <source> (servidor)</source>
            <translation> (服务器)</translation>
        </message>
        <message>
            <source> . </source>
            <translation> . </translation>
        </message>
        <message>
            <source> Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas.</source>
            <translation>如果内存耗尽，系统可能变得非常慢或关闭程序。</translation>
        </message>
        <message>
            <source> También podés guardar la copia junto al archivo, en %1, hasta que termine de escribirse.</source>
            <translation> 你也可以把副本放在文件旁边的 %1 中，直到写入完成。</translation>
        </message>
        <message>
            <source> caracteres, </source>
            <translation> 个字符，</translation>
        </message>
        <message>
            <source> copia</source>
            <translation> 副本</translation>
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
            <translation> 个单词，</translation>
        </message>
        <message>
            <source> parece un archivo binario</source>
            <translation> 似乎是二进制文件</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR abre archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> 大小为 %1。ZudeZAR 可打开不超过 %2（UTF-16 下为 %3）的文件。</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR compara archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> 大小为 %1。ZudeZAR 可比较不超过 %2（UTF-16 下为 %3）的文件。</translation>
        </message>
        <message>
            <source> resultados</source>
            <translation> 个结果</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles.</source>
            <translation>，而这台机器可用 %1。</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles. Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas. Podés cerrar documentos u otros programas antes de abrirlo.</source>
            <translation>，而这台机器可用 %1。如果内存耗尽，系统可能变得非常慢或关闭程序。你可以在打开前关闭一些文档或其他程序。</translation>
        </message>
        <message>
            <source> · %1 cursores</source>
            <translation> · %1 个光标</translation>
        </message>
        <message>
            <source> ¿Qué querés hacer?</source>
            <translation> 要怎么做？</translation>
        </message>
        <message>
            <source>"Hola "</source>
            <translation>"你好 "</translation>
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
            <translation>%1 副本仍然保留，下次启动时会再次询问。</translation>
        </message>
        <message>
            <source>%1 abre la paleta con todos los comandos · %2 va a cualquier archivo del proyecto</source>
            <translation>%1 打开包含所有命令的面板 · %2 跳转到项目中的任意文件</translation>
        </message>
        <message>
            <source>%1 archivos</source>
            <translation>%1 个文件</translation>
        </message>
        <message>
            <source>%1 archivos no coinciden con «Incluir»</source>
            <translation>%1 个文件不匹配“包含”</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (binarios)</source>
            <translation>已跳过 %1 个文件（二进制）</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (la expresión regular tarda demasiado)</source>
            <translation>已跳过 %1 个文件（正则表达式耗时过长）</translation>
        </message>
        <message>
            <source>%1 cambió después de un guardado interrumpido</source>
            <translation>%1 在一次中断的保存之后被更改</translation>
        </message>
        <message>
            <source>%1 cambió en disco</source>
            <translation>%1 已在磁盘上更改</translation>
        </message>
        <message>
            <source>%1 cambió en disco.</source>
            <translation>%1 已在磁盘上更改。</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor</source>
            <translation>%1 已在服务器上更改</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor mientras se subía; no se reemplazó.</source>
            <translation>%1 在上传期间在服务器上被修改，未被替换。</translation>
        </message>
        <message>
            <source>%1 cambió mientras se leía: otro programa lo está escribiendo. Volvé a abrirlo en un momento.</source>
            <translation>%1 在读取时发生了变化：另一个程序正在写入它。请稍后再打开。</translation>
        </message>
        <message>
            <source>%1 carpetas</source>
            <translation>%1 个文件夹</translation>
        </message>
        <message>
            <source>%1 cerró la conexión sin responder.</source>
            <translation>%1 未响应就关闭了连接。</translation>
        </message>
        <message>
            <source>%1 copiado: %2…</source>
            <translation>已复制 %1：%2…</translation>
        </message>
        <message>
            <source>%1 de %2</source>
            <translation>%1 / %2</translation>
        </message>
        <message>
            <source>%1 de %2: %3</source>
            <translation>%2 的 %1：%3</translation>
        </message>
        <message>
            <source>%1 es de otra versión del programa</source>
            <translation>%1 来自程序的其他版本</translation>
        </message>
        <message>
            <source>%1 es de otro usuario</source>
            <translation>%1 属于其他用户</translation>
        </message>
        <message>
            <source>%1 es un archivo especial del sistema, sin un tamaño fijo (se arma al leerlo): ZudeZAR no lo abre.</source>
            <translation>%1 是系统的特殊文件，没有固定大小（读取时才生成）：ZudeZAR 不打开它。</translation>
        </message>
        <message>
            <source>%1 es un enlace a %2, que no existe (¿está conectado ese disco?)</source>
            <translation>%1 是指向 %2 的链接，但那里什么都不存在（那个磁盘已连接吗？）</translation>
        </message>
        <message>
            <source>%1 es un enlace de otro usuario</source>
            <translation>%1 是其他用户的链接</translation>
        </message>
        <message>
            <source>%1 es una cadena de enlaces sin fin</source>
            <translation>%1 是无尽的链接链</translation>
        </message>
        <message>
            <source>%1 espacios</source>
            <translation>%1 个空格</translation>
        </message>
        <message>
            <source>%1 está dentro de la carpeta %2, en la que no tenés permiso para entrar.</source>
            <translation>%1 位于文件夹 %2 中，而你没有进入该文件夹的权限。</translation>
        </message>
        <message>
            <source>%1 está en un disco de solo lectura</source>
            <translation>%1 位于只读磁盘上</translation>
        </message>
        <message>
            <source>%1 líneas</source>
            <translation>%1 行</translation>
        </message>
        <message>
            <source>%1 no dio su motor web</source>
            <translation>%1 未提供其网页引擎</translation>
        </message>
        <message>
            <source>%1 no es un archivo común</source>
            <translation>%1 不是普通文件</translation>
        </message>
        <message>
            <source>%1 no es un archivo común.</source>
            <translation>%1 不是普通文件。</translation>
        </message>
        <message>
            <source>%1 no es una carpeta</source>
            <translation>%1 不是文件夹</translation>
        </message>
        <message>
            <source>%1 pasa por enlaces simbólicos que forman un ciclo (o son demasiados).</source>
            <translation>%1 经过的符号链接形成了循环（或数量过多）。</translation>
        </message>
        <message>
            <source>%1 pesa más de %2.</source>
            <translation>%1 超过了 %2。</translation>
        </message>
        <message>
            <source>%1 pt</source>
            <translation>%1 pt</translation>
        </message>
        <message>
            <source>%1 puede haber quedado guardado a medias</source>
            <translation>%1 可能只保存了一部分</translation>
        </message>
        <message>
            <source>%1 quedó guardado a medias</source>
            <translation>%1 只保存了一部分</translation>
        </message>
        <message>
            <source>%1 rechazó la conexión: el puerto no está abierto.</source>
            <translation>%1 拒绝了连接：端口未开放。</translation>
        </message>
        <message>
            <source>%1 se reemplazó por otro archivo mientras se preguntaba.</source>
            <translation>在询问期间，%1 被另一个文件替换了。</translation>
        </message>
        <message>
            <source>%1 y %2</source>
            <translation>%1 和 %2</translation>
        </message>
        <message>
            <source>%1 ya está guardado</source>
            <translation>%1 已保存</translation>
        </message>
        <message>
            <source>%1 ya existe en esa carpeta.</source>
            <translation>%1 已存在于该文件夹中。</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco.</source>
            <translation>%1 已不在磁盘上。</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco: se borró o se movió mientras se preguntaba.</source>
            <translation>%1 已不在磁盘上：在询问期间被删除或移动了。</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%3 archivos omitidos (más de %1, o de %2 en UTF-16: demasiado grandes para abrirlos)</source>
            <translation>已跳过 %3 个文件（超过 %1，UTF-16 则超过 %2：太大，无法打开）</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>(eliminado)</source>
            <translation>（已删除）</translation>
        </message>
        <message>
            <source>(y %1 más)</source>
            <translation>（另有 %1 项）</translation>
        </message>
        <message>
            <source>) {</source>
            <translation>) {</translation>
        </message>
        <message>
            <source>), o línea:columna</source>
            <translation>)，或 行:列</translation>
        </message>
        <message>
            <source>, %1 lín.</source>
            <translation>，%1 行</translation>
        </message>
        <message>
            <source>. Usá +10 / -10 para moverte relativo.</source>
            <translation>。使用 +10 / -10 进行相对跳转。</translation>
        </message>
        <message>
            <source>/var/www/html  (vacío = carpeta del usuario)</source>
            <translation>/var/www/html  （留空 = 用户文件夹）</translation>
        </message>
        <message>
            <source>1 archivo</source>
            <translation>1 个文件</translation>
        </message>
        <message>
            <source>1 archivo no coincide con «Incluir»</source>
            <translation>1 个文件不匹配“包含”</translation>
        </message>
        <message>
            <source>1 archivo omitido (binario)</source>
            <translation>已跳过 1 个文件（二进制）</translation>
        </message>
        <message>
            <source>1 archivo omitido (la expresión regular tarda demasiado)</source>
            <translation>已跳过 1 个文件（正则表达式耗时过长）</translation>
        </message>
        <message>
            <source>1 archivo omitido (más de %1, o de %2 en UTF-16: demasiado grande para abrirlo)</source>
            <translation>已跳过 1 个文件（超过 %1，UTF-16 则超过 %2：太大，无法打开）</translation>
        </message>
        <message>
            <source>1 carpeta</source>
            <translation>1 个文件夹</translation>
        </message>
        <message>
            <source>42</source>
            <translation>42</translation>
        </message>
        <message>
            <source>: sin errores de sintaxis</source>
            <translation>：没有语法错误</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
        <message>
            <source>; %1 sin cambiar</source>
            <translation>；%1 个未更改</translation>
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
            <translation>已打开</translation>
        </message>
        <message>
            <source>Abierto</source>
            <translation>已打开</translation>
        </message>
        <message>
            <source>Abreviaturas Emmet con Tab (HTML y CSS)</source>
            <translation>按 Tab 展开 Emmet 缩写（HTML 和 CSS）</translation>
        </message>
        <message>
            <source>Abrir</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Abrir %1 puede agotar la memoria</source>
            <translation>打开 %1 可能耗尽内存</translation>
        </message>
        <message>
            <source>Abrir archivo</source>
            <translation>打开文件</translation>
        </message>
        <message>
            <source>Abrir carpeta</source>
            <translation>打开文件夹</translation>
        </message>
        <message>
            <source>Abrir carpeta…</source>
            <translation>打开文件夹…</translation>
        </message>
        <message>
            <source>Abrir como raíz</source>
            <translation>作为根目录打开</translation>
        </message>
        <message>
            <source>Abrir con la app predeterminada</source>
            <translation>用默认应用打开</translation>
        </message>
        <message>
            <source>Abrir en GitHub</source>
            <translation>在 GitHub 上打开</translation>
        </message>
        <message>
            <source>Abrir en el navegador</source>
            <translation>在浏览器中打开</translation>
        </message>
        <message>
            <source>Abrir en la otra vista</source>
            <translation>在另一视图中打开</translation>
        </message>
        <message>
            <source>Abrir igual</source>
            <translation>仍然打开</translation>
        </message>
        <message>
            <source>Abrir igualmente</source>
            <translation>仍然打开</translation>
        </message>
        <message>
            <source>Abrir los dos</source>
            <translation>两个都打开</translation>
        </message>
        <message>
            <source>Abrir reciente</source>
            <translation>打开最近</translation>
        </message>
        <message>
            <source>Abrir sitio web</source>
            <translation>打开网站</translation>
        </message>
        <message>
            <source>Abrir terminal SSH</source>
            <translation>打开 SSH 终端</translation>
        </message>
        <message>
            <source>Abrir terminal SSH aquí</source>
            <translation>在此打开 SSH 终端</translation>
        </message>
        <message>
            <source>Abrir terminal aquí</source>
            <translation>在此打开终端</translation>
        </message>
        <message>
            <source>Abrir una terminal</source>
            <translation>打开终端</translation>
        </message>
        <message>
            <source>Abrirlo como texto puede mostrar caracteres extraños y, si lo guardás, dañarlo.</source>
            <translation>以文本打开可能显示乱码，保存后可能损坏文件。</translation>
        </message>
        <message>
            <source>Abrirlo ocupa unos %1 de memoria</source>
            <translation>打开它大约占用 %1 内存</translation>
        </message>
        <message>
            <source>Abrir…</source>
            <translation>打开…</translation>
        </message>
        <message>
            <source>Abrí un archivo.</source>
            <translation>请打开一个文件。</translation>
        </message>
        <message>
            <source>Abrí una carpeta (%1) para buscar entre sus archivos.</source>
            <translation>打开一个文件夹（%1）以在其文件中查找。</translation>
        </message>
        <message>
            <source>Abrí una carpeta de proyecto o elegí otra carpeta.</source>
            <translation>请打开项目文件夹，或选择其他文件夹。</translation>
        </message>
        <message>
            <source>Abrí una carpeta para usar Git.</source>
            <translation>请打开一个文件夹以使用 Git。</translation>
        </message>
        <message>
            <source>Abrí una carpeta primero</source>
            <translation>请先打开一个文件夹</translation>
        </message>
        <message>
            <source>Abrí una terminal (%1) para ejecutarlo a mano.</source>
            <translation>请打开终端（%1）手动运行。</translation>
        </message>
        <message>
            <source>Acceso denegado en %1. Revisá el usuario, la contraseña o la clave.</source>
            <translation>%1 拒绝访问。请检查用户名、密码或密钥。</translation>
        </message>
        <message>
            <source>Acceso denegado.</source>
            <translation>访问被拒绝。</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>确定</translation>
        </message>
        <message>
            <source>Aceptar certificados TLS no válidos o autofirmados</source>
            <translation>接受无效或自签名的 TLS 证书</translation>
        </message>
        <message>
            <source>Acerca de ZudeZAR</source>
            <translation>关于 ZudeZAR</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>当前：%1</translation>
        </message>
        <message>
            <source>Actual: línea </source>
            <translation>当前：第 </translation>
        </message>
        <message>
            <source>Actualizar</source>
            <translation>刷新</translation>
        </message>
        <message>
            <source>Actualizar (fetch)</source>
            <translation>获取 (fetch)</translation>
        </message>
        <message>
            <source>Agente SSH / ~/.ssh/config</source>
            <translation>SSH 代理 / ~/.ssh/config</translation>
        </message>
        <message>
            <source>Ajuste de línea</source>
            <translation>自动换行</translation>
        </message>
        <message>
            <source>Ajustes</source>
            <translation>设置</translation>
        </message>
        <message>
            <source>Ajustes (%1)</source>
            <translation>设置（%1）</translation>
        </message>
        <message>
            <source>Ajustes…</source>
            <translation>设置…</translation>
        </message>
        <message>
            <source>Al abrir</source>
            <translation>打开时</translation>
        </message>
        <message>
            <source>Al abrir, restaurar las pestañas y carpetas de la última vez</source>
            <translation>启动时恢复上次的标签页和文件夹</translation>
        </message>
        <message>
            <source>Al guardar</source>
            <translation>保存时</translation>
        </message>
        <message>
            <source>Al guardar se reemplazarán por "?".</source>
            <translation>保存时将被替换为 "?"。</translation>
        </message>
        <message>
            <source>Alguien lo modificó después de que lo abriste (%1). ¿Qué querés hacer?</source>
            <translation>在你打开之后有人修改了它（%1）。要怎么做？</translation>
        </message>
        <message>
            <source>Alguien lo modificó mientras se guardaba (%1); tu versión no lo reemplazó. ¿Qué querés hacer?</source>
            <translation>有人在保存期间修改了它（%1）；你的版本没有替换它。你想怎么做？</translation>
        </message>
        <message>
            <source>Algunas macros guardadas no se pudieron leer; quedaron aparte en «%1».</source>
            <translation>部分已保存的宏无法读取，已移到“%1”。</translation>
        </message>
        <message>
            <source>Algunos elementos no se transfirieron; el resto sí:</source>
            <translation>部分项目未能传输；其余已传输：</translation>
        </message>
        <message>
            <source>Ancho de tabulación: %1</source>
            <translation>制表符宽度：%1</translation>
        </message>
        <message>
            <source>Anterior</source>
            <translation>上一个</translation>
        </message>
        <message>
            <source>Antes de guardar</source>
            <translation>保存之前</translation>
        </message>
        <message>
            <source>Apariencia</source>
            <translation>外观</translation>
        </message>
        <message>
            <source>Apunta a %1. Si seguís, se reemplaza por el repositorio nuevo de GitHub.</source>
            <translation>它指向 %1。如果继续，将被新的 GitHub 仓库替换。</translation>
        </message>
        <message>
            <source>Archivo</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>Archivo demasiado grande</source>
            <translation>文件过大</translation>
        </message>
        <message>
            <source>Archivos</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>Archivos nuevos</source>
            <translation>新文件</translation>
        </message>
        <message>
            <source>Archivos ya cambiados:</source>
            <translation>已更改的文件：</translation>
        </message>
        <message>
            <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
            <translation>确定要离开此页面吗？你所做的更改可能不会保存。</translation>
        </message>
        <message>
            <source>Atajos de teclado y comandos…</source>
            <translation>键盘快捷键和命令…</translation>
        </message>
        <message>
            <source>Aumentar sangría</source>
            <translation>增加缩进</translation>
        </message>
        <message>
            <source>Aumentar texto</source>
            <translation>放大文字</translation>
        </message>
        <message>
            <source>Autenticación</source>
            <translation>身份验证</translation>
        </message>
        <message>
            <source>Autocompletar</source>
            <translation>自动补全</translation>
        </message>
        <message>
            <source>Autocompletar palabras y funciones</source>
            <translation>自动补全单词和函数</translation>
        </message>
        <message>
            <source>Avisar si el archivo cambió en el servidor antes de sobrescribirlo</source>
            <translation>覆盖前如果服务器上的文件已更改则发出警告</translation>
        </message>
        <message>
            <source>Ayuda</source>
            <translation>帮助</translation>
        </message>
        <message>
            <source>Ayudas al escribir</source>
            <translation>输入辅助</translation>
        </message>
        <message>
            <source>Añadido</source>
            <translation>已添加</translation>
        </message>
        <message>
            <source>Añadir</source>
            <translation>添加</translation>
        </message>
        <message>
            <source>Añadir carpeta al proyecto</source>
            <translation>将文件夹添加到项目</translation>
        </message>
        <message>
            <source>Añadir cursor abajo</source>
            <translation>在下方添加光标</translation>
        </message>
        <message>
            <source>Añadir cursor arriba</source>
            <translation>在上方添加光标</translation>
        </message>
        <message>
            <source>Añadir servidor…</source>
            <translation>添加服务器…</translation>
        </message>
        <message>
            <source>Añadir siguiente aparición</source>
            <translation>添加下一个匹配项</translation>
        </message>
        <message>
            <source>Bajar</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>Barra de herramientas</source>
            <translation>工具栏</translation>
        </message>
        <message>
            <source>Base64: codificar</source>
            <translation>Base64：编码</translation>
        </message>
        <message>
            <source>Base64: decodificar</source>
            <translation>Base64：解码</translation>
        </message>
        <message>
            <source>Borrar la lista</source>
            <translation>清除列表</translation>
        </message>
        <message>
            <source>Borrar marcas</source>
            <translation>清除标记</translation>
        </message>
        <message>
            <source>Buscando…</source>
            <translation>正在搜索…</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>查找</translation>
        </message>
        <message>
            <source>Buscar anterior</source>
            <translation>查找上一个</translation>
        </message>
        <message>
            <source>Buscar aquí</source>
            <translation>在此搜索</translation>
        </message>
        <message>
            <source>Buscar en archivos</source>
            <translation>在文件中查找</translation>
        </message>
        <message>
            <source>Buscar en archivos…</source>
            <translation>在文件中查找…</translation>
        </message>
        <message>
            <source>Buscar en el servidor…</source>
            <translation>在服务器上搜索…</translation>
        </message>
        <message>
            <source>Buscar en esta carpeta…</source>
            <translation>在此文件夹中查找…</translation>
        </message>
        <message>
            <source>Buscar la selección en archivos</source>
            <translation>在文件中查找所选内容</translation>
        </message>
        <message>
            <source>Buscar siguiente</source>
            <translation>查找下一个</translation>
        </message>
        <message>
            <source>Buscar solo en la selección</source>
            <translation>仅在选区中查找</translation>
        </message>
        <message>
            <source>Buscar…</source>
            <translation>查找…</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el final</source>
            <translation>已从末尾重新开始查找</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el principio</source>
            <translation>已从开头重新开始查找</translation>
        </message>
        <message>
            <source>Búsquedas recientes</source>
            <translation>最近的搜索</translation>
        </message>
        <message>
            <source>CONSTANTE</source>
            <translation>常量</translation>
        </message>
        <message>
            <source>Cada parte del nombre entre «/» tiene que tener algo, y no puede ser «.» ni «..».</source>
            <translation>名称中以“/”分隔的每个部分都不能为空，也不能是“.”或“..”。</translation>
        </message>
        <message>
            <source>Calculando el resumen…</source>
            <translation>正在计算摘要…</translation>
        </message>
        <message>
            <source>Cambiando la sangría…</source>
            <translation>正在更改缩进…</translation>
        </message>
        <message>
            <source>Cambiar de rama</source>
            <translation>切换分支</translation>
        </message>
        <message>
            <source>Cambiar de rama…</source>
            <translation>切换分支…</translation>
        </message>
        <message>
            <source>Cambios (%1)</source>
            <translation>更改 (%1)</translation>
        </message>
        <message>
            <source>Cambios externos</source>
            <translation>外部更改</translation>
        </message>
        <message>
            <source>Cancelado</source>
            <translation>已取消</translation>
        </message>
        <message>
            <source>Cancelado.</source>
            <translation>已取消。</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Caracteres: </source>
            <translation>字符数：</translation>
        </message>
        <message>
            <source>Carpeta local (opcional)</source>
            <translation>本地文件夹（可选）</translation>
        </message>
        <message>
            <source>Carpeta remota inicial</source>
            <translation>初始远程文件夹</translation>
        </message>
        <message>
            <source>Carpeta superior</source>
            <translation>上级文件夹</translation>
        </message>
        <message>
            <source>Carpetas</source>
            <translation>文件夹</translation>
        </message>
        <message>
            <source>Carpetas del proyecto</source>
            <translation>项目文件夹</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>关闭</translation>
        </message>
        <message>
            <source>Cerrar (Esc)</source>
            <translation>关闭 (Esc)</translation>
        </message>
        <message>
            <source>Cerrar etiquetas HTML/XML</source>
            <translation>自动闭合 HTML/XML 标签</translation>
        </message>
        <message>
            <source>Cerrar las de la derecha</source>
            <translation>关闭右侧</translation>
        </message>
        <message>
            <source>Cerrar las demás</source>
            <translation>关闭其他</translation>
        </message>
        <message>
            <source>Cerrar las demás pestañas</source>
            <translation>关闭其他标签页</translation>
        </message>
        <message>
            <source>Cerrar las guardadas</source>
            <translation>关闭已保存</translation>
        </message>
        <message>
            <source>Cerrar panel</source>
            <translation>关闭面板</translation>
        </message>
        <message>
            <source>Cerrar paréntesis, corchetes y comillas</source>
            <translation>自动闭合括号和引号</translation>
        </message>
        <message>
            <source>Cerrar pestaña</source>
            <translation>关闭标签页</translation>
        </message>
        <message>
            <source>Cerrar sesión</source>
            <translation>退出登录</translation>
        </message>
        <message>
            <source>Cerrar todas</source>
            <translation>全部关闭</translation>
        </message>
        <message>
            <source>Cerrar todas las pestañas</source>
            <translation>关闭所有标签页</translation>
        </message>
        <message>
            <source>Claro</source>
            <translation>浅色</translation>
        </message>
        <message>
            <source>Clave privada</source>
            <translation>私钥</translation>
        </message>
        <message>
            <source>Clic para escribir una ruta</source>
            <translation>点击以输入路径</translation>
        </message>
        <message>
            <source>Clientes, Producción…</source>
            <translation>客户、生产…</translation>
        </message>
        <message>
            <source>Clonar</source>
            <translation>克隆</translation>
        </message>
        <message>
            <source>Clonar aquí</source>
            <translation>克隆到此处</translation>
        </message>
        <message>
            <source>Clonar en la otra vista</source>
            <translation>在另一视图中克隆</translation>
        </message>
        <message>
            <source>Clonar repositorio</source>
            <translation>克隆仓库</translation>
        </message>
        <message>
            <source>Clonar repositorio…</source>
            <translation>克隆仓库…</translation>
        </message>
        <message>
            <source>Clonar…</source>
            <translation>克隆…</translation>
        </message>
        <message>
            <source>Codificación</source>
            <translation>编码</translation>
        </message>
        <message>
            <source>Codificación (convertir al guardar)</source>
            <translation>编码（保存时转换）</translation>
        </message>
        <message>
            <source>Codificar</source>
            <translation>编码</translation>
        </message>
        <message>
            <source>Codificar / decodificar</source>
            <translation>编码 / 解码</translation>
        </message>
        <message>
            <source>Comandos</source>
            <translation>命令</translation>
        </message>
        <message>
            <source>Comentando…</source>
            <translation>正在注释…</translation>
        </message>
        <message>
            <source>Comentar</source>
            <translation>注释</translation>
        </message>
        <message>
            <source>Comentar / descomentar</source>
            <translation>切换注释</translation>
        </message>
        <message>
            <source>Compactar</source>
            <translation>压缩</translation>
        </message>
        <message>
            <source>Compactar (minificar)</source>
            <translation>压缩（minify）</translation>
        </message>
        <message>
            <source>Compactar no está disponible para %1. Funciona con JSON, XML, CSS y HTML.</source>
            <translation>%1 不支持压缩。支持 JSON、XML、CSS 和 HTML。</translation>
        </message>
        <message>
            <source>Comparación aproximada: hay demasiadas diferencias.</source>
            <translation>近似比较：差异过多。</translation>
        </message>
        <message>
            <source>Comparar</source>
            <translation>比较</translation>
        </message>
        <message>
            <source>Comparar con Git (HEAD)</source>
            <translation>与 Git (HEAD) 比较</translation>
        </message>
        <message>
            <source>Comparar con HEAD</source>
            <translation>与 HEAD 比较</translation>
        </message>
        <message>
            <source>Comparar con el portapapeles</source>
            <translation>与剪贴板比较</translation>
        </message>
        <message>
            <source>Comparar con la otra vista</source>
            <translation>与另一视图比较</translation>
        </message>
        <message>
            <source>Comparar con la versión guardada</source>
            <translation>与已保存版本比较</translation>
        </message>
        <message>
            <source>Completado</source>
            <translation>已完成</translation>
        </message>
        <message>
            <source>Comprobando la codificación…</source>
            <translation>正在检查编码…</translation>
        </message>
        <message>
            <source>Comprobar</source>
            <translation>检查</translation>
        </message>
        <message>
            <source>Comprobar sintaxis</source>
            <translation>检查语法</translation>
        </message>
        <message>
            <source>Con esto activado podés salir sin guardar y, al volver, encontrás todo como lo dejaste.</source>
            <translation>开启后可以不保存就退出，下次回来时一切如旧。</translation>
        </message>
        <message>
            <source>Con estos %1 servidores la lista de sitios pasaría de %2, más de lo que el programa puede guardar; no se importó ninguno.</source>
            <translation>加上这 %1 个服务器，站点列表将超过 %2，超出程序能保存的大小；一个也没有导入。</translation>
        </message>
        <message>
            <source>Conectado a %1 (%2, %3)</source>
            <translation>已连接到 %1（%2，%3）</translation>
        </message>
        <message>
            <source>Conectando con %1…</source>
            <translation>正在连接 %1…</translation>
        </message>
        <message>
            <source>Conectar</source>
            <translation>连接</translation>
        </message>
        <message>
            <source>Conectar a servidor</source>
            <translation>连接到服务器</translation>
        </message>
        <message>
            <source>Conectar…</source>
            <translation>连接…</translation>
        </message>
        <message>
            <source>Conectate a un servidor SFTP en la pestaña Servidores para buscar allí.</source>
            <translation>请在“服务器”标签页中连接 SFTP 服务器，以便在其中搜索。</translation>
        </message>
        <message>
            <source>Conectá tu cuenta con un token personal</source>
            <translation>使用个人令牌连接你的账户</translation>
        </message>
        <message>
            <source>Conectá tu cuenta de GitHub para ver tus repositorios.</source>
            <translation>连接你的 GitHub 账户以查看你的仓库。</translation>
        </message>
        <message>
            <source>Conexión cancelada.</source>
            <translation>连接已取消。</translation>
        </message>
        <message>
            <source>Conexión correcta. %1 tiene %2 elementos.</source>
            <translation>连接成功。%1 中有 %2 个项目。</translation>
        </message>
        <message>
            <source>Conexión rápida</source>
            <translation>快速连接</translation>
        </message>
        <message>
            <source>Conexión rápida…</source>
            <translation>快速连接…</translation>
        </message>
        <message>
            <source>Confirmar</source>
            <translation>提交</translation>
        </message>
        <message>
            <source>Confirmar (commit)…</source>
            <translation>提交 (commit)…</translation>
        </message>
        <message>
            <source>Confirmar y enviar (push)</source>
            <translation>提交并推送 (push)</translation>
        </message>
        <message>
            <source>Conflictos (%1)</source>
            <translation>冲突 (%1)</translation>
        </message>
        <message>
            <source>Conservar ambos</source>
            <translation>保留两者</translation>
        </message>
        <message>
            <source>Conservar el del servidor</source>
            <translation>保留服务器上的</translation>
        </message>
        <message>
            <source>Conservar el local</source>
            <translation>保留本地的</translation>
        </message>
        <message>
            <source>Conservar el nuevo</source>
            <translation>保留新的</translation>
        </message>
        <message>
            <source>Conservar lo no guardado entre sesiones (copias de seguridad automáticas)</source>
            <translation>在会话之间保留未保存的内容（自动备份）</translation>
        </message>
        <message>
            <source>Contando…</source>
            <translation>正在统计…</translation>
        </message>
        <message>
            <source>Contraseña</source>
            <translation>密码</translation>
        </message>
        <message>
            <source>Contraseña de %1</source>
            <translation>%1 的密码</translation>
        </message>
        <message>
            <source>Control de código</source>
            <translation>源代码管理</translation>
        </message>
        <message>
            <source>Control de código (Git)</source>
            <translation>源代码管理 (Git)</translation>
        </message>
        <message>
            <source>Convertir a…</source>
            <translation>转换为…</translation>
        </message>
        <message>
            <source>Convertir en slug</source>
            <translation>转换为 slug</translation>
        </message>
        <message>
            <source>Convertir igualmente</source>
            <translation>仍然转换</translation>
        </message>
        <message>
            <source>Convirtiendo…</source>
            <translation>正在转换…</translation>
        </message>
        <message>
            <source>Copia de %1</source>
            <translation>%1 的副本</translation>
        </message>
        <message>
            <source>Copia local del sitio</source>
            <translation>站点的本地副本</translation>
        </message>
        <message>
            <source>Copia local — volvé a cargar para ver la versión del servidor</source>
            <translation>本地副本 — 重新加载以查看服务器版本</translation>
        </message>
        <message>
            <source>Copiado</source>
            <translation>已复制</translation>
        </message>
        <message>
            <source>Copiando…</source>
            <translation>正在复制…</translation>
        </message>
        <message>
            <source>Copiar</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Copiar hash</source>
            <translation>复制哈希</translation>
        </message>
        <message>
            <source>Copiar la dirección</source>
            <translation>复制地址</translation>
        </message>
        <message>
            <source>Copiar la ruta</source>
            <translation>复制路径</translation>
        </message>
        <message>
            <source>Copiar ruta</source>
            <translation>复制路径</translation>
        </message>
        <message>
            <source>Copiar ruta relativa</source>
            <translation>复制相对路径</translation>
        </message>
        <message>
            <source>Corregir el último commit (amend)</source>
            <translation>修改上一次提交 (amend)</translation>
        </message>
        <message>
            <source>Cortar</source>
            <translation>剪切</translation>
        </message>
        <message>
            <source>Crear gist</source>
            <translation>创建 Gist</translation>
        </message>
        <message>
            <source>Crear gist con la selección…</source>
            <translation>用所选内容创建 gist…</translation>
        </message>
        <message>
            <source>Crear pull request…</source>
            <translation>创建拉取请求…</translation>
        </message>
        <message>
            <source>Crear repositorio</source>
            <translation>创建仓库</translation>
        </message>
        <message>
            <source>Crear repositorio aquí</source>
            <translation>在此创建仓库</translation>
        </message>
        <message>
            <source>Crear un token en GitHub (permisos «repo» y «gist»)</source>
            <translation>在 GitHub 上创建令牌（“repo”和“gist”权限）</translation>
        </message>
        <message>
            <source>Cuenta de GitHub</source>
            <translation>GitHub 账户</translation>
        </message>
        <message>
            <source>Cuenta de GitHub…</source>
            <translation>GitHub 账户…</translation>
        </message>
        <message>
            <source>Datos</source>
            <translation>数据</translation>
        </message>
        <message>
            <source>Decodificando…</source>
            <translation>正在解码…</translation>
        </message>
        <message>
            <source>Del texto nuevo no quedó copia.</source>
            <translation>新文本没有留下副本。</translation>
        </message>
        <message>
            <source>Descargando %1…</source>
            <translation>正在下载 %1…</translation>
        </message>
        <message>
            <source>Descargando…</source>
            <translation>正在下载…</translation>
        </message>
        <message>
            <source>Descargar</source>
            <translation>下载</translation>
        </message>
        <message>
            <source>Descargar aquí</source>
            <translation>下载到此处</translation>
        </message>
        <message>
            <source>Descargar…</source>
            <translation>下载…</translation>
        </message>
        <message>
            <source>Descartar</source>
            <translation>放弃</translation>
        </message>
        <message>
            <source>Descartar cambios</source>
            <translation>放弃更改</translation>
        </message>
        <message>
            <source>Descartar cambios…</source>
            <translation>放弃更改…</translation>
        </message>
        <message>
            <source>Desconectar</source>
            <translation>断开连接</translation>
        </message>
        <message>
            <source>Desconectar todo</source>
            <translation>全部断开</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>描述</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>撤销</translation>
        </message>
        <message>
            <source>Deshaciendo…</source>
            <translation>正在撤销…</translation>
        </message>
        <message>
            <source>Desplegar bloque</source>
            <translation>展开代码块</translation>
        </message>
        <message>
            <source>Desplegar todo</source>
            <translation>全部展开</translation>
        </message>
        <message>
            <source>Despliegue</source>
            <translation>部署</translation>
        </message>
        <message>
            <source>Detectar a partir del contenido</source>
            <translation>根据内容检测</translation>
        </message>
        <message>
            <source>Detectar la sangría de cada archivo</source>
            <translation>检测每个文件的缩进</translation>
        </message>
        <message>
            <source>Detectar sangría</source>
            <translation>检测缩进</translation>
        </message>
        <message>
            <source>Detener</source>
            <translation>停止</translation>
        </message>
        <message>
            <source>Detener el servidor PHP</source>
            <translation>停止 PHP 服务器</translation>
        </message>
        <message>
            <source>Detener la grabación</source>
            <translation>停止录制</translation>
        </message>
        <message>
            <source>Diferencia anterior</source>
            <translation>上一处差异</translation>
        </message>
        <message>
            <source>Diferencia siguiente</source>
            <translation>下一处差异</translation>
        </message>
        <message>
            <source>Dirección no válida</source>
            <translation>地址无效</translation>
        </message>
        <message>
            <source>Disponibles</source>
            <translation>可用</translation>
        </message>
        <message>
            <source>Distinguir mayúsculas</source>
            <translation>区分大小写</translation>
        </message>
        <message>
            <source>Dividir</source>
            <translation>拆分</translation>
        </message>
        <message>
            <source>Dividir el editor</source>
            <translation>拆分编辑器</translation>
        </message>
        <message>
            <source>Dividir en horizontal</source>
            <translation>水平拆分</translation>
        </message>
        <message>
            <source>Documento formateado</source>
            <translation>文档已格式化</translation>
        </message>
        <message>
            <source>Documento grande: la vista previa no se actualiza mientras escribís. Tocá «Actualizar» cuando quieras verla al día.</source>
            <translation>大型文档：输入时预览不会更新。想看到最新内容时，请点按“刷新”。</translation>
        </message>
        <message>
            <source>Documentos abiertos</source>
            <translation>打开的文档</translation>
        </message>
        <message>
            <source>Duplicar</source>
            <translation>复制副本</translation>
        </message>
        <message>
            <source>Duplicar línea</source>
            <translation>复制行</translation>
        </message>
        <message>
            <source>Duplicar línea o selección</source>
            <translation>复制行或所选内容</translation>
        </message>
        <message>
            <source>Dónde buscar</source>
            <translation>搜索范围</translation>
        </message>
        <message>
            <source>Edición</source>
            <translation>编辑</translation>
        </message>
        <message>
            <source>Editar servidor…</source>
            <translation>编辑服务器…</translation>
        </message>
        <message>
            <source>Editar…</source>
            <translation>编辑…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>编辑器</translation>
        </message>
        <message>
            <source>Editor de código para archivos locales y servidores</source>
            <translation>适用于本地文件和服务器的代码编辑器</translation>
        </message>
        <message>
            <source>Ejecutar</source>
            <translation>运行</translation>
        </message>
        <message>
            <source>Ejecutar archivo</source>
            <translation>运行文件</translation>
        </message>
        <message>
            <source>Ejecutar la macro varias veces</source>
            <translation>多次运行宏</translation>
        </message>
        <message>
            <source>El archivo anida más de %1 elementos (línea %2); no se importa un archivo así.</source>
            <translation>文件的元素嵌套超过 %1 层（第 %2 行）；不导入这样的文件。</translation>
        </message>
        <message>
            <source>El archivo declara entidades XML (línea %1); no se importa un archivo así.</source>
            <translation>文件声明了 XML 实体（第 %1 行）；不导入这样的文件。</translation>
        </message>
        <message>
            <source>El archivo del servidor cambió desde que se listó su carpeta, o no se había listado. «Conservar ambos» sube el tuyo como «%1».</source>
            <translation>自列出其文件夹以来服务器上的文件已更改，或该文件夹未曾列出。“保留两者”会将您的文件上传为“%1”。</translation>
        </message>
        <message>
            <source>El archivo es un programa que se está ejecutando.</source>
            <translation>该文件是一个正在运行的程序。</translation>
        </message>
        <message>
            <source>El archivo local no es igual al que se descarga. «Conservar ambos» guarda el del servidor como «%1».</source>
            <translation>本地文件与正在下载的文件不同。“保留两者”会将服务器上的文件保存为“%1”。</translation>
        </message>
        <message>
            <source>El archivo no es un XML válido (línea %1): %2</source>
            <translation>文件不是有效的 XML（第 %1 行）：%2</translation>
        </message>
        <message>
            <source>El archivo no está en el último commit (HEAD) o no hay repositorio.</source>
            <translation>该文件不在最近一次提交（HEAD）中，或者没有仓库。</translation>
        </message>
        <message>
            <source>El archivo o la carpeta no existe.</source>
            <translation>文件或文件夹不存在。</translation>
        </message>
        <message>
            <source>El archivo que se estaba guardando sigue en %1.</source>
            <translation>正在保存的文件仍在 %1。</translation>
        </message>
        <message>
            <source>El archivo quedó como estaba. Liberá espacio en ese disco y volvé a guardar, o guardá una copia en otro lugar.</source>
            <translation>文件保持原样。请在该磁盘上释放空间后重新保存，或在其他位置保存副本。</translation>
        </message>
        <message>
            <source>El archivo se moverá a la papelera.</source>
            <translation>文件将被移到回收站。</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite el servidor.</source>
            <translation>文件超过了服务器允许的大小。</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite su disco.</source>
            <translation>文件超出了其所在磁盘允许的大小。</translation>
        </message>
        <message>
            <source>El archivo tiene otros nombres en el servidor (enlaces duros): un archivo nuevo en su lugar los separaría.</source>
            <translation>该文件在服务器上还有其他名称（硬链接）：用新文件替换会把它们分开。</translation>
        </message>
        <message>
            <source>El archivo tiene un texto demasiado largo en «%1» (línea %2): pasa de %3 caracteres.</source>
            <translation>文件中“%1”的文本过长（第 %2 行）：超过 %3 个字符。</translation>
        </message>
        <message>
            <source>El archivo ya no está disponible (se reemplazó, o el disco de red lo perdió).</source>
            <translation>文件已不可用（已被替换，或网络磁盘丢失了它）。</translation>
        </message>
        <message>
            <source>El cambio se aplica al reiniciar ZudeZAR.</source>
            <translation>更改将在重启 ZudeZAR 后生效。</translation>
        </message>
        <message>
            <source>El certificado TLS de %1 no es válido. Si confiás en el servidor, activá «Aceptar certificados no válidos».</source>
            <translation>%1 的 TLS 证书无效。如果信任该服务器，请开启“接受无效证书”。</translation>
        </message>
        <message>
            <source>El contenido anterior y el nuevo siguen guardados aparte: podés abrirlos para compararlos, o decidir en el próximo inicio.</source>
            <translation>原内容和新内容仍分别保存着：你可以打开它们进行比较，或在下次启动时再决定。</translation>
        </message>
        <message>
            <source>El disco de %1 dio un error</source>
            <translation>%1 所在磁盘出错</translation>
        </message>
        <message>
            <source>El disco de %1 no está conectado</source>
            <translation>%1 所在磁盘未连接</translation>
        </message>
        <message>
            <source>El disco de red o el programa que lo montaba (como sshfs) se desconectó. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a conectar el disco y guardá de nuevo.</source>
            <translation>网络磁盘或挂载它的程序（如 sshfs）已断开连接。你的文本仍在标签页中：请将其保存到其他位置，或重新连接磁盘后再次保存。</translation>
        </message>
        <message>
            <source>El disco de red ya no encuentra %1</source>
            <translation>网络磁盘已找不到 %1</translation>
        </message>
        <message>
            <source>El disco es de solo lectura.</source>
            <translation>磁盘为只读。</translation>
        </message>
        <message>
            <source>El disco no está conectado (se desconectó el disco de red o el programa que lo montaba).</source>
            <translation>磁盘未连接（网络磁盘或挂载它的程序已断开连接）。</translation>
        </message>
        <message>
            <source>El disco no respondió a tiempo.</source>
            <translation>磁盘没有及时响应。</translation>
        </message>
        <message>
            <source>El dispositivo no está disponible.</source>
            <translation>设备不可用。</translation>
        </message>
        <message>
            <source>El enlace lleva fuera de la carpeta que se sube.</source>
            <translation>该链接指向正在上传的文件夹之外。</translation>
        </message>
        <message>
            <source>El enlace no lleva a ningún archivo: su destino no existe o forma un ciclo.</source>
            <translation>该链接没有指向任何文件：其目标不存在或形成循环。</translation>
        </message>
        <message>
            <source>El formateador no devolvió nada.</source>
            <translation>格式化程序没有返回任何内容。</translation>
        </message>
        <message>
            <source>El formateador no terminó en %1 s y se detuvo.</source>
            <translation>格式化程序未在 %1 秒内完成，已停止。</translation>
        </message>
        <message>
            <source>El historial para deshacer de «%1» llegó a su límite en el disco: se descartaron los pasos más antiguos.</source>
            <translation>“%1”的撤销历史已达到磁盘上限：最早的步骤已被丢弃。</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: el servidor envió una entrada de más de %2 KiB.</source>
            <translation>%1 的列表已停止：服务器发送了一个超过 %2 KiB 的条目。</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: supera los %2.</source>
            <translation>%1 的列表已停止：超过了 %2。</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: tiene más de %2 elementos.</source>
            <translation>%1 的列表已停止：项目超过 %2 个。</translation>
        </message>
        <message>
            <source>El llavero del sistema no está disponible</source>
            <translation>系统密钥环不可用</translation>
        </message>
        <message>
            <source>El nombre de usuario no es válido.</source>
            <translation>用户名无效。</translation>
        </message>
        <message>
            <source>El nombre del servidor no es válido: usá letras, números, puntos y guiones, o una dirección IP.</source>
            <translation>服务器名称无效：请使用字母、数字、点和连字符，或 IP 地址。</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo para el disco local.</source>
            <translation>名称对本地磁盘来说过长。</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo.</source>
            <translation>名称过长。</translation>
        </message>
        <message>
            <source>El nombre no puede contener el carácter nulo.</source>
            <translation>名称不能包含空字符。</translation>
        </message>
        <message>
            <source>El nombre no puede contener «/» ni ser «.» o «..».</source>
            <translation>名称不能包含“/”，也不能是“.”或“..”。</translation>
        </message>
        <message>
            <source>El nombre tiene caracteres de control, que FTP no puede transferir.</source>
            <translation>名称包含控制字符，FTP 无法传输。</translation>
        </message>
        <message>
            <source>El nombre «%1» es demasiado largo para ser el de un archivo: ZudeZAR no lo abre.</source>
            <translation>名称“%1”太长，不能作为文件名：ZudeZAR 不打开它。</translation>
        </message>
        <message>
            <source>El nombre «%1» no es texto UTF-8 válido: ZudeZAR no lo abre para no abrir otro archivo en su lugar.</source>
            <translation>名称“%1”不是有效的 UTF-8 文本：为避免打开其他文件，ZudeZAR 不会打开它。</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa falló (señal %1).</source>
            <translation>绘制预览的进程崩溃了（信号 %1）。</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa fue cerrado desde afuera (señal %1).</source>
            <translation>绘制预览的进程被外部关闭（信号 %1）。</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó con el código %1.</source>
            <translation>绘制预览的进程已退出，代码为 %1。</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó.</source>
            <translation>绘制预览的进程已结束。</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre las direcciones (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiala para abrirla en un navegador.</source>
            <translation>打开网址的桌面程序（xdg-open）以错误结束（代码 %1），未能打开：

%2

请复制它，在浏览器中打开。</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre los archivos (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiá la ruta para abrirla de otro modo.</source>
            <translation>打开文件的桌面程序（xdg-open）以错误结束（代码 %1），未能打开：

%2

请复制路径，用其他方式打开。</translation>
        </message>
        <message>
            <source>El puerto tiene que estar entre 1 y 65535.</source>
            <translation>端口必须在 1 到 65535 之间。</translation>
        </message>
        <message>
            <source>El repositorio de %1 pertenece a otro usuario y git no lo abre (dubious ownership). Si confiás en esta carpeta, agregala como segura con el comando que indica git:</source>
            <translation>%1 的仓库属于另一个用户，git 不会打开它（dubious ownership）。如果你信任这个文件夹，请用 git 给出的命令把它添加为安全目录：</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2, fuera de la carpeta abierta. ZudeZAR no lo usa.</source>
            <translation>%1 的仓库的工作树位于 %2，在打开的文件夹之外。ZudeZAR 不使用它。</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2. ZudeZAR leerá y vigilará esa carpeta.</source>
            <translation>%1 的仓库的工作树位于 %2。ZudeZAR 将读取并监视该文件夹。</translation>
        </message>
        <message>
            <source>El repositorio de %1 toma %2 como su árbol de trabajo. ZudeZAR no usa la raíz del sistema ni la carpeta personal como repositorio.</source>
            <translation>%1 的仓库以 %2 作为工作树。ZudeZAR 不把系统根目录或主文件夹用作仓库。</translation>
        </message>
        <message>
            <source>El repositorio no tiene un remoto «origin».</source>
            <translation>仓库没有名为“origin”的远程。</translation>
        </message>
        <message>
            <source>El repositorio ya tiene un remoto «origin»</source>
            <translation>仓库已有名为“origin”的远程</translation>
        </message>
        <message>
            <source>El resultado ocuparía más de %1 MB.</source>
            <translation>结果将超过 %1 MB。</translation>
        </message>
        <message>
            <source>El servidor dejó de enviar el listado; su conexión pasó a otra transferencia.</source>
            <translation>服务器停止发送列表；其连接已转给另一个传输。</translation>
        </message>
        <message>
            <source>El servidor del disco de red ya no reconoce el archivo o su carpeta (se borró, se reemplazó o el servidor se reinició). Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a montar el disco y guardá de nuevo.</source>
            <translation>网络磁盘的服务器已无法识别该文件或其文件夹（已被删除、替换，或服务器已重启）。你的文本仍在标签页中：请将其保存到其他位置，或重新挂载磁盘后再次保存。</translation>
        </message>
        <message>
            <source>El servidor envió un paquete SFTP demasiado grande.</source>
            <translation>服务器发送的 SFTP 数据包过大。</translation>
        </message>
        <message>
            <source>El servidor no aceptó el modo binario.</source>
            <translation>服务器不接受二进制模式。</translation>
        </message>
        <message>
            <source>El servidor no admite FTPS (TLS). Probá con FTP simple.</source>
            <translation>服务器不支持 FTPS (TLS)。请尝试普通 FTP。</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto a %1.</source>
            <translation>服务器不允许在 %1 旁边创建临时文件。</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto al archivo.</source>
            <translation>服务器不允许在文件旁边创建临时文件。</translation>
        </message>
        <message>
            <source>El servidor no deja dar a un archivo nuevo el dueño de %1.</source>
            <translation>服务器不允许让新文件使用 %1 的所有者。</translation>
        </message>
        <message>
            <source>El servidor no deja dar al archivo temporal los permisos del archivo (%1): reemplazarlo lo dejaría a la vista de más usuarios.</source>
            <translation>服务器不允许给临时文件设置该文件的权限（%1）：替换后会让更多用户看到它。</translation>
        </message>
        <message>
            <source>El servidor no deja reemplazar archivos en esta carpeta a través de un archivo temporal.</source>
            <translation>服务器不允许通过临时文件替换此文件夹中的文件。</translation>
        </message>
        <message>
            <source>El servidor no deja renombrar un archivo temporal sobre el archivo.</source>
            <translation>服务器不允许把临时文件重命名覆盖该文件。</translation>
        </message>
        <message>
            <source>El servidor no entregó el archivo.</source>
            <translation>服务器未提供该文件。</translation>
        </message>
        <message>
            <source>El servidor no muestra el dueño ni el grupo de los archivos: un archivo nuevo en su lugar podría cambiarlos sin que se note.</source>
            <translation>服务器不显示文件的所有者和组：用新文件替换可能会在不知不觉中改变它们。</translation>
        </message>
        <message>
            <source>El servidor no permite retomar una transferencia.</source>
            <translation>服务器不允许续传。</translation>
        </message>
        <message>
            <source>El servidor no sabe reemplazar %1 de una vez.</source>
            <translation>服务器无法一次性替换 %1。</translation>
        </message>
        <message>
            <source>El servidor no tiene espacio libre.</source>
            <translation>服务器没有可用空间。</translation>
        </message>
        <message>
            <source>El servidor no tiene habilitado SFTP.</source>
            <translation>服务器未启用 SFTP。</translation>
        </message>
        <message>
            <source>El servidor rechazó la operación</source>
            <translation>服务器拒绝了该操作</translation>
        </message>
        <message>
            <source>El servidor rechazó la orden.</source>
            <translation>服务器拒绝了该命令。</translation>
        </message>
        <message>
            <source>El servidor respondió algo inesperado.</source>
            <translation>服务器返回了意外的响应。</translation>
        </message>
        <message>
            <source>El servidor ya no existe.</source>
            <translation>该服务器已不存在。</translation>
        </message>
        <message>
            <source>El texto es demasiado largo para el formateador (hasta %1 millones de caracteres).</source>
            <translation>文本过长，无法格式化（最多 %1 百万个字符）。</translation>
        </message>
        <message>
            <source>El texto no es %1 válido.</source>
            <translation>文本不是有效的 %1。</translation>
        </message>
        <message>
            <source>El texto nuevo quedó a salvo aparte.</source>
            <translation>新文本已另行妥善保存。</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que UTF-8 no puede guardar.</source>
            <translation>文本中含有 UTF-8 无法保存的字符。</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que no existen en la codificación %1.</source>
            <translation>文本包含编码 %1 中不存在的字符。</translation>
        </message>
        <message>
            <source>El token de GitHub no es válido o expiró.</source>
            <translation>GitHub 令牌无效或已过期。</translation>
        </message>
        <message>
            <source>El token de GitHub se guardó solo para esta sesión.</source>
            <translation>GitHub 令牌仅为本次会话保存。</translation>
        </message>
        <message>
            <source>El ítem está en uso.</source>
            <translation>该项目正在使用中。</translation>
        </message>
        <message>
            <source>El último guardado de este archivo no terminó y el archivo del servidor ya no es el que se leyó (%1): puede haber quedado a medias. ¿Qué querés hacer?</source>
            <translation>此文件上次保存没有完成，而服务器上的文件已不是读取时的那个（%1）：它可能只写入了一部分。你想怎么做？</translation>
        </message>
        <message>
            <source>Elegir…</source>
            <translation>选择…</translation>
        </message>
        <message>
            <source>Elegí archivos o carpetas para subir a %1</source>
            <translation>选择要上传到 %1 的文件或文件夹</translation>
        </message>
        <message>
            <source>Elegí archivos para editar o una carpeta para abrirla como proyecto</source>
            <translation>选择要编辑的文件或作为项目打开的文件夹</translation>
        </message>
        <message>
            <source>Elegí dónde guardar «%1»</source>
            <translation>选择“%1”的保存位置</translation>
        </message>
        <message>
            <source>Elegí la carpeta donde crear el repositorio</source>
            <translation>选择要在其中创建仓库的文件夹</translation>
        </message>
        <message>
            <source>Elegí sitemanager.xml (en ~/.config/filezilla/ o exportado desde FileZilla › Archivo › Exportar)</source>
            <translation>选择 sitemanager.xml（位于 ~/.config/filezilla/，或从 FileZilla › 文件 › 导出 导出的文件）</translation>
        </message>
        <message>
            <source>Elegí una carpeta de proyecto</source>
            <translation>选择项目文件夹</translation>
        </message>
        <message>
            <source>Eliminado</source>
            <translation>已删除</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Eliminar la última macro guardada</source>
            <translation>删除最后保存的宏</translation>
        </message>
        <message>
            <source>Eliminar línea</source>
            <translation>删除行</translation>
        </message>
        <message>
            <source>Eliminar…</source>
            <translation>删除…</translation>
        </message>
        <message>
            <source>Emmet</source>
            <translation>Emmet</translation>
        </message>
        <message>
            <source>Empezar a grabar</source>
            <translation>开始录制</translation>
        </message>
        <message>
            <source>En %1 ahora hay otro archivo, que queda como está.</source>
            <translation>%1 现在是另一个文件，它保持不变。</translation>
        </message>
        <message>
            <source>En conflicto</source>
            <translation>冲突</translation>
        </message>
        <message>
            <source>En disco</source>
            <translation>磁盘上</translation>
        </message>
        <message>
            <source>En la barra de herramientas</source>
            <translation>在工具栏中</translation>
        </message>
        <message>
            <source>En la carpeta local hay un enlace o un archivo con ese nombre: se dejó como estaba.</source>
            <translation>本地文件夹中有同名的链接或文件：已保持原样。</translation>
        </message>
        <message>
            <source>Entidades</source>
            <translation>实体</translation>
        </message>
        <message>
            <source>Enviar (push)</source>
            <translation>推送 (push)</translation>
        </message>
        <message>
            <source>Error al subir %1: %2</source>
            <translation>上传 %1 时出错：%2</translation>
        </message>
        <message>
            <source>Error al subir: %1</source>
            <translation>上传出错：%1</translation>
        </message>
        <message>
            <source>Error de JavaScript</source>
            <translation>JavaScript 错误</translation>
        </message>
        <message>
            <source>Error de lectura o escritura del disco.</source>
            <translation>磁盘读写错误。</translation>
        </message>
        <message>
            <source>Error de sintaxis</source>
            <translation>语法错误</translation>
        </message>
        <message>
            <source>Error del sistema: %1.</source>
            <translation>系统错误：%1。</translation>
        </message>
        <message>
            <source>Es una carpeta.</source>
            <translation>这是一个文件夹。</translation>
        </message>
        <message>
            <source>Escapar</source>
            <translation>转义</translation>
        </message>
        <message>
            <source>Escapar cadena (\n, \")</source>
            <translation>转义字符串 (\n, \")</translation>
        </message>
        <message>
            <source>Escribir directamente</source>
            <translation>直接写入</translation>
        </message>
        <message>
            <source>Escribí un comando…  (Tip: «&gt;» no hace falta)</source>
            <translation>输入命令…  （提示：不需要“&gt;”）</translation>
        </message>
        <message>
            <source>Escribí un mensaje para el commit.</source>
            <translation>请填写提交信息。</translation>
        </message>
        <message>
            <source>Escritura</source>
            <translation>写入</translation>
        </message>
        <message>
            <source>Espacio fijo</source>
            <translation>固定间距</translation>
        </message>
        <message>
            <source>Espacio flexible</source>
            <translation>弹性间距</translation>
        </message>
        <message>
            <source>Espacios a tabs</source>
            <translation>空格转制表符</translation>
        </message>
        <message>
            <source>Espacios iniciales → tabulaciones</source>
            <translation>行首空格 → 制表符</translation>
        </message>
        <message>
            <source>Espacios: %1</source>
            <translation>空格：%1</translation>
        </message>
        <message>
            <source>Esperando el texto de otro programa, que todavía no lo entregó. Esc cancela.</source>
            <translation>正在等待另一个程序的文本，它尚未提供。按 Esc 取消。</translation>
        </message>
        <message>
            <source>Esta acción no se puede deshacer.</source>
            <translation>此操作无法撤销。</translation>
        </message>
        <message>
            <source>Esta operación no se admite para este ítem o en este disco.</source>
            <translation>此项目或此磁盘不支持该操作。</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, que cuentan como %2 (las imágenes incrustadas, los scripts y los trazados cuentan un octavo), y la vista previa muestra documentos de hasta %3.</source>
            <translation>此文档对预览来说过大：大小为 %1，计为 %2（嵌入的图像、脚本和路径按八分之一计算），而预览只显示不超过 %3 的文档。</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, y la vista previa muestra documentos de hasta %2.</source>
            <translation>此文档对预览来说过大：大小为 %1，而预览只显示不超过 %2 的文档。</translation>
        </message>
        <message>
            <source>Estos archivos ya tenían el reemplazo; los demás quedaron como estaban:</source>
            <translation>这些文件已经包含替换内容；其他文件保持原样：</translation>
        </message>
        <message>
            <source>Excluir</source>
            <translation>排除</translation>
        </message>
        <message>
            <source>Expandir abreviatura (Emmet)</source>
            <translation>展开缩写 (Emmet)</translation>
        </message>
        <message>
            <source>Explorador</source>
            <translation>资源管理器</translation>
        </message>
        <message>
            <source>Expresión regular</source>
            <translation>正则表达式</translation>
        </message>
        <message>
            <source>Expresión regular no válida</source>
            <translation>正则表达式无效</translation>
        </message>
        <message>
            <source>FTP envía la contraseña sin cifrar. Si el servidor lo admite, usá FTPS o SFTP.</source>
            <translation>FTP 以明文发送密码。如果服务器支持，请使用 FTPS 或 SFTP。</translation>
        </message>
        <message>
            <source>FTPS explícito (TLS)</source>
            <translation>显式 FTPS (TLS)</translation>
        </message>
        <message>
            <source>FTPS implícito</source>
            <translation>隐式 FTPS</translation>
        </message>
        <message>
            <source>Falló el modo activo. Probá activar «Modo pasivo» en el sitio.</source>
            <translation>主动模式失败。请尝试在站点中开启“被动模式”。</translation>
        </message>
        <message>
            <source>Falló el modo pasivo. Probá desactivar «Modo pasivo» en el sitio.</source>
            <translation>被动模式失败。请尝试在站点中关闭“被动模式”。</translation>
        </message>
        <message>
            <source>Falló la conexión segura (TLS) con GitHub.</source>
            <translation>与 GitHub 的安全连接（TLS）失败。</translation>
        </message>
        <message>
            <source>Falló la negociación TLS con %1.</source>
            <translation>与 %1 的 TLS 协商失败。</translation>
        </message>
        <message>
            <source>Falló la subida.</source>
            <translation>上传失败。</translation>
        </message>
        <message>
            <source>Falló la subida: el servidor guardó %1 de %2 bytes.</source>
            <translation>上传失败：服务器只保存了 %2 字节中的 %1 字节。</translation>
        </message>
        <message>
            <source>Falló la transferencia (error %1 de libcurl).</source>
            <translation>传输失败（libcurl 错误 %1）。</translation>
        </message>
        <message>
            <source>Falta completar el campo «Servidor».</source>
            <translation>请填写“服务器”字段。</translation>
        </message>
        <message>
            <source>Falta el mensaje</source>
            <translation>缺少信息</translation>
        </message>
        <message>
            <source>Falta el token de GitHub</source>
            <translation>缺少 GitHub 令牌</translation>
        </message>
        <message>
            <source>Falta la biblioteca de formato (%1).</source>
            <translation>缺少格式化库（%1）。</translation>
        </message>
        <message>
            <source>Falta marked.js</source>
            <translation>缺少 marked.js</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>筛选</translation>
        </message>
        <message>
            <source>Filtrar ramas</source>
            <translation>筛选分支</translation>
        </message>
        <message>
            <source>Filtrar repositorios</source>
            <translation>筛选仓库</translation>
        </message>
        <message>
            <source>Fin de archivo</source>
            <translation>文件结尾</translation>
        </message>
        <message>
            <source>Fin de línea</source>
            <translation>行尾</translation>
        </message>
        <message>
            <source>Formateando…</source>
            <translation>正在格式化…</translation>
        </message>
        <message>
            <source>Formatear</source>
            <translation>格式化</translation>
        </message>
        <message>
            <source>Formatear documento</source>
            <translation>格式化文档</translation>
        </message>
        <message>
            <source>Formatear selección</source>
            <translation>格式化所选内容</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>格式</translation>
        </message>
        <message>
            <source>Fragmento</source>
            <translation>代码片段</translation>
        </message>
        <message>
            <source>Fuente</source>
            <translation>字体</translation>
        </message>
        <message>
            <source>General</source>
            <translation>常规</translation>
        </message>
        <message>
            <source>Gestor de servidores</source>
            <translation>服务器管理器</translation>
        </message>
        <message>
            <source>Gestor de servidores…</source>
            <translation>服务器管理器…</translation>
        </message>
        <message>
            <source>Gist creado — URL copiada</source>
            <translation>已创建 Gist — URL 已复制</translation>
        </message>
        <message>
            <source>Git</source>
            <translation>Git</translation>
        </message>
        <message>
            <source>Git no acepta ese nombre de rama. Un nombre de rama no puede tener espacios, caracteres de control ni ~ ^ : ? * [ \, ni «..» o «@{», ni empezar con «-» o «.», ni terminar en «/», «.» o «.lock».</source>
            <translation>Git 不接受该分支名称。分支名称不能包含空格、控制字符或 ~ ^ : ? * [ \，不能包含“..”或“@{”，不能以“-”或“.”开头，也不能以“/”、“.”或“.lock”结尾。</translation>
        </message>
        <message>
            <source>Git no pudo leer el estado del repositorio.</source>
            <translation>Git 无法读取仓库状态。</translation>
        </message>
        <message>
            <source>Git no puede usar el repositorio de %1:</source>
            <translation>Git 无法使用 %1 的仓库：</translation>
        </message>
        <message>
            <source>Git no respondió en %1 s y se detuvo. Puede que un archivo que git lee (.gitignore, .git/HEAD o uno que incluya la configuración) no sea un archivo común.</source>
            <translation>Git 在 %1 秒内没有响应，已被停止。git 读取的某个文件（.gitignore、.git/HEAD 或配置包含的文件）可能不是普通文件。</translation>
        </message>
        <message>
            <source>Git no sabe quién firma el commit. Poné tu nombre y tu correo, por ejemplo desde la terminal: «git config --global user.name "Tu Nombre"» y «git config --global user.email tu@correo»; después volvé a confirmar.</source>
            <translation>Git 不知道由谁签署提交。请设置你的姓名和邮箱，例如在终端中执行：“git config --global user.name "Tu Nombre"”和“git config --global user.email tu@correo”；然后再次提交。</translation>
        </message>
        <message>
            <source>Git toma el nombre «-» como la rama anterior; no se puede cambiar a una rama que se llame así.</source>
            <translation>Git 将名称“-”视为上一个分支；无法切换到叫这个名字的分支。</translation>
        </message>
        <message>
            <source>Git trabaja sobre una carpeta de proyecto.</source>
            <translation>Git 在项目文件夹上工作。</translation>
        </message>
        <message>
            <source>Git: no se pudo actualizar (fetch)</source>
            <translation>Git：无法获取 (fetch)</translation>
        </message>
        <message>
            <source>Git: no se pudo cambiar de rama</source>
            <translation>Git：无法切换分支</translation>
        </message>
        <message>
            <source>Git: no se pudo confirmar (commit)</source>
            <translation>Git：无法提交 (commit)</translation>
        </message>
        <message>
            <source>Git: no se pudo descartar los cambios</source>
            <translation>Git：无法放弃更改</translation>
        </message>
        <message>
            <source>Git: no se pudo enviar (push)</source>
            <translation>Git：无法推送 (push)</translation>
        </message>
        <message>
            <source>Git: no se pudo guardar en stash</source>
            <translation>Git：无法储藏 (stash)</translation>
        </message>
        <message>
            <source>Git: no se pudo preparar los cambios</source>
            <translation>Git：无法暂存更改</translation>
        </message>
        <message>
            <source>Git: no se pudo quitar del índice</source>
            <translation>Git：无法取消暂存</translation>
        </message>
        <message>
            <source>Git: no se pudo recuperar el stash</source>
            <translation>Git：无法恢复储藏</translation>
        </message>
        <message>
            <source>Git: no se pudo traer (pull)</source>
            <translation>Git：无法拉取 (pull)</translation>
        </message>
        <message>
            <source>GitHub</source>
            <translation>GitHub</translation>
        </message>
        <message>
            <source>GitHub respondió una dirección para clonar que no es de %1: «%2». No se usó: no se envió ni se guardó nada.</source>
            <translation>GitHub 返回的克隆地址不属于 %1：“%2”。未使用该地址：没有发送或保存任何内容。</translation>
        </message>
        <message>
            <source>Grabando macro</source>
            <translation>正在录制宏</translation>
        </message>
        <message>
            <source>Grabando macro… (%1 otra vez no; usá «Detener»)</source>
            <translation>正在录制宏…（不要再按 %1；请用“停止”）</translation>
        </message>
        <message>
            <source>Grabar macro</source>
            <translation>录制宏</translation>
        </message>
        <message>
            <source>Grupo (opcional)</source>
            <translation>分组（可选）</translation>
        </message>
        <message>
            <source>Guardado interrumpido: %1</source>
            <translation>保存中断：%1</translation>
        </message>
        <message>
            <source>Guardando…</source>
            <translation>正在保存…</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Guardar automáticamente los archivos locales al dejar de escribir</source>
            <translation>停止输入时自动保存本地文件</translation>
        </message>
        <message>
            <source>Guardar cambios en stash</source>
            <translation>储藏更改</translation>
        </message>
        <message>
            <source>Guardar como UTF-8</source>
            <translation>保存为 UTF-8</translation>
        </message>
        <message>
            <source>Guardar como…</source>
            <translation>另存为…</translation>
        </message>
        <message>
            <source>Guardar con la copia junto al archivo</source>
            <translation>在文件旁边保留副本并保存</translation>
        </message>
        <message>
            <source>Guardar con pérdida</source>
            <translation>有损保存</translation>
        </message>
        <message>
            <source>Guardar la contraseña en el llavero</source>
            <translation>将密码保存到密钥环</translation>
        </message>
        <message>
            <source>Guardar la macro…</source>
            <translation>保存宏…</translation>
        </message>
        <message>
            <source>Guardar macro</source>
            <translation>保存宏</translation>
        </message>
        <message>
            <source>Guardar todo</source>
            <translation>全部保存</translation>
        </message>
        <message>
            <source>Guardar una copia…</source>
            <translation>保存副本…</translation>
        </message>
        <message>
            <source>Guardar…</source>
            <translation>保存…</translation>
        </message>
        <message>
            <source>Guardá tus servidores SFTP, FTP o FTPS para editar sus archivos directamente.</source>
            <translation>保存你的 SFTP、FTP 或 FTPS 服务器，即可直接编辑其中的文件。</translation>
        </message>
        <message>
            <source>Guía de columna: %1</source>
            <translation>列参考线：%1</translation>
        </message>
        <message>
            <source>Guía de columna: no</source>
            <translation>列参考线：无</translation>
        </message>
        <message>
            <source>Guías de sangría</source>
            <translation>缩进参考线</translation>
        </message>
        <message>
            <source>HTML: codificar entidades</source>
            <translation>HTML：编码实体</translation>
        </message>
        <message>
            <source>HTML: decodificar entidades</source>
            <translation>HTML：解码实体</translation>
        </message>
        <message>
            <source>Hacer lo mismo con los demás</source>
            <translation>对其余文件执行相同操作</translation>
        </message>
        <message>
            <source>Hash</source>
            <translation>哈希</translation>
        </message>
        <message>
            <source>Hay archivos en conflicto. Resolvé cada conflicto, prepará esos archivos y volvé a confirmar.</source>
            <translation>有文件存在冲突。请解决每个冲突，暂存这些文件，然后再次提交。</translation>
        </message>
        <message>
            <source>Hay archivos subiéndose a un servidor</source>
            <translation>有文件正在上传到服务器</translation>
        </message>
        <message>
            <source>Hay caracteres que no existen en %1</source>
            <translation>有些字符在 %1 中不存在</translation>
        </message>
        <message>
            <source>Hay demasiados archivos abiertos.</source>
            <translation>打开的文件过多。</translation>
        </message>
        <message>
            <source>Hay demasiados enlaces simbólicos en la ruta.</source>
            <translation>路径中的符号链接过多。</translation>
        </message>
        <message>
            <source>Herramientas</source>
            <translation>工具</translation>
        </message>
        <message>
            <source>Hexadecimal → texto</source>
            <translation>十六进制 → 文本</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>历史</translation>
        </message>
        <message>
            <source>Hubo un error de lectura o escritura en el disco (puede estar fallando o desconectado). Tu texto sigue en la pestaña: guardalo en otro lugar.</source>
            <translation>磁盘发生读写错误（可能出现故障或已断开连接）。你的文本仍在标签页中：请将其保存到其他位置。</translation>
        </message>
        <message>
            <source>Idioma</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Ignorar</source>
            <translation>忽略</translation>
        </message>
        <message>
            <source>Ignorar espacios</source>
            <translation>忽略空白</translation>
        </message>
        <message>
            <source>Importación terminada</source>
            <translation>导入完成</translation>
        </message>
        <message>
            <source>Importar</source>
            <translation>导入</translation>
        </message>
        <message>
            <source>Importar de FileZilla…</source>
            <translation>从 FileZilla 导入…</translation>
        </message>
        <message>
            <source>Importar de ~/.ssh/config</source>
            <translation>从 ~/.ssh/config 导入</translation>
        </message>
        <message>
            <source>Imprimir…</source>
            <translation>打印…</translation>
        </message>
        <message>
            <source>Incluir (p. ej. *.php, *.js)</source>
            <translation>包含（例如 *.php, *.js）</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>插入</translation>
        </message>
        <message>
            <source>Insertar Lorem ipsum</source>
            <translation>插入 Lorem ipsum</translation>
        </message>
        <message>
            <source>Insertar UUID</source>
            <translation>插入 UUID</translation>
        </message>
        <message>
            <source>Insertar espacios al pulsar Tab</source>
            <translation>按 Tab 时插入空格</translation>
        </message>
        <message>
            <source>Insertar fecha</source>
            <translation>插入日期</translation>
        </message>
        <message>
            <source>Insertar fecha y hora</source>
            <translation>插入日期和时间</translation>
        </message>
        <message>
            <source>Insertar marca Unix</source>
            <translation>插入 Unix 时间戳</translation>
        </message>
        <message>
            <source>Instalá PHP (por ejemplo con apt: sudo apt install php-cli) o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>请安装 PHP（例如用 apt：sudo apt install php-cli），或在 设置 › 工具 中指定路径。</translation>
        </message>
        <message>
            <source>Interlineado: %1</source>
            <translation>行距：%1</translation>
        </message>
        <message>
            <source>Invertir</source>
            <translation>反转</translation>
        </message>
        <message>
            <source>Invertir el orden de las líneas</source>
            <translation>反转行顺序</translation>
        </message>
        <message>
            <source>Invertir mayúsculas</source>
            <translation>反转大小写</translation>
        </message>
        <message>
            <source>Invirtiendo…</source>
            <translation>正在反转…</translation>
        </message>
        <message>
            <source>Invisibles</source>
            <translation>不可见字符</translation>
        </message>
        <message>
            <source>Ir a la definición</source>
            <translation>转到定义</translation>
        </message>
        <message>
            <source>Ir a la llave correspondiente</source>
            <translation>转到匹配的括号</translation>
        </message>
        <message>
            <source>Ir a la línea %1</source>
            <translation>转到第 %1 行</translation>
        </message>
        <message>
            <source>Ir a la línea (%1)</source>
            <translation>转到行（%1）</translation>
        </message>
        <message>
            <source>Ir a la línea…</source>
            <translation>转到行…</translation>
        </message>
        <message>
            <source>Ir a la otra vista</source>
            <translation>转到另一视图</translation>
        </message>
        <message>
            <source>Ir a un archivo del proyecto…  (escribí «:» para ir a una línea, «@» para símbolos)</source>
            <translation>转到项目文件…  （输入“:”转到行，“@”转到符号）</translation>
        </message>
        <message>
            <source>Ir a un archivo…</source>
            <translation>转到文件…</translation>
        </message>
        <message>
            <source>Ir a un símbolo…</source>
            <translation>转到符号…</translation>
        </message>
        <message>
            <source>Ir a una función, clase o sección…</source>
            <translation>转到函数、类或章节…</translation>
        </message>
        <message>
            <source>JSON no válido</source>
            <translation>无效的 JSON</translation>
        </message>
        <message>
            <source>JSON: ordenar claves</source>
            <translation>JSON：排序键</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 1.000.000 de caracteres).</source>
            <translation>缩写过大，无法展开（超过 1,000,000 个字符）。</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 10.000 elementos).</source>
            <translation>缩写过大，无法展开（超过 10,000 个元素）。</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 100 niveles).</source>
            <translation>缩写过大，无法展开（超过 100 层）。</translation>
        </message>
        <message>
            <source>La búsqueda falló en el servidor: </source>
            <translation>服务器上的搜索失败：</translation>
        </message>
        <message>
            <source>La carpeta abierta no es un repositorio Git.</source>
            <translation>打开的文件夹不是 Git 仓库。</translation>
        </message>
        <message>
            <source>La carpeta de %1 no existe</source>
            <translation>%1 的文件夹不存在</translation>
        </message>
        <message>
            <source>La carpeta ya tiene un repositorio Git.</source>
            <translation>该文件夹已经有一个 Git 仓库。</translation>
        </message>
        <message>
            <source>La comprobación no terminó en %1 s y se detuvo.</source>
            <translation>检查未在 %1 秒内完成，已停止。</translation>
        </message>
        <message>
            <source>La configuración quedó guardada en «%1».</source>
            <translation>设置已保存到“%1”。</translation>
        </message>
        <message>
            <source>La contraseña se guardó solo para esta sesión.</source>
            <translation>密码仅为本次会话保存。</translation>
        </message>
        <message>
            <source>La contraseña tiene caracteres no válidos.</source>
            <translation>密码包含无效字符。</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» (%2) no se pudo leer. Quedó en su lugar y se volverá a intentar la próxima vez que abras ZudeZAR.</source>
            <translation>无法读取“%1”的备份（%2）。备份仍留在原处，下次打开 ZudeZAR 时会再次尝试。</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» no es texto UTF-8 válido; quedó guardada aparte en %2.</source>
            <translation>“%1”的备份不是有效的 UTF-8 文本，已另行保存到 %2。</translation>
        </message>
        <message>
            <source>La dirección no nombra un repositorio.</source>
            <translation>该地址不是仓库。</translation>
        </message>
        <message>
            <source>La expresión regular tarda demasiado</source>
            <translation>正则表达式耗时过长</translation>
        </message>
        <message>
            <source>La huella del servidor %1 cambió respecto de la guardada en ~/.ssh/known_hosts. Si es un cambio legítimo, quitá la línea vieja con: ssh-keygen -R %2</source>
            <translation>服务器 %1 的指纹与 ~/.ssh/known_hosts 中保存的不同。如果是正常变更，请用以下命令删除旧行：ssh-keygen -R %2</translation>
        </message>
        <message>
            <source>La huella del servidor %1 no está en ~/.ssh/known_hosts y la configuración de ssh pide conocerla de antemano. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>服务器 %1 的指纹不在 ~/.ssh/known_hosts 中，而 ssh 配置要求事先知道它。请在终端中用 ssh 连接一次，检查并接受它。</translation>
        </message>
        <message>
            <source>La lista de sitios quedó guardada en «%1».</source>
            <translation>站点列表已保存到“%1”。</translation>
        </message>
        <message>
            <source>La operación no es válida para este ítem.</source>
            <translation>该操作对此项目无效。</translation>
        </message>
        <message>
            <source>La pestaña tiene el texto nuevo, sin guardar.</source>
            <translation>该标签页中有未保存的新文本。</translation>
        </message>
        <message>
            <source>La rama %1 tiene commits sin enviar</source>
            <translation>分支 %1 有未推送的提交</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es JSON válido (%1).</source>
            <translation>GitHub 的响应不是有效的 JSON（%1）。</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta la lista de repositorios.</source>
            <translation>GitHub 的响应不符合预期：缺少仓库列表。</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta un objeto de repositorio.</source>
            <translation>GitHub 的响应不符合预期：缺少仓库对象。</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: «%1» falta o no tiene el tipo correcto.</source>
            <translation>GitHub 的响应不符合预期：“%1”缺失或类型不正确。</translation>
        </message>
        <message>
            <source>La respuesta de GitHub pasó de %1 y se descartó. Probá de nuevo más tarde.</source>
            <translation>GitHub 的响应超过了 %1，已被丢弃。请稍后再试。</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres de control.</source>
            <translation>路径中含有控制字符。</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres no válidos (saltos de línea o caracteres nulos).</source>
            <translation>路径包含无效字符（换行或空字符）。</translation>
        </message>
        <message>
            <source>La transferencia quedó incompleta.</source>
            <translation>传输未完成。</translation>
        </message>
        <message>
            <source>La versión de libcurl instalada no admite FTP o FTPS.</source>
            <translation>已安装的 libcurl 版本不支持 FTP 或 FTPS。</translation>
        </message>
        <message>
            <source>La vista previa no muestra tus últimos cambios: con un documento tan grande no se actualiza mientras escribís. Tocá «Actualizar» para verlos.</source>
            <translation>预览没有显示你最近的更改：文档这么大时，输入期间不会更新。请点按“刷新”查看。</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el proceso que dibujaba la página llegó a su límite y se cerró.</source>
            <translation>预览内存不足：绘制页面的进程达到了上限并已关闭。</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el sistema cerró el proceso que dibujaba la página.</source>
            <translation>预览内存不足：系统关闭了绘制页面的进程。</translation>
        </message>
        <message>
            <source>Las copias de seguridad y la sesión están al día de nuevo.</source>
            <translation>备份和会话已再次保持最新。</translation>
        </message>
        <message>
            <source>Las macros guardadas no se pudieron leer ni apartar; «%1» no se modificará: %2.</source>
            <translation>已保存的宏既无法读取也无法移开；“%1”不会被修改：%2。</translation>
        </message>
        <message>
            <source>Las macros quedaron guardadas.</source>
            <translation>宏已保存。</translation>
        </message>
        <message>
            <source>Lenguaje</source>
            <translation>语言</translation>
        </message>
        <message>
            <source>Letra</source>
            <translation>字体</translation>
        </message>
        <message>
            <source>Limpiar</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Lista de funciones</source>
            <translation>函数列表</translation>
        </message>
        <message>
            <source>Lista de pestañas</source>
            <translation>标签页列表</translation>
        </message>
        <message>
            <source>Lo que respondió git:</source>
            <translation>git 的回复：</translation>
        </message>
        <message>
            <source>Los archivos abiertos se modifican en el editor (se puede deshacer); los demás se guardan directamente en disco.</source>
            <translation>已打开的文件在编辑器中修改（可撤销）；其他文件直接保存到磁盘。</translation>
        </message>
        <message>
            <source>Los archivos con BOM o UTF-8 válido se detectan solos. Los sitios PHP antiguos suelen estar en Windows-1252 o ISO-8859-1.</source>
            <translation>带 BOM 或有效 UTF-8 的文件会自动识别。旧的 PHP 网站通常使用 Windows-1252 或 ISO-8859-1。</translation>
        </message>
        <message>
            <source>Los cambios del stash chocan con los del árbol de trabajo. Resolvé los conflictos; el stash se conserva hasta que lo borres.</source>
            <translation>储藏中的更改与工作树中的更改冲突。请解决冲突；储藏会一直保留，直到你删除它。</translation>
        </message>
        <message>
            <source>Los cambios no se pueden guardar</source>
            <translation>无法保存更改</translation>
        </message>
        <message>
            <source>Los permisos se escriben en octal, con cifras del 0 al 7 (hasta 7777).</source>
            <translation>权限用八进制书写，数字为 0 到 7（最大 7777）。</translation>
        </message>
        <message>
            <source>Los textos son idénticos</source>
            <translation>文本完全相同</translation>
        </message>
        <message>
            <source>Lín %1, Col %2</source>
            <translation>行 %1，列 %2</translation>
        </message>
        <message>
            <source>Línea %1: sin confirmar todavía</source>
            <translation>第 %1 行：尚未提交</translation>
        </message>
        <message>
            <source>Línea (1–</source>
            <translation>行 (1–</translation>
        </message>
        <message>
            <source>Línea añadida</source>
            <translation>已添加的行</translation>
        </message>
        <message>
            <source>Línea eliminada</source>
            <translation>已删除的行</translation>
        </message>
        <message>
            <source>Línea modificada</source>
            <translation>已修改的行</translation>
        </message>
        <message>
            <source>MAYÚSCULAS</source>
            <translation>大写</translation>
        </message>
        <message>
            <source>Mac clásico (CR)</source>
            <translation>经典 Mac (CR)</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>宏</translation>
        </message>
        <message>
            <source>Macro %1</source>
            <translation>宏 %1</translation>
        </message>
        <message>
            <source>Macro grabada: %1 pasos</source>
            <translation>宏已录制：%1 步</translation>
        </message>
        <message>
            <source>Macros guardadas</source>
            <translation>已保存的宏</translation>
        </message>
        <message>
            <source>Mapa del documento</source>
            <translation>文档缩略图</translation>
        </message>
        <message>
            <source>Mapa del documento (minimapa)</source>
            <translation>文档缩略图（小地图）</translation>
        </message>
        <message>
            <source>Marcador anterior</source>
            <translation>上一个书签</translation>
        </message>
        <message>
            <source>Marcador siguiente</source>
            <translation>下一个书签</translation>
        </message>
        <message>
            <source>Marcadores</source>
            <translation>书签</translation>
        </message>
        <message>
            <source>Marcar en el margen las líneas cambiadas respecto de Git</source>
            <translation>在边栏标记相对 Git 更改的行</translation>
        </message>
        <message>
            <source>Marcar todas</source>
            <translation>全部标记</translation>
        </message>
        <message>
            <source>Marcar todas las coincidencias</source>
            <translation>标记所有匹配项</translation>
        </message>
        <message>
            <source>Mayúsculas</source>
            <translation>大写</translation>
        </message>
        <message>
            <source>Mensaje del commit (Ctrl+↩ para confirmar)</source>
            <translation>提交信息（Ctrl+↩ 提交）</translation>
        </message>
        <message>
            <source>Mezclando…</source>
            <translation>正在随机排序…</translation>
        </message>
        <message>
            <source>Mezclar</source>
            <translation>随机排序</translation>
        </message>
        <message>
            <source>Mezclar líneas</source>
            <translation>随机排列行</translation>
        </message>
        <message>
            <source>Minimizar</source>
            <translation>最小化</translation>
        </message>
        <message>
            <source>Minúsculas</source>
            <translation>小写</translation>
        </message>
        <message>
            <source>Modificado</source>
            <translation>已修改</translation>
        </message>
        <message>
            <source>Modificado: </source>
            <translation>修改时间：</translation>
        </message>
        <message>
            <source>Modo extendido (\n, \t, \0)</source>
            <translation>扩展模式 (\n, \t, \0)</translation>
        </message>
        <message>
            <source>Modo pasivo</source>
            <translation>被动模式</translation>
        </message>
        <message>
            <source>Mostrar archivos ocultos en el explorador</source>
            <translation>在资源管理器中显示隐藏文件</translation>
        </message>
        <message>
            <source>Mostrar en el explorador</source>
            <translation>在资源管理器中显示</translation>
        </message>
        <message>
            <source>Mostrar en el gestor de archivos</source>
            <translation>在文件管理器中显示</translation>
        </message>
        <message>
            <source>Mostrar espacios y tabulaciones</source>
            <translation>显示空格和制表符</translation>
        </message>
        <message>
            <source>Mostrar espacios, tabulaciones y saltos</source>
            <translation>显示空格、制表符和换行</translation>
        </message>
        <message>
            <source>Mostrar la carpeta de datos de ZudeZAR</source>
            <translation>显示 ZudeZAR 的数据文件夹</translation>
        </message>
        <message>
            <source>Mostrar reemplazar</source>
            <translation>显示替换</translation>
        </message>
        <message>
            <source>Mostrar u ocultar la barra lateral</source>
            <translation>显示或隐藏侧边栏</translation>
        </message>
        <message>
            <source>Mover a la otra vista</source>
            <translation>移到另一视图</translation>
        </message>
        <message>
            <source>Mover a la papelera</source>
            <translation>移到回收站</translation>
        </message>
        <message>
            <source>Mover a la papelera…</source>
            <translation>移到回收站…</translation>
        </message>
        <message>
            <source>Mover líneas</source>
            <translation>移动行</translation>
        </message>
        <message>
            <source>Mover líneas abajo</source>
            <translation>下移行</translation>
        </message>
        <message>
            <source>Mover líneas arriba</source>
            <translation>上移行</translation>
        </message>
        <message>
            <source>Más</source>
            <translation>更多</translation>
        </message>
        <message>
            <source>Más tarde</source>
            <translation>稍后</translation>
        </message>
        <message>
            <source>Método</source>
            <translation>方式</translation>
        </message>
        <message>
            <source>Nada todavía</source>
            <translation>暂无内容</translation>
        </message>
        <message>
            <source>Navegador</source>
            <translation>浏览器</translation>
        </message>
        <message>
            <source>Ninguna aplicación del escritorio abre:

%1

Copiá la ruta para abrirla de otro modo.</source>
            <translation>没有桌面应用程序能打开：

%1

请复制路径，用其他方式打开。</translation>
        </message>
        <message>
            <source>No</source>
            <translation>否</translation>
        </message>
        <message>
            <source>No encontrado — por ejemplo /usr/bin/php</source>
            <translation>未找到 — 例如 /usr/bin/php</translation>
        </message>
        <message>
            <source>No es un archivo común: es una tubería, un dispositivo o un socket.</source>
            <translation>不是普通文件：而是管道、设备或套接字。</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta</source>
            <translation>文件或文件夹不存在</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta.</source>
            <translation>文件或文件夹不存在。</translation>
        </message>
        <message>
            <source>No guardar</source>
            <translation>不保存</translation>
        </message>
        <message>
            <source>No había cambiado ningún archivo todavía.</source>
            <translation>还没有任何文件被更改。</translation>
        </message>
        <message>
            <source>No había hosts nuevos.</source>
            <translation>没有新的主机。</translation>
        </message>
        <message>
            <source>No hay cambios</source>
            <translation>没有更改</translation>
        </message>
        <message>
            <source>No hay cambios guardados en el stash. Guardá cambios con «Guardar cambios en stash» para recuperarlos después.</source>
            <translation>储藏中没有保存的更改。请用“储藏更改”保存更改，以便以后取回。</translation>
        </message>
        <message>
            <source>No hay cambios preparados</source>
            <translation>没有已暂存的更改</translation>
        </message>
        <message>
            <source>No hay conexión SFTP abierta.</source>
            <translation>没有打开的 SFTP 连接。</translation>
        </message>
        <message>
            <source>No hay conexión con el servidor.</source>
            <translation>未连接到服务器。</translation>
        </message>
        <message>
            <source>No hay conexión disponible con %1.</source>
            <translation>没有到 %1 的可用连接。</translation>
        </message>
        <message>
            <source>No hay formateador para %1</source>
            <translation>没有适用于 %1 的格式化程序</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera de %1 al lado del original: el disco está lleno.</source>
            <translation>服务器上没有空间在原文件旁边放置 %1 的完整副本：磁盘已满。</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera del archivo al lado del original: el disco o la cuota están llenos.</source>
            <translation>服务器上没有空间在原文件旁边放置该文件的完整副本：磁盘或配额已满。</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco está lleno (%1).</source>
            <translation>服务器上没有空间：磁盘已满（%1）。</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco o la cuota están llenos.</source>
            <translation>服务器上没有空间：磁盘或配额已满。</translation>
        </message>
        <message>
            <source>No hay macros guardadas</source>
            <translation>没有已保存的宏</translation>
        </message>
        <message>
            <source>No hay memoria suficiente para la transferencia.</source>
            <translation>内存不足，无法传输。</translation>
        </message>
        <message>
            <source>No hay memoria suficiente.</source>
            <translation>内存不足。</translation>
        </message>
        <message>
            <source>No hay nada en el stash</source>
            <translation>储藏中什么也没有</translation>
        </message>
        <message>
            <source>No hay nada para confirmar.</source>
            <translation>没有可提交的内容。</translation>
        </message>
        <message>
            <source>No hay ninguna carpeta abierta.</source>
            <translation>没有打开的文件夹。</translation>
        </message>
        <message>
            <source>No hay ningún servidor configurado con ese identificador.</source>
            <translation>没有配置该标识符的服务器。</translation>
        </message>
        <message>
            <source>No hay repositorio</source>
            <translation>没有仓库</translation>
        </message>
        <message>
            <source>No hay ruta hasta %1. Revisá la red o la VPN.</source>
            <translation>没有到 %1 的路由。请检查网络或 VPN。</translation>
        </message>
        <message>
            <source>No hay transferencias. Arrastrá archivos al explorador del servidor para subirlos.</source>
            <translation>没有传输。将文件拖到服务器资源管理器即可上传。</translation>
        </message>
        <message>
            <source>No hay un navegador instalado que abra esta dirección:

%1

Copiala para abrirla en otro navegador, o instalá uno.</source>
            <translation>没有已安装的浏览器能打开此地址：

%1

请复制后在其他浏览器中打开，或安装一个浏览器。</translation>
        </message>
        <message>
            <source>No hay una papelera disponible para este ítem.</source>
            <translation>此项目没有可用的回收站。</translation>
        </message>
        <message>
            <source>No hay ~/.ssh/config</source>
            <translation>没有 ~/.ssh/config</translation>
        </message>
        <message>
            <source>No hubo lugar en el disco para el historial para deshacer de «%1»: se descartaron sus pasos para no llenar la memoria.</source>
            <translation>磁盘上没有空间存放“%1”的撤销历史：为避免占满内存，已丢弃其步骤。</translation>
        </message>
        <message>
            <source>No lo pide el servidor de «%1» sino otro paso de la conexión (un servidor intermedio o un programa de la configuración de ssh): la contraseña guardada del sitio no se le envía.</source>
            <translation>提出这个请求的不是“%1”的服务器，而是连接中的另一环（中间服务器或 ssh 配置中的程序）：不会把该站点保存的密码发给它。</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>%1 所在磁盘已没有空间。为了通过写入同一文件来保存 %2（它有其他链接，或其文件夹不允许新建文件），ZudeZAR 会先在文件旁边的 %1 中保存其原内容的副本，但空间不够。文件没有被修改：请在该磁盘上释放空间后重新保存，或将其保存到其他位置。</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>ZudeZAR 数据文件夹所在的磁盘已没有空间（%1）。为了通过写入同一文件来保存 %2（它有其他链接，或其文件夹不允许新建文件），ZudeZAR 会先在那里保存一份原内容的副本，但空间不够。文件没有被修改：请释放该磁盘的空间后再保存，或者保存到其他位置。</translation>
        </message>
        <message>
            <source>No queda espacio en el disco para guardar %1</source>
            <translation>磁盘空间不足，无法保存 %1</translation>
        </message>
        <message>
            <source>No queda espacio en el disco.</source>
            <translation>磁盘空间不足。</translation>
        </message>
        <message>
            <source>No se aceptó la huella de un servidor de la conexión, que no está en ~/.ssh/known_hosts. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>连接中某台服务器的指纹不在 ~/.ssh/known_hosts 中，且未被接受。请在终端中用 ssh 连接一次，检查并接受它。</translation>
        </message>
        <message>
            <source>No se aplicó el formato: el documento cambió mientras se formateaba.</source>
            <translation>未应用格式化：格式化期间文档已更改。</translation>
        </message>
        <message>
            <source>No se aplicó «%1»: el documento cambió mientras tanto.</source>
            <translation>未应用“%1”：文档在此期间已更改。</translation>
        </message>
        <message>
            <source>No se convirtió a %1: el documento cambió mientras se comprobaba.</source>
            <translation>未转换为 %1：检查期间文档已更改。</translation>
        </message>
        <message>
            <source>No se encontraron funciones.</source>
            <translation>未找到函数。</translation>
        </message>
        <message>
            <source>No se encontró PHP. Instalalo (por ejemplo con «sudo apt install php-cli») o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>未找到 PHP。请安装（例如用“sudo apt install php-cli”），或在 设置 › 工具 中指定路径。</translation>
        </message>
        <message>
            <source>No se encontró el archivo</source>
            <translation>未找到文件</translation>
        </message>
        <message>
            <source>No se encontró el archivo de configuración de SSH.</source>
            <translation>未找到 SSH 配置文件。</translation>
        </message>
        <message>
            <source>No se encontró git. Instalalo con «sudo apt install git».</source>
            <translation>未找到 git。请用“sudo apt install git”安装。</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1.</source>
            <translation>找不到服务器 %1。</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1. Revisá el nombre.</source>
            <translation>找不到服务器 %1。请检查名称。</translation>
        </message>
        <message>
            <source>No se escribió en %1</source>
            <translation>未写入 %1</translation>
        </message>
        <message>
            <source>No se escribió encima directamente: un corte lo dejaría incompleto.</source>
            <translation>没有直接覆盖写入：中途中断会让它不完整。</translation>
        </message>
        <message>
            <source>No se guardaron los cambios de los sitios: «%1» pasaría de %2, más de lo que el programa puede volver a leer. El archivo conserva la lista anterior.</source>
            <translation>站点的更改未保存：“%1”将超过 %2，超出程序能重新读取的大小。文件保留原来的列表。</translation>
        </message>
        <message>
            <source>No se pudieron guardar las copias de seguridad de %1 — %2</source>
            <translation>无法保存 %1 的备份 — %2</translation>
        </message>
        <message>
            <source>No se pudieron guardar las macros: %1.</source>
            <translation>无法保存宏：%1。</translation>
        </message>
        <message>
            <source>No se pudieron leer los certificados de confianza del sistema.</source>
            <translation>无法读取系统信任的证书。</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados en «%1» ni apartarlos; no se escribirá sobre ellos.</source>
            <translation>“%1”中已保存的站点既无法读取也无法移开；不会覆盖它们。</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados; quedaron aparte en «%1».</source>
            <translation>无法读取已保存的站点，已移到“%1”。</translation>
        </message>
        <message>
            <source>No se pudo abrir %1</source>
            <translation>无法打开 %1</translation>
        </message>
        <message>
            <source>No se pudo abrir con otra aplicación</source>
            <translation>无法用其他应用程序打开</translation>
        </message>
        <message>
            <source>No se pudo abrir el navegador</source>
            <translation>无法打开浏览器</translation>
        </message>
        <message>
            <source>No se pudo arreglar %1</source>
            <translation>无法修复 %1</translation>
        </message>
        <message>
            <source>No se pudo cambiar los permisos</source>
            <translation>无法更改权限</translation>
        </message>
        <message>
            <source>No se pudo cargar la página de la vista previa.</source>
            <translation>无法加载预览页面。</translation>
        </message>
        <message>
            <source>No se pudo cargar la vista previa: %1</source>
            <translation>无法加载预览：%1</translation>
        </message>
        <message>
            <source>No se pudo clonar</source>
            <translation>无法克隆</translation>
        </message>
        <message>
            <source>No se pudo compactar</source>
            <translation>无法压缩</translation>
        </message>
        <message>
            <source>No se pudo comparar con HEAD</source>
            <translation>无法与 HEAD 比较</translation>
        </message>
        <message>
            <source>No se pudo conectar a través del proxy (variables ftp_proxy o all_proxy).</source>
            <translation>无法通过代理连接（ftp_proxy 或 all_proxy 变量）。</translation>
        </message>
        <message>
            <source>No se pudo conectar con %1:%2.</source>
            <translation>无法连接到 %1:%2。</translation>
        </message>
        <message>
            <source>No se pudo conectar con GitHub. Revisá tu conexión a internet.</source>
            <translation>无法连接到 GitHub。请检查你的网络连接。</translation>
        </message>
        <message>
            <source>No se pudo copiar %1</source>
            <translation>无法复制 %1</translation>
        </message>
        <message>
            <source>No se pudo crear el archivo</source>
            <translation>无法创建文件</translation>
        </message>
        <message>
            <source>No se pudo crear el gist</source>
            <translation>无法创建 Gist</translation>
        </message>
        <message>
            <source>No se pudo crear el repositorio</source>
            <translation>无法创建仓库</translation>
        </message>
        <message>
            <source>No se pudo crear la carpeta</source>
            <translation>无法创建文件夹</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1. Revisá el espacio libre y los permisos.</source>
            <translation>无法在 %1 中创建临时文件。请检查可用空间和权限。</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1: la ruta de esa carpeta no deja lugar para el nombre de un archivo. Elegí en TMPDIR una carpeta de ruta más corta.</source>
            <translation>无法在 %1 中创建临时文件：该文件夹的路径没有留出文件名的空间。请在 TMPDIR 中选择路径更短的文件夹。</translation>
        </message>
        <message>
            <source>No se pudo decodificar</source>
            <translation>无法解码</translation>
        </message>
        <message>
            <source>No se pudo descargar</source>
            <translation>无法下载</translation>
        </message>
        <message>
            <source>No se pudo duplicar</source>
            <translation>无法复制</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: </source>
            <translation>无法运行 %1：</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: %2</source>
            <translation>无法运行 %1：%2</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: no está instalado. Instalalo con «sudo apt install openssh-client».</source>
            <translation>无法运行 %1：未安装。请用“sudo apt install openssh-client”安装。</translation>
        </message>
        <message>
            <source>No se pudo ejecutar PHP: </source>
            <translation>无法运行 PHP：</translation>
        </message>
        <message>
            <source>No se pudo eliminar</source>
            <translation>无法删除</translation>
        </message>
        <message>
            <source>No se pudo escribir el texto editado en %1 para preguntarle a Git. Revisá el espacio libre y los permisos.</source>
            <translation>无法将编辑后的文本写入 %1 以询问 Git。请检查可用空间和权限。</translation>
        </message>
        <message>
            <source>No se pudo formatear</source>
            <translation>无法格式化</translation>
        </message>
        <message>
            <source>No se pudo guardar</source>
            <translation>无法保存</translation>
        </message>
        <message>
            <source>No se pudo guardar </source>
            <translation>无法保存 </translation>
        </message>
        <message>
            <source>No se pudo guardar %1</source>
            <translation>无法保存 %1</translation>
        </message>
        <message>
            <source>No se pudo guardar %1 a través de un archivo temporal</source>
            <translation>无法通过临时文件保存 %1</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 en la carpeta de datos de ZudeZAR (%2): %3 El archivo no se modificó.</source>
            <translation>无法先在 ZudeZAR 的数据文件夹中保存 %1 原内容的副本（%2）：%3 文件没有被修改。</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 junto al archivo, en %2: %3 El archivo no se modificó.</source>
            <translation>无法先在文件旁边的 %2 中保存 %1 原内容的副本：%3 文件没有被修改。</translation>
        </message>
        <message>
            <source>No se pudo guardar la configuración en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>无法将设置保存到“%1” — %2 ZudeZAR 会自行重试。</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia</source>
            <translation>无法保存副本</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia de seguridad de %1 — %2</source>
            <translation>无法保存 %1 的备份 — %2</translation>
        </message>
        <message>
            <source>No se pudo guardar la lista de sitios en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>无法将站点列表保存到“%1” — %2 ZudeZAR 会自行重试。</translation>
        </message>
        <message>
            <source>No se pudo guardar la sesión — %1</source>
            <translation>无法保存会话 — %1</translation>
        </message>
        <message>
            <source>No se pudo iniciar JavaScriptCore</source>
            <translation>无法启动 JavaScriptCore</translation>
        </message>
        <message>
            <source>No se pudo iniciar el servidor PHP</source>
            <translation>无法启动 PHP 服务器</translation>
        </message>
        <message>
            <source>No se pudo iniciar libcurl</source>
            <translation>无法启动 libcurl</translation>
        </message>
        <message>
            <source>No se pudo leer %1.</source>
            <translation>无法读取 %1。</translation>
        </message>
        <message>
            <source>No se pudo leer del disco el historial para deshacer de «%1»: se descartó, y el texto quedó como estaba.</source>
            <translation>无法从磁盘读取“%1”的撤销历史：已将其丢弃，文本保持原样。</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo</source>
            <translation>无法读取文件</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo.</source>
            <translation>无法读取该文件。</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo: </source>
            <translation>无法读取文件：</translation>
        </message>
        <message>
            <source>No se pudo leer la configuración «%1» ni apartarla; los cambios de esta sesión no se guardarán.</source>
            <translation>设置文件“%1”既无法读取也无法移开；本次会话的更改将不会保存。</translation>
        </message>
        <message>
            <source>No se pudo leer la configuración; quedó guardada aparte en «%1».</source>
            <translation>无法读取设置，已移到“%1”。</translation>
        </message>
        <message>
            <source>No se pudo leer la copia local del archivo.</source>
            <translation>无法读取该文件的本地副本。</translation>
        </message>
        <message>
            <source>No se pudo leer la sesión anterior; quedó guardada aparte.</source>
            <translation>无法读取上次会话，已另行保存。</translation>
        </message>
        <message>
            <source>No se pudo mover a la papelera</source>
            <translation>无法移到回收站</translation>
        </message>
        <message>
            <source>No se pudo publicar en GitHub</source>
            <translation>无法发布到 GitHub</translation>
        </message>
        <message>
            <source>No se pudo recuperar texto sin guardar</source>
            <translation>无法恢复未保存的文本</translation>
        </message>
        <message>
            <source>No se pudo renombrar</source>
            <translation>无法重命名</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a %2: %3</source>
            <translation>无法将 %1 上传到 %2：%3</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a través de un archivo temporal</source>
            <translation>无法通过临时文件上传 %1</translation>
        </message>
        <message>
            <source>No se pudo subir «%1»</source>
            <translation>无法上传“%1”</translation>
        </message>
        <message>
            <source>No se pudo volver a enviar el archivo desde el principio.</source>
            <translation>无法从头重新发送文件。</translation>
        </message>
        <message>
            <source>No se puede abrir</source>
            <translation>无法打开</translation>
        </message>
        <message>
            <source>No se puede abrir la carpeta</source>
            <translation>无法打开文件夹</translation>
        </message>
        <message>
            <source>No se puede copiar una carpeta dentro de sí misma.</source>
            <translation>无法将文件夹复制到其自身中。</translation>
        </message>
        <message>
            <source>No se puede ejecutar el archivo</source>
            <translation>无法运行该文件</translation>
        </message>
        <message>
            <source>No se puede guardar en %1</source>
            <translation>无法保存到 %1</translation>
        </message>
        <message>
            <source>No se puede guardar: «%1» no es un archivo común.</source>
            <translation>无法保存：“%1”不是普通文件。</translation>
        </message>
        <message>
            <source>No se puede mover entre discos distintos.</source>
            <translation>无法在不同磁盘之间移动。</translation>
        </message>
        <message>
            <source>No se recargó %1: lo que escribiste mientras se leía sigue ahí. Para descartarlo, elegí «Recargar» otra vez.</source>
            <translation>未重新加载 %1：读取期间你输入的内容仍然保留。要放弃这些内容，请再次选择“重新加载”。</translation>
        </message>
        <message>
            <source>No se reemplazó nada: el documento cambió mientras se buscaba.</source>
            <translation>未替换任何内容：搜索期间文档已更改。</translation>
        </message>
        <message>
            <source>No se terminó de guardar %1</source>
            <translation>%1 的保存没有完成</translation>
        </message>
        <message>
            <source>No sé cómo ejecutar </source>
            <translation>不知道如何运行 </translation>
        </message>
        <message>
            <source>No tenés permiso para escribir %1</source>
            <translation>没有写入 %1 的权限</translation>
        </message>
        <message>
            <source>No tenés permiso para ver lo que hay en la carpeta %1: no se abre como carpeta de proyecto.</source>
            <translation>你没有查看文件夹 %1 内容的权限：不会将其作为项目文件夹打开。</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>名称</translation>
        </message>
        <message>
            <source>Nombre de archivo no válido en el servidor: «%1»</source>
            <translation>服务器上的文件名无效：“%1”</translation>
        </message>
        <message>
            <source>Nombre de la carpeta en %1:</source>
            <translation>%1 中的文件夹名称：</translation>
        </message>
        <message>
            <source>Nombre de la rama (se crea desde %1):</source>
            <translation>分支名称（从 %1 创建）：</translation>
        </message>
        <message>
            <source>Nombre del archivo</source>
            <translation>文件名</translation>
        </message>
        <message>
            <source>Nombre del archivo en %1:</source>
            <translation>%1 中的文件名：</translation>
        </message>
        <message>
            <source>Nombre del repositorio</source>
            <translation>仓库名称</translation>
        </message>
        <message>
            <source>Nombre:</source>
            <translation>名称：</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>Nueva carpeta</source>
            <translation>新建文件夹</translation>
        </message>
        <message>
            <source>Nueva carpeta…</source>
            <translation>新建文件夹…</translation>
        </message>
        <message>
            <source>Nueva pestaña (%1)</source>
            <translation>新建标签页（%1）</translation>
        </message>
        <message>
            <source>Nueva rama</source>
            <translation>新建分支</translation>
        </message>
        <message>
            <source>Nueva rama…</source>
            <translation>新建分支…</translation>
        </message>
        <message>
            <source>Nueva terminal</source>
            <translation>新建终端</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>新建</translation>
        </message>
        <message>
            <source>Nuevo archivo</source>
            <translation>新建文件</translation>
        </message>
        <message>
            <source>Nuevo archivo…</source>
            <translation>新建文件…</translation>
        </message>
        <message>
            <source>Nuevo nombre:</source>
            <translation>新名称：</translation>
        </message>
        <message>
            <source>Nuevo servidor</source>
            <translation>新建服务器</translation>
        </message>
        <message>
            <source>Numerando…</source>
            <translation>正在编号…</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>编号</translation>
        </message>
        <message>
            <source>Numerar líneas</source>
            <translation>为行编号</translation>
        </message>
        <message>
            <source>Números de línea</source>
            <translation>行号</translation>
        </message>
        <message>
            <source>Ocultar ZudeZAR</source>
            <translation>隐藏 ZudeZAR</translation>
        </message>
        <message>
            <source>Ordenando…</source>
            <translation>正在排序…</translation>
        </message>
        <message>
            <source>Ordenar</source>
            <translation>排序</translation>
        </message>
        <message>
            <source>Ordenar claves</source>
            <translation>排序键</translation>
        </message>
        <message>
            <source>Ordenar líneas (A→Z)</source>
            <translation>排序行 (A→Z)</translation>
        </message>
        <message>
            <source>Ordenar líneas (Z→A)</source>
            <translation>排序行 (Z→A)</translation>
        </message>
        <message>
            <source>Ordenar numéricamente</source>
            <translation>按数字排序</translation>
        </message>
        <message>
            <source>Ordenar por longitud</source>
            <translation>按长度排序</translation>
        </message>
        <message>
            <source>Ordenar sin distinguir mayúsculas</source>
            <translation>排序（不区分大小写）</translation>
        </message>
        <message>
            <source>Oscuro</source>
            <translation>深色</translation>
        </message>
        <message>
            <source>Otra carpeta…</source>
            <translation>其他文件夹…</translation>
        </message>
        <message>
            <source>Otro ZudeZAR de esta computadora usa %1 y no respondió: no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>这台电脑上的另一个 ZudeZAR 正在使用 %1，且没有响应：无法把文件交给它。请使用那个，或先关闭它再打开新的。</translation>
        </message>
        <message>
            <source>Otro ZudeZAR usa %1 (en otra sesión o en otro equipo) y no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>另一个 ZudeZAR 正在使用 %1（在另一个会话中或另一台电脑上），无法将文件交给它。请使用那个，或先将其关闭再打开新的。</translation>
        </message>
        <message>
            <source>Otro programa escribió en el archivo mientras tanto.</source>
            <translation>在此期间另一个程序写入了该文件。</translation>
        </message>
        <message>
            <source>Otro programa lo modificó después de que lo abriste. Si lo sobrescribís, se perderá lo que ese programa escribió.</source>
            <translation>在你打开之后，另一个程序修改了此文件。如果覆盖，该程序写入的内容将会丢失。</translation>
        </message>
        <message>
            <source>Otro programa manda un texto sin decir cuánto mide: ya van %1, y puede seguir hasta el límite de %3. Tomarlo ocupa por lo menos %2 de memoria</source>
            <translation>另一个程序正在发送文本但未说明大小：已有 %1，并可能持续到 %3 的上限。接收它至少占用 %2 内存</translation>
        </message>
        <message>
            <source>Otro programa modificó %1 mientras se preguntaba.</source>
            <translation>在询问期间，另一个程序修改了 %1。</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de %1 o más. Tomarlo ocupa unos %2 de memoria</source>
            <translation>另一个程序提供了 %1 或更大的文本。接收它大约占用 %2 内存</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR pega textos de hasta %1.</source>
            <translation>另一个程序提供了超过 %1 的文本。ZudeZAR 只粘贴不超过 %1 的文本。</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR toma textos soltados de hasta %1.</source>
            <translation>另一个程序提供了超过 %1 的文本。ZudeZAR 只接收不超过 %1 的拖放文本。</translation>
        </message>
        <message>
            <source>PHP</source>
            <translation>PHP</translation>
        </message>
        <message>
            <source>PHP escribió más de %1, demasiado para la vista previa, que muestra páginas de hasta %1.</source>
            <translation>PHP 输出超过了 %1，对预览来说太多；预览只显示不超过 %1 的页面。</translation>
        </message>
        <message>
            <source>PHP no está instalado</source>
            <translation>未安装 PHP</translation>
        </message>
        <message>
            <source>Palabra completa</source>
            <translation>全字匹配</translation>
        </message>
        <message>
            <source>Paleta de comandos…</source>
            <translation>命令面板…</translation>
        </message>
        <message>
            <source>Pantalla completa</source>
            <translation>全屏</translation>
        </message>
        <message>
            <source>Para usarla de nuevo, hacé que sea solo tuya, con permisos 0700 (o un enlace tuyo a una carpeta así), o borrala o movela, y volvé a abrir ZudeZAR; también podés elegir otra con XDG_DATA_HOME o XDG_CACHE_HOME.</source>
            <translation>要再次使用它，请将其设为仅你可用、权限为 0700（或是你自己指向这样一个文件夹的链接），或者删除或移走它，然后重新打开 ZudeZAR；也可以通过 XDG_DATA_HOME 或 XDG_CACHE_HOME 选择其他文件夹。</translation>
        </message>
        <message>
            <source>Para ver PHP hace falta tener PHP instalado (sudo apt install php-cli).</source>
            <translation>查看 PHP 需要安装 PHP（sudo apt install php-cli）。</translation>
        </message>
        <message>
            <source>PascalCase</source>
            <translation>PascalCase</translation>
        </message>
        <message>
            <source>Pegar</source>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>Pegar igual</source>
            <translation>仍然粘贴</translation>
        </message>
        <message>
            <source>Perl ejecuta los bloques BEGIN y las instrucciones use del archivo al comprobarlo. Seguí solo si confiás en su contenido.</source>
            <translation>Perl 在检查时会执行文件中的 BEGIN 块和 use 语句。仅在你信任其内容时继续。</translation>
        </message>
        <message>
            <source>Permiso denegado</source>
            <translation>权限被拒绝</translation>
        </message>
        <message>
            <source>Permiso denegado.</source>
            <translation>权限被拒绝。</translation>
        </message>
        <message>
            <source>Permisos (chmod)…</source>
            <translation>权限 (chmod)…</translation>
        </message>
        <message>
            <source>Permisos en octal (por ejemplo 644 para archivos, 755 para carpetas):</source>
            <translation>八进制权限（例如文件 644，文件夹 755）：</translation>
        </message>
        <message>
            <source>Permisos: </source>
            <translation>权限：</translation>
        </message>
        <message>
            <source>Permitir desplazarse más allá del final</source>
            <translation>允许滚动超过末尾</translation>
        </message>
        <message>
            <source>Permitir edición</source>
            <translation>允许编辑</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas</source>
            <translation>自定义工具栏</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas…</source>
            <translation>自定义工具栏…</translation>
        </message>
        <message>
            <source>Pestaña anterior</source>
            <translation>上一个标签页</translation>
        </message>
        <message>
            <source>Pestaña siguiente</source>
            <translation>下一个标签页</translation>
        </message>
        <message>
            <source>Plegado</source>
            <translation>折叠</translation>
        </message>
        <message>
            <source>Plegado de código</source>
            <translation>代码折叠</translation>
        </message>
        <message>
            <source>Plegar bloque</source>
            <translation>折叠代码块</translation>
        </message>
        <message>
            <source>Plegar nivel 2</source>
            <translation>折叠第 2 层</translation>
        </message>
        <message>
            <source>Plegar nivel 3</source>
            <translation>折叠第 3 层</translation>
        </message>
        <message>
            <source>Plegar resultados</source>
            <translation>折叠结果</translation>
        </message>
        <message>
            <source>Plegar todo</source>
            <translation>全部折叠</translation>
        </message>
        <message>
            <source>Podés recuperarlo desde la papelera.</source>
            <translation>可以从回收站恢复。</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>你可以恢复原内容、打开两者进行比较，或在下次启动时再决定。</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, quedarte con el texto nuevo, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>你可以恢复原内容、保留新文本、打开两者进行比较，或在下次启动时再决定。</translation>
        </message>
        <message>
            <source>Poner / quitar marcador</source>
            <translation>切换书签</translation>
        </message>
        <message>
            <source>Portapapeles</source>
            <translation>剪贴板</translation>
        </message>
        <message>
            <source>Preparados (%1)</source>
            <translation>已暂存 (%1)</translation>
        </message>
        <message>
            <source>Preparando el texto…</source>
            <translation>正在准备文本…</translation>
        </message>
        <message>
            <source>Preparar (stage)</source>
            <translation>暂存 (stage)</translation>
        </message>
        <message>
            <source>Preparar todo y confirmar</source>
            <translation>全部暂存并提交</translation>
        </message>
        <message>
            <source>Preparar todos</source>
            <translation>全部暂存</translation>
        </message>
        <message>
            <source>Primer commit</source>
            <translation>首次提交</translation>
        </message>
        <message>
            <source>Primero conectá tu cuenta de GitHub.</source>
            <translation>请先连接你的 GitHub 账户。</translation>
        </message>
        <message>
            <source>Privado</source>
            <translation>私有</translation>
        </message>
        <message>
            <source>Probar conexión</source>
            <translation>测试连接</translation>
        </message>
        <message>
            <source>Protocolo</source>
            <translation>协议</translation>
        </message>
        <message>
            <source>Publicar</source>
            <translation>发布</translation>
        </message>
        <message>
            <source>Publicar en GitHub</source>
            <translation>发布到 GitHub</translation>
        </message>
        <message>
            <source>Publicar en GitHub…</source>
            <translation>发布到 GitHub…</translation>
        </message>
        <message>
            <source>Puede que otro programa la haya borrado o movido. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a crear la carpeta y guardá de nuevo.</source>
            <translation>可能是另一个程序删除或移动了它。你的文本仍在标签页中：请将其保存到其他位置，或重新创建文件夹后再次保存。</translation>
        </message>
        <message>
            <source>Puerto</source>
            <translation>端口</translation>
        </message>
        <message>
            <source>Pull</source>
            <translation>拉取</translation>
        </message>
        <message>
            <source>Pull completado</source>
            <translation>拉取完成</translation>
        </message>
        <message>
            <source>Push</source>
            <translation>推送</translation>
        </message>
        <message>
            <source>Push completado</source>
            <translation>推送完成</translation>
        </message>
        <message>
            <source>Push y continuar</source>
            <translation>推送并继续</translation>
        </message>
        <message>
            <source>Público</source>
            <translation>公开</translation>
        </message>
        <message>
            <source>Quedó en el servidor una copia de lo que se estaba guardando, en %1 (un archivo oculto), porque no se pudo borrar: podés borrarla a mano.</source>
            <translation>服务器上留下了一份正在保存内容的副本，位于 %1（一个隐藏文件），因为无法删除它：你可以手动删除。</translation>
        </message>
        <message>
            <source>Quitando duplicadas…</source>
            <translation>正在删除重复行…</translation>
        </message>
        <message>
            <source>Quitando espacios finales…</source>
            <translation>正在删除行尾空格…</translation>
        </message>
        <message>
            <source>Quitando espacios…</source>
            <translation>正在删除空格…</translation>
        </message>
        <message>
            <source>Quitando vacías…</source>
            <translation>正在删除空行…</translation>
        </message>
        <message>
            <source>Quitar</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Quitar del índice</source>
            <translation>取消暂存</translation>
        </message>
        <message>
            <source>Quitar duplicadas</source>
            <translation>删除重复行</translation>
        </message>
        <message>
            <source>Quitar duplicadas consecutivas</source>
            <translation>删除连续重复行</translation>
        </message>
        <message>
            <source>Quitar escapes</source>
            <translation>取消转义</translation>
        </message>
        <message>
            <source>Quitar escapes de cadena</source>
            <translation>取消字符串转义</translation>
        </message>
        <message>
            <source>Quitar espacios</source>
            <translation>删除空格</translation>
        </message>
        <message>
            <source>Quitar espacios a ambos lados</source>
            <translation>删除两端空格</translation>
        </message>
        <message>
            <source>Quitar espacios al final de las líneas</source>
            <translation>删除行尾空格</translation>
        </message>
        <message>
            <source>Quitar espacios al inicio</source>
            <translation>删除行首空格</translation>
        </message>
        <message>
            <source>Quitar espacios finales</source>
            <translation>删除末尾空格</translation>
        </message>
        <message>
            <source>Quitar etiquetas</source>
            <translation>删除标签</translation>
        </message>
        <message>
            <source>Quitar etiquetas HTML</source>
            <translation>删除 HTML 标签</translation>
        </message>
        <message>
            <source>Quitar la carpeta del proyecto</source>
            <translation>从项目中移除文件夹</translation>
        </message>
        <message>
            <source>Quitar las terminadas</source>
            <translation>移除已完成的</translation>
        </message>
        <message>
            <source>Quitar los espacios al final de las líneas</source>
            <translation>删除行尾空格</translation>
        </message>
        <message>
            <source>Quitar líneas duplicadas</source>
            <translation>删除重复行</translation>
        </message>
        <message>
            <source>Quitar líneas vacías</source>
            <translation>删除空行</translation>
        </message>
        <message>
            <source>Quitar tildes</source>
            <translation>去除重音符号</translation>
        </message>
        <message>
            <source>Quitar todos</source>
            <translation>全部取消暂存</translation>
        </message>
        <message>
            <source>Quitar todos los marcadores</source>
            <translation>删除所有书签</translation>
        </message>
        <message>
            <source>Quitar vacías</source>
            <translation>删除空行</translation>
        </message>
        <message>
            <source>Rama actual</source>
            <translation>当前分支</translation>
        </message>
        <message>
            <source>Reabrir pestaña cerrada</source>
            <translation>重新打开已关闭的标签页</translation>
        </message>
        <message>
            <source>Recargar</source>
            <translation>重新加载</translation>
        </message>
        <message>
            <source>Recargar sin preguntar los archivos que cambian en disco (si no tienen cambios sin guardar)</source>
            <translation>磁盘上的文件更改时不询问直接重新加载（若无未保存的更改）</translation>
        </message>
        <message>
            <source>Recientes</source>
            <translation>最近</translation>
        </message>
        <message>
            <source>Recuperar stash</source>
            <translation>恢复储藏</translation>
        </message>
        <message>
            <source>Reducir sangría</source>
            <translation>减少缩进</translation>
        </message>
        <message>
            <source>Reducir texto</source>
            <translation>缩小文字</translation>
        </message>
        <message>
            <source>Reemplazado en %1 archivos</source>
            <translation>已在 %1 个文件中替换</translation>
        </message>
        <message>
            <source>Reemplazando…</source>
            <translation>正在替换…</translation>
        </message>
        <message>
            <source>Reemplazar</source>
            <translation>替换</translation>
        </message>
        <message>
            <source>Reemplazar en archivos</source>
            <translation>在文件中替换</translation>
        </message>
        <message>
            <source>Reemplazar en todos los archivos encontrados</source>
            <translation>在找到的所有文件中替换</translation>
        </message>
        <message>
            <source>Reemplazar todo</source>
            <translation>全部替换</translation>
        </message>
        <message>
            <source>Reemplazar «origin»</source>
            <translation>替换“origin”</translation>
        </message>
        <message>
            <source>Reemplazar…</source>
            <translation>替换…</translation>
        </message>
        <message>
            <source>Refrescar</source>
            <translation>刷新</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>重做</translation>
        </message>
        <message>
            <source>Rehaciendo…</source>
            <translation>正在重做…</translation>
        </message>
        <message>
            <source>Reiniciar ahora</source>
            <translation>立即重启</translation>
        </message>
        <message>
            <source>Reintentar</source>
            <translation>重试</translation>
        </message>
        <message>
            <source>Renombrado</source>
            <translation>已重命名</translation>
        </message>
        <message>
            <source>Renombrar</source>
            <translation>重命名</translation>
        </message>
        <message>
            <source>Renombrar archivo</source>
            <translation>重命名文件</translation>
        </message>
        <message>
            <source>Renombrar archivo…</source>
            <translation>重命名文件…</translation>
        </message>
        <message>
            <source>Renombrar…</source>
            <translation>重命名…</translation>
        </message>
        <message>
            <source>Reproducir</source>
            <translation>播放</translation>
        </message>
        <message>
            <source>Reproducir hasta el final del archivo</source>
            <translation>播放到文件末尾</translation>
        </message>
        <message>
            <source>Reproducir macro</source>
            <translation>播放宏</translation>
        </message>
        <message>
            <source>Reproducir varias veces…</source>
            <translation>多次播放…</translation>
        </message>
        <message>
            <source>Resaltar la línea actual</source>
            <translation>高亮当前行</translation>
        </message>
        <message>
            <source>Resaltar las apariciones de la selección</source>
            <translation>高亮所选内容的其他出现</translation>
        </message>
        <message>
            <source>Respuesta SFTP incompleta</source>
            <translation>SFTP 响应不完整</translation>
        </message>
        <message>
            <source>Respuesta SFTP inesperada</source>
            <translation>意外的 SFTP 响应</translation>
        </message>
        <message>
            <source>Restaurar el anterior</source>
            <translation>恢复原来的</translation>
        </message>
        <message>
            <source>Restaurar predeterminados</source>
            <translation>恢复默认值</translation>
        </message>
        <message>
            <source>Resumen de </source>
            <translation>摘要：</translation>
        </message>
        <message>
            <source>Resumen del documento…</source>
            <translation>文档摘要…</translation>
        </message>
        <message>
            <source>Revisá los permisos de %1.</source>
            <translation>请检查 %1 的权限。</translation>
        </message>
        <message>
            <source>Ruta</source>
            <translation>路径</translation>
        </message>
        <message>
            <source>Ruta de php</source>
            <translation>php 路径</translation>
        </message>
        <message>
            <source>SFTP (SSH)</source>
            <translation>SFTP (SSH)</translation>
        </message>
        <message>
            <source>SHA-1 (copiar)</source>
            <translation>SHA-1（复制）</translation>
        </message>
        <message>
            <source>SHA-256 (copiar)</source>
            <translation>SHA-256（复制）</translation>
        </message>
        <message>
            <source>SHA-512 (copiar)</source>
            <translation>SHA-512（复制）</translation>
        </message>
        <message>
            <source>Salida</source>
            <translation>输出</translation>
        </message>
        <message>
            <source>Salir de ZudeZAR</source>
            <translation>退出 ZudeZAR</translation>
        </message>
        <message>
            <source>Salir igualmente</source>
            <translation>仍然退出</translation>
        </message>
        <message>
            <source>Salir sin guardar</source>
            <translation>不保存并退出</translation>
        </message>
        <message>
            <source>Sangría</source>
            <translation>缩进</translation>
        </message>
        <message>
            <source>Sangría automática al pulsar Intro</source>
            <translation>按回车时自动缩进</translation>
        </message>
        <message>
            <source>Se abren de a poco y podés seguir trabajando mientras tanto. El primero es «%1» y el último, «%2».</source>
            <translation>它们会逐步打开，在此期间你可以继续工作。第一个是“%1”，最后一个是“%2”。</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1</source>
            <translation>你在 %1 所在磁盘上的空间配额已用完</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>你在 %1 所在磁盘上的空间配额已用完。为了通过写入同一文件来保存 %2（它有其他链接，或其文件夹不允许新建文件），ZudeZAR 会先在文件旁边的 %1 中保存其原内容的副本，但空间不够。文件没有被修改：请在该磁盘上释放空间后重新保存，或将其保存到其他位置。</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>你在 ZudeZAR 数据文件夹（%1）所在磁盘上的空间配额已用完。为了通过写入同一文件来保存 %2（它有其他链接，或其文件夹不允许新建文件），ZudeZAR 会先在那里保存其原内容的副本，但空间不够。文件没有被修改：请在该磁盘上释放空间后重新保存，或将其保存到其他位置。</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco.</source>
            <translation>你的磁盘空间配额已用完。</translation>
        </message>
        <message>
            <source>Se añadieron %1 servidores desde ~/.ssh/config (se conectan con tu configuración y agente de SSH).</source>
            <translation>已从 ~/.ssh/config 添加 %1 个服务器（使用你的 SSH 配置和代理连接）。</translation>
        </message>
        <message>
            <source>Se borran también su contraseña guardada en el llavero.</source>
            <translation>保存在密钥环中的密码也会被删除。</translation>
        </message>
        <message>
            <source>Se canceló el listado de %1.</source>
            <translation>已取消列出 %1。</translation>
        </message>
        <message>
            <source>Se canceló la importación.</source>
            <translation>导入已取消。</translation>
        </message>
        <message>
            <source>Se canceló la subida de %1 a %2.</source>
            <translation>已取消将 %1 上传到 %2。</translation>
        </message>
        <message>
            <source>Se cerró la conexión SFTP con %1 (código %2).</source>
            <translation>与 %1 的 SFTP 连接已关闭（代码 %2）。</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se enviaban datos.</source>
            <translation>发送数据时与 %1 的连接中断。</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se recibían datos.</source>
            <translation>接收数据时与 %1 的连接中断。</translation>
        </message>
        <message>
            <source>Se crea el repositorio en tu cuenta, se añade como «origin» y se hace el primer push de %1.</source>
            <translation>将在你的账户中创建仓库，添加为“origin”，并首次推送 %1。</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores (con sus contraseñas, si estaban guardadas).</source>
            <translation>已导入 %1 个服务器（若有保存的密码也一并导入）。</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero %2 contraseñas no se guardaron: el llavero del sistema no las aceptó o no está disponible. Se van a pedir al conectar.</source>
            <translation>已导入 %1 个服务器，但有 %2 个密码未保存：系统密钥环没有接受它们或不可用。连接时会要求输入。</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero 1 contraseña no se guardó: el llavero del sistema no la aceptó o no está disponible. Se va a pedir al conectar.</source>
            <translation>已导入 %1 个服务器，但有 1 个密码未保存：系统密钥环没有接受它或不可用。连接时会要求输入。</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin confirmar.</source>
            <translation>未提交的更改将丢失。</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin guardar.</source>
            <translation>未保存的更改将丢失。</translation>
        </message>
        <message>
            <source>Se publica la carpeta del proyecto.</source>
            <translation>将发布项目文件夹。</translation>
        </message>
        <message>
            <source>Se publica la selección (o el documento entero si no hay selección) y se copia la URL.</source>
            <translation>将发布所选内容（若无选择则发布整个文档），并复制 URL。</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el archivo local no cambia). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>可以直接覆盖服务器上的文件，但如果连接中途断开，服务器上的文件会不完整（本地文件不变）。需要时直接写入 %1 吗？</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el texto sigue en el editor). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>可以直接覆盖服务器上的文件，但如果连接中途断开，服务器上的文件会不完整（文本仍在编辑器中）。需要时直接写入 %1 吗？</translation>
        </message>
        <message>
            <source>Se puede formatear HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL y los lenguajes con llaves (se re-sangran).</source>
            <translation>可以格式化 HTML、PHP、JavaScript、TypeScript、CSS、SCSS、JSON、XML、SQL 以及使用花括号的语言（重新缩进）。</translation>
        </message>
        <message>
            <source>Se sube %1 a la carpeta abierta en el explorador del servidor.</source>
            <translation>%1 将上传到服务器资源管理器中打开的文件夹。</translation>
        </message>
        <message>
            <source>Se usa para comprobar la sintaxis, la vista previa de PHP, «Ejecutar» y el servidor local (php -S).</source>
            <translation>用于语法检查、PHP 预览、“运行”和本地服务器（php -S）。</translation>
        </message>
        <message>
            <source>Se volverá a cargar la versión guardada en disco.</source>
            <translation>将重新加载磁盘上保存的版本。</translation>
        </message>
        <message>
            <source>Se volverá a descargar del servidor.</source>
            <translation>将从服务器重新下载。</translation>
        </message>
        <message>
            <source>Según el sistema</source>
            <translation>跟随系统</translation>
        </message>
        <message>
            <source>Seleccionar hasta la llave</source>
            <translation>选择到括号</translation>
        </message>
        <message>
            <source>Seleccionar línea</source>
            <translation>选择行</translation>
        </message>
        <message>
            <source>Seleccionar todas (varios cursores)</source>
            <translation>全部选择（多光标）</translation>
        </message>
        <message>
            <source>Seleccionar todas las apariciones</source>
            <translation>选择所有匹配项</translation>
        </message>
        <message>
            <source>Seleccionar todo</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>Selección</source>
            <translation>选择</translation>
        </message>
        <message>
            <source>Servidor</source>
            <translation>服务器</translation>
        </message>
        <message>
            <source>Servidor PHP en %1 (raíz %2)</source>
            <translation>PHP 服务器位于 %1（根目录 %2）</translation>
        </message>
        <message>
            <source>Servidor PHP integrado</source>
            <translation>内置 PHP 服务器</translation>
        </message>
        <message>
            <source>Servidor conectado (SFTP)</source>
            <translation>已连接的服务器 (SFTP)</translation>
        </message>
        <message>
            <source>Servidores</source>
            <translation>服务器</translation>
        </message>
        <message>
            <source>Sesión</source>
            <translation>会话</translation>
        </message>
        <message>
            <source>Si el archivo tenía otros nombres (enlaces), ZudeZAR no los encontró: siguen guardados a medias.</source>
            <translation>如果该文件还有其他名称（链接），ZudeZAR 没有找到它们：它们仍只保存了一部分。</translation>
        </message>
        <message>
            <source>Si la clave tiene frase de contraseña, se pedirá al conectar (o la toma del agente SSH o del llavero del sistema).</source>
            <translation>如果密钥有密码短语，将在连接时询问（或从 SSH 代理或系统密钥环获取）。</translation>
        </message>
        <message>
            <source>Si lo editás y guardás podés dañarlo.</source>
            <translation>如果编辑并保存，可能会损坏它。</translation>
        </message>
        <message>
            <source>Si no es UTF-8, leer como</source>
            <translation>非 UTF-8 时按此读取</translation>
        </message>
        <message>
            <source>Si no los guardás, se perderán.</source>
            <translation>如果不保存，将会丢失。</translation>
        </message>
        <message>
            <source>Si salís ahora puede que no terminen de subirse.</source>
            <translation>如果现在退出，可能无法完成上传。</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>下一个</translation>
        </message>
        <message>
            <source>Sin cambios</source>
            <translation>没有更改</translation>
        </message>
        <message>
            <source>Sin coincidencias</source>
            <translation>无匹配项</translation>
        </message>
        <message>
            <source>Sin comprobador para %1</source>
            <translation>没有适用于 %1 的检查器</translation>
        </message>
        <message>
            <source>Sin contar diferencias de espacios.</source>
            <translation>不计空白差异。</translation>
        </message>
        <message>
            <source>Sin información de Git para esta línea</source>
            <translation>此行没有 Git 信息</translation>
        </message>
        <message>
            <source>Sin lista de funciones para %1.</source>
            <translation>%1 没有函数列表。</translation>
        </message>
        <message>
            <source>Sin remoto</source>
            <translation>无远程</translation>
        </message>
        <message>
            <source>Sin resultados</source>
            <translation>无结果</translation>
        </message>
        <message>
            <source>Sin seguimiento</source>
            <translation>未跟踪</translation>
        </message>
        <message>
            <source>Sin título</source>
            <translation>未命名</translation>
        </message>
        <message>
            <source>Sin título %1</source>
            <translation>未命名 %1</translation>
        </message>
        <message>
            <source>Sin versión en Git</source>
            <translation>Git 中没有版本</translation>
        </message>
        <message>
            <source>Sin vista previa para </source>
            <translation>无预览：</translation>
        </message>
        <message>
            <source>Slug</source>
            <translation>Slug</translation>
        </message>
        <message>
            <source>Sobrescribir</source>
            <translation>覆盖</translation>
        </message>
        <message>
            <source>Solo lectura</source>
            <translation>只读</translation>
        </message>
        <message>
            <source>Soltar</source>
            <translation>拖放</translation>
        </message>
        <message>
            <source>Soltar igual</source>
            <translation>仍然放下</translation>
        </message>
        <message>
            <source>Su pregunta quedó sin respuesta y se cerró.</source>
            <translation>它的询问未得到回答，已关闭。</translation>
        </message>
        <message>
            <source>Subido %1 a %2</source>
            <translation>已将 %1 上传到 %2</translation>
        </message>
        <message>
            <source>Subido %1 a %2 directamente, sin archivo temporal: %3</source>
            <translation>已将 %1 直接上传到 %2，未使用临时文件：%3</translation>
        </message>
        <message>
            <source>Subido a %1</source>
            <translation>已上传到 %1</translation>
        </message>
        <message>
            <source>Subido a %1 directamente, sin archivo temporal:</source>
            <translation>已直接上传到 %1，未使用临时文件：</translation>
        </message>
        <message>
            <source>Subido a %1 sin archivo temporal</source>
            <translation>已上传到 %1，未使用临时文件</translation>
        </message>
        <message>
            <source>Subiendo a %1…</source>
            <translation>正在上传到 %1…</translation>
        </message>
        <message>
            <source>Subir</source>
            <translation>上传</translation>
        </message>
        <message>
            <source>Subir a servidor</source>
            <translation>上传到服务器</translation>
        </message>
        <message>
            <source>Subir al servidor al guardar archivos de la carpeta local</source>
            <translation>保存本地文件夹中的文件时上传到服务器</translation>
        </message>
        <message>
            <source>Subir archivos aquí…</source>
            <translation>上传文件到此处…</translation>
        </message>
        <message>
            <source>Subir archivos…</source>
            <translation>上传文件…</translation>
        </message>
        <message>
            <source>Subir el archivo actual al servidor</source>
            <translation>将当前文件上传到服务器</translation>
        </message>
        <message>
            <source>Sí</source>
            <translation>是</translation>
        </message>
        <message>
            <source>Tabs a espacios</source>
            <translation>制表符转空格</translation>
        </message>
        <message>
            <source>Tabulaciones</source>
            <translation>制表符</translation>
        </message>
        <message>
            <source>Tabulaciones → espacios</source>
            <translation>制表符 → 空格</translation>
        </message>
        <message>
            <source>Tamaño de letra (%1 / %2)</source>
            <translation>字号（%1 / %2）</translation>
        </message>
        <message>
            <source>Tamaño de letra: %1 pt</source>
            <translation>字号：%1 pt</translation>
        </message>
        <message>
            <source>Tamaño de texto por omisión</source>
            <translation>默认文字大小</translation>
        </message>
        <message>
            <source>Tamaño: %1 pt</source>
            <translation>大小：%1 pt</translation>
        </message>
        <message>
            <source>También se borra la contraseña guardada.</source>
            <translation>保存的密码也会被删除。</translation>
        </message>
        <message>
            <source>Tema</source>
            <translation>主题</translation>
        </message>
        <message>
            <source>Tema para la apariencia clara</source>
            <translation>浅色外观的主题</translation>
        </message>
        <message>
            <source>Tema para la apariencia oscura</source>
            <translation>深色外观的主题</translation>
        </message>
        <message>
            <source>Temas</source>
            <translation>主题</translation>
        </message>
        <message>
            <source>Temas claros (en Ajustes)</source>
            <translation>浅色主题（在设置中）</translation>
        </message>
        <message>
            <source>Temas oscuros (en Ajustes)</source>
            <translation>深色主题（在设置中）</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>终端</translation>
        </message>
        <message>
            <source>Terminal (%1)</source>
            <translation>终端（%1）</translation>
        </message>
        <message>
            <source>Terminal local</source>
            <translation>本地终端</translation>
        </message>
        <message>
            <source>Terminar el archivo con un salto de línea</source>
            <translation>文件以换行结尾</translation>
        </message>
        <message>
            <source>Texto</source>
            <translation>文本</translation>
        </message>
        <message>
            <source>Texto demasiado grande</source>
            <translation>文本过大</translation>
        </message>
        <message>
            <source>Texto nuevo</source>
            <translation>新文本</translation>
        </message>
        <message>
            <source>Texto → hexadecimal</source>
            <translation>文本 → 十六进制</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con %1.</source>
            <translation>连接 %1 超时。</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con GitHub.</source>
            <translation>连接 GitHub 超时。</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado con %1.</source>
            <translation>与 %1 通信超时。</translation>
        </message>
        <message>
            <source>Tipo Título</source>
            <translation>标题式大小写</translation>
        </message>
        <message>
            <source>Tipo oración</source>
            <translation>句首大写</translation>
        </message>
        <message>
            <source>Tipo título</source>
            <translation>标题格式</translation>
        </message>
        <message>
            <source>Tocá «Refrescar» para mostrarla de nuevo.</source>
            <translation>请点按“刷新”重新显示。</translation>
        </message>
        <message>
            <source>Todavía no hay servidores</source>
            <translation>还没有服务器</translation>
        </message>
        <message>
            <source>Todo</source>
            <translation>全部</translation>
        </message>
        <message>
            <source>Traer (pull)</source>
            <translation>拉取 (pull)</translation>
        </message>
        <message>
            <source>Traer todo al frente</source>
            <translation>全部前置</translation>
        </message>
        <message>
            <source>Transferencia cancelada.</source>
            <translation>传输已取消。</translation>
        </message>
        <message>
            <source>Transferencias</source>
            <translation>传输</translation>
        </message>
        <message>
            <source>Tu rama y la remota tienen cada una commits que la otra no tiene, así que no se puede traer avanzando sin más (fast-forward). Uní las dos con un merge o poné tus commits encima de los remotos con un rebase; por ejemplo, desde la terminal: «git pull --no-rebase» o «git pull --rebase».</source>
            <translation>你的分支和远程分支各有对方没有的提交，因此无法直接快进（fast-forward）。请用 merge 合并两者，或用 rebase 把你的提交放到远程提交之上；例如在终端中运行：“git pull --no-rebase”或“git pull --rebase”。</translation>
        </message>
        <message>
            <source>Tus repositorios en GitHub</source>
            <translation>你在 GitHub 上的仓库</translation>
        </message>
        <message>
            <source>URL del repositorio</source>
            <translation>仓库 URL</translation>
        </message>
        <message>
            <source>URL pública</source>
            <translation>公开 URL</translation>
        </message>
        <message>
            <source>URL: codificar</source>
            <translation>URL：编码</translation>
        </message>
        <message>
            <source>URL: decodificar</source>
            <translation>URL：解码</translation>
        </message>
        <message>
            <source>Un archivo nuevo en su lugar cambiaría su dueño o su grupo (%1:%2 → %3:%4).</source>
            <translation>用新文件替换会改变其所有者或组（%1:%2 → %3:%4）。</translation>
        </message>
        <message>
            <source>Un cursor por línea admite hasta %1 líneas.</source>
            <translation>每行一个光标最多支持 %1 行。</translation>
        </message>
        <message>
            <source>Un cursor por línea seleccionada</source>
            <translation>每个选中行一个光标</translation>
        </message>
        <message>
            <source>Un reemplazo en archivos se interrumpió</source>
            <translation>文件中的替换被中断</translation>
        </message>
        <message>
            <source>Una parte de la ruta no es una carpeta.</source>
            <translation>路径的一部分不是文件夹。</translation>
        </message>
        <message>
            <source>Uniendo líneas…</source>
            <translation>正在合并行…</translation>
        </message>
        <message>
            <source>Unir líneas</source>
            <translation>合并行</translation>
        </message>
        <message>
            <source>Unix / macOS (LF)</source>
            <translation>Unix / macOS (LF)</translation>
        </message>
        <message>
            <source>Usa tu configuración de SSH: ~/.ssh/config, el agente y las claves por omisión.</source>
            <translation>使用你的 SSH 配置：~/.ssh/config、代理和默认密钥。</translation>
        </message>
        <message>
            <source>Usar %1</source>
            <translation>使用 %1</translation>
        </message>
        <message>
            <source>Usar la selección para buscar</source>
            <translation>用所选内容查找</translation>
        </message>
        <message>
            <source>Usar tabulaciones</source>
            <translation>使用制表符</translation>
        </message>
        <message>
            <source>Usuario</source>
            <translation>用户</translation>
        </message>
        <message>
            <source>Usuario o contraseña incorrectos en %1.</source>
            <translation>%1 的用户名或密码不正确。</translation>
        </message>
        <message>
            <source>Ventana</source>
            <translation>窗口</translation>
        </message>
        <message>
            <source>Ver cambios (comparar con HEAD)</source>
            <translation>查看更改（与 HEAD 比较）</translation>
        </message>
        <message>
            <source>Ver mensaje completo</source>
            <translation>查看完整消息</translation>
        </message>
        <message>
            <source>Versión %1</source>
            <translation>版本 %1</translation>
        </message>
        <message>
            <source>Vista</source>
            <translation>视图</translation>
        </message>
        <message>
            <source>Vista previa</source>
            <translation>预览</translation>
        </message>
        <message>
            <source>Vista previa (HTML / Markdown / PHP)</source>
            <translation>预览（HTML / Markdown / PHP）</translation>
        </message>
        <message>
            <source>Vista previa: </source>
            <translation>预览：</translation>
        </message>
        <message>
            <source>Vista previa: la página pidió un diálogo (%1); la vista previa no muestra diálogos.</source>
            <translation>预览：页面请求了一个对话框（%1）；预览不显示对话框。</translation>
        </message>
        <message>
            <source>Volver a abrir</source>
            <translation>重新打开</translation>
        </message>
        <message>
            <source>Volver a abrir con…</source>
            <translation>重新打开为…</translation>
        </message>
        <message>
            <source>Volver a descargar del servidor</source>
            <translation>从服务器重新下载</translation>
        </message>
        <message>
            <source>Volver a la lista de servidores</source>
            <translation>返回服务器列表</translation>
        </message>
        <message>
            <source>Volver a la versión guardada</source>
            <translation>恢复到已保存版本</translation>
        </message>
        <message>
            <source>Volver al principio al llegar al final</source>
            <translation>到达末尾时从头开始</translation>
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
            <translation>无效的 XML</translation>
        </message>
        <message>
            <source>Y %1 nombres más que tampoco se abren.</source>
            <translation>另有 %1 个名称同样无法打开。</translation>
        </message>
        <message>
            <source>Ya estaba formateado</source>
            <translation>已经是格式化的</translation>
        </message>
        <message>
            <source>Ya existe un archivo con ese nombre.</source>
            <translation>已存在同名文件。</translation>
        </message>
        <message>
            <source>Ya existe un ítem con ese nombre.</source>
            <translation>已存在同名项目。</translation>
        </message>
        <message>
            <source>Ya existe una rama con ese nombre. Elegí otro.</source>
            <translation>已存在同名分支。请选择其他名称。</translation>
        </message>
        <message>
            <source>Ya existe una rama «%1».</source>
            <translation>已存在分支“%1”。</translation>
        </message>
        <message>
            <source>Ya existe «%1» en esta carpeta.</source>
            <translation>此文件夹中已存在“%1”。</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>缩放</translation>
        </message>
        <message>
            <source>ZudeZAR comprueba PHP, JavaScript, JSON, XML, Python, Shell, Ruby y Perl (usando los intérpretes instalados).</source>
            <translation>ZudeZAR 可检查 PHP、JavaScript、JSON、XML、Python、Shell、Ruby 和 Perl（使用已安装的解释器）。</translation>
        </message>
        <message>
            <source>ZudeZAR dejó solo para vos (permisos 0700) la carpeta %1, a la que lleva tu enlace %2: ahí guarda el texto que no guardaste, y otros usuarios podían leerlo.</source>
            <translation>ZudeZAR 已将你的链接 %2 指向的文件夹 %1 设为仅你可用（权限 0700）：那里保存着你未保存的文本，而其他用户之前可以读取它。</translation>
        </message>
        <message>
            <source>ZudeZAR guardó %1 entero mientras se preguntaba, así que no escribió nada más en él.</source>
            <translation>在询问期间 ZudeZAR 已完整保存了 %1，因此没有再向其中写入任何内容。</translation>
        </message>
        <message>
            <source>ZudeZAR no escribió nada. Las copias siguen guardadas y se volverá a preguntar en el próximo inicio.</source>
            <translation>ZudeZAR 没有写入任何内容。副本仍然保留，下次启动时会再次询问。</translation>
        </message>
        <message>
            <source>ZudeZAR no lee los recursos de %1: %2</source>
            <translation>ZudeZAR 不读取 %1 的资源：%2</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo traer lo que quedó sin guardar en %1, la carpeta provisoria de una sesión anterior (%2: %3). Queda ahí y lo vuelve a intentar en el próximo inicio.</source>
            <translation>ZudeZAR 无法取回先前会话的临时文件夹 %1 中未保存的内容（%2：%3）。内容仍留在那里，ZudeZAR 会在下次启动时重试。</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos</source>
            <translation>ZudeZAR 无法使用其数据文件夹</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos y en esta sesión guarda las copias de lo que no guardaste en %1, una carpeta provisoria. El próximo inicio las trae de vuelta, pero se pierden si antes se apaga la computadora o se cierra tu sesión.</source>
            <translation>ZudeZAR 无法使用其数据文件夹，本次会话中未保存内容的副本保存在临时文件夹 %1 中。下次启动时会将它们取回，但如果在此之前电脑关机或你的会话结束，它们就会丢失。</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. En esta sesión usa en su lugar %3, una carpeta privada provisoria: el próximo inicio trae de ahí el texto que no guardaste, pero se pierde si antes se apaga la computadora o se cierra tu sesión, así que guardá tus archivos antes de cerrar.</source>
            <translation>ZudeZAR 不使用 %1：%2。本次会话改用临时私有文件夹 %3：下次启动时会从那里取回你未保存的文本，但如果在此之前电脑关机或你的会话结束，文本就会丢失，所以请在关闭前保存文件。</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. Tampoco pudo crear una carpeta privada para usar en su lugar, así que no se abre.</source>
            <translation>ZudeZAR 不使用 %1：%2。它也无法创建一个私有文件夹来代替，因此不会打开。</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: el archivo que los nombra, %1, no es de confianza (%2).</source>
            <translation>ZudeZAR 不使用此构建的资源：指定它们的文件 %1 不可信（%2）。</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: no pudo leer el archivo que los nombra, %1 (%2).</source>
            <translation>ZudeZAR 不使用此构建的资源：无法读取指定它们的文件 %1（%2）。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró antes de escribir %1: el archivo tiene su contenido anterior, entero.</source>
            <translation>ZudeZAR 在写入 %1 之前关闭了：文件保留着完整的原内容。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras escribía el texto nuevo en %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR 在将新文本写入 %1 时关闭了：磁盘上的内容混合了新文本和原文本。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y después otro programa lo modificó. ZudeZAR no escribe sobre ese cambio.</source>
            <translation>ZudeZAR 在通过写入同一文件保存 %1 时关闭了，之后另一个程序修改了它。ZudeZAR 不会覆盖该修改。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y el archivo ya no tiene su contenido anterior: puede haber quedado a medias.</source>
            <translation>ZudeZAR 在通过写入同一文件保存 %1 时关闭了，文件已不再是原内容：它可能只保存了一部分。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR 在通过写入同一文件保存 %1 时关闭了：磁盘上的内容混合了新文本和原文本。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y el archivo ya no está en el disco.</source>
            <translation>ZudeZAR 在保存 %1 时关闭了，文件已不在磁盘上。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y en su lugar ahora hay otro archivo, que queda como está.</source>
            <translation>ZudeZAR 在保存 %1 时关闭了，现在其位置上是另一个文件，它保持不变。</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras restauraba el contenido anterior de %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR 在恢复 %1 的原内容时关闭了：磁盘上的内容混合了新文本和原文本。</translation>
        </message>
        <message>
            <source>ZudeZAR usa el token para listar y crear repositorios, publicar gists y hacer push/pull por HTTPS sin volver a pedir la contraseña. Se guarda en el llavero del sistema (el que desbloqueás al iniciar sesión).</source>
            <translation>ZudeZAR 使用该令牌列出和创建仓库、发布 Gist，并通过 HTTPS 执行 push/pull，而无需再次输入密码。它保存在系统密钥环中（即你登录时解锁的那个）。</translation>
        </message>
        <message>
            <source>ZudeZAR ya se está ejecutando para esta carpeta</source>
            <translation>此文件夹已有 ZudeZAR 在运行</translation>
        </message>
        <message>
            <source>al menos %1</source>
            <translation>至少 %1</translation>
        </message>
        <message>
            <source>archivo</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>copia</source>
            <translation>副本</translation>
        </message>
        <message>
            <source>código</source>
            <translation>代码</translation>
        </message>
        <message>
            <source>dejó como estaban %1</source>
            <translation>保留了 %1 原样</translation>
        </message>
        <message>
            <source>dejó como estaban en el servidor %1</source>
            <translation>保留了服务器上的 %1 原样</translation>
        </message>
        <message>
            <source>el documento cambió mientras se reemplazaba</source>
            <translation>替换期间文档已更改</translation>
        </message>
        <message>
            <source>el documento es de solo lectura</source>
            <translation>文档为只读</translation>
        </message>
        <message>
            <source>el servidor lista hasta %1 líneas de cada archivo</source>
            <translation>服务器对每个文件最多列出 %1 行</translation>
        </message>
        <message>
            <source>en el futuro</source>
            <translation>在未来</translation>
        </message>
        <message>
            <source>es demasiado grande para abrirlo</source>
            <translation>太大，无法打开</translation>
        </message>
        <message>
            <source>fecha desconocida</source>
            <translation>日期未知</translation>
        </message>
        <message>
            <source>function </source>
            <translation>function </translation>
        </message>
        <message>
            <source>guardó aparte %1</source>
            <translation>另存了 %1</translation>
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
            <translation>https://example.com（用于“在浏览器中打开”）</translation>
        </message>
        <message>
            <source>iNVERTIR mAYÚSCULAS</source>
            <translation>大小写互换</translation>
        </message>
        <message>
            <source>la carpeta</source>
            <translation>该文件夹</translation>
        </message>
        <message>
            <source>la carpeta %1 es de otro usuario</source>
            <translation>文件夹 %1 属于其他用户</translation>
        </message>
        <message>
            <source>la expresión regular tarda demasiado</source>
            <translation>正则表达式耗时过长</translation>
        </message>
        <message>
            <source>la lista del servidor se cortó en %1 líneas</source>
            <translation>服务器的列表在 %1 行处被截断</translation>
        </message>
        <message>
            <source>la lista muestra las primeras %1 de cada archivo</source>
            <translation>列表只显示每个文件的前 %1 处匹配</translation>
        </message>
        <message>
            <source>la plantilla de reemplazo no es válida</source>
            <translation>替换模板无效</translation>
        </message>
        <message>
            <source>la selección</source>
            <translation>所选内容</translation>
        </message>
        <message>
            <source>lleva fuera de las carpetas de la búsqueda</source>
            <translation>指向搜索文件夹之外</translation>
        </message>
        <message>
            <source>línea %1</source>
            <translation>第 %1 行</translation>
        </message>
        <message>
            <source>minúsculas</source>
            <translation>小写</translation>
        </message>
        <message>
            <source>más de %1</source>
            <translation>超过 %1</translation>
        </message>
        <message>
            <source>más de %1 niveles anidados</source>
            <translation>嵌套超过 %1 层</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede empezar con «.».</source>
            <translation>以“/”分隔的任何部分都不能以“.”开头。</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede terminar en «.lock».</source>
            <translation>以“/”分隔的任何部分都不能以“.lock”结尾。</translation>
        </message>
        <message>
            <source>no es un archivo común</source>
            <translation>不是普通文件</translation>
        </message>
        <message>
            <source>no existe %1</source>
            <translation>%1 不存在</translation>
        </message>
        <message>
            <source>no puede empezar con «-».</source>
            <translation>不能以“-”开头。</translation>
        </message>
        <message>
            <source>no puede empezar ni terminar con «/», ni tener dos «/» seguidas.</source>
            <translation>不能以“/”开头或结尾，也不能包含两个连续的“/”。</translation>
        </message>
        <message>
            <source>no puede tener caracteres de control ni ninguno de estos: ~ ^ : ? * [ \</source>
            <translation>不能包含控制字符或以下任何字符：~ ^ : ? * [ \</translation>
        </message>
        <message>
            <source>no puede tener dos puntos seguidos («..»).</source>
            <translation>不能包含两个连续的点（“..”）。</translation>
        </message>
        <message>
            <source>no puede tener espacios (podés usar «-» o «_», como en «mi-rama»).</source>
            <translation>不能包含空格（可以使用“-”或“_”，例如“my-branch”）。</translation>
        </message>
        <message>
            <source>no puede tener «@{».</source>
            <translation>不能包含“@{”。</translation>
        </message>
        <message>
            <source>no puede terminar en «.».</source>
            <translation>不能以“.”结尾。</translation>
        </message>
        <message>
            <source>no se encontró %1 (buscado en %2)</source>
            <translation>未找到 %1（已在 %2 中查找）</translation>
        </message>
        <message>
            <source>no se pudo abrir el servidor local de sus páginas (%1)</source>
            <translation>无法打开其页面的本地服务器 (%1)</translation>
        </message>
        <message>
            <source>no se pudo leer</source>
            <translation>无法读取</translation>
        </message>
        <message>
            <source>otros usuarios pueden entrar en la carpeta %1</source>
            <translation>其他用户可以进入文件夹 %1</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar %1</source>
            <translation>其他用户可以修改 %1</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar la carpeta %1</source>
            <translation>其他用户可以修改文件夹 %1</translation>
        </message>
        <message>
            <source>parece un archivo binario</source>
            <translation>似乎是二进制文件</translation>
        </message>
        <message>
            <source>reemplazó %1</source>
            <translation>替换了 %1</translation>
        </message>
        <message>
            <source>reemplazó en el servidor %1</source>
            <translation>替换了服务器上的 %1</translation>
        </message>
        <message>
            <source>remoto</source>
            <translation>远程</translation>
        </message>
        <message>
            <source>salir de la página</source>
            <translation>离开页面</translation>
        </message>
        <message>
            <source>saludar</source>
            <translation>greet</translation>
        </message>
        <message>
            <source>se detuvo antes de terminar</source>
            <translation>在完成前已停止</translation>
        </message>
        <message>
            <source>servidor.example.com o 192.168.1.10</source>
            <translation>server.example.com 或 192.168.1.10</translation>
        </message>
        <message>
            <source>ssh pide un dato para conectar con %1</source>
            <translation>ssh 请求连接 %1 所需的信息</translation>
        </message>
        <message>
            <source>sus bytes no vuelven iguales al escribirlo (finales de línea mezclados o secuencias no válidas)</source>
            <translation>写入后其字节与原来不一致（换行符混用或存在无效序列）</translation>
        </message>
        <message>
            <source>y %1 más</source>
            <translation>等另外 %1 个</translation>
        </message>
        <message>
            <source>}</source>
            <translation>}</translation>
        </message>
        <message>
            <source>«%1»</source>
            <translation>“%1”</translation>
        </message>
        <message>
            <source>«%1» es un archivo de un servidor: abrilo desde el menú Servidores (Conexión rápida… o el Gestor de servidores).</source>
            <translation>“%1”是服务器上的文件：请从“服务器”菜单（“快速连接…”或“服务器管理器”）打开它。</translation>
        </message>
        <message>
            <source>«%1» es una dirección %2:, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>“%1”是一个 %2: 地址，不是这台计算机上的文件：ZudeZAR 不打开它。</translation>
        </message>
        <message>
            <source>«%1» es una dirección web, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>“%1”是网址，不是这台计算机上的文件：ZudeZAR 不打开它。</translation>
        </message>
        <message>
            <source>«%1» no es un archivo de esta computadora.</source>
            <translation>“%1”不是这台电脑上的文件。</translation>
        </message>
        <message>
            <source>«%1» no se pudo leer ni apartar (%2)</source>
            <translation>“%1”既无法读取也无法移开（%2）</translation>
        </message>
        <message>
            <source>«%1» no sirve como nombre de rama: %2</source>
            <translation>“%1”不能用作分支名称：%2</translation>
        </message>
        <message>
            <source>«%1» ya está en %2 y no es el que viste allí</source>
            <translation>“%1” 已在 %2 上，且不是您在那里看到的文件</translation>
        </message>
        <message>
            <source>«%1» ya existe en %2 y es distinto</source>
            <translation>“%1” 已存在于 %2 中且内容不同</translation>
        </message>
        <message>
            <source>«Excluir» dejó fuera %1</source>
            <translation>“排除”过滤掉了 %1</translation>
        </message>
        <message>
            <source>«HEAD» es un nombre que git se reserva.</source>
            <translation>“HEAD”是 git 保留的名称。</translation>
        </message>
        <message>
            <source>¿A qué servidor?</source>
            <translation>上传到哪个服务器？</translation>
        </message>
        <message>
            <source>¿Abrir %1 archivos?</source>
            <translation>打开 %1 个文件？</translation>
        </message>
        <message>
            <source>¿Comprobar este archivo Perl?</source>
            <translation>检查此 Perl 文件？</translation>
        </message>
        <message>
            <source>¿Cuántas veces?</source>
            <translation>多少次？</translation>
        </message>
        <message>
            <source>¿Descargarlo para editar?</source>
            <translation>下载以进行编辑？</translation>
        </message>
        <message>
            <source>¿Descartar los cambios de %1?</source>
            <translation>放弃 %1 的更改？</translation>
        </message>
        <message>
            <source>¿Eliminar del servidor la carpeta «%1» y todo su contenido?</source>
            <translation>要从服务器删除文件夹“%1”及其全部内容吗？</translation>
        </message>
        <message>
            <source>¿Eliminar el servidor «%1»?</source>
            <translation>要删除服务器“%1”吗？</translation>
        </message>
        <message>
            <source>¿Eliminar «%1» del servidor?</source>
            <translation>要从服务器删除“%1”吗？</translation>
        </message>
        <message>
            <source>¿Eliminar «%1»?</source>
            <translation>要删除“%1”吗？</translation>
        </message>
        <message>
            <source>¿Guardar los cambios antes de salir?</source>
            <translation>退出前保存更改吗？</translation>
        </message>
        <message>
            <source>¿Guardar los cambios de "%1"?</source>
            <translation>保存对 "%1" 的更改？</translation>
        </message>
        <message>
            <source>¿Guardar los cambios del servidor?</source>
            <translation>保存对服务器的更改吗？</translation>
        </message>
        <message>
            <source>¿Guardar una copia en otro lugar?</source>
            <translation>在其他位置保存副本？</translation>
        </message>
        <message>
            <source>¿Hacer push antes de abrir el pull request?</source>
            <translation>打开拉取请求前先推送？</translation>
        </message>
        <message>
            <source>¿Mover «%1» a la papelera?</source>
            <translation>将“%1”移到回收站？</translation>
        </message>
        <message>
            <source>¿Pegar %1 de texto?</source>
            <translation>粘贴 %1 的文本？</translation>
        </message>
        <message>
            <source>¿Pegar un texto de tamaño todavía desconocido?</source>
            <translation>粘贴大小尚未知的文本？</translation>
        </message>
        <message>
            <source>¿Preparar todos los cambios y confirmarlos?</source>
            <translation>暂存所有更改并提交？</translation>
        </message>
        <message>
            <source>¿Quién cambió esta línea? (blame)</source>
            <translation>谁修改了这一行？(blame)</translation>
        </message>
        <message>
            <source>¿Reemplazar %1 coincidencias en %2 archivos?</source>
            <translation>要替换 %2 个文件中的 %1 处匹配吗？</translation>
        </message>
        <message>
            <source>¿Soltar %1 de texto?</source>
            <translation>放下 %1 的文本？</translation>
        </message>
        <message>
            <source>¿Soltar un texto de tamaño todavía desconocido?</source>
            <translation>放下大小尚未知的文本？</translation>
        </message>
        <message>
            <source>¿Usar un árbol de trabajo fuera de la carpeta abierta?</source>
            <translation>使用打开的文件夹之外的工作树吗？</translation>
        </message>
        <message>
            <source>¿Volver a abrir con %1?</source>
            <translation>用 %1 重新打开？</translation>
        </message>
        <message>
            <source>…y %1 más (la lista completa está en el panel de salida).</source>
            <translation>…还有 %1 个（完整列表在输出面板中）。</translation>
        </message>
        <message>
            <source>✓ Sin errores de sintaxis</source>
            <translation>✓ 没有语法错误</translation>
        </message>
    </context>
</TS>
