<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
    <context>
        <name>ZudeZAR</name>
        <message>
            <source>

Selección: </source>
            <translation>

Selection: </translation>
        </message>
        <message>
            <source>
Codificación: </source>
            <translation>
Encoding: </translation>
        </message>
        <message>
            <source>
Líneas: </source>
            <translation>
Lines: </translation>
        </message>
        <message>
            <source>
Palabras: </source>
            <translation>
Words: </translation>
        </message>
        <message>
            <source>
Párrafos: </source>
            <translation>
Paragraphs: </translation>
        </message>
        <message>
            <source>
Sin espacios: </source>
            <translation>
Without spaces: </translation>
        </message>
        <message>
            <source>
Tamaño UTF-8: </source>
            <translation>
UTF-8 size: </translation>
        </message>
        <message>
            <source>  ($1, $2… para grupos)</source>
            <translation>  ($1, $2… for groups)</translation>
        </message>
        <message>
            <source>  // comentario</source>
            <translation>  // comment</translation>
        </message>
        <message>
            <source>  echo </source>
            <translation>  echo </translation>
        </message>
        <message>
            <source> (%1 junto con el archivo que se está abriendo)</source>
            <translation> (%1 together with the file being opened)</translation>
        </message>
        <message>
            <source> (%1 junto con los %2 archivos que se están abriendo)</source>
            <translation> (%1 together with the %2 files being opened)</translation>
        </message>
        <message>
            <source> (%1 sel.</source>
            <translation> (%1 sel.</translation>
        </message>
        <message>
            <source> (HEAD)</source>
            <translation> (HEAD)</translation>
        </message>
        <message>
            <source> (con errores: </source>
            <translation> (with errors: </translation>
        </message>
        <message>
            <source> (editor)</source>
            <translation> (editor)</translation>
        </message>
        <message>
            <source> (en disco)</source>
            <translation> (on disk)</translation>
        </message>
        <message>
            <source> (servidor)</source>
            <translation> (server)</translation>
        </message>
        <message>
            <source> . </source>
            <translation> . </translation>
        </message>
        <message>
            <source> Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas.</source>
            <translation> If memory runs out, the system may become very slow or close programs.</translation>
        </message>
        <message>
            <source> También podés guardar la copia junto al archivo, en %1, hasta que termine de escribirse.</source>
            <translation> You can also keep the copy beside the file, in %1, until it is written.</translation>
        </message>
        <message>
            <source> caracteres, </source>
            <translation> characters, </translation>
        </message>
        <message>
            <source> copia</source>
            <translation> copy</translation>
        </message>
        <message>
            <source> de </source>
            <translation> of </translation>
        </message>
        <message>
            <source> líneas</source>
            <translation> lines</translation>
        </message>
        <message>
            <source> palabras, </source>
            <translation> words, </translation>
        </message>
        <message>
            <source> parece un archivo binario</source>
            <translation> looks like a binary file</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR abre archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> is %1. ZudeZAR opens files of up to %2 (%3 in UTF-16).</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR compara archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> is %1. ZudeZAR compares files of up to %2 (%3 in UTF-16).</translation>
        </message>
        <message>
            <source> resultados</source>
            <translation> results</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles.</source>
            <translation> and the machine has %1 available.</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles. Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas. Podés cerrar documentos u otros programas antes de abrirlo.</source>
            <translation> and the machine has %1 available. If memory runs out, the system may become very slow or close programs. You can close documents or other programs before opening it.</translation>
        </message>
        <message>
            <source> · %1 cursores</source>
            <translation> · %1 cursors</translation>
        </message>
        <message>
            <source> ¿Qué querés hacer?</source>
            <translation> What do you want to do?</translation>
        </message>
        <message>
            <source>"Hola "</source>
            <translation>"Hello "</translation>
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
            <translation>%1 The copies are still kept and you will be asked again at the next start.</translation>
        </message>
        <message>
            <source>%1 abre la paleta con todos los comandos · %2 va a cualquier archivo del proyecto</source>
            <translation>%1 opens the palette with every command · %2 goes to any file of the project</translation>
        </message>
        <message>
            <source>%1 archivos</source>
            <translation>%1 files</translation>
        </message>
        <message>
            <source>%1 archivos no coinciden con «Incluir»</source>
            <translation>%1 files do not match “Include”</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (binarios)</source>
            <translation>%1 files skipped (binary)</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (la expresión regular tarda demasiado)</source>
            <translation>%1 files skipped (the regular expression takes too long)</translation>
        </message>
        <message>
            <source>%1 cambió después de un guardado interrumpido</source>
            <translation>%1 changed after an interrupted save</translation>
        </message>
        <message>
            <source>%1 cambió en disco</source>
            <translation>%1 changed on disk</translation>
        </message>
        <message>
            <source>%1 cambió en disco.</source>
            <translation>%1 changed on disk.</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor</source>
            <translation>%1 changed on the server</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor mientras se subía; no se reemplazó.</source>
            <translation>%1 changed on the server while it was uploaded; it was not replaced.</translation>
        </message>
        <message>
            <source>%1 cambió mientras se leía: otro programa lo está escribiendo. Volvé a abrirlo en un momento.</source>
            <translation>%1 changed while it was being read: another program is writing it. Open it again in a moment.</translation>
        </message>
        <message>
            <source>%1 carpetas</source>
            <translation>%1 folders</translation>
        </message>
        <message>
            <source>%1 cerró la conexión sin responder.</source>
            <translation>%1 closed the connection without replying.</translation>
        </message>
        <message>
            <source>%1 copiado: %2…</source>
            <translation>%1 copied: %2…</translation>
        </message>
        <message>
            <source>%1 de %2</source>
            <translation>%1 of %2</translation>
        </message>
        <message>
            <source>%1 de %2: %3</source>
            <translation>%1 of %2: %3</translation>
        </message>
        <message>
            <source>%1 es de otra versión del programa</source>
            <translation>%1 is from another version of the program</translation>
        </message>
        <message>
            <source>%1 es de otro usuario</source>
            <translation>%1 belongs to another user</translation>
        </message>
        <message>
            <source>%1 es un archivo especial del sistema, sin un tamaño fijo (se arma al leerlo): ZudeZAR no lo abre.</source>
            <translation>%1 is a special file of the system, without a fixed size (it is made as it is read): ZudeZAR does not open it.</translation>
        </message>
        <message>
            <source>%1 es un enlace a %2, que no existe (¿está conectado ese disco?)</source>
            <translation>%1 is a link to %2, which does not exist (is that disk connected?)</translation>
        </message>
        <message>
            <source>%1 es un enlace de otro usuario</source>
            <translation>%1 is a link of another user's</translation>
        </message>
        <message>
            <source>%1 es una cadena de enlaces sin fin</source>
            <translation>%1 is an endless chain of links</translation>
        </message>
        <message>
            <source>%1 espacios</source>
            <translation>%1 spaces</translation>
        </message>
        <message>
            <source>%1 está dentro de la carpeta %2, en la que no tenés permiso para entrar.</source>
            <translation>%1 is inside the folder %2, which you have no permission to enter.</translation>
        </message>
        <message>
            <source>%1 está en un disco de solo lectura</source>
            <translation>%1 is on a read-only disk</translation>
        </message>
        <message>
            <source>%1 líneas</source>
            <translation>%1 lines</translation>
        </message>
        <message>
            <source>%1 no dio su motor web</source>
            <translation>%1 did not provide its web engine</translation>
        </message>
        <message>
            <source>%1 no es un archivo común</source>
            <translation>%1 is not a regular file</translation>
        </message>
        <message>
            <source>%1 no es un archivo común.</source>
            <translation>%1 is not a regular file.</translation>
        </message>
        <message>
            <source>%1 no es una carpeta</source>
            <translation>%1 is not a folder</translation>
        </message>
        <message>
            <source>%1 pasa por enlaces simbólicos que forman un ciclo (o son demasiados).</source>
            <translation>%1 goes through symbolic links that form a loop (or are too many).</translation>
        </message>
        <message>
            <source>%1 pesa más de %2.</source>
            <translation>%1 is larger than %2.</translation>
        </message>
        <message>
            <source>%1 pt</source>
            <translation>%1 pt</translation>
        </message>
        <message>
            <source>%1 puede haber quedado guardado a medias</source>
            <translation>%1 may have been saved only in part</translation>
        </message>
        <message>
            <source>%1 quedó guardado a medias</source>
            <translation>%1 was saved only in part</translation>
        </message>
        <message>
            <source>%1 rechazó la conexión: el puerto no está abierto.</source>
            <translation>%1 refused the connection: the port is not open.</translation>
        </message>
        <message>
            <source>%1 se reemplazó por otro archivo mientras se preguntaba.</source>
            <translation>%1 was replaced by another file while you were being asked.</translation>
        </message>
        <message>
            <source>%1 y %2</source>
            <translation>%1 and %2</translation>
        </message>
        <message>
            <source>%1 ya está guardado</source>
            <translation>%1 is already saved</translation>
        </message>
        <message>
            <source>%1 ya existe en esa carpeta.</source>
            <translation>%1 already exists in that folder.</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco.</source>
            <translation>%1 is no longer on disk.</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco: se borró o se movió mientras se preguntaba.</source>
            <translation>%1 is no longer on the disk: it was deleted or moved while you were being asked.</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%3 archivos omitidos (más de %1, o de %2 en UTF-16: demasiado grandes para abrirlos)</source>
            <translation>%3 files skipped (over %1, or %2 in UTF-16: too large to open)</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>(eliminado)</source>
            <translation>(deleted)</translation>
        </message>
        <message>
            <source>(y %1 más)</source>
            <translation>(and %1 more)</translation>
        </message>
        <message>
            <source>) {</source>
            <translation>) {</translation>
        </message>
        <message>
            <source>), o línea:columna</source>
            <translation>), or line:column</translation>
        </message>
        <message>
            <source>, %1 lín.</source>
            <translation>, %1 lines</translation>
        </message>
        <message>
            <source>. Usá +10 / -10 para moverte relativo.</source>
            <translation>. Use +10 / -10 to move relative to it.</translation>
        </message>
        <message>
            <source>/var/www/html  (vacío = carpeta del usuario)</source>
            <translation>/var/www/html  (empty = the user’s folder)</translation>
        </message>
        <message>
            <source>1 archivo</source>
            <translation>1 file</translation>
        </message>
        <message>
            <source>1 archivo no coincide con «Incluir»</source>
            <translation>1 file does not match “Include”</translation>
        </message>
        <message>
            <source>1 archivo omitido (binario)</source>
            <translation>1 file skipped (binary)</translation>
        </message>
        <message>
            <source>1 archivo omitido (la expresión regular tarda demasiado)</source>
            <translation>1 file skipped (the regular expression takes too long)</translation>
        </message>
        <message>
            <source>1 archivo omitido (más de %1, o de %2 en UTF-16: demasiado grande para abrirlo)</source>
            <translation>1 file skipped (over %1, or %2 in UTF-16: too large to open)</translation>
        </message>
        <message>
            <source>1 carpeta</source>
            <translation>1 folder</translation>
        </message>
        <message>
            <source>42</source>
            <translation>42</translation>
        </message>
        <message>
            <source>: sin errores de sintaxis</source>
            <translation>: no syntax errors</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
        <message>
            <source>; %1 sin cambiar</source>
            <translation>; %1 unchanged</translation>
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
            <translation>OPEN EDITORS</translation>
        </message>
        <message>
            <source>Abierto</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Abreviaturas Emmet con Tab (HTML y CSS)</source>
            <translation>Emmet abbreviations with Tab (HTML and CSS)</translation>
        </message>
        <message>
            <source>Abrir</source>
            <translation>Open</translation>
        </message>
        <message>
            <source>Abrir %1 puede agotar la memoria</source>
            <translation>Opening %1 may exhaust the memory</translation>
        </message>
        <message>
            <source>Abrir archivo</source>
            <translation>Open file</translation>
        </message>
        <message>
            <source>Abrir carpeta</source>
            <translation>Open folder</translation>
        </message>
        <message>
            <source>Abrir carpeta…</source>
            <translation>Open folder…</translation>
        </message>
        <message>
            <source>Abrir como raíz</source>
            <translation>Open as root</translation>
        </message>
        <message>
            <source>Abrir con la app predeterminada</source>
            <translation>Open with the default app</translation>
        </message>
        <message>
            <source>Abrir en GitHub</source>
            <translation>Open on GitHub</translation>
        </message>
        <message>
            <source>Abrir en el navegador</source>
            <translation>Open in the browser</translation>
        </message>
        <message>
            <source>Abrir en la otra vista</source>
            <translation>Open in the other pane</translation>
        </message>
        <message>
            <source>Abrir igual</source>
            <translation>Open anyway</translation>
        </message>
        <message>
            <source>Abrir igualmente</source>
            <translation>Open anyway</translation>
        </message>
        <message>
            <source>Abrir los dos</source>
            <translation>Open both</translation>
        </message>
        <message>
            <source>Abrir reciente</source>
            <translation>Open recent</translation>
        </message>
        <message>
            <source>Abrir sitio web</source>
            <translation>Open website</translation>
        </message>
        <message>
            <source>Abrir terminal SSH</source>
            <translation>Open SSH terminal</translation>
        </message>
        <message>
            <source>Abrir terminal SSH aquí</source>
            <translation>Open SSH terminal here</translation>
        </message>
        <message>
            <source>Abrir terminal aquí</source>
            <translation>Open terminal here</translation>
        </message>
        <message>
            <source>Abrir una terminal</source>
            <translation>Open a terminal</translation>
        </message>
        <message>
            <source>Abrirlo como texto puede mostrar caracteres extraños y, si lo guardás, dañarlo.</source>
            <translation>Opening it as text may show strange characters and, if you save it, damage it.</translation>
        </message>
        <message>
            <source>Abrirlo ocupa unos %1 de memoria</source>
            <translation>Opening it takes about %1 of memory</translation>
        </message>
        <message>
            <source>Abrir…</source>
            <translation>Open…</translation>
        </message>
        <message>
            <source>Abrí un archivo.</source>
            <translation>Open a file.</translation>
        </message>
        <message>
            <source>Abrí una carpeta (%1) para buscar entre sus archivos.</source>
            <translation>Open a folder (%1) to search its files.</translation>
        </message>
        <message>
            <source>Abrí una carpeta de proyecto o elegí otra carpeta.</source>
            <translation>Open a project folder or choose another folder.</translation>
        </message>
        <message>
            <source>Abrí una carpeta para usar Git.</source>
            <translation>Open a folder to use Git.</translation>
        </message>
        <message>
            <source>Abrí una carpeta primero</source>
            <translation>Open a folder first</translation>
        </message>
        <message>
            <source>Abrí una terminal (%1) para ejecutarlo a mano.</source>
            <translation>Open a terminal (%1) to run it by hand.</translation>
        </message>
        <message>
            <source>Acceso denegado en %1. Revisá el usuario, la contraseña o la clave.</source>
            <translation>Access denied on %1. Check the user, the password or the key.</translation>
        </message>
        <message>
            <source>Acceso denegado.</source>
            <translation>Access denied.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Aceptar certificados TLS no válidos o autofirmados</source>
            <translation>Accept invalid or self-signed TLS certificates</translation>
        </message>
        <message>
            <source>Acerca de ZudeZAR</source>
            <translation>About ZudeZAR</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>Current: %1</translation>
        </message>
        <message>
            <source>Actual: línea </source>
            <translation>Current: line </translation>
        </message>
        <message>
            <source>Actualizar</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>Actualizar (fetch)</source>
            <translation>Fetch</translation>
        </message>
        <message>
            <source>Agente SSH / ~/.ssh/config</source>
            <translation>SSH agent / ~/.ssh/config</translation>
        </message>
        <message>
            <source>Ajuste de línea</source>
            <translation>Word wrap</translation>
        </message>
        <message>
            <source>Ajustes</source>
            <translation>Settings</translation>
        </message>
        <message>
            <source>Ajustes (%1)</source>
            <translation>Settings (%1)</translation>
        </message>
        <message>
            <source>Ajustes…</source>
            <translation>Settings…</translation>
        </message>
        <message>
            <source>Al abrir</source>
            <translation>When opening</translation>
        </message>
        <message>
            <source>Al abrir, restaurar las pestañas y carpetas de la última vez</source>
            <translation>On launch, restore the tabs and folders from last time</translation>
        </message>
        <message>
            <source>Al guardar</source>
            <translation>When saving</translation>
        </message>
        <message>
            <source>Al guardar se reemplazarán por "?".</source>
            <translation>They will be replaced by "?" when saving.</translation>
        </message>
        <message>
            <source>Alguien lo modificó después de que lo abriste (%1). ¿Qué querés hacer?</source>
            <translation>Someone modified it after you opened it (%1). What do you want to do?</translation>
        </message>
        <message>
            <source>Alguien lo modificó mientras se guardaba (%1); tu versión no lo reemplazó. ¿Qué querés hacer?</source>
            <translation>Someone changed it while it was being saved (%1); your version did not replace it. What do you want to do?</translation>
        </message>
        <message>
            <source>Algunas macros guardadas no se pudieron leer; quedaron aparte en «%1».</source>
            <translation>Some saved macros could not be read; they were set aside in “%1”.</translation>
        </message>
        <message>
            <source>Algunos elementos no se transfirieron; el resto sí:</source>
            <translation>Some items were not transferred; the rest were:</translation>
        </message>
        <message>
            <source>Ancho de tabulación: %1</source>
            <translation>Tab width: %1</translation>
        </message>
        <message>
            <source>Anterior</source>
            <translation>Previous</translation>
        </message>
        <message>
            <source>Antes de guardar</source>
            <translation>Before saving</translation>
        </message>
        <message>
            <source>Apariencia</source>
            <translation>Appearance</translation>
        </message>
        <message>
            <source>Apunta a %1. Si seguís, se reemplaza por el repositorio nuevo de GitHub.</source>
            <translation>It points to %1. If you go on, it is replaced by the new GitHub repository.</translation>
        </message>
        <message>
            <source>Archivo</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Archivo demasiado grande</source>
            <translation>File too large</translation>
        </message>
        <message>
            <source>Archivos</source>
            <translation>Files</translation>
        </message>
        <message>
            <source>Archivos nuevos</source>
            <translation>New files</translation>
        </message>
        <message>
            <source>Archivos ya cambiados:</source>
            <translation>Files already changed:</translation>
        </message>
        <message>
            <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
            <translation>Are you sure you want to leave this page? Changes that you made may not be saved.</translation>
        </message>
        <message>
            <source>Atajos de teclado y comandos…</source>
            <translation>Keyboard shortcuts and commands…</translation>
        </message>
        <message>
            <source>Aumentar sangría</source>
            <translation>Indent</translation>
        </message>
        <message>
            <source>Aumentar texto</source>
            <translation>Bigger text</translation>
        </message>
        <message>
            <source>Autenticación</source>
            <translation>Authentication</translation>
        </message>
        <message>
            <source>Autocompletar</source>
            <translation>Autocomplete</translation>
        </message>
        <message>
            <source>Autocompletar palabras y funciones</source>
            <translation>Autocomplete words and functions</translation>
        </message>
        <message>
            <source>Avisar si el archivo cambió en el servidor antes de sobrescribirlo</source>
            <translation>Warn if the file changed on the server before overwriting it</translation>
        </message>
        <message>
            <source>Ayuda</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Ayudas al escribir</source>
            <translation>Typing aids</translation>
        </message>
        <message>
            <source>Añadido</source>
            <translation>Added</translation>
        </message>
        <message>
            <source>Añadir</source>
            <translation>Add</translation>
        </message>
        <message>
            <source>Añadir carpeta al proyecto</source>
            <translation>Add folder to project</translation>
        </message>
        <message>
            <source>Añadir cursor abajo</source>
            <translation>Add cursor below</translation>
        </message>
        <message>
            <source>Añadir cursor arriba</source>
            <translation>Add cursor above</translation>
        </message>
        <message>
            <source>Añadir servidor…</source>
            <translation>Add server…</translation>
        </message>
        <message>
            <source>Añadir siguiente aparición</source>
            <translation>Add next occurrence</translation>
        </message>
        <message>
            <source>Bajar</source>
            <translation>Download</translation>
        </message>
        <message>
            <source>Barra de herramientas</source>
            <translation>Toolbar</translation>
        </message>
        <message>
            <source>Base64: codificar</source>
            <translation>Base64: encode</translation>
        </message>
        <message>
            <source>Base64: decodificar</source>
            <translation>Base64: decode</translation>
        </message>
        <message>
            <source>Borrar la lista</source>
            <translation>Clear the list</translation>
        </message>
        <message>
            <source>Borrar marcas</source>
            <translation>Clear marks</translation>
        </message>
        <message>
            <source>Buscando…</source>
            <translation>Searching…</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Find</translation>
        </message>
        <message>
            <source>Buscar anterior</source>
            <translation>Find previous</translation>
        </message>
        <message>
            <source>Buscar aquí</source>
            <translation>Search here</translation>
        </message>
        <message>
            <source>Buscar en archivos</source>
            <translation>Find in files</translation>
        </message>
        <message>
            <source>Buscar en archivos…</source>
            <translation>Find in files…</translation>
        </message>
        <message>
            <source>Buscar en el servidor…</source>
            <translation>Search on the server…</translation>
        </message>
        <message>
            <source>Buscar en esta carpeta…</source>
            <translation>Find in this folder…</translation>
        </message>
        <message>
            <source>Buscar la selección en archivos</source>
            <translation>Find the selection in files</translation>
        </message>
        <message>
            <source>Buscar siguiente</source>
            <translation>Find next</translation>
        </message>
        <message>
            <source>Buscar solo en la selección</source>
            <translation>Find in selection only</translation>
        </message>
        <message>
            <source>Buscar…</source>
            <translation>Find…</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el final</source>
            <translation>Search restarted from the end</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el principio</source>
            <translation>Search restarted from the beginning</translation>
        </message>
        <message>
            <source>Búsquedas recientes</source>
            <translation>Recent searches</translation>
        </message>
        <message>
            <source>CONSTANTE</source>
            <translation>CONSTANT</translation>
        </message>
        <message>
            <source>Cada parte del nombre entre «/» tiene que tener algo, y no puede ser «.» ni «..».</source>
            <translation>Each part of the name between “/” must have something in it, and cannot be “.” or “..”.</translation>
        </message>
        <message>
            <source>Calculando el resumen…</source>
            <translation>Computing the digest…</translation>
        </message>
        <message>
            <source>Cambiando la sangría…</source>
            <translation>Changing the indentation…</translation>
        </message>
        <message>
            <source>Cambiar de rama</source>
            <translation>Switch branch</translation>
        </message>
        <message>
            <source>Cambiar de rama…</source>
            <translation>Switch Branch…</translation>
        </message>
        <message>
            <source>Cambios (%1)</source>
            <translation>Changes (%1)</translation>
        </message>
        <message>
            <source>Cambios externos</source>
            <translation>External changes</translation>
        </message>
        <message>
            <source>Cancelado</source>
            <translation>Cancelled</translation>
        </message>
        <message>
            <source>Cancelado.</source>
            <translation>Cancelled.</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Caracteres: </source>
            <translation>Characters: </translation>
        </message>
        <message>
            <source>Carpeta local (opcional)</source>
            <translation>Local folder (optional)</translation>
        </message>
        <message>
            <source>Carpeta remota inicial</source>
            <translation>Initial remote folder</translation>
        </message>
        <message>
            <source>Carpeta superior</source>
            <translation>Parent folder</translation>
        </message>
        <message>
            <source>Carpetas</source>
            <translation>Folders</translation>
        </message>
        <message>
            <source>Carpetas del proyecto</source>
            <translation>Project folders</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Close</translation>
        </message>
        <message>
            <source>Cerrar (Esc)</source>
            <translation>Close (Esc)</translation>
        </message>
        <message>
            <source>Cerrar etiquetas HTML/XML</source>
            <translation>Close HTML/XML tags</translation>
        </message>
        <message>
            <source>Cerrar las de la derecha</source>
            <translation>Close tabs to the right</translation>
        </message>
        <message>
            <source>Cerrar las demás</source>
            <translation>Close others</translation>
        </message>
        <message>
            <source>Cerrar las demás pestañas</source>
            <translation>Close other tabs</translation>
        </message>
        <message>
            <source>Cerrar las guardadas</source>
            <translation>Close saved</translation>
        </message>
        <message>
            <source>Cerrar panel</source>
            <translation>Close panel</translation>
        </message>
        <message>
            <source>Cerrar paréntesis, corchetes y comillas</source>
            <translation>Close brackets, braces and quotes</translation>
        </message>
        <message>
            <source>Cerrar pestaña</source>
            <translation>Close tab</translation>
        </message>
        <message>
            <source>Cerrar sesión</source>
            <translation>Sign out</translation>
        </message>
        <message>
            <source>Cerrar todas</source>
            <translation>Close all</translation>
        </message>
        <message>
            <source>Cerrar todas las pestañas</source>
            <translation>Close all tabs</translation>
        </message>
        <message>
            <source>Claro</source>
            <translation>Light</translation>
        </message>
        <message>
            <source>Clave privada</source>
            <translation>Private key</translation>
        </message>
        <message>
            <source>Clic para escribir una ruta</source>
            <translation>Click to type a path</translation>
        </message>
        <message>
            <source>Clientes, Producción…</source>
            <translation>Clients, Production…</translation>
        </message>
        <message>
            <source>Clonar</source>
            <translation>Clone</translation>
        </message>
        <message>
            <source>Clonar aquí</source>
            <translation>Clone here</translation>
        </message>
        <message>
            <source>Clonar en la otra vista</source>
            <translation>Clone in the other pane</translation>
        </message>
        <message>
            <source>Clonar repositorio</source>
            <translation>Clone repository</translation>
        </message>
        <message>
            <source>Clonar repositorio…</source>
            <translation>Clone repository…</translation>
        </message>
        <message>
            <source>Clonar…</source>
            <translation>Clone…</translation>
        </message>
        <message>
            <source>Codificación</source>
            <translation>Encoding</translation>
        </message>
        <message>
            <source>Codificación (convertir al guardar)</source>
            <translation>Encoding (convert on save)</translation>
        </message>
        <message>
            <source>Codificar</source>
            <translation>Encode</translation>
        </message>
        <message>
            <source>Codificar / decodificar</source>
            <translation>Encode / decode</translation>
        </message>
        <message>
            <source>Comandos</source>
            <translation>Commands</translation>
        </message>
        <message>
            <source>Comentando…</source>
            <translation>Commenting…</translation>
        </message>
        <message>
            <source>Comentar</source>
            <translation>Comment</translation>
        </message>
        <message>
            <source>Comentar / descomentar</source>
            <translation>Toggle comment</translation>
        </message>
        <message>
            <source>Compactar</source>
            <translation>Minify</translation>
        </message>
        <message>
            <source>Compactar (minificar)</source>
            <translation>Compact (minify)</translation>
        </message>
        <message>
            <source>Compactar no está disponible para %1. Funciona con JSON, XML, CSS y HTML.</source>
            <translation>Minify is not available for %1. It works with JSON, XML, CSS and HTML.</translation>
        </message>
        <message>
            <source>Comparación aproximada: hay demasiadas diferencias.</source>
            <translation>Approximate comparison: there are too many differences.</translation>
        </message>
        <message>
            <source>Comparar</source>
            <translation>Compare</translation>
        </message>
        <message>
            <source>Comparar con Git (HEAD)</source>
            <translation>Compare with Git (HEAD)</translation>
        </message>
        <message>
            <source>Comparar con HEAD</source>
            <translation>Compare with HEAD</translation>
        </message>
        <message>
            <source>Comparar con el portapapeles</source>
            <translation>Compare with the clipboard</translation>
        </message>
        <message>
            <source>Comparar con la otra vista</source>
            <translation>Compare with the other pane</translation>
        </message>
        <message>
            <source>Comparar con la versión guardada</source>
            <translation>Compare with the saved version</translation>
        </message>
        <message>
            <source>Completado</source>
            <translation>Completed</translation>
        </message>
        <message>
            <source>Comprobando la codificación…</source>
            <translation>Checking the encoding…</translation>
        </message>
        <message>
            <source>Comprobar</source>
            <translation>Check</translation>
        </message>
        <message>
            <source>Comprobar sintaxis</source>
            <translation>Check syntax</translation>
        </message>
        <message>
            <source>Con esto activado podés salir sin guardar y, al volver, encontrás todo como lo dejaste.</source>
            <translation>With this on you can quit without saving and find everything as you left it when you come back.</translation>
        </message>
        <message>
            <source>Con estos %1 servidores la lista de sitios pasaría de %2, más de lo que el programa puede guardar; no se importó ninguno.</source>
            <translation>With these %1 servers the list of sites would exceed %2, more than the program can save; none was imported.</translation>
        </message>
        <message>
            <source>Conectado a %1 (%2, %3)</source>
            <translation>Connected to %1 (%2, %3)</translation>
        </message>
        <message>
            <source>Conectando con %1…</source>
            <translation>Connecting to %1…</translation>
        </message>
        <message>
            <source>Conectar</source>
            <translation>Connect</translation>
        </message>
        <message>
            <source>Conectar a servidor</source>
            <translation>Connect to server</translation>
        </message>
        <message>
            <source>Conectar…</source>
            <translation>Connect…</translation>
        </message>
        <message>
            <source>Conectate a un servidor SFTP en la pestaña Servidores para buscar allí.</source>
            <translation>Connect to an SFTP server in the Servers tab to search there.</translation>
        </message>
        <message>
            <source>Conectá tu cuenta con un token personal</source>
            <translation>Connect your account with a personal token</translation>
        </message>
        <message>
            <source>Conectá tu cuenta de GitHub para ver tus repositorios.</source>
            <translation>Connect your GitHub account to see your repositories.</translation>
        </message>
        <message>
            <source>Conexión cancelada.</source>
            <translation>Connection cancelled.</translation>
        </message>
        <message>
            <source>Conexión correcta. %1 tiene %2 elementos.</source>
            <translation>Connection works. %1 has %2 items.</translation>
        </message>
        <message>
            <source>Conexión rápida</source>
            <translation>Quick connect</translation>
        </message>
        <message>
            <source>Conexión rápida…</source>
            <translation>Quick connect…</translation>
        </message>
        <message>
            <source>Confirmar</source>
            <translation>Commit</translation>
        </message>
        <message>
            <source>Confirmar (commit)…</source>
            <translation>Commit…</translation>
        </message>
        <message>
            <source>Confirmar y enviar (push)</source>
            <translation>Commit and push</translation>
        </message>
        <message>
            <source>Conflictos (%1)</source>
            <translation>Conflicts (%1)</translation>
        </message>
        <message>
            <source>Conservar ambos</source>
            <translation>Keep both</translation>
        </message>
        <message>
            <source>Conservar el del servidor</source>
            <translation>Keep the server’s</translation>
        </message>
        <message>
            <source>Conservar el local</source>
            <translation>Keep the local one</translation>
        </message>
        <message>
            <source>Conservar el nuevo</source>
            <translation>Keep the new one</translation>
        </message>
        <message>
            <source>Conservar lo no guardado entre sesiones (copias de seguridad automáticas)</source>
            <translation>Keep unsaved work between sessions (automatic backups)</translation>
        </message>
        <message>
            <source>Contando…</source>
            <translation>Counting…</translation>
        </message>
        <message>
            <source>Contraseña</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>Contraseña de %1</source>
            <translation>Password for %1</translation>
        </message>
        <message>
            <source>Control de código</source>
            <translation>Source control</translation>
        </message>
        <message>
            <source>Control de código (Git)</source>
            <translation>Source control (Git)</translation>
        </message>
        <message>
            <source>Convertir a…</source>
            <translation>Convert to…</translation>
        </message>
        <message>
            <source>Convertir en slug</source>
            <translation>Convert to slug</translation>
        </message>
        <message>
            <source>Convertir igualmente</source>
            <translation>Convert anyway</translation>
        </message>
        <message>
            <source>Convirtiendo…</source>
            <translation>Converting…</translation>
        </message>
        <message>
            <source>Copia de %1</source>
            <translation>Copy of %1</translation>
        </message>
        <message>
            <source>Copia local del sitio</source>
            <translation>Local copy of the site</translation>
        </message>
        <message>
            <source>Copia local — volvé a cargar para ver la versión del servidor</source>
            <translation>Local copy — reload to see the server’s version</translation>
        </message>
        <message>
            <source>Copiado</source>
            <translation>Copied</translation>
        </message>
        <message>
            <source>Copiando…</source>
            <translation>Copying…</translation>
        </message>
        <message>
            <source>Copiar</source>
            <translation>Copy</translation>
        </message>
        <message>
            <source>Copiar hash</source>
            <translation>Copy hash</translation>
        </message>
        <message>
            <source>Copiar la dirección</source>
            <translation>Copy Address</translation>
        </message>
        <message>
            <source>Copiar la ruta</source>
            <translation>Copy Path</translation>
        </message>
        <message>
            <source>Copiar ruta</source>
            <translation>Copy path</translation>
        </message>
        <message>
            <source>Copiar ruta relativa</source>
            <translation>Copy relative path</translation>
        </message>
        <message>
            <source>Corregir el último commit (amend)</source>
            <translation>Amend the last commit</translation>
        </message>
        <message>
            <source>Cortar</source>
            <translation>Cut</translation>
        </message>
        <message>
            <source>Crear gist</source>
            <translation>Create gist</translation>
        </message>
        <message>
            <source>Crear gist con la selección…</source>
            <translation>Create gist from the selection…</translation>
        </message>
        <message>
            <source>Crear pull request…</source>
            <translation>Create pull request…</translation>
        </message>
        <message>
            <source>Crear repositorio</source>
            <translation>Create repository</translation>
        </message>
        <message>
            <source>Crear repositorio aquí</source>
            <translation>Create repository here</translation>
        </message>
        <message>
            <source>Crear un token en GitHub (permisos «repo» y «gist»)</source>
            <translation>Create a token on GitHub (“repo” and “gist” scopes)</translation>
        </message>
        <message>
            <source>Cuenta de GitHub</source>
            <translation>GitHub account</translation>
        </message>
        <message>
            <source>Cuenta de GitHub…</source>
            <translation>GitHub account…</translation>
        </message>
        <message>
            <source>Datos</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Decodificando…</source>
            <translation>Decoding…</translation>
        </message>
        <message>
            <source>Del texto nuevo no quedó copia.</source>
            <translation>No copy of the new text was left.</translation>
        </message>
        <message>
            <source>Descargando %1…</source>
            <translation>Downloading %1…</translation>
        </message>
        <message>
            <source>Descargando…</source>
            <translation>Downloading…</translation>
        </message>
        <message>
            <source>Descargar</source>
            <translation>Download</translation>
        </message>
        <message>
            <source>Descargar aquí</source>
            <translation>Download here</translation>
        </message>
        <message>
            <source>Descargar…</source>
            <translation>Download…</translation>
        </message>
        <message>
            <source>Descartar</source>
            <translation>Discard</translation>
        </message>
        <message>
            <source>Descartar cambios</source>
            <translation>Discard changes</translation>
        </message>
        <message>
            <source>Descartar cambios…</source>
            <translation>Discard changes…</translation>
        </message>
        <message>
            <source>Desconectar</source>
            <translation>Disconnect</translation>
        </message>
        <message>
            <source>Desconectar todo</source>
            <translation>Disconnect all</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>Undo</translation>
        </message>
        <message>
            <source>Deshaciendo…</source>
            <translation>Undoing…</translation>
        </message>
        <message>
            <source>Desplegar bloque</source>
            <translation>Unfold block</translation>
        </message>
        <message>
            <source>Desplegar todo</source>
            <translation>Unfold all</translation>
        </message>
        <message>
            <source>Despliegue</source>
            <translation>Deploy</translation>
        </message>
        <message>
            <source>Detectar a partir del contenido</source>
            <translation>Detect from the content</translation>
        </message>
        <message>
            <source>Detectar la sangría de cada archivo</source>
            <translation>Detect each file’s indentation</translation>
        </message>
        <message>
            <source>Detectar sangría</source>
            <translation>Detect indentation</translation>
        </message>
        <message>
            <source>Detener</source>
            <translation>Stop</translation>
        </message>
        <message>
            <source>Detener el servidor PHP</source>
            <translation>Stop the PHP server</translation>
        </message>
        <message>
            <source>Detener la grabación</source>
            <translation>Stop recording</translation>
        </message>
        <message>
            <source>Diferencia anterior</source>
            <translation>Previous difference</translation>
        </message>
        <message>
            <source>Diferencia siguiente</source>
            <translation>Next difference</translation>
        </message>
        <message>
            <source>Dirección no válida</source>
            <translation>Invalid address</translation>
        </message>
        <message>
            <source>Disponibles</source>
            <translation>Available</translation>
        </message>
        <message>
            <source>Distinguir mayúsculas</source>
            <translation>Match case</translation>
        </message>
        <message>
            <source>Dividir</source>
            <translation>Split</translation>
        </message>
        <message>
            <source>Dividir el editor</source>
            <translation>Split the editor</translation>
        </message>
        <message>
            <source>Dividir en horizontal</source>
            <translation>Split horizontally</translation>
        </message>
        <message>
            <source>Documento formateado</source>
            <translation>Document formatted</translation>
        </message>
        <message>
            <source>Documento grande: la vista previa no se actualiza mientras escribís. Tocá «Actualizar» cuando quieras verla al día.</source>
            <translation>Large document: the preview does not update while you type. Click “Refresh” whenever you want it up to date.</translation>
        </message>
        <message>
            <source>Documentos abiertos</source>
            <translation>Open documents</translation>
        </message>
        <message>
            <source>Duplicar</source>
            <translation>Duplicate</translation>
        </message>
        <message>
            <source>Duplicar línea</source>
            <translation>Duplicate line</translation>
        </message>
        <message>
            <source>Duplicar línea o selección</source>
            <translation>Duplicate line or selection</translation>
        </message>
        <message>
            <source>Dónde buscar</source>
            <translation>Where to search</translation>
        </message>
        <message>
            <source>Edición</source>
            <translation>Edit</translation>
        </message>
        <message>
            <source>Editar servidor…</source>
            <translation>Edit server…</translation>
        </message>
        <message>
            <source>Editar…</source>
            <translation>Edit…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Editor de código para archivos locales y servidores</source>
            <translation>Code editor for local files and servers</translation>
        </message>
        <message>
            <source>Ejecutar</source>
            <translation>Run</translation>
        </message>
        <message>
            <source>Ejecutar archivo</source>
            <translation>Run file</translation>
        </message>
        <message>
            <source>Ejecutar la macro varias veces</source>
            <translation>Run the macro several times</translation>
        </message>
        <message>
            <source>El archivo anida más de %1 elementos (línea %2); no se importa un archivo así.</source>
            <translation>The file nests more than %1 elements (line %2); such a file is not imported.</translation>
        </message>
        <message>
            <source>El archivo declara entidades XML (línea %1); no se importa un archivo así.</source>
            <translation>The file declares XML entities (line %1); such a file is not imported.</translation>
        </message>
        <message>
            <source>El archivo del servidor cambió desde que se listó su carpeta, o no se había listado. «Conservar ambos» sube el tuyo como «%1».</source>
            <translation>The server’s file changed since its folder was listed, or it had not been listed. “Keep both” uploads yours as “%1”.</translation>
        </message>
        <message>
            <source>El archivo es un programa que se está ejecutando.</source>
            <translation>The file is a program that is running.</translation>
        </message>
        <message>
            <source>El archivo local no es igual al que se descarga. «Conservar ambos» guarda el del servidor como «%1».</source>
            <translation>The local file is not the same as the one being downloaded. “Keep both” saves the server’s as “%1”.</translation>
        </message>
        <message>
            <source>El archivo no es un XML válido (línea %1): %2</source>
            <translation>The file is not valid XML (line %1): %2</translation>
        </message>
        <message>
            <source>El archivo no está en el último commit (HEAD) o no hay repositorio.</source>
            <translation>The file is not in the last commit (HEAD), or there is no repository.</translation>
        </message>
        <message>
            <source>El archivo o la carpeta no existe.</source>
            <translation>The file or folder does not exist.</translation>
        </message>
        <message>
            <source>El archivo que se estaba guardando sigue en %1.</source>
            <translation>The file that was being saved is still at %1.</translation>
        </message>
        <message>
            <source>El archivo quedó como estaba. Liberá espacio en ese disco y volvé a guardar, o guardá una copia en otro lugar.</source>
            <translation>The file was left as it was. Free space on that disk and save again, or save a copy somewhere else.</translation>
        </message>
        <message>
            <source>El archivo se moverá a la papelera.</source>
            <translation>The file will be moved to the trash.</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite el servidor.</source>
            <translation>The file exceeds the size the server accepts.</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite su disco.</source>
            <translation>The file is larger than its disk allows.</translation>
        </message>
        <message>
            <source>El archivo tiene otros nombres en el servidor (enlaces duros): un archivo nuevo en su lugar los separaría.</source>
            <translation>The file has other names on the server (hard links): a new file in its place would split them apart.</translation>
        </message>
        <message>
            <source>El archivo tiene un texto demasiado largo en «%1» (línea %2): pasa de %3 caracteres.</source>
            <translation>The file has too long a text in “%1” (line %2): it exceeds %3 characters.</translation>
        </message>
        <message>
            <source>El archivo ya no está disponible (se reemplazó, o el disco de red lo perdió).</source>
            <translation>The file is no longer available (it was replaced, or the network disk lost it).</translation>
        </message>
        <message>
            <source>El cambio se aplica al reiniciar ZudeZAR.</source>
            <translation>The change takes effect when ZudeZAR restarts.</translation>
        </message>
        <message>
            <source>El certificado TLS de %1 no es válido. Si confiás en el servidor, activá «Aceptar certificados no válidos».</source>
            <translation>The TLS certificate of %1 is not valid. If you trust the server, turn on “Accept invalid certificates”.</translation>
        </message>
        <message>
            <source>El contenido anterior y el nuevo siguen guardados aparte: podés abrirlos para compararlos, o decidir en el próximo inicio.</source>
            <translation>The previous content and the new one are still kept apart: you can open them to compare them, or decide at the next start.</translation>
        </message>
        <message>
            <source>El disco de %1 dio un error</source>
            <translation>The disk of %1 reported an error</translation>
        </message>
        <message>
            <source>El disco de %1 no está conectado</source>
            <translation>The disk of %1 is not connected</translation>
        </message>
        <message>
            <source>El disco de red o el programa que lo montaba (como sshfs) se desconectó. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a conectar el disco y guardá de nuevo.</source>
            <translation>The network disk or the program that mounted it (such as sshfs) was disconnected. Your text is still in the tab: save it somewhere else, or reconnect the disk and save again.</translation>
        </message>
        <message>
            <source>El disco de red ya no encuentra %1</source>
            <translation>The network disk no longer finds %1</translation>
        </message>
        <message>
            <source>El disco es de solo lectura.</source>
            <translation>The disk is read-only.</translation>
        </message>
        <message>
            <source>El disco no está conectado (se desconectó el disco de red o el programa que lo montaba).</source>
            <translation>The disk is not connected (the network disk or the program that mounted it was disconnected).</translation>
        </message>
        <message>
            <source>El disco no respondió a tiempo.</source>
            <translation>The disk did not answer in time.</translation>
        </message>
        <message>
            <source>El dispositivo no está disponible.</source>
            <translation>The device is not available.</translation>
        </message>
        <message>
            <source>El enlace lleva fuera de la carpeta que se sube.</source>
            <translation>The link leads outside the folder being uploaded.</translation>
        </message>
        <message>
            <source>El enlace no lleva a ningún archivo: su destino no existe o forma un ciclo.</source>
            <translation>The link does not lead to any file: its target does not exist or forms a loop.</translation>
        </message>
        <message>
            <source>El formateador no devolvió nada.</source>
            <translation>The formatter returned nothing.</translation>
        </message>
        <message>
            <source>El formateador no terminó en %1 s y se detuvo.</source>
            <translation>The formatter did not finish within %1 s and was stopped.</translation>
        </message>
        <message>
            <source>El historial para deshacer de «%1» llegó a su límite en el disco: se descartaron los pasos más antiguos.</source>
            <translation>The undo history of “%1” reached its limit on disk: the oldest steps were discarded.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: el servidor envió una entrada de más de %2 KiB.</source>
            <translation>The listing of %1 was stopped: the server sent an entry of more than %2 KiB.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: supera los %2.</source>
            <translation>The listing of %1 was stopped: it exceeds %2.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: tiene más de %2 elementos.</source>
            <translation>The listing of %1 was stopped: it has more than %2 items.</translation>
        </message>
        <message>
            <source>El llavero del sistema no está disponible</source>
            <translation>The system keyring is not available</translation>
        </message>
        <message>
            <source>El nombre de usuario no es válido.</source>
            <translation>The user name is not valid.</translation>
        </message>
        <message>
            <source>El nombre del servidor no es válido: usá letras, números, puntos y guiones, o una dirección IP.</source>
            <translation>The server name is not valid: use letters, digits, dots and hyphens, or an IP address.</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo para el disco local.</source>
            <translation>The name is too long for the local disk.</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo.</source>
            <translation>The name is too long.</translation>
        </message>
        <message>
            <source>El nombre no puede contener el carácter nulo.</source>
            <translation>The name cannot contain the null character.</translation>
        </message>
        <message>
            <source>El nombre no puede contener «/» ni ser «.» o «..».</source>
            <translation>The name cannot contain “/” or be “.” or “..”.</translation>
        </message>
        <message>
            <source>El nombre tiene caracteres de control, que FTP no puede transferir.</source>
            <translation>The name has control characters, which FTP cannot transfer.</translation>
        </message>
        <message>
            <source>El nombre «%1» es demasiado largo para ser el de un archivo: ZudeZAR no lo abre.</source>
            <translation>The name “%1” is too long to be a file's name: ZudeZAR does not open it.</translation>
        </message>
        <message>
            <source>El nombre «%1» no es texto UTF-8 válido: ZudeZAR no lo abre para no abrir otro archivo en su lugar.</source>
            <translation>The name “%1” is not valid UTF-8 text: ZudeZAR does not open it so as not to open another file in its place.</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa falló (señal %1).</source>
            <translation>The process that drew the preview crashed (signal %1).</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa fue cerrado desde afuera (señal %1).</source>
            <translation>The process that drew the preview was closed from outside (signal %1).</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó con el código %1.</source>
            <translation>The process that drew the preview ended with code %1.</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó.</source>
            <translation>The process that drew the preview ended.</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre las direcciones (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiala para abrirla en un navegador.</source>
            <translation>The desktop program that opens addresses (xdg-open) ended with an error (code %1) and did not open:

%2

Copy it to open it in a browser.</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre los archivos (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiá la ruta para abrirla de otro modo.</source>
            <translation>The desktop program that opens files (xdg-open) ended with an error (code %1) and did not open:

%2

Copy the path to open it some other way.</translation>
        </message>
        <message>
            <source>El puerto tiene que estar entre 1 y 65535.</source>
            <translation>The port must be between 1 and 65535.</translation>
        </message>
        <message>
            <source>El repositorio de %1 pertenece a otro usuario y git no lo abre (dubious ownership). Si confiás en esta carpeta, agregala como segura con el comando que indica git:</source>
            <translation>The repository of %1 belongs to another user and git does not open it (dubious ownership). If you trust this folder, add it as safe with the command git gives:</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2, fuera de la carpeta abierta. ZudeZAR no lo usa.</source>
            <translation>The repository of %1 has its working tree in %2, outside the open folder. ZudeZAR does not use it.</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2. ZudeZAR leerá y vigilará esa carpeta.</source>
            <translation>The repository of %1 has its working tree in %2. ZudeZAR will read and watch that folder.</translation>
        </message>
        <message>
            <source>El repositorio de %1 toma %2 como su árbol de trabajo. ZudeZAR no usa la raíz del sistema ni la carpeta personal como repositorio.</source>
            <translation>The repository of %1 takes %2 as its working tree. ZudeZAR does not use the system's root or the home folder as a repository.</translation>
        </message>
        <message>
            <source>El repositorio no tiene un remoto «origin».</source>
            <translation>The repository has no “origin” remote.</translation>
        </message>
        <message>
            <source>El repositorio ya tiene un remoto «origin»</source>
            <translation>The repository already has an “origin” remote</translation>
        </message>
        <message>
            <source>El resultado ocuparía más de %1 MB.</source>
            <translation>The result would take more than %1 MB.</translation>
        </message>
        <message>
            <source>El servidor dejó de enviar el listado; su conexión pasó a otra transferencia.</source>
            <translation>The server stopped sending the listing; its connection went to another transfer.</translation>
        </message>
        <message>
            <source>El servidor del disco de red ya no reconoce el archivo o su carpeta (se borró, se reemplazó o el servidor se reinició). Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a montar el disco y guardá de nuevo.</source>
            <translation>The network disk's server no longer recognizes the file or its folder (it was deleted, replaced, or the server restarted). Your text is still in the tab: save it somewhere else, or mount the disk again and save again.</translation>
        </message>
        <message>
            <source>El servidor envió un paquete SFTP demasiado grande.</source>
            <translation>The server sent an SFTP packet that is too large.</translation>
        </message>
        <message>
            <source>El servidor no aceptó el modo binario.</source>
            <translation>The server did not accept binary mode.</translation>
        </message>
        <message>
            <source>El servidor no admite FTPS (TLS). Probá con FTP simple.</source>
            <translation>The server does not support FTPS (TLS). Try plain FTP.</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto a %1.</source>
            <translation>The server does not allow creating a temporary file beside %1.</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto al archivo.</source>
            <translation>The server does not allow creating a temporary file beside the file.</translation>
        </message>
        <message>
            <source>El servidor no deja dar a un archivo nuevo el dueño de %1.</source>
            <translation>The server does not allow giving a new file the owner of %1.</translation>
        </message>
        <message>
            <source>El servidor no deja dar al archivo temporal los permisos del archivo (%1): reemplazarlo lo dejaría a la vista de más usuarios.</source>
            <translation>The server does not allow giving the temporary file the file's permissions (%1): replacing it would leave it visible to more users.</translation>
        </message>
        <message>
            <source>El servidor no deja reemplazar archivos en esta carpeta a través de un archivo temporal.</source>
            <translation>The server does not allow replacing files in this folder through a temporary file.</translation>
        </message>
        <message>
            <source>El servidor no deja renombrar un archivo temporal sobre el archivo.</source>
            <translation>The server does not allow renaming a temporary file over the file.</translation>
        </message>
        <message>
            <source>El servidor no entregó el archivo.</source>
            <translation>The server did not deliver the file.</translation>
        </message>
        <message>
            <source>El servidor no muestra el dueño ni el grupo de los archivos: un archivo nuevo en su lugar podría cambiarlos sin que se note.</source>
            <translation>The server does not show the files' owner or group: a new file in its place could change them unnoticed.</translation>
        </message>
        <message>
            <source>El servidor no permite retomar una transferencia.</source>
            <translation>The server does not allow resuming a transfer.</translation>
        </message>
        <message>
            <source>El servidor no sabe reemplazar %1 de una vez.</source>
            <translation>The server cannot replace %1 in one go.</translation>
        </message>
        <message>
            <source>El servidor no tiene espacio libre.</source>
            <translation>The server has no free space.</translation>
        </message>
        <message>
            <source>El servidor no tiene habilitado SFTP.</source>
            <translation>The server does not have SFTP enabled.</translation>
        </message>
        <message>
            <source>El servidor rechazó la operación</source>
            <translation>The server refused the operation</translation>
        </message>
        <message>
            <source>El servidor rechazó la orden.</source>
            <translation>The server refused the command.</translation>
        </message>
        <message>
            <source>El servidor respondió algo inesperado.</source>
            <translation>The server sent an unexpected reply.</translation>
        </message>
        <message>
            <source>El servidor ya no existe.</source>
            <translation>The server no longer exists.</translation>
        </message>
        <message>
            <source>El texto es demasiado largo para el formateador (hasta %1 millones de caracteres).</source>
            <translation>The text is too long for the formatter (up to %1 million characters).</translation>
        </message>
        <message>
            <source>El texto no es %1 válido.</source>
            <translation>The text is not valid %1.</translation>
        </message>
        <message>
            <source>El texto nuevo quedó a salvo aparte.</source>
            <translation>The new text was kept safe apart.</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que UTF-8 no puede guardar.</source>
            <translation>The text has characters that UTF-8 cannot store.</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que no existen en la codificación %1.</source>
            <translation>The text has characters that do not exist in the encoding %1.</translation>
        </message>
        <message>
            <source>El token de GitHub no es válido o expiró.</source>
            <translation>The GitHub token is not valid or has expired.</translation>
        </message>
        <message>
            <source>El token de GitHub se guardó solo para esta sesión.</source>
            <translation>The GitHub token was saved for this session only.</translation>
        </message>
        <message>
            <source>El ítem está en uso.</source>
            <translation>The item is in use.</translation>
        </message>
        <message>
            <source>El último guardado de este archivo no terminó y el archivo del servidor ya no es el que se leyó (%1): puede haber quedado a medias. ¿Qué querés hacer?</source>
            <translation>The last save of this file did not finish and the file on the server is no longer the one that was read (%1): it may be only partly written. What do you want to do?</translation>
        </message>
        <message>
            <source>Elegir…</source>
            <translation>Choose…</translation>
        </message>
        <message>
            <source>Elegí archivos o carpetas para subir a %1</source>
            <translation>Choose files or folders to upload to %1</translation>
        </message>
        <message>
            <source>Elegí archivos para editar o una carpeta para abrirla como proyecto</source>
            <translation>Choose files to edit or a folder to open as a project</translation>
        </message>
        <message>
            <source>Elegí dónde guardar «%1»</source>
            <translation>Choose where to save “%1”</translation>
        </message>
        <message>
            <source>Elegí la carpeta donde crear el repositorio</source>
            <translation>Choose the folder to create the repository in</translation>
        </message>
        <message>
            <source>Elegí sitemanager.xml (en ~/.config/filezilla/ o exportado desde FileZilla › Archivo › Exportar)</source>
            <translation>Choose sitemanager.xml (in ~/.config/filezilla/ or exported from FileZilla › File › Export)</translation>
        </message>
        <message>
            <source>Elegí una carpeta de proyecto</source>
            <translation>Choose a project folder</translation>
        </message>
        <message>
            <source>Eliminado</source>
            <translation>Deleted</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Delete</translation>
        </message>
        <message>
            <source>Eliminar la última macro guardada</source>
            <translation>Delete the last saved macro</translation>
        </message>
        <message>
            <source>Eliminar línea</source>
            <translation>Delete line</translation>
        </message>
        <message>
            <source>Eliminar…</source>
            <translation>Delete…</translation>
        </message>
        <message>
            <source>Emmet</source>
            <translation>Emmet</translation>
        </message>
        <message>
            <source>Empezar a grabar</source>
            <translation>Start recording</translation>
        </message>
        <message>
            <source>En %1 ahora hay otro archivo, que queda como está.</source>
            <translation>There is another file at %1 now, which is left as it is.</translation>
        </message>
        <message>
            <source>En conflicto</source>
            <translation>In conflict</translation>
        </message>
        <message>
            <source>En disco</source>
            <translation>On disk</translation>
        </message>
        <message>
            <source>En la barra de herramientas</source>
            <translation>In the toolbar</translation>
        </message>
        <message>
            <source>En la carpeta local hay un enlace o un archivo con ese nombre: se dejó como estaba.</source>
            <translation>In the local folder there is a link or a file with that name: it was left as it was.</translation>
        </message>
        <message>
            <source>Entidades</source>
            <translation>Entities</translation>
        </message>
        <message>
            <source>Enviar (push)</source>
            <translation>Push</translation>
        </message>
        <message>
            <source>Error al subir %1: %2</source>
            <translation>Error uploading %1: %2</translation>
        </message>
        <message>
            <source>Error al subir: %1</source>
            <translation>Upload error: %1</translation>
        </message>
        <message>
            <source>Error de JavaScript</source>
            <translation>JavaScript error</translation>
        </message>
        <message>
            <source>Error de lectura o escritura del disco.</source>
            <translation>Disk read or write error.</translation>
        </message>
        <message>
            <source>Error de sintaxis</source>
            <translation>Syntax error</translation>
        </message>
        <message>
            <source>Error del sistema: %1.</source>
            <translation>System error: %1.</translation>
        </message>
        <message>
            <source>Es una carpeta.</source>
            <translation>It is a folder.</translation>
        </message>
        <message>
            <source>Escapar</source>
            <translation>Escape</translation>
        </message>
        <message>
            <source>Escapar cadena (\n, \")</source>
            <translation>Escape string (\n, \")</translation>
        </message>
        <message>
            <source>Escribir directamente</source>
            <translation>Write directly</translation>
        </message>
        <message>
            <source>Escribí un comando…  (Tip: «&gt;» no hace falta)</source>
            <translation>Type a command…  (Tip: no “&gt;” needed)</translation>
        </message>
        <message>
            <source>Escribí un mensaje para el commit.</source>
            <translation>Write a message for the commit.</translation>
        </message>
        <message>
            <source>Escritura</source>
            <translation>Writing</translation>
        </message>
        <message>
            <source>Espacio fijo</source>
            <translation>Fixed space</translation>
        </message>
        <message>
            <source>Espacio flexible</source>
            <translation>Flexible space</translation>
        </message>
        <message>
            <source>Espacios a tabs</source>
            <translation>Spaces to tabs</translation>
        </message>
        <message>
            <source>Espacios iniciales → tabulaciones</source>
            <translation>Leading spaces → tabs</translation>
        </message>
        <message>
            <source>Espacios: %1</source>
            <translation>Spaces: %1</translation>
        </message>
        <message>
            <source>Esperando el texto de otro programa, que todavía no lo entregó. Esc cancela.</source>
            <translation>Waiting for the text of another program, which has not delivered it yet. Esc cancels.</translation>
        </message>
        <message>
            <source>Esta acción no se puede deshacer.</source>
            <translation>This cannot be undone.</translation>
        </message>
        <message>
            <source>Esta operación no se admite para este ítem o en este disco.</source>
            <translation>This operation is not supported for this item or on this disk.</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, que cuentan como %2 (las imágenes incrustadas, los scripts y los trazados cuentan un octavo), y la vista previa muestra documentos de hasta %3.</source>
            <translation>This document is too large for the preview: it is %1, which counts as %2 (embedded images, scripts and paths count one eighth), and the preview shows documents of up to %3.</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, y la vista previa muestra documentos de hasta %2.</source>
            <translation>This document is too large for the preview: it is %1, and the preview shows documents of up to %2.</translation>
        </message>
        <message>
            <source>Estos archivos ya tenían el reemplazo; los demás quedaron como estaban:</source>
            <translation>These files already had the replacement; the others were left as they were:</translation>
        </message>
        <message>
            <source>Excluir</source>
            <translation>Exclude</translation>
        </message>
        <message>
            <source>Expandir abreviatura (Emmet)</source>
            <translation>Expand abbreviation (Emmet)</translation>
        </message>
        <message>
            <source>Explorador</source>
            <translation>Explorer</translation>
        </message>
        <message>
            <source>Expresión regular</source>
            <translation>Regular expression</translation>
        </message>
        <message>
            <source>Expresión regular no válida</source>
            <translation>Invalid regular expression</translation>
        </message>
        <message>
            <source>FTP envía la contraseña sin cifrar. Si el servidor lo admite, usá FTPS o SFTP.</source>
            <translation>FTP sends the password unencrypted. If the server supports it, use FTPS or SFTP.</translation>
        </message>
        <message>
            <source>FTPS explícito (TLS)</source>
            <translation>Explicit FTPS (TLS)</translation>
        </message>
        <message>
            <source>FTPS implícito</source>
            <translation>Implicit FTPS</translation>
        </message>
        <message>
            <source>Falló el modo activo. Probá activar «Modo pasivo» en el sitio.</source>
            <translation>Active mode failed. Try turning on “Passive mode” for the site.</translation>
        </message>
        <message>
            <source>Falló el modo pasivo. Probá desactivar «Modo pasivo» en el sitio.</source>
            <translation>Passive mode failed. Try turning off “Passive mode” for the site.</translation>
        </message>
        <message>
            <source>Falló la conexión segura (TLS) con GitHub.</source>
            <translation>The secure (TLS) connection to GitHub failed.</translation>
        </message>
        <message>
            <source>Falló la negociación TLS con %1.</source>
            <translation>The TLS handshake with %1 failed.</translation>
        </message>
        <message>
            <source>Falló la subida.</source>
            <translation>The upload failed.</translation>
        </message>
        <message>
            <source>Falló la subida: el servidor guardó %1 de %2 bytes.</source>
            <translation>Upload failed: the server stored %1 of %2 bytes.</translation>
        </message>
        <message>
            <source>Falló la transferencia (error %1 de libcurl).</source>
            <translation>The transfer failed (libcurl error %1).</translation>
        </message>
        <message>
            <source>Falta completar el campo «Servidor».</source>
            <translation>The “Server” field must be filled in.</translation>
        </message>
        <message>
            <source>Falta el mensaje</source>
            <translation>The message is missing</translation>
        </message>
        <message>
            <source>Falta el token de GitHub</source>
            <translation>The GitHub token is missing</translation>
        </message>
        <message>
            <source>Falta la biblioteca de formato (%1).</source>
            <translation>The formatting library is missing (%1).</translation>
        </message>
        <message>
            <source>Falta marked.js</source>
            <translation>marked.js is missing</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filter</translation>
        </message>
        <message>
            <source>Filtrar ramas</source>
            <translation>Filter branches</translation>
        </message>
        <message>
            <source>Filtrar repositorios</source>
            <translation>Filter repositories</translation>
        </message>
        <message>
            <source>Fin de archivo</source>
            <translation>End of file</translation>
        </message>
        <message>
            <source>Fin de línea</source>
            <translation>Line ending</translation>
        </message>
        <message>
            <source>Formateando…</source>
            <translation>Formatting…</translation>
        </message>
        <message>
            <source>Formatear</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>Formatear documento</source>
            <translation>Format document</translation>
        </message>
        <message>
            <source>Formatear selección</source>
            <translation>Format selection</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>Fragmento</source>
            <translation>Snippet</translation>
        </message>
        <message>
            <source>Fuente</source>
            <translation>Font</translation>
        </message>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Gestor de servidores</source>
            <translation>Server manager</translation>
        </message>
        <message>
            <source>Gestor de servidores…</source>
            <translation>Site manager…</translation>
        </message>
        <message>
            <source>Gist creado — URL copiada</source>
            <translation>Gist created — URL copied</translation>
        </message>
        <message>
            <source>Git</source>
            <translation>Git</translation>
        </message>
        <message>
            <source>Git no acepta ese nombre de rama. Un nombre de rama no puede tener espacios, caracteres de control ni ~ ^ : ? * [ \, ni «..» o «@{», ni empezar con «-» o «.», ni terminar en «/», «.» o «.lock».</source>
            <translation>Git does not accept that branch name. A branch name cannot have spaces, control characters or ~ ^ : ? * [ \, nor “..” or “@{”, nor start with “-” or “.”, nor end with “/”, “.” or “.lock”.</translation>
        </message>
        <message>
            <source>Git no pudo leer el estado del repositorio.</source>
            <translation>Git could not read the repository's status.</translation>
        </message>
        <message>
            <source>Git no puede usar el repositorio de %1:</source>
            <translation>Git cannot use the repository of %1:</translation>
        </message>
        <message>
            <source>Git no respondió en %1 s y se detuvo. Puede que un archivo que git lee (.gitignore, .git/HEAD o uno que incluya la configuración) no sea un archivo común.</source>
            <translation>Git did not answer within %1 s and was stopped. A file git reads (.gitignore, .git/HEAD or one the configuration includes) may not be an ordinary file.</translation>
        </message>
        <message>
            <source>Git no sabe quién firma el commit. Poné tu nombre y tu correo, por ejemplo desde la terminal: «git config --global user.name "Tu Nombre"» y «git config --global user.email tu@correo»; después volvé a confirmar.</source>
            <translation>Git does not know who signs the commit. Set your name and email, for example from the terminal: “git config --global user.name "Tu Nombre"” and “git config --global user.email tu@correo”; then commit again.</translation>
        </message>
        <message>
            <source>Git toma el nombre «-» como la rama anterior; no se puede cambiar a una rama que se llame así.</source>
            <translation>Git takes the name “-” as the previous branch; you cannot switch to a branch with that name.</translation>
        </message>
        <message>
            <source>Git trabaja sobre una carpeta de proyecto.</source>
            <translation>Git works on a project folder.</translation>
        </message>
        <message>
            <source>Git: no se pudo actualizar (fetch)</source>
            <translation>Git: could not fetch</translation>
        </message>
        <message>
            <source>Git: no se pudo cambiar de rama</source>
            <translation>Git: could not switch branch</translation>
        </message>
        <message>
            <source>Git: no se pudo confirmar (commit)</source>
            <translation>Git: could not commit</translation>
        </message>
        <message>
            <source>Git: no se pudo descartar los cambios</source>
            <translation>Git: could not discard the changes</translation>
        </message>
        <message>
            <source>Git: no se pudo enviar (push)</source>
            <translation>Git: could not push</translation>
        </message>
        <message>
            <source>Git: no se pudo guardar en stash</source>
            <translation>Git: could not stash</translation>
        </message>
        <message>
            <source>Git: no se pudo preparar los cambios</source>
            <translation>Git: could not stage the changes</translation>
        </message>
        <message>
            <source>Git: no se pudo quitar del índice</source>
            <translation>Git: could not unstage</translation>
        </message>
        <message>
            <source>Git: no se pudo recuperar el stash</source>
            <translation>Git: could not pop the stash</translation>
        </message>
        <message>
            <source>Git: no se pudo traer (pull)</source>
            <translation>Git: could not pull</translation>
        </message>
        <message>
            <source>GitHub</source>
            <translation>GitHub</translation>
        </message>
        <message>
            <source>GitHub respondió una dirección para clonar que no es de %1: «%2». No se usó: no se envió ni se guardó nada.</source>
            <translation>GitHub answered a clone address that is not %1's: “%2”. It was not used: nothing was sent or saved.</translation>
        </message>
        <message>
            <source>Grabando macro</source>
            <translation>Recording macro</translation>
        </message>
        <message>
            <source>Grabando macro… (%1 otra vez no; usá «Detener»)</source>
            <translation>Recording macro… (not %1 again; use “Stop”)</translation>
        </message>
        <message>
            <source>Grabar macro</source>
            <translation>Record macro</translation>
        </message>
        <message>
            <source>Grupo (opcional)</source>
            <translation>Group (optional)</translation>
        </message>
        <message>
            <source>Guardado interrumpido: %1</source>
            <translation>Save interrupted: %1</translation>
        </message>
        <message>
            <source>Guardando…</source>
            <translation>Saving…</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Save</translation>
        </message>
        <message>
            <source>Guardar automáticamente los archivos locales al dejar de escribir</source>
            <translation>Save local files automatically when you stop typing</translation>
        </message>
        <message>
            <source>Guardar cambios en stash</source>
            <translation>Stash changes</translation>
        </message>
        <message>
            <source>Guardar como UTF-8</source>
            <translation>Save as UTF-8</translation>
        </message>
        <message>
            <source>Guardar como…</source>
            <translation>Save as…</translation>
        </message>
        <message>
            <source>Guardar con la copia junto al archivo</source>
            <translation>Save with the copy beside the file</translation>
        </message>
        <message>
            <source>Guardar con pérdida</source>
            <translation>Save with loss</translation>
        </message>
        <message>
            <source>Guardar la contraseña en el llavero</source>
            <translation>Save the password in the keyring</translation>
        </message>
        <message>
            <source>Guardar la macro…</source>
            <translation>Save the macro…</translation>
        </message>
        <message>
            <source>Guardar macro</source>
            <translation>Save macro</translation>
        </message>
        <message>
            <source>Guardar todo</source>
            <translation>Save all</translation>
        </message>
        <message>
            <source>Guardar una copia…</source>
            <translation>Save a copy…</translation>
        </message>
        <message>
            <source>Guardar…</source>
            <translation>Save…</translation>
        </message>
        <message>
            <source>Guardá tus servidores SFTP, FTP o FTPS para editar sus archivos directamente.</source>
            <translation>Save your SFTP, FTP or FTPS servers to edit their files directly.</translation>
        </message>
        <message>
            <source>Guía de columna: %1</source>
            <translation>Column guide: %1</translation>
        </message>
        <message>
            <source>Guía de columna: no</source>
            <translation>Column guide: off</translation>
        </message>
        <message>
            <source>Guías de sangría</source>
            <translation>Indent guides</translation>
        </message>
        <message>
            <source>HTML: codificar entidades</source>
            <translation>HTML: encode entities</translation>
        </message>
        <message>
            <source>HTML: decodificar entidades</source>
            <translation>HTML: decode entities</translation>
        </message>
        <message>
            <source>Hacer lo mismo con los demás</source>
            <translation>Do the same for the rest</translation>
        </message>
        <message>
            <source>Hash</source>
            <translation>Hash</translation>
        </message>
        <message>
            <source>Hay archivos en conflicto. Resolvé cada conflicto, prepará esos archivos y volvé a confirmar.</source>
            <translation>There are files in conflict. Resolve each conflict, stage those files and commit again.</translation>
        </message>
        <message>
            <source>Hay archivos subiéndose a un servidor</source>
            <translation>Files are being uploaded to a server</translation>
        </message>
        <message>
            <source>Hay caracteres que no existen en %1</source>
            <translation>Some characters do not exist in %1</translation>
        </message>
        <message>
            <source>Hay demasiados archivos abiertos.</source>
            <translation>Too many files are open.</translation>
        </message>
        <message>
            <source>Hay demasiados enlaces simbólicos en la ruta.</source>
            <translation>Too many symbolic links in the path.</translation>
        </message>
        <message>
            <source>Herramientas</source>
            <translation>Tools</translation>
        </message>
        <message>
            <source>Hexadecimal → texto</source>
            <translation>Hexadecimal → text</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>History</translation>
        </message>
        <message>
            <source>Hubo un error de lectura o escritura en el disco (puede estar fallando o desconectado). Tu texto sigue en la pestaña: guardalo en otro lugar.</source>
            <translation>There was a read or write error on the disk (it may be failing or disconnected). Your text is still in the tab: save it somewhere else.</translation>
        </message>
        <message>
            <source>Idioma</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>Ignorar</source>
            <translation>Ignore</translation>
        </message>
        <message>
            <source>Ignorar espacios</source>
            <translation>Ignore whitespace</translation>
        </message>
        <message>
            <source>Importación terminada</source>
            <translation>Import finished</translation>
        </message>
        <message>
            <source>Importar</source>
            <translation>Import</translation>
        </message>
        <message>
            <source>Importar de FileZilla…</source>
            <translation>Import from FileZilla…</translation>
        </message>
        <message>
            <source>Importar de ~/.ssh/config</source>
            <translation>Import from ~/.ssh/config</translation>
        </message>
        <message>
            <source>Imprimir…</source>
            <translation>Print…</translation>
        </message>
        <message>
            <source>Incluir (p. ej. *.php, *.js)</source>
            <translation>Include (e.g. *.php, *.js)</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Insert</translation>
        </message>
        <message>
            <source>Insertar Lorem ipsum</source>
            <translation>Insert Lorem ipsum</translation>
        </message>
        <message>
            <source>Insertar UUID</source>
            <translation>Insert UUID</translation>
        </message>
        <message>
            <source>Insertar espacios al pulsar Tab</source>
            <translation>Insert spaces when pressing Tab</translation>
        </message>
        <message>
            <source>Insertar fecha</source>
            <translation>Insert date</translation>
        </message>
        <message>
            <source>Insertar fecha y hora</source>
            <translation>Insert date and time</translation>
        </message>
        <message>
            <source>Insertar marca Unix</source>
            <translation>Insert Unix timestamp</translation>
        </message>
        <message>
            <source>Instalá PHP (por ejemplo con apt: sudo apt install php-cli) o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>Install PHP (for example with apt: sudo apt install php-cli) or give its path in Settings › Tools.</translation>
        </message>
        <message>
            <source>Interlineado: %1</source>
            <translation>Line spacing: %1</translation>
        </message>
        <message>
            <source>Invertir</source>
            <translation>Reverse</translation>
        </message>
        <message>
            <source>Invertir el orden de las líneas</source>
            <translation>Reverse the order of the lines</translation>
        </message>
        <message>
            <source>Invertir mayúsculas</source>
            <translation>Invert Case</translation>
        </message>
        <message>
            <source>Invirtiendo…</source>
            <translation>Reversing…</translation>
        </message>
        <message>
            <source>Invisibles</source>
            <translation>Invisibles</translation>
        </message>
        <message>
            <source>Ir a la definición</source>
            <translation>Go to definition</translation>
        </message>
        <message>
            <source>Ir a la llave correspondiente</source>
            <translation>Go to matching bracket</translation>
        </message>
        <message>
            <source>Ir a la línea %1</source>
            <translation>Go to line %1</translation>
        </message>
        <message>
            <source>Ir a la línea (%1)</source>
            <translation>Go to line (%1)</translation>
        </message>
        <message>
            <source>Ir a la línea…</source>
            <translation>Go to line…</translation>
        </message>
        <message>
            <source>Ir a la otra vista</source>
            <translation>Go to the other pane</translation>
        </message>
        <message>
            <source>Ir a un archivo del proyecto…  (escribí «:» para ir a una línea, «@» para símbolos)</source>
            <translation>Go to a project file…  (type “:” to go to a line, “@” for symbols)</translation>
        </message>
        <message>
            <source>Ir a un archivo…</source>
            <translation>Go to file…</translation>
        </message>
        <message>
            <source>Ir a un símbolo…</source>
            <translation>Go to symbol…</translation>
        </message>
        <message>
            <source>Ir a una función, clase o sección…</source>
            <translation>Go to a function, class or section…</translation>
        </message>
        <message>
            <source>JSON no válido</source>
            <translation>Invalid JSON</translation>
        </message>
        <message>
            <source>JSON: ordenar claves</source>
            <translation>JSON: sort keys</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 1.000.000 de caracteres).</source>
            <translation>The abbreviation is too large to expand (more than 1,000,000 characters).</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 10.000 elementos).</source>
            <translation>The abbreviation is too large to expand (more than 10,000 elements).</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 100 niveles).</source>
            <translation>The abbreviation is too large to expand (more than 100 levels).</translation>
        </message>
        <message>
            <source>La búsqueda falló en el servidor: </source>
            <translation>The search failed on the server: </translation>
        </message>
        <message>
            <source>La carpeta abierta no es un repositorio Git.</source>
            <translation>The open folder is not a Git repository.</translation>
        </message>
        <message>
            <source>La carpeta de %1 no existe</source>
            <translation>The folder of %1 does not exist</translation>
        </message>
        <message>
            <source>La carpeta ya tiene un repositorio Git.</source>
            <translation>The folder already has a Git repository.</translation>
        </message>
        <message>
            <source>La comprobación no terminó en %1 s y se detuvo.</source>
            <translation>The check did not finish within %1 s and was stopped.</translation>
        </message>
        <message>
            <source>La configuración quedó guardada en «%1».</source>
            <translation>The settings were saved in “%1”.</translation>
        </message>
        <message>
            <source>La contraseña se guardó solo para esta sesión.</source>
            <translation>The password was saved for this session only.</translation>
        </message>
        <message>
            <source>La contraseña tiene caracteres no válidos.</source>
            <translation>The password has invalid characters.</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» (%2) no se pudo leer. Quedó en su lugar y se volverá a intentar la próxima vez que abras ZudeZAR.</source>
            <translation>The backup of “%1” (%2) could not be read. It was left in place and will be tried again the next time you open ZudeZAR.</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» no es texto UTF-8 válido; quedó guardada aparte en %2.</source>
            <translation>The backup of “%1” is not valid UTF-8 text; it was set aside in %2.</translation>
        </message>
        <message>
            <source>La dirección no nombra un repositorio.</source>
            <translation>The address does not name a repository.</translation>
        </message>
        <message>
            <source>La expresión regular tarda demasiado</source>
            <translation>The regular expression takes too long</translation>
        </message>
        <message>
            <source>La huella del servidor %1 cambió respecto de la guardada en ~/.ssh/known_hosts. Si es un cambio legítimo, quitá la línea vieja con: ssh-keygen -R %2</source>
            <translation>The fingerprint of server %1 differs from the one saved in ~/.ssh/known_hosts. If the change is legitimate, remove the old line with: ssh-keygen -R %2</translation>
        </message>
        <message>
            <source>La huella del servidor %1 no está en ~/.ssh/known_hosts y la configuración de ssh pide conocerla de antemano. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>The fingerprint of server %1 is not in ~/.ssh/known_hosts, and the ssh configuration requires knowing it beforehand. Connect once with ssh in a terminal to check and accept it.</translation>
        </message>
        <message>
            <source>La lista de sitios quedó guardada en «%1».</source>
            <translation>The list of sites was saved in “%1”.</translation>
        </message>
        <message>
            <source>La operación no es válida para este ítem.</source>
            <translation>The operation is not valid for this item.</translation>
        </message>
        <message>
            <source>La pestaña tiene el texto nuevo, sin guardar.</source>
            <translation>The tab has the new text, unsaved.</translation>
        </message>
        <message>
            <source>La rama %1 tiene commits sin enviar</source>
            <translation>Branch %1 has commits that were not pushed</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es JSON válido (%1).</source>
            <translation>GitHub’s answer is not valid JSON (%1).</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta la lista de repositorios.</source>
            <translation>GitHub’s answer is not as expected: the list of repositories is missing.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta un objeto de repositorio.</source>
            <translation>GitHub’s answer is not as expected: a repository object is missing.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: «%1» falta o no tiene el tipo correcto.</source>
            <translation>GitHub’s answer is not as expected: “%1” is missing or has the wrong type.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub pasó de %1 y se descartó. Probá de nuevo más tarde.</source>
            <translation>GitHub's response exceeded %1 and was discarded. Try again later.</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres de control.</source>
            <translation>The path contains control characters.</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres no válidos (saltos de línea o caracteres nulos).</source>
            <translation>The path has invalid characters (line breaks or null characters).</translation>
        </message>
        <message>
            <source>La transferencia quedó incompleta.</source>
            <translation>The transfer was left incomplete.</translation>
        </message>
        <message>
            <source>La versión de libcurl instalada no admite FTP o FTPS.</source>
            <translation>The installed libcurl version does not support FTP or FTPS.</translation>
        </message>
        <message>
            <source>La vista previa no muestra tus últimos cambios: con un documento tan grande no se actualiza mientras escribís. Tocá «Actualizar» para verlos.</source>
            <translation>The preview does not show your latest changes: with a document this large it does not update while you type. Click “Refresh” to see them.</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el proceso que dibujaba la página llegó a su límite y se cerró.</source>
            <translation>The preview ran out of memory: the process that drew the page reached its limit and closed.</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el sistema cerró el proceso que dibujaba la página.</source>
            <translation>The preview ran out of memory: the system closed the process that drew the page.</translation>
        </message>
        <message>
            <source>Las copias de seguridad y la sesión están al día de nuevo.</source>
            <translation>The backups and the session are up to date again.</translation>
        </message>
        <message>
            <source>Las macros guardadas no se pudieron leer ni apartar; «%1» no se modificará: %2.</source>
            <translation>The saved macros could not be read or set aside; “%1” will not be changed: %2.</translation>
        </message>
        <message>
            <source>Las macros quedaron guardadas.</source>
            <translation>The macros were saved.</translation>
        </message>
        <message>
            <source>Lenguaje</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>Letra</source>
            <translation>Font</translation>
        </message>
        <message>
            <source>Limpiar</source>
            <translation>Clear</translation>
        </message>
        <message>
            <source>Lista de funciones</source>
            <translation>Function list</translation>
        </message>
        <message>
            <source>Lista de pestañas</source>
            <translation>Tab list</translation>
        </message>
        <message>
            <source>Lo que respondió git:</source>
            <translation>What git replied:</translation>
        </message>
        <message>
            <source>Los archivos abiertos se modifican en el editor (se puede deshacer); los demás se guardan directamente en disco.</source>
            <translation>Open files are changed in the editor (this can be undone); the others are saved straight to disk.</translation>
        </message>
        <message>
            <source>Los archivos con BOM o UTF-8 válido se detectan solos. Los sitios PHP antiguos suelen estar en Windows-1252 o ISO-8859-1.</source>
            <translation>Files with a BOM or valid UTF-8 are detected automatically. Old PHP sites are often in Windows-1252 or ISO-8859-1.</translation>
        </message>
        <message>
            <source>Los cambios del stash chocan con los del árbol de trabajo. Resolvé los conflictos; el stash se conserva hasta que lo borres.</source>
            <translation>The stash's changes clash with those of the working tree. Resolve the conflicts; the stash is kept until you delete it.</translation>
        </message>
        <message>
            <source>Los cambios no se pueden guardar</source>
            <translation>The changes can’t be saved</translation>
        </message>
        <message>
            <source>Los permisos se escriben en octal, con cifras del 0 al 7 (hasta 7777).</source>
            <translation>Permissions are written in octal, with digits from 0 to 7 (up to 7777).</translation>
        </message>
        <message>
            <source>Los textos son idénticos</source>
            <translation>The texts are identical</translation>
        </message>
        <message>
            <source>Lín %1, Col %2</source>
            <translation>Ln %1, Col %2</translation>
        </message>
        <message>
            <source>Línea %1: sin confirmar todavía</source>
            <translation>Line %1: not committed yet</translation>
        </message>
        <message>
            <source>Línea (1–</source>
            <translation>Line (1–</translation>
        </message>
        <message>
            <source>Línea añadida</source>
            <translation>Line added</translation>
        </message>
        <message>
            <source>Línea eliminada</source>
            <translation>Line deleted</translation>
        </message>
        <message>
            <source>Línea modificada</source>
            <translation>Line modified</translation>
        </message>
        <message>
            <source>MAYÚSCULAS</source>
            <translation>UPPERCASE</translation>
        </message>
        <message>
            <source>Mac clásico (CR)</source>
            <translation>Classic Mac (CR)</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Macro</translation>
        </message>
        <message>
            <source>Macro %1</source>
            <translation>Macro %1</translation>
        </message>
        <message>
            <source>Macro grabada: %1 pasos</source>
            <translation>Macro recorded: %1 steps</translation>
        </message>
        <message>
            <source>Macros guardadas</source>
            <translation>Saved macros</translation>
        </message>
        <message>
            <source>Mapa del documento</source>
            <translation>Document map</translation>
        </message>
        <message>
            <source>Mapa del documento (minimapa)</source>
            <translation>Document map (minimap)</translation>
        </message>
        <message>
            <source>Marcador anterior</source>
            <translation>Previous bookmark</translation>
        </message>
        <message>
            <source>Marcador siguiente</source>
            <translation>Next bookmark</translation>
        </message>
        <message>
            <source>Marcadores</source>
            <translation>Bookmarks</translation>
        </message>
        <message>
            <source>Marcar en el margen las líneas cambiadas respecto de Git</source>
            <translation>Mark lines changed since Git in the margin</translation>
        </message>
        <message>
            <source>Marcar todas</source>
            <translation>Mark all</translation>
        </message>
        <message>
            <source>Marcar todas las coincidencias</source>
            <translation>Mark all matches</translation>
        </message>
        <message>
            <source>Mayúsculas</source>
            <translation>Uppercase</translation>
        </message>
        <message>
            <source>Mensaje del commit (Ctrl+↩ para confirmar)</source>
            <translation>Commit message (Ctrl+↩ to commit)</translation>
        </message>
        <message>
            <source>Mezclando…</source>
            <translation>Shuffling…</translation>
        </message>
        <message>
            <source>Mezclar</source>
            <translation>Shuffle</translation>
        </message>
        <message>
            <source>Mezclar líneas</source>
            <translation>Shuffle lines</translation>
        </message>
        <message>
            <source>Minimizar</source>
            <translation>Minimize</translation>
        </message>
        <message>
            <source>Minúsculas</source>
            <translation>Lowercase</translation>
        </message>
        <message>
            <source>Modificado</source>
            <translation>Modified</translation>
        </message>
        <message>
            <source>Modificado: </source>
            <translation>Modified: </translation>
        </message>
        <message>
            <source>Modo extendido (\n, \t, \0)</source>
            <translation>Extended mode (\n, \t, \0)</translation>
        </message>
        <message>
            <source>Modo pasivo</source>
            <translation>Passive mode</translation>
        </message>
        <message>
            <source>Mostrar archivos ocultos en el explorador</source>
            <translation>Show hidden files in the explorer</translation>
        </message>
        <message>
            <source>Mostrar en el explorador</source>
            <translation>Show in the explorer</translation>
        </message>
        <message>
            <source>Mostrar en el gestor de archivos</source>
            <translation>Show in the file manager</translation>
        </message>
        <message>
            <source>Mostrar espacios y tabulaciones</source>
            <translation>Show spaces and tabs</translation>
        </message>
        <message>
            <source>Mostrar espacios, tabulaciones y saltos</source>
            <translation>Show spaces, tabs and line breaks</translation>
        </message>
        <message>
            <source>Mostrar la carpeta de datos de ZudeZAR</source>
            <translation>Show ZudeZAR’s data folder</translation>
        </message>
        <message>
            <source>Mostrar reemplazar</source>
            <translation>Show replace</translation>
        </message>
        <message>
            <source>Mostrar u ocultar la barra lateral</source>
            <translation>Show or hide the sidebar</translation>
        </message>
        <message>
            <source>Mover a la otra vista</source>
            <translation>Move to the other pane</translation>
        </message>
        <message>
            <source>Mover a la papelera</source>
            <translation>Move to trash</translation>
        </message>
        <message>
            <source>Mover a la papelera…</source>
            <translation>Move to trash…</translation>
        </message>
        <message>
            <source>Mover líneas</source>
            <translation>Move lines</translation>
        </message>
        <message>
            <source>Mover líneas abajo</source>
            <translation>Move lines down</translation>
        </message>
        <message>
            <source>Mover líneas arriba</source>
            <translation>Move lines up</translation>
        </message>
        <message>
            <source>Más</source>
            <translation>More</translation>
        </message>
        <message>
            <source>Más tarde</source>
            <translation>Later</translation>
        </message>
        <message>
            <source>Método</source>
            <translation>Method</translation>
        </message>
        <message>
            <source>Nada todavía</source>
            <translation>Nothing yet</translation>
        </message>
        <message>
            <source>Navegador</source>
            <translation>Browser</translation>
        </message>
        <message>
            <source>Ninguna aplicación del escritorio abre:

%1

Copiá la ruta para abrirla de otro modo.</source>
            <translation>No desktop application opens:

%1

Copy the path to open it another way.</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>No encontrado — por ejemplo /usr/bin/php</source>
            <translation>Not found — for example /usr/bin/php</translation>
        </message>
        <message>
            <source>No es un archivo común: es una tubería, un dispositivo o un socket.</source>
            <translation>Not a regular file: it is a pipe, a device or a socket.</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta</source>
            <translation>The file or folder does not exist</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta.</source>
            <translation>The file or folder does not exist.</translation>
        </message>
        <message>
            <source>No guardar</source>
            <translation>Don’t save</translation>
        </message>
        <message>
            <source>No había cambiado ningún archivo todavía.</source>
            <translation>No file had been changed yet.</translation>
        </message>
        <message>
            <source>No había hosts nuevos.</source>
            <translation>There were no new hosts.</translation>
        </message>
        <message>
            <source>No hay cambios</source>
            <translation>No changes</translation>
        </message>
        <message>
            <source>No hay cambios guardados en el stash. Guardá cambios con «Guardar cambios en stash» para recuperarlos después.</source>
            <translation>There are no changes saved in the stash. Save changes with “Stash changes” to get them back later.</translation>
        </message>
        <message>
            <source>No hay cambios preparados</source>
            <translation>No staged changes</translation>
        </message>
        <message>
            <source>No hay conexión SFTP abierta.</source>
            <translation>No SFTP connection is open.</translation>
        </message>
        <message>
            <source>No hay conexión con el servidor.</source>
            <translation>There is no connection to the server.</translation>
        </message>
        <message>
            <source>No hay conexión disponible con %1.</source>
            <translation>No connection to %1 is available.</translation>
        </message>
        <message>
            <source>No hay formateador para %1</source>
            <translation>No formatter for %1</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera de %1 al lado del original: el disco está lleno.</source>
            <translation>There is no room on the server for a whole copy of %1 beside the original: the disk is full.</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera del archivo al lado del original: el disco o la cuota están llenos.</source>
            <translation>There is no room on the server for a whole copy of the file beside the original: the disk or the quota is full.</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco está lleno (%1).</source>
            <translation>There is no room on the server: the disk is full (%1).</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco o la cuota están llenos.</source>
            <translation>There is no room on the server: the disk or the quota is full.</translation>
        </message>
        <message>
            <source>No hay macros guardadas</source>
            <translation>No saved macros</translation>
        </message>
        <message>
            <source>No hay memoria suficiente para la transferencia.</source>
            <translation>There is not enough memory for the transfer.</translation>
        </message>
        <message>
            <source>No hay memoria suficiente.</source>
            <translation>There is not enough memory.</translation>
        </message>
        <message>
            <source>No hay nada en el stash</source>
            <translation>Nothing in the stash</translation>
        </message>
        <message>
            <source>No hay nada para confirmar.</source>
            <translation>There is nothing to commit.</translation>
        </message>
        <message>
            <source>No hay ninguna carpeta abierta.</source>
            <translation>No folder is open.</translation>
        </message>
        <message>
            <source>No hay ningún servidor configurado con ese identificador.</source>
            <translation>No server is set up with that identifier.</translation>
        </message>
        <message>
            <source>No hay repositorio</source>
            <translation>No repository</translation>
        </message>
        <message>
            <source>No hay ruta hasta %1. Revisá la red o la VPN.</source>
            <translation>No route to %1. Check the network or the VPN.</translation>
        </message>
        <message>
            <source>No hay transferencias. Arrastrá archivos al explorador del servidor para subirlos.</source>
            <translation>No transfers. Drag files onto the server explorer to upload them.</translation>
        </message>
        <message>
            <source>No hay un navegador instalado que abra esta dirección:

%1

Copiala para abrirla en otro navegador, o instalá uno.</source>
            <translation>No installed browser opens this address:

%1

Copy it to open it in another browser, or install one.</translation>
        </message>
        <message>
            <source>No hay una papelera disponible para este ítem.</source>
            <translation>No trash is available for this item.</translation>
        </message>
        <message>
            <source>No hay ~/.ssh/config</source>
            <translation>There is no ~/.ssh/config</translation>
        </message>
        <message>
            <source>No hubo lugar en el disco para el historial para deshacer de «%1»: se descartaron sus pasos para no llenar la memoria.</source>
            <translation>There was no room on the disk for the undo history of “%1”: its steps were discarded so as not to fill the memory.</translation>
        </message>
        <message>
            <source>No lo pide el servidor de «%1» sino otro paso de la conexión (un servidor intermedio o un programa de la configuración de ssh): la contraseña guardada del sitio no se le envía.</source>
            <translation>This is not asked by the server of “%1” but by another step of the connection (an intermediate server or a program in the ssh configuration): the site's saved password is not sent to it.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>There is no space left on the disk of %1. To save %2 by writing into the same file (it has other links, or its folder does not allow new files), ZudeZAR first keeps a copy of its previous content beside the file, in %1, and it does not fit. The file was not changed: free space on that disk and save again, or save it somewhere else.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>There is no space left on the disk of ZudeZAR's data folder (%1). To save %2 by writing into the same file (it has other links, or its folder does not allow new files), ZudeZAR first keeps a copy of its previous content there, and it does not fit. The file was not changed: free space on that disk and save again, or save it elsewhere.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco para guardar %1</source>
            <translation>There is no space left on the disk to save %1</translation>
        </message>
        <message>
            <source>No queda espacio en el disco.</source>
            <translation>No space left on the disk.</translation>
        </message>
        <message>
            <source>No se aceptó la huella de un servidor de la conexión, que no está en ~/.ssh/known_hosts. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>The fingerprint of a server on the connection, which is not in ~/.ssh/known_hosts, was not accepted. Connect once with ssh in a terminal to check and accept it.</translation>
        </message>
        <message>
            <source>No se aplicó el formato: el documento cambió mientras se formateaba.</source>
            <translation>The formatting was not applied: the document changed while it was being formatted.</translation>
        </message>
        <message>
            <source>No se aplicó «%1»: el documento cambió mientras tanto.</source>
            <translation>“%1” was not applied: the document changed in the meantime.</translation>
        </message>
        <message>
            <source>No se convirtió a %1: el documento cambió mientras se comprobaba.</source>
            <translation>Not converted to %1: the document changed while it was being checked.</translation>
        </message>
        <message>
            <source>No se encontraron funciones.</source>
            <translation>No functions found.</translation>
        </message>
        <message>
            <source>No se encontró PHP. Instalalo (por ejemplo con «sudo apt install php-cli») o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>PHP was not found. Install it (for example with “sudo apt install php-cli”) or give its path in Settings › Tools.</translation>
        </message>
        <message>
            <source>No se encontró el archivo</source>
            <translation>The file was not found</translation>
        </message>
        <message>
            <source>No se encontró el archivo de configuración de SSH.</source>
            <translation>The SSH configuration file was not found.</translation>
        </message>
        <message>
            <source>No se encontró git. Instalalo con «sudo apt install git».</source>
            <translation>git was not found. Install it with “sudo apt install git”.</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1.</source>
            <translation>Server %1 cannot be found.</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1. Revisá el nombre.</source>
            <translation>Server %1 cannot be found. Check the name.</translation>
        </message>
        <message>
            <source>No se escribió en %1</source>
            <translation>Nothing was written to %1</translation>
        </message>
        <message>
            <source>No se escribió encima directamente: un corte lo dejaría incompleto.</source>
            <translation>It was not written over directly: an interruption would leave it incomplete.</translation>
        </message>
        <message>
            <source>No se guardaron los cambios de los sitios: «%1» pasaría de %2, más de lo que el programa puede volver a leer. El archivo conserva la lista anterior.</source>
            <translation>The changes to the sites were not saved: “%1” would exceed %2, more than the program can read back. The file keeps the previous list.</translation>
        </message>
        <message>
            <source>No se pudieron guardar las copias de seguridad de %1 — %2</source>
            <translation>Could not save the backups of %1 — %2</translation>
        </message>
        <message>
            <source>No se pudieron guardar las macros: %1.</source>
            <translation>The macros could not be saved: %1.</translation>
        </message>
        <message>
            <source>No se pudieron leer los certificados de confianza del sistema.</source>
            <translation>The system’s trusted certificates could not be read.</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados en «%1» ni apartarlos; no se escribirá sobre ellos.</source>
            <translation>The saved sites in “%1” could not be read or set aside; they will not be written over.</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados; quedaron aparte en «%1».</source>
            <translation>The saved sites could not be read; they were set aside in “%1”.</translation>
        </message>
        <message>
            <source>No se pudo abrir %1</source>
            <translation>Could not open %1</translation>
        </message>
        <message>
            <source>No se pudo abrir con otra aplicación</source>
            <translation>Could not open with another application</translation>
        </message>
        <message>
            <source>No se pudo abrir el navegador</source>
            <translation>The browser could not be opened</translation>
        </message>
        <message>
            <source>No se pudo arreglar %1</source>
            <translation>Could not fix %1</translation>
        </message>
        <message>
            <source>No se pudo cambiar los permisos</source>
            <translation>Could not change the permissions</translation>
        </message>
        <message>
            <source>No se pudo cargar la página de la vista previa.</source>
            <translation>Could not load the preview's page.</translation>
        </message>
        <message>
            <source>No se pudo cargar la vista previa: %1</source>
            <translation>Could not load the preview: %1</translation>
        </message>
        <message>
            <source>No se pudo clonar</source>
            <translation>Could not clone</translation>
        </message>
        <message>
            <source>No se pudo compactar</source>
            <translation>Could not minify</translation>
        </message>
        <message>
            <source>No se pudo comparar con HEAD</source>
            <translation>Could not compare with HEAD</translation>
        </message>
        <message>
            <source>No se pudo conectar a través del proxy (variables ftp_proxy o all_proxy).</source>
            <translation>Could not connect through the proxy (ftp_proxy or all_proxy variables).</translation>
        </message>
        <message>
            <source>No se pudo conectar con %1:%2.</source>
            <translation>Could not connect to %1:%2.</translation>
        </message>
        <message>
            <source>No se pudo conectar con GitHub. Revisá tu conexión a internet.</source>
            <translation>Could not connect to GitHub. Check your internet connection.</translation>
        </message>
        <message>
            <source>No se pudo copiar %1</source>
            <translation>Could not copy %1</translation>
        </message>
        <message>
            <source>No se pudo crear el archivo</source>
            <translation>Could not create the file</translation>
        </message>
        <message>
            <source>No se pudo crear el gist</source>
            <translation>Could not create the gist</translation>
        </message>
        <message>
            <source>No se pudo crear el repositorio</source>
            <translation>Could not create the repository</translation>
        </message>
        <message>
            <source>No se pudo crear la carpeta</source>
            <translation>Could not create the folder</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1. Revisá el espacio libre y los permisos.</source>
            <translation>Could not create a temporary file in %1. Check the free space and the permissions.</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1: la ruta de esa carpeta no deja lugar para el nombre de un archivo. Elegí en TMPDIR una carpeta de ruta más corta.</source>
            <translation>Could not create a temporary file in %1: that folder's path leaves no room for a file name. Choose a folder with a shorter path in TMPDIR.</translation>
        </message>
        <message>
            <source>No se pudo decodificar</source>
            <translation>Could not decode</translation>
        </message>
        <message>
            <source>No se pudo descargar</source>
            <translation>Could not download</translation>
        </message>
        <message>
            <source>No se pudo duplicar</source>
            <translation>Could not duplicate</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: </source>
            <translation>Could not run %1: </translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: %2</source>
            <translation>Could not run %1: %2</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: no está instalado. Instalalo con «sudo apt install openssh-client».</source>
            <translation>Could not run %1: it is not installed. Install it with “sudo apt install openssh-client”.</translation>
        </message>
        <message>
            <source>No se pudo ejecutar PHP: </source>
            <translation>Could not run PHP: </translation>
        </message>
        <message>
            <source>No se pudo eliminar</source>
            <translation>Could not delete</translation>
        </message>
        <message>
            <source>No se pudo escribir el texto editado en %1 para preguntarle a Git. Revisá el espacio libre y los permisos.</source>
            <translation>Couldn't write the edited text to %1 to ask Git. Check the free space and the permissions.</translation>
        </message>
        <message>
            <source>No se pudo formatear</source>
            <translation>Could not format</translation>
        </message>
        <message>
            <source>No se pudo guardar</source>
            <translation>Could not save</translation>
        </message>
        <message>
            <source>No se pudo guardar </source>
            <translation>Could not save </translation>
        </message>
        <message>
            <source>No se pudo guardar %1</source>
            <translation>Could not save %1</translation>
        </message>
        <message>
            <source>No se pudo guardar %1 a través de un archivo temporal</source>
            <translation>Could not save %1 through a temporary file</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 en la carpeta de datos de ZudeZAR (%2): %3 El archivo no se modificó.</source>
            <translation>Could not first keep a copy of the previous content of %1 in ZudeZAR's data folder (%2): %3 The file was not changed.</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 junto al archivo, en %2: %3 El archivo no se modificó.</source>
            <translation>Could not first keep a copy of the previous content of %1 beside the file, in %2: %3 The file was not changed.</translation>
        </message>
        <message>
            <source>No se pudo guardar la configuración en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>Could not save the settings in “%1” — %2 ZudeZAR tries again on its own.</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia</source>
            <translation>Could not save the copy</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia de seguridad de %1 — %2</source>
            <translation>Could not save the backup of %1 — %2</translation>
        </message>
        <message>
            <source>No se pudo guardar la lista de sitios en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>Could not save the list of sites in “%1” — %2 ZudeZAR tries again on its own.</translation>
        </message>
        <message>
            <source>No se pudo guardar la sesión — %1</source>
            <translation>Could not save the session — %1</translation>
        </message>
        <message>
            <source>No se pudo iniciar JavaScriptCore</source>
            <translation>Could not start JavaScriptCore</translation>
        </message>
        <message>
            <source>No se pudo iniciar el servidor PHP</source>
            <translation>Could not start the PHP server</translation>
        </message>
        <message>
            <source>No se pudo iniciar libcurl</source>
            <translation>Could not start libcurl</translation>
        </message>
        <message>
            <source>No se pudo leer %1.</source>
            <translation>Could not read %1.</translation>
        </message>
        <message>
            <source>No se pudo leer del disco el historial para deshacer de «%1»: se descartó, y el texto quedó como estaba.</source>
            <translation>Could not read the undo history of “%1” from the disk: it was discarded, and the text stayed as it was.</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo</source>
            <translation>Could not read the file</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo.</source>
            <translation>The file could not be read.</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo: </source>
            <translation>Could not read the file: </translation>
        </message>
        <message>
            <source>No se pudo leer la configuración «%1» ni apartarla; los cambios de esta sesión no se guardarán.</source>
            <translation>The settings file “%1” could not be read or set aside; the changes of this session will not be saved.</translation>
        </message>
        <message>
            <source>No se pudo leer la configuración; quedó guardada aparte en «%1».</source>
            <translation>The settings could not be read; they were set aside in “%1”.</translation>
        </message>
        <message>
            <source>No se pudo leer la copia local del archivo.</source>
            <translation>The local copy of the file could not be read.</translation>
        </message>
        <message>
            <source>No se pudo leer la sesión anterior; quedó guardada aparte.</source>
            <translation>The previous session could not be read; it was set aside.</translation>
        </message>
        <message>
            <source>No se pudo mover a la papelera</source>
            <translation>Could not move to the trash</translation>
        </message>
        <message>
            <source>No se pudo publicar en GitHub</source>
            <translation>Could not publish on GitHub</translation>
        </message>
        <message>
            <source>No se pudo recuperar texto sin guardar</source>
            <translation>Could not recover unsaved text</translation>
        </message>
        <message>
            <source>No se pudo renombrar</source>
            <translation>Could not rename</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a %2: %3</source>
            <translation>Could not upload %1 to %2: %3</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a través de un archivo temporal</source>
            <translation>Could not upload %1 through a temporary file</translation>
        </message>
        <message>
            <source>No se pudo subir «%1»</source>
            <translation>Could not upload “%1”</translation>
        </message>
        <message>
            <source>No se pudo volver a enviar el archivo desde el principio.</source>
            <translation>Could not send the file again from the start.</translation>
        </message>
        <message>
            <source>No se puede abrir</source>
            <translation>Cannot open</translation>
        </message>
        <message>
            <source>No se puede abrir la carpeta</source>
            <translation>The folder cannot be opened</translation>
        </message>
        <message>
            <source>No se puede copiar una carpeta dentro de sí misma.</source>
            <translation>A folder cannot be copied into itself.</translation>
        </message>
        <message>
            <source>No se puede ejecutar el archivo</source>
            <translation>The file cannot be run</translation>
        </message>
        <message>
            <source>No se puede guardar en %1</source>
            <translation>Cannot save to %1</translation>
        </message>
        <message>
            <source>No se puede guardar: «%1» no es un archivo común.</source>
            <translation>Cannot save: “%1” is not a regular file.</translation>
        </message>
        <message>
            <source>No se puede mover entre discos distintos.</source>
            <translation>Cannot move between different disks.</translation>
        </message>
        <message>
            <source>No se recargó %1: lo que escribiste mientras se leía sigue ahí. Para descartarlo, elegí «Recargar» otra vez.</source>
            <translation>%1 was not reloaded: what you typed while it was being read is still there. To discard it, choose “Reload” again.</translation>
        </message>
        <message>
            <source>No se reemplazó nada: el documento cambió mientras se buscaba.</source>
            <translation>Nothing was replaced: the document changed during the search.</translation>
        </message>
        <message>
            <source>No se terminó de guardar %1</source>
            <translation>Saving %1 did not finish</translation>
        </message>
        <message>
            <source>No sé cómo ejecutar </source>
            <translation>I don’t know how to run </translation>
        </message>
        <message>
            <source>No tenés permiso para escribir %1</source>
            <translation>You do not have permission to write %1</translation>
        </message>
        <message>
            <source>No tenés permiso para ver lo que hay en la carpeta %1: no se abre como carpeta de proyecto.</source>
            <translation>You have no permission to see what is in the folder %1: it is not opened as a project folder.</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Nombre de archivo no válido en el servidor: «%1»</source>
            <translation>Invalid file name on the server: “%1”</translation>
        </message>
        <message>
            <source>Nombre de la carpeta en %1:</source>
            <translation>Folder name in %1:</translation>
        </message>
        <message>
            <source>Nombre de la rama (se crea desde %1):</source>
            <translation>Branch name (created from %1):</translation>
        </message>
        <message>
            <source>Nombre del archivo</source>
            <translation>File name</translation>
        </message>
        <message>
            <source>Nombre del archivo en %1:</source>
            <translation>File name in %1:</translation>
        </message>
        <message>
            <source>Nombre del repositorio</source>
            <translation>Repository name</translation>
        </message>
        <message>
            <source>Nombre:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Nueva carpeta</source>
            <translation>New folder</translation>
        </message>
        <message>
            <source>Nueva carpeta…</source>
            <translation>New folder…</translation>
        </message>
        <message>
            <source>Nueva pestaña (%1)</source>
            <translation>New tab (%1)</translation>
        </message>
        <message>
            <source>Nueva rama</source>
            <translation>New branch</translation>
        </message>
        <message>
            <source>Nueva rama…</source>
            <translation>New branch…</translation>
        </message>
        <message>
            <source>Nueva terminal</source>
            <translation>New terminal</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>New</translation>
        </message>
        <message>
            <source>Nuevo archivo</source>
            <translation>New file</translation>
        </message>
        <message>
            <source>Nuevo archivo…</source>
            <translation>New file…</translation>
        </message>
        <message>
            <source>Nuevo nombre:</source>
            <translation>New name:</translation>
        </message>
        <message>
            <source>Nuevo servidor</source>
            <translation>New server</translation>
        </message>
        <message>
            <source>Numerando…</source>
            <translation>Numbering…</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Number Lines</translation>
        </message>
        <message>
            <source>Numerar líneas</source>
            <translation>Number lines</translation>
        </message>
        <message>
            <source>Números de línea</source>
            <translation>Line numbers</translation>
        </message>
        <message>
            <source>Ocultar ZudeZAR</source>
            <translation>Hide ZudeZAR</translation>
        </message>
        <message>
            <source>Ordenando…</source>
            <translation>Sorting…</translation>
        </message>
        <message>
            <source>Ordenar</source>
            <translation>Sort</translation>
        </message>
        <message>
            <source>Ordenar claves</source>
            <translation>Sort keys</translation>
        </message>
        <message>
            <source>Ordenar líneas (A→Z)</source>
            <translation>Sort lines (A→Z)</translation>
        </message>
        <message>
            <source>Ordenar líneas (Z→A)</source>
            <translation>Sort lines (Z→A)</translation>
        </message>
        <message>
            <source>Ordenar numéricamente</source>
            <translation>Sort numerically</translation>
        </message>
        <message>
            <source>Ordenar por longitud</source>
            <translation>Sort by length</translation>
        </message>
        <message>
            <source>Ordenar sin distinguir mayúsculas</source>
            <translation>Sort ignoring case</translation>
        </message>
        <message>
            <source>Oscuro</source>
            <translation>Dark</translation>
        </message>
        <message>
            <source>Otra carpeta…</source>
            <translation>Other folder…</translation>
        </message>
        <message>
            <source>Otro ZudeZAR de esta computadora usa %1 y no respondió: no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>Another ZudeZAR on this computer uses %1 and did not answer: the files could not be handed to it. Use that one or close it before opening another.</translation>
        </message>
        <message>
            <source>Otro ZudeZAR usa %1 (en otra sesión o en otro equipo) y no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>Another ZudeZAR is using %1 (in another session or on another computer) and the files could not be handed to it. Use that one or close it before opening another.</translation>
        </message>
        <message>
            <source>Otro programa escribió en el archivo mientras tanto.</source>
            <translation>Another program wrote to the file meanwhile.</translation>
        </message>
        <message>
            <source>Otro programa lo modificó después de que lo abriste. Si lo sobrescribís, se perderá lo que ese programa escribió.</source>
            <translation>Another program changed it after you opened it. If you overwrite it, what that program wrote will be lost.</translation>
        </message>
        <message>
            <source>Otro programa manda un texto sin decir cuánto mide: ya van %1, y puede seguir hasta el límite de %3. Tomarlo ocupa por lo menos %2 de memoria</source>
            <translation>Another program is sending a text without saying how large it is: %1 so far, and it may go on up to the limit of %3. Taking it uses at least %2 of memory</translation>
        </message>
        <message>
            <source>Otro programa modificó %1 mientras se preguntaba.</source>
            <translation>Another program modified %1 while you were being asked.</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de %1 o más. Tomarlo ocupa unos %2 de memoria</source>
            <translation>Another program offers a text of %1 or more. Taking it uses about %2 of memory</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR pega textos de hasta %1.</source>
            <translation>Another program offers a text of more than %1. ZudeZAR pastes texts of up to %1.</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR toma textos soltados de hasta %1.</source>
            <translation>Another program offers a text of more than %1. ZudeZAR takes dropped texts of up to %1.</translation>
        </message>
        <message>
            <source>PHP</source>
            <translation>PHP</translation>
        </message>
        <message>
            <source>PHP escribió más de %1, demasiado para la vista previa, que muestra páginas de hasta %1.</source>
            <translation>PHP wrote more than %1, too much for the preview, which shows pages of up to %1.</translation>
        </message>
        <message>
            <source>PHP no está instalado</source>
            <translation>PHP is not installed</translation>
        </message>
        <message>
            <source>Palabra completa</source>
            <translation>Whole word</translation>
        </message>
        <message>
            <source>Paleta de comandos…</source>
            <translation>Command palette…</translation>
        </message>
        <message>
            <source>Pantalla completa</source>
            <translation>Full screen</translation>
        </message>
        <message>
            <source>Para usarla de nuevo, hacé que sea solo tuya, con permisos 0700 (o un enlace tuyo a una carpeta así), o borrala o movela, y volvé a abrir ZudeZAR; también podés elegir otra con XDG_DATA_HOME o XDG_CACHE_HOME.</source>
            <translation>To use it again, make it yours alone with permissions 0700 (or a link of yours to such a folder), or delete or move it, and open ZudeZAR again; you can also choose another one with XDG_DATA_HOME or XDG_CACHE_HOME.</translation>
        </message>
        <message>
            <source>Para ver PHP hace falta tener PHP instalado (sudo apt install php-cli).</source>
            <translation>Viewing PHP needs PHP installed (sudo apt install php-cli).</translation>
        </message>
        <message>
            <source>PascalCase</source>
            <translation>PascalCase</translation>
        </message>
        <message>
            <source>Pegar</source>
            <translation>Paste</translation>
        </message>
        <message>
            <source>Pegar igual</source>
            <translation>Paste anyway</translation>
        </message>
        <message>
            <source>Perl ejecuta los bloques BEGIN y las instrucciones use del archivo al comprobarlo. Seguí solo si confiás en su contenido.</source>
            <translation>Perl runs the file’s BEGIN blocks and use statements when checking it. Continue only if you trust its contents.</translation>
        </message>
        <message>
            <source>Permiso denegado</source>
            <translation>Permission denied</translation>
        </message>
        <message>
            <source>Permiso denegado.</source>
            <translation>Permission denied.</translation>
        </message>
        <message>
            <source>Permisos (chmod)…</source>
            <translation>Permissions (chmod)…</translation>
        </message>
        <message>
            <source>Permisos en octal (por ejemplo 644 para archivos, 755 para carpetas):</source>
            <translation>Permissions in octal (for example 644 for files, 755 for folders):</translation>
        </message>
        <message>
            <source>Permisos: </source>
            <translation>Permissions: </translation>
        </message>
        <message>
            <source>Permitir desplazarse más allá del final</source>
            <translation>Allow scrolling past the end</translation>
        </message>
        <message>
            <source>Permitir edición</source>
            <translation>Allow editing</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas</source>
            <translation>Customize toolbar</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas…</source>
            <translation>Customize toolbar…</translation>
        </message>
        <message>
            <source>Pestaña anterior</source>
            <translation>Previous tab</translation>
        </message>
        <message>
            <source>Pestaña siguiente</source>
            <translation>Next tab</translation>
        </message>
        <message>
            <source>Plegado</source>
            <translation>Folding</translation>
        </message>
        <message>
            <source>Plegado de código</source>
            <translation>Code folding</translation>
        </message>
        <message>
            <source>Plegar bloque</source>
            <translation>Fold block</translation>
        </message>
        <message>
            <source>Plegar nivel 2</source>
            <translation>Fold level 2</translation>
        </message>
        <message>
            <source>Plegar nivel 3</source>
            <translation>Fold level 3</translation>
        </message>
        <message>
            <source>Plegar resultados</source>
            <translation>Collapse results</translation>
        </message>
        <message>
            <source>Plegar todo</source>
            <translation>Fold all</translation>
        </message>
        <message>
            <source>Podés recuperarlo desde la papelera.</source>
            <translation>You can recover it from the trash.</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>You can restore the previous content, open both to compare them, or decide at the next start.</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, quedarte con el texto nuevo, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>You can restore the previous content, keep the new text, open both to compare them, or decide at the next start.</translation>
        </message>
        <message>
            <source>Poner / quitar marcador</source>
            <translation>Toggle bookmark</translation>
        </message>
        <message>
            <source>Portapapeles</source>
            <translation>Clipboard</translation>
        </message>
        <message>
            <source>Preparados (%1)</source>
            <translation>Staged (%1)</translation>
        </message>
        <message>
            <source>Preparando el texto…</source>
            <translation>Preparing the text…</translation>
        </message>
        <message>
            <source>Preparar (stage)</source>
            <translation>Stage</translation>
        </message>
        <message>
            <source>Preparar todo y confirmar</source>
            <translation>Stage all and commit</translation>
        </message>
        <message>
            <source>Preparar todos</source>
            <translation>Stage all</translation>
        </message>
        <message>
            <source>Primer commit</source>
            <translation>Initial commit</translation>
        </message>
        <message>
            <source>Primero conectá tu cuenta de GitHub.</source>
            <translation>Connect your GitHub account first.</translation>
        </message>
        <message>
            <source>Privado</source>
            <translation>Private</translation>
        </message>
        <message>
            <source>Probar conexión</source>
            <translation>Test connection</translation>
        </message>
        <message>
            <source>Protocolo</source>
            <translation>Protocol</translation>
        </message>
        <message>
            <source>Publicar</source>
            <translation>Publish</translation>
        </message>
        <message>
            <source>Publicar en GitHub</source>
            <translation>Publish on GitHub</translation>
        </message>
        <message>
            <source>Publicar en GitHub…</source>
            <translation>Publish on GitHub…</translation>
        </message>
        <message>
            <source>Puede que otro programa la haya borrado o movido. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a crear la carpeta y guardá de nuevo.</source>
            <translation>Another program may have deleted or moved it. Your text is still in the tab: save it somewhere else, or create the folder again and save again.</translation>
        </message>
        <message>
            <source>Puerto</source>
            <translation>Port</translation>
        </message>
        <message>
            <source>Pull</source>
            <translation>Pull</translation>
        </message>
        <message>
            <source>Pull completado</source>
            <translation>Pull finished</translation>
        </message>
        <message>
            <source>Push</source>
            <translation>Push</translation>
        </message>
        <message>
            <source>Push completado</source>
            <translation>Push finished</translation>
        </message>
        <message>
            <source>Push y continuar</source>
            <translation>Push and continue</translation>
        </message>
        <message>
            <source>Público</source>
            <translation>Public</translation>
        </message>
        <message>
            <source>Quedó en el servidor una copia de lo que se estaba guardando, en %1 (un archivo oculto), porque no se pudo borrar: podés borrarla a mano.</source>
            <translation>A copy of what was being saved was left on the server, in %1 (a hidden file), because it could not be deleted: you can delete it by hand.</translation>
        </message>
        <message>
            <source>Quitando duplicadas…</source>
            <translation>Removing duplicates…</translation>
        </message>
        <message>
            <source>Quitando espacios finales…</source>
            <translation>Removing trailing spaces…</translation>
        </message>
        <message>
            <source>Quitando espacios…</source>
            <translation>Trimming spaces…</translation>
        </message>
        <message>
            <source>Quitando vacías…</source>
            <translation>Removing empty lines…</translation>
        </message>
        <message>
            <source>Quitar</source>
            <translation>Remove</translation>
        </message>
        <message>
            <source>Quitar del índice</source>
            <translation>Unstage</translation>
        </message>
        <message>
            <source>Quitar duplicadas</source>
            <translation>Remove Duplicates</translation>
        </message>
        <message>
            <source>Quitar duplicadas consecutivas</source>
            <translation>Remove consecutive duplicates</translation>
        </message>
        <message>
            <source>Quitar escapes</source>
            <translation>Unescape</translation>
        </message>
        <message>
            <source>Quitar escapes de cadena</source>
            <translation>Unescape string</translation>
        </message>
        <message>
            <source>Quitar espacios</source>
            <translation>Trim Spaces</translation>
        </message>
        <message>
            <source>Quitar espacios a ambos lados</source>
            <translation>Trim both ends</translation>
        </message>
        <message>
            <source>Quitar espacios al final de las líneas</source>
            <translation>Trim trailing spaces</translation>
        </message>
        <message>
            <source>Quitar espacios al inicio</source>
            <translation>Trim leading spaces</translation>
        </message>
        <message>
            <source>Quitar espacios finales</source>
            <translation>Trim trailing spaces</translation>
        </message>
        <message>
            <source>Quitar etiquetas</source>
            <translation>Remove Tags</translation>
        </message>
        <message>
            <source>Quitar etiquetas HTML</source>
            <translation>Strip HTML tags</translation>
        </message>
        <message>
            <source>Quitar la carpeta del proyecto</source>
            <translation>Remove the folder from the project</translation>
        </message>
        <message>
            <source>Quitar las terminadas</source>
            <translation>Remove finished ones</translation>
        </message>
        <message>
            <source>Quitar los espacios al final de las líneas</source>
            <translation>Remove trailing spaces</translation>
        </message>
        <message>
            <source>Quitar líneas duplicadas</source>
            <translation>Remove duplicate lines</translation>
        </message>
        <message>
            <source>Quitar líneas vacías</source>
            <translation>Remove empty lines</translation>
        </message>
        <message>
            <source>Quitar tildes</source>
            <translation>Remove accents</translation>
        </message>
        <message>
            <source>Quitar todos</source>
            <translation>Unstage all</translation>
        </message>
        <message>
            <source>Quitar todos los marcadores</source>
            <translation>Remove all bookmarks</translation>
        </message>
        <message>
            <source>Quitar vacías</source>
            <translation>Remove Empty Lines</translation>
        </message>
        <message>
            <source>Rama actual</source>
            <translation>Current branch</translation>
        </message>
        <message>
            <source>Reabrir pestaña cerrada</source>
            <translation>Reopen closed tab</translation>
        </message>
        <message>
            <source>Recargar</source>
            <translation>Reload</translation>
        </message>
        <message>
            <source>Recargar sin preguntar los archivos que cambian en disco (si no tienen cambios sin guardar)</source>
            <translation>Reload files that change on disk without asking (if they have no unsaved changes)</translation>
        </message>
        <message>
            <source>Recientes</source>
            <translation>Recent</translation>
        </message>
        <message>
            <source>Recuperar stash</source>
            <translation>Pop stash</translation>
        </message>
        <message>
            <source>Reducir sangría</source>
            <translation>Outdent</translation>
        </message>
        <message>
            <source>Reducir texto</source>
            <translation>Smaller text</translation>
        </message>
        <message>
            <source>Reemplazado en %1 archivos</source>
            <translation>Replaced in %1 files</translation>
        </message>
        <message>
            <source>Reemplazando…</source>
            <translation>Replacing…</translation>
        </message>
        <message>
            <source>Reemplazar</source>
            <translation>Replace</translation>
        </message>
        <message>
            <source>Reemplazar en archivos</source>
            <translation>Replace in files</translation>
        </message>
        <message>
            <source>Reemplazar en todos los archivos encontrados</source>
            <translation>Replace in every file found</translation>
        </message>
        <message>
            <source>Reemplazar todo</source>
            <translation>Replace all</translation>
        </message>
        <message>
            <source>Reemplazar «origin»</source>
            <translation>Replace “origin”</translation>
        </message>
        <message>
            <source>Reemplazar…</source>
            <translation>Replace…</translation>
        </message>
        <message>
            <source>Refrescar</source>
            <translation>Refresh</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>Redo</translation>
        </message>
        <message>
            <source>Rehaciendo…</source>
            <translation>Redoing…</translation>
        </message>
        <message>
            <source>Reiniciar ahora</source>
            <translation>Restart now</translation>
        </message>
        <message>
            <source>Reintentar</source>
            <translation>Retry</translation>
        </message>
        <message>
            <source>Renombrado</source>
            <translation>Renamed</translation>
        </message>
        <message>
            <source>Renombrar</source>
            <translation>Rename</translation>
        </message>
        <message>
            <source>Renombrar archivo</source>
            <translation>Rename file</translation>
        </message>
        <message>
            <source>Renombrar archivo…</source>
            <translation>Rename file…</translation>
        </message>
        <message>
            <source>Renombrar…</source>
            <translation>Rename…</translation>
        </message>
        <message>
            <source>Reproducir</source>
            <translation>Play</translation>
        </message>
        <message>
            <source>Reproducir hasta el final del archivo</source>
            <translation>Play to the end of the file</translation>
        </message>
        <message>
            <source>Reproducir macro</source>
            <translation>Play macro</translation>
        </message>
        <message>
            <source>Reproducir varias veces…</source>
            <translation>Play several times…</translation>
        </message>
        <message>
            <source>Resaltar la línea actual</source>
            <translation>Highlight the current line</translation>
        </message>
        <message>
            <source>Resaltar las apariciones de la selección</source>
            <translation>Highlight occurrences of the selection</translation>
        </message>
        <message>
            <source>Respuesta SFTP incompleta</source>
            <translation>Incomplete SFTP reply</translation>
        </message>
        <message>
            <source>Respuesta SFTP inesperada</source>
            <translation>Unexpected SFTP reply</translation>
        </message>
        <message>
            <source>Restaurar el anterior</source>
            <translation>Restore the previous one</translation>
        </message>
        <message>
            <source>Restaurar predeterminados</source>
            <translation>Restore defaults</translation>
        </message>
        <message>
            <source>Resumen de </source>
            <translation>Summary of </translation>
        </message>
        <message>
            <source>Resumen del documento…</source>
            <translation>Document summary…</translation>
        </message>
        <message>
            <source>Revisá los permisos de %1.</source>
            <translation>Check the permissions of %1.</translation>
        </message>
        <message>
            <source>Ruta</source>
            <translation>Path</translation>
        </message>
        <message>
            <source>Ruta de php</source>
            <translation>php path</translation>
        </message>
        <message>
            <source>SFTP (SSH)</source>
            <translation>SFTP (SSH)</translation>
        </message>
        <message>
            <source>SHA-1 (copiar)</source>
            <translation>SHA-1 (copy)</translation>
        </message>
        <message>
            <source>SHA-256 (copiar)</source>
            <translation>SHA-256 (copy)</translation>
        </message>
        <message>
            <source>SHA-512 (copiar)</source>
            <translation>SHA-512 (copy)</translation>
        </message>
        <message>
            <source>Salida</source>
            <translation>Output</translation>
        </message>
        <message>
            <source>Salir de ZudeZAR</source>
            <translation>Quit ZudeZAR</translation>
        </message>
        <message>
            <source>Salir igualmente</source>
            <translation>Quit anyway</translation>
        </message>
        <message>
            <source>Salir sin guardar</source>
            <translation>Quit without saving</translation>
        </message>
        <message>
            <source>Sangría</source>
            <translation>Indentation</translation>
        </message>
        <message>
            <source>Sangría automática al pulsar Intro</source>
            <translation>Auto-indent when pressing Return</translation>
        </message>
        <message>
            <source>Se abren de a poco y podés seguir trabajando mientras tanto. El primero es «%1» y el último, «%2».</source>
            <translation>They open a few at a time and you can keep working meanwhile. The first is “%1” and the last, “%2”.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1</source>
            <translation>Your disk quota is used up on the disk of %1</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Your disk quota is used up on the disk of %1. To save %2 by writing into the same file (it has other links, or its folder does not allow new files), ZudeZAR first keeps a copy of its previous content beside the file, in %1, and it does not fit. The file was not changed: free space on that disk and save again, or save it somewhere else.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Your disk quota is used up on the disk of ZudeZAR's data folder (%1). To save %2 by writing into the same file (it has other links, or its folder does not allow new files), ZudeZAR first keeps a copy of its previous content there, and it does not fit. The file was not changed: free space on that disk and save again, or save it somewhere else.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco.</source>
            <translation>Your disk quota is used up.</translation>
        </message>
        <message>
            <source>Se añadieron %1 servidores desde ~/.ssh/config (se conectan con tu configuración y agente de SSH).</source>
            <translation>%1 servers were added from ~/.ssh/config (they connect with your SSH configuration and agent).</translation>
        </message>
        <message>
            <source>Se borran también su contraseña guardada en el llavero.</source>
            <translation>Its password saved in the keyring is deleted too.</translation>
        </message>
        <message>
            <source>Se canceló el listado de %1.</source>
            <translation>The listing of %1 was cancelled.</translation>
        </message>
        <message>
            <source>Se canceló la importación.</source>
            <translation>The import was cancelled.</translation>
        </message>
        <message>
            <source>Se canceló la subida de %1 a %2.</source>
            <translation>The upload of %1 to %2 was cancelled.</translation>
        </message>
        <message>
            <source>Se cerró la conexión SFTP con %1 (código %2).</source>
            <translation>The SFTP connection to %1 was closed (code %2).</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se enviaban datos.</source>
            <translation>The connection to %1 was cut while sending data.</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se recibían datos.</source>
            <translation>The connection to %1 was cut while receiving data.</translation>
        </message>
        <message>
            <source>Se crea el repositorio en tu cuenta, se añade como «origin» y se hace el primer push de %1.</source>
            <translation>The repository is created in your account, added as “origin”, and %1 is pushed for the first time.</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores (con sus contraseñas, si estaban guardadas).</source>
            <translation>%1 servers were imported (with their passwords, if they were saved).</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero %2 contraseñas no se guardaron: el llavero del sistema no las aceptó o no está disponible. Se van a pedir al conectar.</source>
            <translation>%1 servers were imported, but %2 passwords were not saved: the system keyring did not accept them or is not available. They will be asked for when connecting.</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero 1 contraseña no se guardó: el llavero del sistema no la aceptó o no está disponible. Se va a pedir al conectar.</source>
            <translation>%1 servers were imported, but 1 password was not saved: the system keyring did not accept it or is not available. It will be asked for when connecting.</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin confirmar.</source>
            <translation>The uncommitted changes will be lost.</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin guardar.</source>
            <translation>The unsaved changes will be lost.</translation>
        </message>
        <message>
            <source>Se publica la carpeta del proyecto.</source>
            <translation>The project folder is published.</translation>
        </message>
        <message>
            <source>Se publica la selección (o el documento entero si no hay selección) y se copia la URL.</source>
            <translation>The selection (or the whole document if nothing is selected) is published and its URL copied.</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el archivo local no cambia). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>The file on the server can be written over directly, but if the connection drops halfway, the file is left incomplete on the server (the local file does not change). Write directly to %1 when needed?</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el texto sigue en el editor). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>The file on the server can be written over directly, but if the connection drops halfway, the file is left incomplete on the server (the text stays in the editor). Write directly to %1 when needed?</translation>
        </message>
        <message>
            <source>Se puede formatear HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL y los lenguajes con llaves (se re-sangran).</source>
            <translation>HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL and the brace languages (re-indented) can be formatted.</translation>
        </message>
        <message>
            <source>Se sube %1 a la carpeta abierta en el explorador del servidor.</source>
            <translation>%1 is uploaded to the folder open in the server browser.</translation>
        </message>
        <message>
            <source>Se usa para comprobar la sintaxis, la vista previa de PHP, «Ejecutar» y el servidor local (php -S).</source>
            <translation>Used for the syntax check, the PHP preview, “Run” and the local server (php -S).</translation>
        </message>
        <message>
            <source>Se volverá a cargar la versión guardada en disco.</source>
            <translation>The version saved on disk will be loaded again.</translation>
        </message>
        <message>
            <source>Se volverá a descargar del servidor.</source>
            <translation>It will be downloaded again from the server.</translation>
        </message>
        <message>
            <source>Según el sistema</source>
            <translation>System default</translation>
        </message>
        <message>
            <source>Seleccionar hasta la llave</source>
            <translation>Select to bracket</translation>
        </message>
        <message>
            <source>Seleccionar línea</source>
            <translation>Select line</translation>
        </message>
        <message>
            <source>Seleccionar todas (varios cursores)</source>
            <translation>Select all (multiple cursors)</translation>
        </message>
        <message>
            <source>Seleccionar todas las apariciones</source>
            <translation>Select all occurrences</translation>
        </message>
        <message>
            <source>Seleccionar todo</source>
            <translation>Select all</translation>
        </message>
        <message>
            <source>Selección</source>
            <translation>Selection</translation>
        </message>
        <message>
            <source>Servidor</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>Servidor PHP en %1 (raíz %2)</source>
            <translation>PHP server at %1 (root %2)</translation>
        </message>
        <message>
            <source>Servidor PHP integrado</source>
            <translation>Built-in PHP server</translation>
        </message>
        <message>
            <source>Servidor conectado (SFTP)</source>
            <translation>Connected server (SFTP)</translation>
        </message>
        <message>
            <source>Servidores</source>
            <translation>Servers</translation>
        </message>
        <message>
            <source>Sesión</source>
            <translation>Session</translation>
        </message>
        <message>
            <source>Si el archivo tenía otros nombres (enlaces), ZudeZAR no los encontró: siguen guardados a medias.</source>
            <translation>If the file had other names (links), ZudeZAR did not find them: they are still saved only in part.</translation>
        </message>
        <message>
            <source>Si la clave tiene frase de contraseña, se pedirá al conectar (o la toma del agente SSH o del llavero del sistema).</source>
            <translation>If the key has a passphrase, it is asked for when connecting (or taken from the SSH agent or the system keyring).</translation>
        </message>
        <message>
            <source>Si lo editás y guardás podés dañarlo.</source>
            <translation>If you edit and save it you may damage it.</translation>
        </message>
        <message>
            <source>Si no es UTF-8, leer como</source>
            <translation>If not UTF-8, read as</translation>
        </message>
        <message>
            <source>Si no los guardás, se perderán.</source>
            <translation>If you don’t save them, they will be lost.</translation>
        </message>
        <message>
            <source>Si salís ahora puede que no terminen de subirse.</source>
            <translation>If you quit now they may not finish uploading.</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>Next</translation>
        </message>
        <message>
            <source>Sin cambios</source>
            <translation>No changes</translation>
        </message>
        <message>
            <source>Sin coincidencias</source>
            <translation>No matches</translation>
        </message>
        <message>
            <source>Sin comprobador para %1</source>
            <translation>No checker for %1</translation>
        </message>
        <message>
            <source>Sin contar diferencias de espacios.</source>
            <translation>Not counting whitespace differences.</translation>
        </message>
        <message>
            <source>Sin información de Git para esta línea</source>
            <translation>No Git information for this line</translation>
        </message>
        <message>
            <source>Sin lista de funciones para %1.</source>
            <translation>No function list for %1.</translation>
        </message>
        <message>
            <source>Sin remoto</source>
            <translation>No remote</translation>
        </message>
        <message>
            <source>Sin resultados</source>
            <translation>No results</translation>
        </message>
        <message>
            <source>Sin seguimiento</source>
            <translation>Untracked</translation>
        </message>
        <message>
            <source>Sin título</source>
            <translation>Untitled</translation>
        </message>
        <message>
            <source>Sin título %1</source>
            <translation>Untitled %1</translation>
        </message>
        <message>
            <source>Sin versión en Git</source>
            <translation>No version in Git</translation>
        </message>
        <message>
            <source>Sin vista previa para </source>
            <translation>No preview for </translation>
        </message>
        <message>
            <source>Slug</source>
            <translation>Slug</translation>
        </message>
        <message>
            <source>Sobrescribir</source>
            <translation>Overwrite</translation>
        </message>
        <message>
            <source>Solo lectura</source>
            <translation>Read only</translation>
        </message>
        <message>
            <source>Soltar</source>
            <translation>Drop</translation>
        </message>
        <message>
            <source>Soltar igual</source>
            <translation>Drop anyway</translation>
        </message>
        <message>
            <source>Su pregunta quedó sin respuesta y se cerró.</source>
            <translation>Its question went unanswered and was closed.</translation>
        </message>
        <message>
            <source>Subido %1 a %2</source>
            <translation>Uploaded %1 to %2</translation>
        </message>
        <message>
            <source>Subido %1 a %2 directamente, sin archivo temporal: %3</source>
            <translation>Uploaded %1 to %2 directly, without a temporary file: %3</translation>
        </message>
        <message>
            <source>Subido a %1</source>
            <translation>Uploaded to %1</translation>
        </message>
        <message>
            <source>Subido a %1 directamente, sin archivo temporal:</source>
            <translation>Uploaded to %1 directly, without a temporary file:</translation>
        </message>
        <message>
            <source>Subido a %1 sin archivo temporal</source>
            <translation>Uploaded to %1 without a temporary file</translation>
        </message>
        <message>
            <source>Subiendo a %1…</source>
            <translation>Uploading to %1…</translation>
        </message>
        <message>
            <source>Subir</source>
            <translation>Upload</translation>
        </message>
        <message>
            <source>Subir a servidor</source>
            <translation>Upload to server</translation>
        </message>
        <message>
            <source>Subir al servidor al guardar archivos de la carpeta local</source>
            <translation>Upload to the server when files of the local folder are saved</translation>
        </message>
        <message>
            <source>Subir archivos aquí…</source>
            <translation>Upload files here…</translation>
        </message>
        <message>
            <source>Subir archivos…</source>
            <translation>Upload files…</translation>
        </message>
        <message>
            <source>Subir el archivo actual al servidor</source>
            <translation>Upload the current file to the server</translation>
        </message>
        <message>
            <source>Sí</source>
            <translation>Yes</translation>
        </message>
        <message>
            <source>Tabs a espacios</source>
            <translation>Tabs to spaces</translation>
        </message>
        <message>
            <source>Tabulaciones</source>
            <translation>Tabs</translation>
        </message>
        <message>
            <source>Tabulaciones → espacios</source>
            <translation>Tabs → spaces</translation>
        </message>
        <message>
            <source>Tamaño de letra (%1 / %2)</source>
            <translation>Font size (%1 / %2)</translation>
        </message>
        <message>
            <source>Tamaño de letra: %1 pt</source>
            <translation>Font size: %1 pt</translation>
        </message>
        <message>
            <source>Tamaño de texto por omisión</source>
            <translation>Default text size</translation>
        </message>
        <message>
            <source>Tamaño: %1 pt</source>
            <translation>Size: %1 pt</translation>
        </message>
        <message>
            <source>También se borra la contraseña guardada.</source>
            <translation>The saved password is deleted too.</translation>
        </message>
        <message>
            <source>Tema</source>
            <translation>Theme</translation>
        </message>
        <message>
            <source>Tema para la apariencia clara</source>
            <translation>Theme for the light appearance</translation>
        </message>
        <message>
            <source>Tema para la apariencia oscura</source>
            <translation>Theme for the dark appearance</translation>
        </message>
        <message>
            <source>Temas</source>
            <translation>Themes</translation>
        </message>
        <message>
            <source>Temas claros (en Ajustes)</source>
            <translation>Light themes (in Settings)</translation>
        </message>
        <message>
            <source>Temas oscuros (en Ajustes)</source>
            <translation>Dark themes (in Settings)</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Terminal</translation>
        </message>
        <message>
            <source>Terminal (%1)</source>
            <translation>Terminal (%1)</translation>
        </message>
        <message>
            <source>Terminal local</source>
            <translation>Local terminal</translation>
        </message>
        <message>
            <source>Terminar el archivo con un salto de línea</source>
            <translation>End the file with a line break</translation>
        </message>
        <message>
            <source>Texto</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Texto demasiado grande</source>
            <translation>Text too large</translation>
        </message>
        <message>
            <source>Texto nuevo</source>
            <translation>New text</translation>
        </message>
        <message>
            <source>Texto → hexadecimal</source>
            <translation>Text → hexadecimal</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con %1.</source>
            <translation>Timed out connecting to %1.</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con GitHub.</source>
            <translation>Timed out connecting to GitHub.</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado con %1.</source>
            <translation>Timed out with %1.</translation>
        </message>
        <message>
            <source>Tipo Título</source>
            <translation>Title Case</translation>
        </message>
        <message>
            <source>Tipo oración</source>
            <translation>Sentence case</translation>
        </message>
        <message>
            <source>Tipo título</source>
            <translation>Title Case</translation>
        </message>
        <message>
            <source>Tocá «Refrescar» para mostrarla de nuevo.</source>
            <translation>Click “Refresh” to show it again.</translation>
        </message>
        <message>
            <source>Todavía no hay servidores</source>
            <translation>No servers yet</translation>
        </message>
        <message>
            <source>Todo</source>
            <translation>All</translation>
        </message>
        <message>
            <source>Traer (pull)</source>
            <translation>Pull</translation>
        </message>
        <message>
            <source>Traer todo al frente</source>
            <translation>Bring all to front</translation>
        </message>
        <message>
            <source>Transferencia cancelada.</source>
            <translation>Transfer cancelled.</translation>
        </message>
        <message>
            <source>Transferencias</source>
            <translation>Transfers</translation>
        </message>
        <message>
            <source>Tu rama y la remota tienen cada una commits que la otra no tiene, así que no se puede traer avanzando sin más (fast-forward). Uní las dos con un merge o poné tus commits encima de los remotos con un rebase; por ejemplo, desde la terminal: «git pull --no-rebase» o «git pull --rebase».</source>
            <translation>Your branch and the remote one each have commits the other lacks, so it cannot simply be brought forward (fast-forward). Join the two with a merge or put your commits on top of the remote ones with a rebase; for example, from the terminal: “git pull --no-rebase” or “git pull --rebase”.</translation>
        </message>
        <message>
            <source>Tus repositorios en GitHub</source>
            <translation>Your repositories on GitHub</translation>
        </message>
        <message>
            <source>URL del repositorio</source>
            <translation>Repository URL</translation>
        </message>
        <message>
            <source>URL pública</source>
            <translation>Public URL</translation>
        </message>
        <message>
            <source>URL: codificar</source>
            <translation>URL: encode</translation>
        </message>
        <message>
            <source>URL: decodificar</source>
            <translation>URL: decode</translation>
        </message>
        <message>
            <source>Un archivo nuevo en su lugar cambiaría su dueño o su grupo (%1:%2 → %3:%4).</source>
            <translation>A new file in its place would change its owner or group (%1:%2 → %3:%4).</translation>
        </message>
        <message>
            <source>Un cursor por línea admite hasta %1 líneas.</source>
            <translation>One cursor per line works on up to %1 lines.</translation>
        </message>
        <message>
            <source>Un cursor por línea seleccionada</source>
            <translation>One cursor per selected line</translation>
        </message>
        <message>
            <source>Un reemplazo en archivos se interrumpió</source>
            <translation>A replace in files was interrupted</translation>
        </message>
        <message>
            <source>Una parte de la ruta no es una carpeta.</source>
            <translation>Part of the path is not a folder.</translation>
        </message>
        <message>
            <source>Uniendo líneas…</source>
            <translation>Joining lines…</translation>
        </message>
        <message>
            <source>Unir líneas</source>
            <translation>Join lines</translation>
        </message>
        <message>
            <source>Unix / macOS (LF)</source>
            <translation>Unix / macOS (LF)</translation>
        </message>
        <message>
            <source>Usa tu configuración de SSH: ~/.ssh/config, el agente y las claves por omisión.</source>
            <translation>Uses your SSH setup: ~/.ssh/config, the agent and the default keys.</translation>
        </message>
        <message>
            <source>Usar %1</source>
            <translation>Use %1</translation>
        </message>
        <message>
            <source>Usar la selección para buscar</source>
            <translation>Use selection for find</translation>
        </message>
        <message>
            <source>Usar tabulaciones</source>
            <translation>Use tabs</translation>
        </message>
        <message>
            <source>Usuario</source>
            <translation>User</translation>
        </message>
        <message>
            <source>Usuario o contraseña incorrectos en %1.</source>
            <translation>Wrong user or password on %1.</translation>
        </message>
        <message>
            <source>Ventana</source>
            <translation>Window</translation>
        </message>
        <message>
            <source>Ver cambios (comparar con HEAD)</source>
            <translation>View changes (compare with HEAD)</translation>
        </message>
        <message>
            <source>Ver mensaje completo</source>
            <translation>See the whole message</translation>
        </message>
        <message>
            <source>Versión %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Vista</source>
            <translation>View</translation>
        </message>
        <message>
            <source>Vista previa</source>
            <translation>Preview</translation>
        </message>
        <message>
            <source>Vista previa (HTML / Markdown / PHP)</source>
            <translation>Preview (HTML / Markdown / PHP)</translation>
        </message>
        <message>
            <source>Vista previa: </source>
            <translation>Preview: </translation>
        </message>
        <message>
            <source>Vista previa: la página pidió un diálogo (%1); la vista previa no muestra diálogos.</source>
            <translation>Preview: the page asked for a dialog (%1); the preview does not show dialogs.</translation>
        </message>
        <message>
            <source>Volver a abrir</source>
            <translation>Reopen</translation>
        </message>
        <message>
            <source>Volver a abrir con…</source>
            <translation>Reopen with…</translation>
        </message>
        <message>
            <source>Volver a descargar del servidor</source>
            <translation>Download again from the server</translation>
        </message>
        <message>
            <source>Volver a la lista de servidores</source>
            <translation>Back to the server list</translation>
        </message>
        <message>
            <source>Volver a la versión guardada</source>
            <translation>Revert to the saved version</translation>
        </message>
        <message>
            <source>Volver al principio al llegar al final</source>
            <translation>Wrap around at the end</translation>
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
            <translation>Invalid XML</translation>
        </message>
        <message>
            <source>Y %1 nombres más que tampoco se abren.</source>
            <translation>And %1 more names that do not open either.</translation>
        </message>
        <message>
            <source>Ya estaba formateado</source>
            <translation>It was already formatted</translation>
        </message>
        <message>
            <source>Ya existe un archivo con ese nombre.</source>
            <translation>A file with that name already exists.</translation>
        </message>
        <message>
            <source>Ya existe un ítem con ese nombre.</source>
            <translation>An item with that name already exists.</translation>
        </message>
        <message>
            <source>Ya existe una rama con ese nombre. Elegí otro.</source>
            <translation>A branch with that name already exists. Choose another one.</translation>
        </message>
        <message>
            <source>Ya existe una rama «%1».</source>
            <translation>A branch “%1” already exists.</translation>
        </message>
        <message>
            <source>Ya existe «%1» en esta carpeta.</source>
            <translation>“%1” already exists in this folder.</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>ZudeZAR comprueba PHP, JavaScript, JSON, XML, Python, Shell, Ruby y Perl (usando los intérpretes instalados).</source>
            <translation>ZudeZAR checks PHP, JavaScript, JSON, XML, Python, Shell, Ruby and Perl (using the installed interpreters).</translation>
        </message>
        <message>
            <source>ZudeZAR dejó solo para vos (permisos 0700) la carpeta %1, a la que lleva tu enlace %2: ahí guarda el texto que no guardaste, y otros usuarios podían leerlo.</source>
            <translation>ZudeZAR made the folder %1, which your link %2 leads to, yours alone (permissions 0700): it keeps the text you have not saved there, and other users could read it.</translation>
        </message>
        <message>
            <source>ZudeZAR guardó %1 entero mientras se preguntaba, así que no escribió nada más en él.</source>
            <translation>ZudeZAR saved all of %1 while you were being asked, so it wrote nothing more to it.</translation>
        </message>
        <message>
            <source>ZudeZAR no escribió nada. Las copias siguen guardadas y se volverá a preguntar en el próximo inicio.</source>
            <translation>ZudeZAR wrote nothing. The copies are still kept and you will be asked again at the next start.</translation>
        </message>
        <message>
            <source>ZudeZAR no lee los recursos de %1: %2</source>
            <translation>ZudeZAR does not read the resources of %1: %2</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo traer lo que quedó sin guardar en %1, la carpeta provisoria de una sesión anterior (%2: %3). Queda ahí y lo vuelve a intentar en el próximo inicio.</source>
            <translation>ZudeZAR could not bring back what was left unsaved in %1, the provisional folder of an earlier session (%2: %3). It stays there and ZudeZAR tries again at the next start.</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos</source>
            <translation>ZudeZAR could not use its data folder</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos y en esta sesión guarda las copias de lo que no guardaste en %1, una carpeta provisoria. El próximo inicio las trae de vuelta, pero se pierden si antes se apaga la computadora o se cierra tu sesión.</source>
            <translation>ZudeZAR could not use its data folder, and in this session it keeps the copies of what you have not saved in %1, a provisional folder. The next start brings them back, but they are lost if the computer is shut down or your session ends before that.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. En esta sesión usa en su lugar %3, una carpeta privada provisoria: el próximo inicio trae de ahí el texto que no guardaste, pero se pierde si antes se apaga la computadora o se cierra tu sesión, así que guardá tus archivos antes de cerrar.</source>
            <translation>ZudeZAR does not use %1: %2. In this session it uses %3 instead, a provisional private folder: the next start brings back from there the text you did not save, but it is lost if the computer is shut down or your session ends before that, so save your files before closing.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. Tampoco pudo crear una carpeta privada para usar en su lugar, así que no se abre.</source>
            <translation>ZudeZAR does not use %1: %2. It could not create a private folder to use instead either, so it does not open.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: el archivo que los nombra, %1, no es de confianza (%2).</source>
            <translation>ZudeZAR does not use this build's resources: the file that names them, %1, is not trusted (%2).</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: no pudo leer el archivo que los nombra, %1 (%2).</source>
            <translation>ZudeZAR does not use this build's resources: it could not read the file that names them, %1 (%2).</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró antes de escribir %1: el archivo tiene su contenido anterior, entero.</source>
            <translation>ZudeZAR closed before writing %1: the file has its previous content, whole.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras escribía el texto nuevo en %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR closed while writing the new text to %1: what is left on disk mixes the new text with the previous one.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y después otro programa lo modificó. ZudeZAR no escribe sobre ese cambio.</source>
            <translation>ZudeZAR closed while saving %1 by writing into the same file, and afterwards another program changed it. ZudeZAR does not write over that change.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y el archivo ya no tiene su contenido anterior: puede haber quedado a medias.</source>
            <translation>ZudeZAR closed while saving %1 by writing into the same file, and the file no longer has its previous content: it may be only partly saved.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR closed while saving %1 by writing into the same file: what is left on disk mixes the new text with the previous one.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y el archivo ya no está en el disco.</source>
            <translation>ZudeZAR closed while saving %1, and the file is no longer on disk.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y en su lugar ahora hay otro archivo, que queda como está.</source>
            <translation>ZudeZAR closed while saving %1, and another file is in its place now, which is left as it is.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras restauraba el contenido anterior de %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR closed while restoring the previous content of %1: what is left on disk mixes the new text with the previous one.</translation>
        </message>
        <message>
            <source>ZudeZAR usa el token para listar y crear repositorios, publicar gists y hacer push/pull por HTTPS sin volver a pedir la contraseña. Se guarda en el llavero del sistema (el que desbloqueás al iniciar sesión).</source>
            <translation>ZudeZAR uses the token to list and create repositories, publish gists and push/pull over HTTPS without asking for the password again. It is kept in the system keyring (the one you unlock when you log in).</translation>
        </message>
        <message>
            <source>ZudeZAR ya se está ejecutando para esta carpeta</source>
            <translation>ZudeZAR is already running for this folder</translation>
        </message>
        <message>
            <source>al menos %1</source>
            <translation>at least %1</translation>
        </message>
        <message>
            <source>archivo</source>
            <translation>file</translation>
        </message>
        <message>
            <source>copia</source>
            <translation>copy</translation>
        </message>
        <message>
            <source>código</source>
            <translation>code</translation>
        </message>
        <message>
            <source>dejó como estaban %1</source>
            <translation>left %1 as they were</translation>
        </message>
        <message>
            <source>dejó como estaban en el servidor %1</source>
            <translation>left %1 as they were on the server</translation>
        </message>
        <message>
            <source>el documento cambió mientras se reemplazaba</source>
            <translation>the document changed while it was being replaced</translation>
        </message>
        <message>
            <source>el documento es de solo lectura</source>
            <translation>the document is read-only</translation>
        </message>
        <message>
            <source>el servidor lista hasta %1 líneas de cada archivo</source>
            <translation>the server lists up to %1 lines of each file</translation>
        </message>
        <message>
            <source>en el futuro</source>
            <translation>in the future</translation>
        </message>
        <message>
            <source>es demasiado grande para abrirlo</source>
            <translation>is too large to open</translation>
        </message>
        <message>
            <source>fecha desconocida</source>
            <translation>unknown date</translation>
        </message>
        <message>
            <source>function </source>
            <translation>function </translation>
        </message>
        <message>
            <source>guardó aparte %1</source>
            <translation>kept %1 apart</translation>
        </message>
        <message>
            <source>hace %1</source>
            <translation>%1 ago</translation>
        </message>
        <message>
            <source>hace %1 y %2</source>
            <translation>%1 and %2 ago</translation>
        </message>
        <message>
            <source>https://example.com (para «Abrir en el navegador»)</source>
            <translation>https://example.com (for “Open in browser”)</translation>
        </message>
        <message>
            <source>iNVERTIR mAYÚSCULAS</source>
            <translation>iNVERT cASE</translation>
        </message>
        <message>
            <source>la carpeta</source>
            <translation>the folder</translation>
        </message>
        <message>
            <source>la carpeta %1 es de otro usuario</source>
            <translation>the folder %1 belongs to another user</translation>
        </message>
        <message>
            <source>la expresión regular tarda demasiado</source>
            <translation>the regular expression takes too long</translation>
        </message>
        <message>
            <source>la lista del servidor se cortó en %1 líneas</source>
            <translation>the server's list was cut off at %1 lines</translation>
        </message>
        <message>
            <source>la lista muestra las primeras %1 de cada archivo</source>
            <translation>the list shows the first %1 matches of each file</translation>
        </message>
        <message>
            <source>la plantilla de reemplazo no es válida</source>
            <translation>the replacement template is not valid</translation>
        </message>
        <message>
            <source>la selección</source>
            <translation>the selection</translation>
        </message>
        <message>
            <source>lleva fuera de las carpetas de la búsqueda</source>
            <translation>leads outside the search folders</translation>
        </message>
        <message>
            <source>línea %1</source>
            <translation>line %1</translation>
        </message>
        <message>
            <source>minúsculas</source>
            <translation>lowercase</translation>
        </message>
        <message>
            <source>más de %1</source>
            <translation>more than %1</translation>
        </message>
        <message>
            <source>más de %1 niveles anidados</source>
            <translation>more than %1 nested levels</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede empezar con «.».</source>
            <translation>none of its parts between “/” can start with “.”.</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede terminar en «.lock».</source>
            <translation>none of its parts between “/” can end with “.lock”.</translation>
        </message>
        <message>
            <source>no es un archivo común</source>
            <translation>not a regular file</translation>
        </message>
        <message>
            <source>no existe %1</source>
            <translation>%1 does not exist</translation>
        </message>
        <message>
            <source>no puede empezar con «-».</source>
            <translation>it cannot start with “-”.</translation>
        </message>
        <message>
            <source>no puede empezar ni terminar con «/», ni tener dos «/» seguidas.</source>
            <translation>it cannot start or end with “/”, or have two “/” in a row.</translation>
        </message>
        <message>
            <source>no puede tener caracteres de control ni ninguno de estos: ~ ^ : ? * [ \</source>
            <translation>it cannot have control characters or any of these: ~ ^ : ? * [ \</translation>
        </message>
        <message>
            <source>no puede tener dos puntos seguidos («..»).</source>
            <translation>it cannot have two dots in a row (“..”).</translation>
        </message>
        <message>
            <source>no puede tener espacios (podés usar «-» o «_», como en «mi-rama»).</source>
            <translation>it cannot have spaces (you can use “-” or “_”, as in “my-branch”).</translation>
        </message>
        <message>
            <source>no puede tener «@{».</source>
            <translation>it cannot have “@{”.</translation>
        </message>
        <message>
            <source>no puede terminar en «.».</source>
            <translation>it cannot end with “.”.</translation>
        </message>
        <message>
            <source>no se encontró %1 (buscado en %2)</source>
            <translation>%1 was not found (looked in %2)</translation>
        </message>
        <message>
            <source>no se pudo abrir el servidor local de sus páginas (%1)</source>
            <translation>the local server for its pages could not be opened (%1)</translation>
        </message>
        <message>
            <source>no se pudo leer</source>
            <translation>could not be read</translation>
        </message>
        <message>
            <source>otros usuarios pueden entrar en la carpeta %1</source>
            <translation>other users can enter the folder %1</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar %1</source>
            <translation>other users can modify %1</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar la carpeta %1</source>
            <translation>other users can modify the folder %1</translation>
        </message>
        <message>
            <source>parece un archivo binario</source>
            <translation>looks like a binary file</translation>
        </message>
        <message>
            <source>reemplazó %1</source>
            <translation>replaced %1</translation>
        </message>
        <message>
            <source>reemplazó en el servidor %1</source>
            <translation>replaced %1 on the server</translation>
        </message>
        <message>
            <source>remoto</source>
            <translation>remote</translation>
        </message>
        <message>
            <source>salir de la página</source>
            <translation>leaving the page</translation>
        </message>
        <message>
            <source>saludar</source>
            <translation>greet</translation>
        </message>
        <message>
            <source>se detuvo antes de terminar</source>
            <translation>stopped before it finished</translation>
        </message>
        <message>
            <source>servidor.example.com o 192.168.1.10</source>
            <translation>server.example.com or 192.168.1.10</translation>
        </message>
        <message>
            <source>ssh pide un dato para conectar con %1</source>
            <translation>ssh asks for something to connect to %1</translation>
        </message>
        <message>
            <source>sus bytes no vuelven iguales al escribirlo (finales de línea mezclados o secuencias no válidas)</source>
            <translation>its bytes do not come back the same when written (mixed line endings or invalid sequences)</translation>
        </message>
        <message>
            <source>y %1 más</source>
            <translation>and %1 more</translation>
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
            <translation>“%1” is a file on a server: open it from the Servers menu (Quick connect… or the Server manager).</translation>
        </message>
        <message>
            <source>«%1» es una dirección %2:, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>“%1” is a %2: address, not a file on this computer: ZudeZAR does not open it.</translation>
        </message>
        <message>
            <source>«%1» es una dirección web, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>“%1” is a web address, not a file on this computer: ZudeZAR does not open it.</translation>
        </message>
        <message>
            <source>«%1» no es un archivo de esta computadora.</source>
            <translation>“%1” is not a file on this computer.</translation>
        </message>
        <message>
            <source>«%1» no se pudo leer ni apartar (%2)</source>
            <translation>“%1” could not be read or set aside (%2)</translation>
        </message>
        <message>
            <source>«%1» no sirve como nombre de rama: %2</source>
            <translation>“%1” does not work as a branch name: %2</translation>
        </message>
        <message>
            <source>«%1» ya está en %2 y no es el que viste allí</source>
            <translation>“%1” is already on %2 and is not the one you saw there</translation>
        </message>
        <message>
            <source>«%1» ya existe en %2 y es distinto</source>
            <translation>“%1” already exists in %2 and is different</translation>
        </message>
        <message>
            <source>«Excluir» dejó fuera %1</source>
            <translation>“Exclude” left out %1</translation>
        </message>
        <message>
            <source>«HEAD» es un nombre que git se reserva.</source>
            <translation>“HEAD” is a name that git reserves for itself.</translation>
        </message>
        <message>
            <source>¿A qué servidor?</source>
            <translation>Which server?</translation>
        </message>
        <message>
            <source>¿Abrir %1 archivos?</source>
            <translation>Open %1 files?</translation>
        </message>
        <message>
            <source>¿Comprobar este archivo Perl?</source>
            <translation>Check this Perl file?</translation>
        </message>
        <message>
            <source>¿Cuántas veces?</source>
            <translation>How many times?</translation>
        </message>
        <message>
            <source>¿Descargarlo para editar?</source>
            <translation>Download it to edit?</translation>
        </message>
        <message>
            <source>¿Descartar los cambios de %1?</source>
            <translation>Discard the changes of %1?</translation>
        </message>
        <message>
            <source>¿Eliminar del servidor la carpeta «%1» y todo su contenido?</source>
            <translation>Delete the folder “%1” and everything in it from the server?</translation>
        </message>
        <message>
            <source>¿Eliminar el servidor «%1»?</source>
            <translation>Delete the server “%1”?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1» del servidor?</source>
            <translation>Delete “%1” from the server?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1»?</source>
            <translation>Delete “%1”?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios antes de salir?</source>
            <translation>Save the changes before quitting?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios de "%1"?</source>
            <translation>Save the changes to "%1"?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios del servidor?</source>
            <translation>Save the changes to the server?</translation>
        </message>
        <message>
            <source>¿Guardar una copia en otro lugar?</source>
            <translation>Save a copy somewhere else?</translation>
        </message>
        <message>
            <source>¿Hacer push antes de abrir el pull request?</source>
            <translation>Push before opening the pull request?</translation>
        </message>
        <message>
            <source>¿Mover «%1» a la papelera?</source>
            <translation>Move “%1” to the trash?</translation>
        </message>
        <message>
            <source>¿Pegar %1 de texto?</source>
            <translation>Paste %1 of text?</translation>
        </message>
        <message>
            <source>¿Pegar un texto de tamaño todavía desconocido?</source>
            <translation>Paste a text of still unknown size?</translation>
        </message>
        <message>
            <source>¿Preparar todos los cambios y confirmarlos?</source>
            <translation>Stage all changes and commit them?</translation>
        </message>
        <message>
            <source>¿Quién cambió esta línea? (blame)</source>
            <translation>Who changed this line? (blame)</translation>
        </message>
        <message>
            <source>¿Reemplazar %1 coincidencias en %2 archivos?</source>
            <translation>Replace %1 matches in %2 files?</translation>
        </message>
        <message>
            <source>¿Soltar %1 de texto?</source>
            <translation>Drop %1 of text?</translation>
        </message>
        <message>
            <source>¿Soltar un texto de tamaño todavía desconocido?</source>
            <translation>Drop a text of still unknown size?</translation>
        </message>
        <message>
            <source>¿Usar un árbol de trabajo fuera de la carpeta abierta?</source>
            <translation>Use a working tree outside the open folder?</translation>
        </message>
        <message>
            <source>¿Volver a abrir con %1?</source>
            <translation>Reopen with %1?</translation>
        </message>
        <message>
            <source>…y %1 más (la lista completa está en el panel de salida).</source>
            <translation>…and %1 more (the whole list is in the output panel).</translation>
        </message>
        <message>
            <source>✓ Sin errores de sintaxis</source>
            <translation>✓ No syntax errors</translation>
        </message>
    </context>
</TS>
