<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="es">
    <context>
        <name>ZudeZAR</name>
        <message>
            <source>

Selección: </source>
            <translation>

Auswahl: </translation>
        </message>
        <message>
            <source>
Codificación: </source>
            <translation>
Kodierung: </translation>
        </message>
        <message>
            <source>
Líneas: </source>
            <translation>
Zeilen: </translation>
        </message>
        <message>
            <source>
Palabras: </source>
            <translation>
Wörter: </translation>
        </message>
        <message>
            <source>
Párrafos: </source>
            <translation>
Absätze: </translation>
        </message>
        <message>
            <source>
Sin espacios: </source>
            <translation>
Ohne Leerzeichen: </translation>
        </message>
        <message>
            <source>
Tamaño UTF-8: </source>
            <translation>
UTF-8-Größe: </translation>
        </message>
        <message>
            <source>  ($1, $2… para grupos)</source>
            <translation>  ($1, $2… für Gruppen)</translation>
        </message>
        <message>
            <source>  // comentario</source>
            <translation>  // Kommentar</translation>
        </message>
        <message>
            <source>  echo </source>
            <translation>  echo </translation>
        </message>
        <message>
            <source> (%1 junto con el archivo que se está abriendo)</source>
            <translation> (%1 zusammen mit der Datei, die gerade geöffnet wird)</translation>
        </message>
        <message>
            <source> (%1 junto con los %2 archivos que se están abriendo)</source>
            <translation> (%1 zusammen mit den %2 Dateien, die gerade geöffnet werden)</translation>
        </message>
        <message>
            <source> (%1 sel.</source>
            <translation> (%1 ausgew.</translation>
        </message>
        <message>
            <source> (HEAD)</source>
            <translation> (HEAD)</translation>
        </message>
        <message>
            <source> (con errores: </source>
            <translation> (mit Fehlern: </translation>
        </message>
        <message>
            <source> (editor)</source>
            <translation> (Editor)</translation>
        </message>
        <message>
            <source> (en disco)</source>
            <translation> (auf der Festplatte)</translation>
        </message>
        <message>
            <source> (servidor)</source>
            <translation> (Server)</translation>
        </message>
        <message>
            <source> . </source>
            <translation> . </translation>
        </message>
        <message>
            <source> Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas.</source>
            <translation> Wenn der Speicher ausgeht, kann das System sehr langsam werden oder Programme beenden.</translation>
        </message>
        <message>
            <source> También podés guardar la copia junto al archivo, en %1, hasta que termine de escribirse.</source>
            <translation> Du kannst die Kopie auch neben der Datei ablegen, in %1, bis sie fertig geschrieben ist.</translation>
        </message>
        <message>
            <source> caracteres, </source>
            <translation> Zeichen, </translation>
        </message>
        <message>
            <source> copia</source>
            <translation> Kopie</translation>
        </message>
        <message>
            <source> de </source>
            <translation> von </translation>
        </message>
        <message>
            <source> líneas</source>
            <translation> Zeilen</translation>
        </message>
        <message>
            <source> palabras, </source>
            <translation> Wörter, </translation>
        </message>
        <message>
            <source> parece un archivo binario</source>
            <translation> scheint eine Binärdatei zu sein</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR abre archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> ist %1 groß. ZudeZAR öffnet Dateien bis %2 (%3 in UTF-16).</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR compara archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> ist %1 groß. ZudeZAR vergleicht Dateien bis %2 (%3 in UTF-16).</translation>
        </message>
        <message>
            <source> resultados</source>
            <translation> Treffer</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles.</source>
            <translation> und der Rechner hat %1 frei.</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles. Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas. Podés cerrar documentos u otros programas antes de abrirlo.</source>
            <translation> und der Rechner hat %1 frei. Wenn der Speicher ausgeht, kann das System sehr langsam werden oder Programme beenden. Du kannst vorher Dokumente oder andere Programme schließen.</translation>
        </message>
        <message>
            <source> · %1 cursores</source>
            <translation> · %1 Cursor</translation>
        </message>
        <message>
            <source> ¿Qué querés hacer?</source>
            <translation> Was möchtest du tun?</translation>
        </message>
        <message>
            <source>"Hola "</source>
            <translation>"Hallo "</translation>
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
            <translation>%1 Die Kopien bleiben erhalten; beim nächsten Start wird erneut gefragt.</translation>
        </message>
        <message>
            <source>%1 abre la paleta con todos los comandos · %2 va a cualquier archivo del proyecto</source>
            <translation>%1 öffnet die Palette mit allen Befehlen · %2 springt zu jeder Datei des Projekts</translation>
        </message>
        <message>
            <source>%1 archivos</source>
            <translation>%1 Dateien</translation>
        </message>
        <message>
            <source>%1 archivos no coinciden con «Incluir»</source>
            <translation>%1 Dateien passen nicht zu „Einschließen“</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (binarios)</source>
            <translation>%1 Dateien übersprungen (binär)</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (la expresión regular tarda demasiado)</source>
            <translation>%1 Dateien übersprungen (der reguläre Ausdruck braucht zu lange)</translation>
        </message>
        <message>
            <source>%1 cambió después de un guardado interrumpido</source>
            <translation>%1 wurde nach einem unterbrochenen Speichern geändert</translation>
        </message>
        <message>
            <source>%1 cambió en disco</source>
            <translation>%1 wurde auf der Festplatte geändert</translation>
        </message>
        <message>
            <source>%1 cambió en disco.</source>
            <translation>%1 wurde auf der Festplatte geändert.</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor</source>
            <translation>%1 wurde auf dem Server geändert</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor mientras se subía; no se reemplazó.</source>
            <translation>%1 hat sich auf dem Server geändert, während es hochgeladen wurde; es wurde nicht ersetzt.</translation>
        </message>
        <message>
            <source>%1 cambió mientras se leía: otro programa lo está escribiendo. Volvé a abrirlo en un momento.</source>
            <translation>%1 hat sich beim Lesen geändert: ein anderes Programm schreibt gerade hinein. Öffne es gleich noch einmal.</translation>
        </message>
        <message>
            <source>%1 carpetas</source>
            <translation>%1 Ordner</translation>
        </message>
        <message>
            <source>%1 cerró la conexión sin responder.</source>
            <translation>%1 hat die Verbindung ohne Antwort geschlossen.</translation>
        </message>
        <message>
            <source>%1 copiado: %2…</source>
            <translation>%1 kopiert: %2…</translation>
        </message>
        <message>
            <source>%1 de %2</source>
            <translation>%1 von %2</translation>
        </message>
        <message>
            <source>%1 de %2: %3</source>
            <translation>%1 von %2: %3</translation>
        </message>
        <message>
            <source>%1 es de otra versión del programa</source>
            <translation>%1 stammt aus einer anderen Version des Programms</translation>
        </message>
        <message>
            <source>%1 es de otro usuario</source>
            <translation>%1 gehört einem anderen Benutzer</translation>
        </message>
        <message>
            <source>%1 es un archivo especial del sistema, sin un tamaño fijo (se arma al leerlo): ZudeZAR no lo abre.</source>
            <translation>%1 ist eine besondere Datei des Systems ohne feste Größe (sie entsteht beim Lesen): ZudeZAR öffnet sie nicht.</translation>
        </message>
        <message>
            <source>%1 es un enlace a %2, que no existe (¿está conectado ese disco?)</source>
            <translation>%1 ist eine Verknüpfung zu %2, das nicht existiert (ist dieses Laufwerk angeschlossen?)</translation>
        </message>
        <message>
            <source>%1 es un enlace de otro usuario</source>
            <translation>%1 ist eine Verknüpfung eines anderen Benutzers</translation>
        </message>
        <message>
            <source>%1 es una cadena de enlaces sin fin</source>
            <translation>%1 ist eine endlose Kette von Verknüpfungen</translation>
        </message>
        <message>
            <source>%1 espacios</source>
            <translation>%1 Leerzeichen</translation>
        </message>
        <message>
            <source>%1 está dentro de la carpeta %2, en la que no tenés permiso para entrar.</source>
            <translation>%1 liegt im Ordner %2, den du nicht betreten darfst.</translation>
        </message>
        <message>
            <source>%1 está en un disco de solo lectura</source>
            <translation>%1 liegt auf einem schreibgeschützten Datenträger</translation>
        </message>
        <message>
            <source>%1 líneas</source>
            <translation>%1 Zeilen</translation>
        </message>
        <message>
            <source>%1 no dio su motor web</source>
            <translation>%1 hat seine Web-Engine nicht bereitgestellt</translation>
        </message>
        <message>
            <source>%1 no es un archivo común</source>
            <translation>%1 ist keine gewöhnliche Datei</translation>
        </message>
        <message>
            <source>%1 no es un archivo común.</source>
            <translation>%1 ist keine gewöhnliche Datei.</translation>
        </message>
        <message>
            <source>%1 no es una carpeta</source>
            <translation>%1 ist kein Ordner</translation>
        </message>
        <message>
            <source>%1 pasa por enlaces simbólicos que forman un ciclo (o son demasiados).</source>
            <translation>%1 führt über symbolische Verknüpfungen, die eine Schleife bilden (oder zu viele sind).</translation>
        </message>
        <message>
            <source>%1 pesa más de %2.</source>
            <translation>%1 ist größer als %2.</translation>
        </message>
        <message>
            <source>%1 pt</source>
            <translation>%1 pt</translation>
        </message>
        <message>
            <source>%1 puede haber quedado guardado a medias</source>
            <translation>%1 wurde möglicherweise nur zum Teil gespeichert</translation>
        </message>
        <message>
            <source>%1 quedó guardado a medias</source>
            <translation>%1 wurde nur zum Teil gespeichert</translation>
        </message>
        <message>
            <source>%1 rechazó la conexión: el puerto no está abierto.</source>
            <translation>%1 hat die Verbindung abgelehnt: Der Port ist nicht offen.</translation>
        </message>
        <message>
            <source>%1 se reemplazó por otro archivo mientras se preguntaba.</source>
            <translation>%1 wurde während der Rückfrage durch eine andere Datei ersetzt.</translation>
        </message>
        <message>
            <source>%1 y %2</source>
            <translation>%1 und %2</translation>
        </message>
        <message>
            <source>%1 ya está guardado</source>
            <translation>%1 ist bereits gespeichert</translation>
        </message>
        <message>
            <source>%1 ya existe en esa carpeta.</source>
            <translation>%1 existiert in diesem Ordner bereits.</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco.</source>
            <translation>%1 ist nicht mehr auf der Festplatte.</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco: se borró o se movió mientras se preguntaba.</source>
            <translation>%1 ist nicht mehr auf dem Datenträger: Die Datei wurde während der Rückfrage gelöscht oder verschoben.</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%3 archivos omitidos (más de %1, o de %2 en UTF-16: demasiado grandes para abrirlos)</source>
            <translation>%3 Dateien ausgelassen (über %1, oder %2 in UTF-16: zu groß zum Öffnen)</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>(eliminado)</source>
            <translation>(gelöscht)</translation>
        </message>
        <message>
            <source>(y %1 más)</source>
            <translation>(und %1 weitere)</translation>
        </message>
        <message>
            <source>) {</source>
            <translation>) {</translation>
        </message>
        <message>
            <source>), o línea:columna</source>
            <translation>) oder Zeile:Spalte</translation>
        </message>
        <message>
            <source>, %1 lín.</source>
            <translation>, %1 Z.</translation>
        </message>
        <message>
            <source>. Usá +10 / -10 para moverte relativo.</source>
            <translation>. Mit +10 / -10 springst du relativ dazu.</translation>
        </message>
        <message>
            <source>/var/www/html  (vacío = carpeta del usuario)</source>
            <translation>/var/www/html  (leer = Ordner des Benutzers)</translation>
        </message>
        <message>
            <source>1 archivo</source>
            <translation>1 Datei</translation>
        </message>
        <message>
            <source>1 archivo no coincide con «Incluir»</source>
            <translation>1 Datei passt nicht zu „Einschließen“</translation>
        </message>
        <message>
            <source>1 archivo omitido (binario)</source>
            <translation>1 Datei übersprungen (binär)</translation>
        </message>
        <message>
            <source>1 archivo omitido (la expresión regular tarda demasiado)</source>
            <translation>1 Datei übersprungen (der reguläre Ausdruck braucht zu lange)</translation>
        </message>
        <message>
            <source>1 archivo omitido (más de %1, o de %2 en UTF-16: demasiado grande para abrirlo)</source>
            <translation>1 Datei ausgelassen (über %1, oder %2 in UTF-16: zu groß zum Öffnen)</translation>
        </message>
        <message>
            <source>1 carpeta</source>
            <translation>1 Ordner</translation>
        </message>
        <message>
            <source>42</source>
            <translation>42</translation>
        </message>
        <message>
            <source>: sin errores de sintaxis</source>
            <translation>: keine Syntaxfehler</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
        <message>
            <source>; %1 sin cambiar</source>
            <translation>; %1 unverändert</translation>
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
            <translation>GEÖFFNET</translation>
        </message>
        <message>
            <source>Abierto</source>
            <translation>Geöffnet</translation>
        </message>
        <message>
            <source>Abreviaturas Emmet con Tab (HTML y CSS)</source>
            <translation>Emmet-Abkürzungen mit Tab (HTML und CSS)</translation>
        </message>
        <message>
            <source>Abrir</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Abrir %1 puede agotar la memoria</source>
            <translation>Das Öffnen von %1 kann den Speicher erschöpfen</translation>
        </message>
        <message>
            <source>Abrir archivo</source>
            <translation>Datei öffnen</translation>
        </message>
        <message>
            <source>Abrir carpeta</source>
            <translation>Ordner öffnen</translation>
        </message>
        <message>
            <source>Abrir carpeta…</source>
            <translation>Ordner öffnen…</translation>
        </message>
        <message>
            <source>Abrir como raíz</source>
            <translation>Als Wurzel öffnen</translation>
        </message>
        <message>
            <source>Abrir con la app predeterminada</source>
            <translation>Mit der Standard-App öffnen</translation>
        </message>
        <message>
            <source>Abrir en GitHub</source>
            <translation>Auf GitHub öffnen</translation>
        </message>
        <message>
            <source>Abrir en el navegador</source>
            <translation>Im Browser öffnen</translation>
        </message>
        <message>
            <source>Abrir en la otra vista</source>
            <translation>In der anderen Ansicht öffnen</translation>
        </message>
        <message>
            <source>Abrir igual</source>
            <translation>Trotzdem öffnen</translation>
        </message>
        <message>
            <source>Abrir igualmente</source>
            <translation>Trotzdem öffnen</translation>
        </message>
        <message>
            <source>Abrir los dos</source>
            <translation>Beide öffnen</translation>
        </message>
        <message>
            <source>Abrir reciente</source>
            <translation>Zuletzt verwendet öffnen</translation>
        </message>
        <message>
            <source>Abrir sitio web</source>
            <translation>Website öffnen</translation>
        </message>
        <message>
            <source>Abrir terminal SSH</source>
            <translation>SSH-Terminal öffnen</translation>
        </message>
        <message>
            <source>Abrir terminal SSH aquí</source>
            <translation>SSH-Terminal hier öffnen</translation>
        </message>
        <message>
            <source>Abrir terminal aquí</source>
            <translation>Terminal hier öffnen</translation>
        </message>
        <message>
            <source>Abrir una terminal</source>
            <translation>Ein Terminal öffnen</translation>
        </message>
        <message>
            <source>Abrirlo como texto puede mostrar caracteres extraños y, si lo guardás, dañarlo.</source>
            <translation>Als Text geöffnet kann sie seltsame Zeichen zeigen und beim Speichern beschädigt werden.</translation>
        </message>
        <message>
            <source>Abrirlo ocupa unos %1 de memoria</source>
            <translation>Es belegt etwa %1 Speicher</translation>
        </message>
        <message>
            <source>Abrir…</source>
            <translation>Öffnen…</translation>
        </message>
        <message>
            <source>Abrí un archivo.</source>
            <translation>Öffne eine Datei.</translation>
        </message>
        <message>
            <source>Abrí una carpeta (%1) para buscar entre sus archivos.</source>
            <translation>Öffne einen Ordner (%1), um in seinen Dateien zu suchen.</translation>
        </message>
        <message>
            <source>Abrí una carpeta de proyecto o elegí otra carpeta.</source>
            <translation>Öffne einen Projektordner oder wähle einen anderen Ordner.</translation>
        </message>
        <message>
            <source>Abrí una carpeta para usar Git.</source>
            <translation>Öffne einen Ordner, um Git zu verwenden.</translation>
        </message>
        <message>
            <source>Abrí una carpeta primero</source>
            <translation>Öffne zuerst einen Ordner</translation>
        </message>
        <message>
            <source>Abrí una terminal (%1) para ejecutarlo a mano.</source>
            <translation>Öffne ein Terminal (%1), um es von Hand auszuführen.</translation>
        </message>
        <message>
            <source>Acceso denegado en %1. Revisá el usuario, la contraseña o la clave.</source>
            <translation>Zugriff auf %1 verweigert. Prüfe Benutzer, Passwort oder Schlüssel.</translation>
        </message>
        <message>
            <source>Acceso denegado.</source>
            <translation>Zugriff verweigert.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Aceptar certificados TLS no válidos o autofirmados</source>
            <translation>Ungültige oder selbst signierte TLS-Zertifikate akzeptieren</translation>
        </message>
        <message>
            <source>Acerca de ZudeZAR</source>
            <translation>Über ZudeZAR</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>Aktuell: %1</translation>
        </message>
        <message>
            <source>Actual: línea </source>
            <translation>Aktuell: Zeile </translation>
        </message>
        <message>
            <source>Actualizar</source>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>Actualizar (fetch)</source>
            <translation>Abrufen (fetch)</translation>
        </message>
        <message>
            <source>Agente SSH / ~/.ssh/config</source>
            <translation>SSH-Agent / ~/.ssh/config</translation>
        </message>
        <message>
            <source>Ajuste de línea</source>
            <translation>Zeilenumbruch</translation>
        </message>
        <message>
            <source>Ajustes</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Ajustes (%1)</source>
            <translation>Einstellungen (%1)</translation>
        </message>
        <message>
            <source>Ajustes…</source>
            <translation>Einstellungen…</translation>
        </message>
        <message>
            <source>Al abrir</source>
            <translation>Beim Öffnen</translation>
        </message>
        <message>
            <source>Al abrir, restaurar las pestañas y carpetas de la última vez</source>
            <translation>Beim Start die Tabs und Ordner vom letzten Mal wiederherstellen</translation>
        </message>
        <message>
            <source>Al guardar</source>
            <translation>Beim Speichern</translation>
        </message>
        <message>
            <source>Al guardar se reemplazarán por "?".</source>
            <translation>Beim Speichern werden sie durch "?" ersetzt.</translation>
        </message>
        <message>
            <source>Alguien lo modificó después de que lo abriste (%1). ¿Qué querés hacer?</source>
            <translation>Jemand hat die Datei geändert, nachdem du sie geöffnet hast (%1). Was möchtest du tun?</translation>
        </message>
        <message>
            <source>Alguien lo modificó mientras se guardaba (%1); tu versión no lo reemplazó. ¿Qué querés hacer?</source>
            <translation>Jemand hat die Datei geändert, während sie gespeichert wurde (%1); deine Version hat sie nicht ersetzt. Was möchtest du tun?</translation>
        </message>
        <message>
            <source>Algunas macros guardadas no se pudieron leer; quedaron aparte en «%1».</source>
            <translation>Einige gespeicherte Makros konnten nicht gelesen werden; sie liegen jetzt in „%1“.</translation>
        </message>
        <message>
            <source>Algunos elementos no se transfirieron; el resto sí:</source>
            <translation>Einige Elemente wurden nicht übertragen, der Rest schon:</translation>
        </message>
        <message>
            <source>Ancho de tabulación: %1</source>
            <translation>Tabulatorbreite: %1</translation>
        </message>
        <message>
            <source>Anterior</source>
            <translation>Vorheriges</translation>
        </message>
        <message>
            <source>Antes de guardar</source>
            <translation>Vor dem Speichern</translation>
        </message>
        <message>
            <source>Apariencia</source>
            <translation>Erscheinungsbild</translation>
        </message>
        <message>
            <source>Apunta a %1. Si seguís, se reemplaza por el repositorio nuevo de GitHub.</source>
            <translation>Er zeigt auf %1. Wenn du fortfährst, wird er durch das neue GitHub-Repository ersetzt.</translation>
        </message>
        <message>
            <source>Archivo</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Archivo demasiado grande</source>
            <translation>Datei zu groß</translation>
        </message>
        <message>
            <source>Archivos</source>
            <translation>Dateien</translation>
        </message>
        <message>
            <source>Archivos nuevos</source>
            <translation>Neue Dateien</translation>
        </message>
        <message>
            <source>Archivos ya cambiados:</source>
            <translation>Bereits geänderte Dateien:</translation>
        </message>
        <message>
            <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
            <translation>Möchtest du diese Seite wirklich verlassen? Deine Änderungen werden möglicherweise nicht gespeichert.</translation>
        </message>
        <message>
            <source>Atajos de teclado y comandos…</source>
            <translation>Tastenkürzel und Befehle…</translation>
        </message>
        <message>
            <source>Aumentar sangría</source>
            <translation>Einrückung vergrößern</translation>
        </message>
        <message>
            <source>Aumentar texto</source>
            <translation>Text vergrößern</translation>
        </message>
        <message>
            <source>Autenticación</source>
            <translation>Authentifizierung</translation>
        </message>
        <message>
            <source>Autocompletar</source>
            <translation>Vervollständigen</translation>
        </message>
        <message>
            <source>Autocompletar palabras y funciones</source>
            <translation>Wörter und Funktionen automatisch vervollständigen</translation>
        </message>
        <message>
            <source>Avisar si el archivo cambió en el servidor antes de sobrescribirlo</source>
            <translation>Warnen, wenn sich die Datei auf dem Server geändert hat, bevor sie überschrieben wird</translation>
        </message>
        <message>
            <source>Ayuda</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Ayudas al escribir</source>
            <translation>Eingabehilfen</translation>
        </message>
        <message>
            <source>Añadido</source>
            <translation>Hinzugefügt</translation>
        </message>
        <message>
            <source>Añadir</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Añadir carpeta al proyecto</source>
            <translation>Ordner zum Projekt hinzufügen</translation>
        </message>
        <message>
            <source>Añadir cursor abajo</source>
            <translation>Cursor darunter hinzufügen</translation>
        </message>
        <message>
            <source>Añadir cursor arriba</source>
            <translation>Cursor darüber hinzufügen</translation>
        </message>
        <message>
            <source>Añadir servidor…</source>
            <translation>Server hinzufügen…</translation>
        </message>
        <message>
            <source>Añadir siguiente aparición</source>
            <translation>Nächstes Vorkommen hinzufügen</translation>
        </message>
        <message>
            <source>Bajar</source>
            <translation>Herunterladen</translation>
        </message>
        <message>
            <source>Barra de herramientas</source>
            <translation>Symbolleiste</translation>
        </message>
        <message>
            <source>Base64: codificar</source>
            <translation>Base64: kodieren</translation>
        </message>
        <message>
            <source>Base64: decodificar</source>
            <translation>Base64: dekodieren</translation>
        </message>
        <message>
            <source>Borrar la lista</source>
            <translation>Liste leeren</translation>
        </message>
        <message>
            <source>Borrar marcas</source>
            <translation>Markierungen löschen</translation>
        </message>
        <message>
            <source>Buscando…</source>
            <translation>Suche läuft…</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Buscar anterior</source>
            <translation>Vorheriges suchen</translation>
        </message>
        <message>
            <source>Buscar aquí</source>
            <translation>Hier suchen</translation>
        </message>
        <message>
            <source>Buscar en archivos</source>
            <translation>In Dateien suchen</translation>
        </message>
        <message>
            <source>Buscar en archivos…</source>
            <translation>In Dateien suchen…</translation>
        </message>
        <message>
            <source>Buscar en el servidor…</source>
            <translation>Auf dem Server suchen…</translation>
        </message>
        <message>
            <source>Buscar en esta carpeta…</source>
            <translation>In diesem Ordner suchen…</translation>
        </message>
        <message>
            <source>Buscar la selección en archivos</source>
            <translation>Auswahl in Dateien suchen</translation>
        </message>
        <message>
            <source>Buscar siguiente</source>
            <translation>Nächstes suchen</translation>
        </message>
        <message>
            <source>Buscar solo en la selección</source>
            <translation>Nur in der Auswahl suchen</translation>
        </message>
        <message>
            <source>Buscar…</source>
            <translation>Suchen…</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el final</source>
            <translation>Suche am Ende neu begonnen</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el principio</source>
            <translation>Suche am Anfang neu begonnen</translation>
        </message>
        <message>
            <source>Búsquedas recientes</source>
            <translation>Letzte Suchen</translation>
        </message>
        <message>
            <source>CONSTANTE</source>
            <translation>KONSTANTE</translation>
        </message>
        <message>
            <source>Cada parte del nombre entre «/» tiene que tener algo, y no puede ser «.» ni «..».</source>
            <translation>Jeder Teil des Namens zwischen „/“ muss etwas enthalten und darf nicht „.“ oder „..“ sein.</translation>
        </message>
        <message>
            <source>Calculando el resumen…</source>
            <translation>Prüfsumme wird berechnet…</translation>
        </message>
        <message>
            <source>Cambiando la sangría…</source>
            <translation>Einrückung wird geändert…</translation>
        </message>
        <message>
            <source>Cambiar de rama</source>
            <translation>Branch wechseln</translation>
        </message>
        <message>
            <source>Cambiar de rama…</source>
            <translation>Branch wechseln…</translation>
        </message>
        <message>
            <source>Cambios (%1)</source>
            <translation>Änderungen (%1)</translation>
        </message>
        <message>
            <source>Cambios externos</source>
            <translation>Externe Änderungen</translation>
        </message>
        <message>
            <source>Cancelado</source>
            <translation>Abgebrochen</translation>
        </message>
        <message>
            <source>Cancelado.</source>
            <translation>Abgebrochen.</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Caracteres: </source>
            <translation>Zeichen: </translation>
        </message>
        <message>
            <source>Carpeta local (opcional)</source>
            <translation>Lokaler Ordner (optional)</translation>
        </message>
        <message>
            <source>Carpeta remota inicial</source>
            <translation>Anfänglicher entfernter Ordner</translation>
        </message>
        <message>
            <source>Carpeta superior</source>
            <translation>Übergeordneter Ordner</translation>
        </message>
        <message>
            <source>Carpetas</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Carpetas del proyecto</source>
            <translation>Projektordner</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Cerrar (Esc)</source>
            <translation>Schließen (Esc)</translation>
        </message>
        <message>
            <source>Cerrar etiquetas HTML/XML</source>
            <translation>HTML/XML-Tags schließen</translation>
        </message>
        <message>
            <source>Cerrar las de la derecha</source>
            <translation>Rechte schließen</translation>
        </message>
        <message>
            <source>Cerrar las demás</source>
            <translation>Andere schließen</translation>
        </message>
        <message>
            <source>Cerrar las demás pestañas</source>
            <translation>Andere Tabs schließen</translation>
        </message>
        <message>
            <source>Cerrar las guardadas</source>
            <translation>Gespeicherte schließen</translation>
        </message>
        <message>
            <source>Cerrar panel</source>
            <translation>Bereich schließen</translation>
        </message>
        <message>
            <source>Cerrar paréntesis, corchetes y comillas</source>
            <translation>Klammern und Anführungszeichen schließen</translation>
        </message>
        <message>
            <source>Cerrar pestaña</source>
            <translation>Tab schließen</translation>
        </message>
        <message>
            <source>Cerrar sesión</source>
            <translation>Abmelden</translation>
        </message>
        <message>
            <source>Cerrar todas</source>
            <translation>Alle schließen</translation>
        </message>
        <message>
            <source>Cerrar todas las pestañas</source>
            <translation>Alle Tabs schließen</translation>
        </message>
        <message>
            <source>Claro</source>
            <translation>Hell</translation>
        </message>
        <message>
            <source>Clave privada</source>
            <translation>Privater Schlüssel</translation>
        </message>
        <message>
            <source>Clic para escribir una ruta</source>
            <translation>Klicken, um einen Pfad einzugeben</translation>
        </message>
        <message>
            <source>Clientes, Producción…</source>
            <translation>Kunden, Produktion…</translation>
        </message>
        <message>
            <source>Clonar</source>
            <translation>Klonen</translation>
        </message>
        <message>
            <source>Clonar aquí</source>
            <translation>Hierher klonen</translation>
        </message>
        <message>
            <source>Clonar en la otra vista</source>
            <translation>In der anderen Ansicht klonen</translation>
        </message>
        <message>
            <source>Clonar repositorio</source>
            <translation>Repository klonen</translation>
        </message>
        <message>
            <source>Clonar repositorio…</source>
            <translation>Repository klonen…</translation>
        </message>
        <message>
            <source>Clonar…</source>
            <translation>Klonen…</translation>
        </message>
        <message>
            <source>Codificación</source>
            <translation>Kodierung</translation>
        </message>
        <message>
            <source>Codificación (convertir al guardar)</source>
            <translation>Kodierung (beim Speichern umwandeln)</translation>
        </message>
        <message>
            <source>Codificar</source>
            <translation>Kodieren</translation>
        </message>
        <message>
            <source>Codificar / decodificar</source>
            <translation>Kodieren / dekodieren</translation>
        </message>
        <message>
            <source>Comandos</source>
            <translation>Befehle</translation>
        </message>
        <message>
            <source>Comentando…</source>
            <translation>Wird auskommentiert…</translation>
        </message>
        <message>
            <source>Comentar</source>
            <translation>Kommentieren</translation>
        </message>
        <message>
            <source>Comentar / descomentar</source>
            <translation>Kommentar ein/aus</translation>
        </message>
        <message>
            <source>Compactar</source>
            <translation>Komprimieren</translation>
        </message>
        <message>
            <source>Compactar (minificar)</source>
            <translation>Komprimieren (minifizieren)</translation>
        </message>
        <message>
            <source>Compactar no está disponible para %1. Funciona con JSON, XML, CSS y HTML.</source>
            <translation>Komprimieren ist für %1 nicht verfügbar. Es funktioniert mit JSON, XML, CSS und HTML.</translation>
        </message>
        <message>
            <source>Comparación aproximada: hay demasiadas diferencias.</source>
            <translation>Ungefährer Vergleich: Es gibt zu viele Unterschiede.</translation>
        </message>
        <message>
            <source>Comparar</source>
            <translation>Vergleichen</translation>
        </message>
        <message>
            <source>Comparar con Git (HEAD)</source>
            <translation>Mit Git vergleichen (HEAD)</translation>
        </message>
        <message>
            <source>Comparar con HEAD</source>
            <translation>Mit HEAD vergleichen</translation>
        </message>
        <message>
            <source>Comparar con el portapapeles</source>
            <translation>Mit der Zwischenablage vergleichen</translation>
        </message>
        <message>
            <source>Comparar con la otra vista</source>
            <translation>Mit der anderen Ansicht vergleichen</translation>
        </message>
        <message>
            <source>Comparar con la versión guardada</source>
            <translation>Mit der gespeicherten Version vergleichen</translation>
        </message>
        <message>
            <source>Completado</source>
            <translation>Abgeschlossen</translation>
        </message>
        <message>
            <source>Comprobando la codificación…</source>
            <translation>Kodierung wird geprüft…</translation>
        </message>
        <message>
            <source>Comprobar</source>
            <translation>Prüfen</translation>
        </message>
        <message>
            <source>Comprobar sintaxis</source>
            <translation>Syntax prüfen</translation>
        </message>
        <message>
            <source>Con esto activado podés salir sin guardar y, al volver, encontrás todo como lo dejaste.</source>
            <translation>Damit kannst du ohne Speichern beenden und findest beim nächsten Mal alles so vor, wie du es verlassen hast.</translation>
        </message>
        <message>
            <source>Con estos %1 servidores la lista de sitios pasaría de %2, más de lo que el programa puede guardar; no se importó ninguno.</source>
            <translation>Mit diesen %1 Servern würde die Liste der Sites %2 überschreiten, mehr als das Programm speichern kann; keiner wurde importiert.</translation>
        </message>
        <message>
            <source>Conectado a %1 (%2, %3)</source>
            <translation>Verbunden mit %1 (%2, %3)</translation>
        </message>
        <message>
            <source>Conectando con %1…</source>
            <translation>Verbindung mit %1…</translation>
        </message>
        <message>
            <source>Conectar</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>Conectar a servidor</source>
            <translation>Mit Server verbinden</translation>
        </message>
        <message>
            <source>Conectar…</source>
            <translation>Verbinden…</translation>
        </message>
        <message>
            <source>Conectate a un servidor SFTP en la pestaña Servidores para buscar allí.</source>
            <translation>Verbinde dich im Tab „Server“ mit einem SFTP-Server, um dort zu suchen.</translation>
        </message>
        <message>
            <source>Conectá tu cuenta con un token personal</source>
            <translation>Verbinde dein Konto mit einem persönlichen Token</translation>
        </message>
        <message>
            <source>Conectá tu cuenta de GitHub para ver tus repositorios.</source>
            <translation>Verbinde dein GitHub-Konto, um deine Repositorys zu sehen.</translation>
        </message>
        <message>
            <source>Conexión cancelada.</source>
            <translation>Verbindung abgebrochen.</translation>
        </message>
        <message>
            <source>Conexión correcta. %1 tiene %2 elementos.</source>
            <translation>Verbindung erfolgreich. %1 enthält %2 Einträge.</translation>
        </message>
        <message>
            <source>Conexión rápida</source>
            <translation>Schnellverbindung</translation>
        </message>
        <message>
            <source>Conexión rápida…</source>
            <translation>Schnellverbindung…</translation>
        </message>
        <message>
            <source>Confirmar</source>
            <translation>Committen</translation>
        </message>
        <message>
            <source>Confirmar (commit)…</source>
            <translation>Committen…</translation>
        </message>
        <message>
            <source>Confirmar y enviar (push)</source>
            <translation>Committen und pushen</translation>
        </message>
        <message>
            <source>Conflictos (%1)</source>
            <translation>Konflikte (%1)</translation>
        </message>
        <message>
            <source>Conservar ambos</source>
            <translation>Beide behalten</translation>
        </message>
        <message>
            <source>Conservar el del servidor</source>
            <translation>Die des Servers behalten</translation>
        </message>
        <message>
            <source>Conservar el local</source>
            <translation>Die lokale behalten</translation>
        </message>
        <message>
            <source>Conservar el nuevo</source>
            <translation>Die neue behalten</translation>
        </message>
        <message>
            <source>Conservar lo no guardado entre sesiones (copias de seguridad automáticas)</source>
            <translation>Ungespeichertes zwischen Sitzungen behalten (automatische Sicherungen)</translation>
        </message>
        <message>
            <source>Contando…</source>
            <translation>Wird gezählt…</translation>
        </message>
        <message>
            <source>Contraseña</source>
            <translation>Passwort</translation>
        </message>
        <message>
            <source>Contraseña de %1</source>
            <translation>Passwort für %1</translation>
        </message>
        <message>
            <source>Control de código</source>
            <translation>Quellcodeverwaltung</translation>
        </message>
        <message>
            <source>Control de código (Git)</source>
            <translation>Quellcodeverwaltung (Git)</translation>
        </message>
        <message>
            <source>Convertir a…</source>
            <translation>Umwandeln in…</translation>
        </message>
        <message>
            <source>Convertir en slug</source>
            <translation>In Slug umwandeln</translation>
        </message>
        <message>
            <source>Convertir igualmente</source>
            <translation>Trotzdem umwandeln</translation>
        </message>
        <message>
            <source>Convirtiendo…</source>
            <translation>Wird umgewandelt…</translation>
        </message>
        <message>
            <source>Copia de %1</source>
            <translation>Kopie von %1</translation>
        </message>
        <message>
            <source>Copia local del sitio</source>
            <translation>Lokale Kopie der Site</translation>
        </message>
        <message>
            <source>Copia local — volvé a cargar para ver la versión del servidor</source>
            <translation>Lokale Kopie – neu laden, um die Serverversion zu sehen</translation>
        </message>
        <message>
            <source>Copiado</source>
            <translation>Kopiert</translation>
        </message>
        <message>
            <source>Copiando…</source>
            <translation>Wird kopiert…</translation>
        </message>
        <message>
            <source>Copiar</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Copiar hash</source>
            <translation>Hash kopieren</translation>
        </message>
        <message>
            <source>Copiar la dirección</source>
            <translation>Adresse kopieren</translation>
        </message>
        <message>
            <source>Copiar la ruta</source>
            <translation>Pfad kopieren</translation>
        </message>
        <message>
            <source>Copiar ruta</source>
            <translation>Pfad kopieren</translation>
        </message>
        <message>
            <source>Copiar ruta relativa</source>
            <translation>Relativen Pfad kopieren</translation>
        </message>
        <message>
            <source>Corregir el último commit (amend)</source>
            <translation>Letzten Commit korrigieren (amend)</translation>
        </message>
        <message>
            <source>Cortar</source>
            <translation>Ausschneiden</translation>
        </message>
        <message>
            <source>Crear gist</source>
            <translation>Gist erstellen</translation>
        </message>
        <message>
            <source>Crear gist con la selección…</source>
            <translation>Gist aus der Auswahl erstellen…</translation>
        </message>
        <message>
            <source>Crear pull request…</source>
            <translation>Pull-Request erstellen…</translation>
        </message>
        <message>
            <source>Crear repositorio</source>
            <translation>Repository erstellen</translation>
        </message>
        <message>
            <source>Crear repositorio aquí</source>
            <translation>Repository hier erstellen</translation>
        </message>
        <message>
            <source>Crear un token en GitHub (permisos «repo» y «gist»)</source>
            <translation>Token auf GitHub erstellen (Berechtigungen „repo“ und „gist“)</translation>
        </message>
        <message>
            <source>Cuenta de GitHub</source>
            <translation>GitHub-Konto</translation>
        </message>
        <message>
            <source>Cuenta de GitHub…</source>
            <translation>GitHub-Konto…</translation>
        </message>
        <message>
            <source>Datos</source>
            <translation>Daten</translation>
        </message>
        <message>
            <source>Decodificando…</source>
            <translation>Wird dekodiert…</translation>
        </message>
        <message>
            <source>Del texto nuevo no quedó copia.</source>
            <translation>Vom neuen Text ist keine Kopie geblieben.</translation>
        </message>
        <message>
            <source>Descargando %1…</source>
            <translation>%1 wird heruntergeladen…</translation>
        </message>
        <message>
            <source>Descargando…</source>
            <translation>Wird heruntergeladen…</translation>
        </message>
        <message>
            <source>Descargar</source>
            <translation>Herunterladen</translation>
        </message>
        <message>
            <source>Descargar aquí</source>
            <translation>Hierher herunterladen</translation>
        </message>
        <message>
            <source>Descargar…</source>
            <translation>Herunterladen…</translation>
        </message>
        <message>
            <source>Descartar</source>
            <translation>Verwerfen</translation>
        </message>
        <message>
            <source>Descartar cambios</source>
            <translation>Änderungen verwerfen</translation>
        </message>
        <message>
            <source>Descartar cambios…</source>
            <translation>Änderungen verwerfen…</translation>
        </message>
        <message>
            <source>Desconectar</source>
            <translation>Trennen</translation>
        </message>
        <message>
            <source>Desconectar todo</source>
            <translation>Alle trennen</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>Deshaciendo…</source>
            <translation>Wird rückgängig gemacht…</translation>
        </message>
        <message>
            <source>Desplegar bloque</source>
            <translation>Block aufklappen</translation>
        </message>
        <message>
            <source>Desplegar todo</source>
            <translation>Alles aufklappen</translation>
        </message>
        <message>
            <source>Despliegue</source>
            <translation>Bereitstellung</translation>
        </message>
        <message>
            <source>Detectar a partir del contenido</source>
            <translation>Anhand des Inhalts erkennen</translation>
        </message>
        <message>
            <source>Detectar la sangría de cada archivo</source>
            <translation>Einrückung jeder Datei erkennen</translation>
        </message>
        <message>
            <source>Detectar sangría</source>
            <translation>Einrückung erkennen</translation>
        </message>
        <message>
            <source>Detener</source>
            <translation>Anhalten</translation>
        </message>
        <message>
            <source>Detener el servidor PHP</source>
            <translation>PHP-Server anhalten</translation>
        </message>
        <message>
            <source>Detener la grabación</source>
            <translation>Aufzeichnung beenden</translation>
        </message>
        <message>
            <source>Diferencia anterior</source>
            <translation>Vorheriger Unterschied</translation>
        </message>
        <message>
            <source>Diferencia siguiente</source>
            <translation>Nächster Unterschied</translation>
        </message>
        <message>
            <source>Dirección no válida</source>
            <translation>Ungültige Adresse</translation>
        </message>
        <message>
            <source>Disponibles</source>
            <translation>Verfügbar</translation>
        </message>
        <message>
            <source>Distinguir mayúsculas</source>
            <translation>Groß-/Kleinschreibung beachten</translation>
        </message>
        <message>
            <source>Dividir</source>
            <translation>Teilen</translation>
        </message>
        <message>
            <source>Dividir el editor</source>
            <translation>Editor teilen</translation>
        </message>
        <message>
            <source>Dividir en horizontal</source>
            <translation>Horizontal teilen</translation>
        </message>
        <message>
            <source>Documento formateado</source>
            <translation>Dokument formatiert</translation>
        </message>
        <message>
            <source>Documento grande: la vista previa no se actualiza mientras escribís. Tocá «Actualizar» cuando quieras verla al día.</source>
            <translation>Großes Dokument: die Vorschau wird beim Tippen nicht aktualisiert. Klicke auf „Aktualisieren“, wann immer du sie auf dem neuesten Stand sehen willst.</translation>
        </message>
        <message>
            <source>Documentos abiertos</source>
            <translation>Geöffnete Dokumente</translation>
        </message>
        <message>
            <source>Duplicar</source>
            <translation>Duplizieren</translation>
        </message>
        <message>
            <source>Duplicar línea</source>
            <translation>Zeile duplizieren</translation>
        </message>
        <message>
            <source>Duplicar línea o selección</source>
            <translation>Zeile oder Auswahl duplizieren</translation>
        </message>
        <message>
            <source>Dónde buscar</source>
            <translation>Wo suchen</translation>
        </message>
        <message>
            <source>Edición</source>
            <translation>Bearbeiten</translation>
        </message>
        <message>
            <source>Editar servidor…</source>
            <translation>Server bearbeiten…</translation>
        </message>
        <message>
            <source>Editar…</source>
            <translation>Bearbeiten…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Editor de código para archivos locales y servidores</source>
            <translation>Code-Editor für lokale Dateien und Server</translation>
        </message>
        <message>
            <source>Ejecutar</source>
            <translation>Ausführen</translation>
        </message>
        <message>
            <source>Ejecutar archivo</source>
            <translation>Datei ausführen</translation>
        </message>
        <message>
            <source>Ejecutar la macro varias veces</source>
            <translation>Makro mehrmals ausführen</translation>
        </message>
        <message>
            <source>El archivo anida más de %1 elementos (línea %2); no se importa un archivo así.</source>
            <translation>Die Datei verschachtelt mehr als %1 Elemente (Zeile %2); eine solche Datei wird nicht importiert.</translation>
        </message>
        <message>
            <source>El archivo declara entidades XML (línea %1); no se importa un archivo así.</source>
            <translation>Die Datei deklariert XML-Entitäten (Zeile %1); eine solche Datei wird nicht importiert.</translation>
        </message>
        <message>
            <source>El archivo del servidor cambió desde que se listó su carpeta, o no se había listado. «Conservar ambos» sube el tuyo como «%1».</source>
            <translation>Die Datei auf dem Server hat sich geändert, seit ihr Ordner aufgelistet wurde, oder er wurde nicht aufgelistet. „Beide behalten“ lädt Ihre als „%1“ hoch.</translation>
        </message>
        <message>
            <source>El archivo es un programa que se está ejecutando.</source>
            <translation>Die Datei ist ein Programm, das gerade läuft.</translation>
        </message>
        <message>
            <source>El archivo local no es igual al que se descarga. «Conservar ambos» guarda el del servidor como «%1».</source>
            <translation>Die lokale Datei ist nicht dieselbe wie die heruntergeladene. „Beide behalten“ speichert die des Servers als „%1“.</translation>
        </message>
        <message>
            <source>El archivo no es un XML válido (línea %1): %2</source>
            <translation>Die Datei ist kein gültiges XML (Zeile %1): %2</translation>
        </message>
        <message>
            <source>El archivo no está en el último commit (HEAD) o no hay repositorio.</source>
            <translation>Die Datei ist nicht im letzten Commit (HEAD) oder es gibt kein Repository.</translation>
        </message>
        <message>
            <source>El archivo o la carpeta no existe.</source>
            <translation>Die Datei oder der Ordner existiert nicht.</translation>
        </message>
        <message>
            <source>El archivo que se estaba guardando sigue en %1.</source>
            <translation>Die Datei, die gerade gespeichert wurde, liegt weiterhin unter %1.</translation>
        </message>
        <message>
            <source>El archivo quedó como estaba. Liberá espacio en ese disco y volvé a guardar, o guardá una copia en otro lugar.</source>
            <translation>Die Datei blieb, wie sie war. Schaffe Platz auf diesem Datenträger und speichere erneut, oder speichere eine Kopie an einem anderen Ort.</translation>
        </message>
        <message>
            <source>El archivo se moverá a la papelera.</source>
            <translation>Die Datei wird in den Papierkorb verschoben.</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite el servidor.</source>
            <translation>Die Datei ist größer, als der Server annimmt.</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite su disco.</source>
            <translation>Die Datei ist größer, als ihr Datenträger erlaubt.</translation>
        </message>
        <message>
            <source>El archivo tiene otros nombres en el servidor (enlaces duros): un archivo nuevo en su lugar los separaría.</source>
            <translation>Die Datei hat auf dem Server weitere Namen (harte Links): eine neue Datei an ihrer Stelle würde sie trennen.</translation>
        </message>
        <message>
            <source>El archivo tiene un texto demasiado largo en «%1» (línea %2): pasa de %3 caracteres.</source>
            <translation>Die Datei enthält einen zu langen Text in „%1“ (Zeile %2): Er ist länger als %3 Zeichen.</translation>
        </message>
        <message>
            <source>El archivo ya no está disponible (se reemplazó, o el disco de red lo perdió).</source>
            <translation>Die Datei ist nicht mehr verfügbar (sie wurde ersetzt, oder das Netzlaufwerk hat sie verloren).</translation>
        </message>
        <message>
            <source>El cambio se aplica al reiniciar ZudeZAR.</source>
            <translation>Die Änderung wird beim Neustart von ZudeZAR wirksam.</translation>
        </message>
        <message>
            <source>El certificado TLS de %1 no es válido. Si confiás en el servidor, activá «Aceptar certificados no válidos».</source>
            <translation>Das TLS-Zertifikat von %1 ist ungültig. Wenn du dem Server vertraust, aktiviere „Ungültige Zertifikate akzeptieren“.</translation>
        </message>
        <message>
            <source>El contenido anterior y el nuevo siguen guardados aparte: podés abrirlos para compararlos, o decidir en el próximo inicio.</source>
            <translation>Der bisherige und der neue Inhalt bleiben getrennt gespeichert: Du kannst sie zum Vergleichen öffnen oder beim nächsten Start entscheiden.</translation>
        </message>
        <message>
            <source>El disco de %1 dio un error</source>
            <translation>Der Datenträger von %1 meldete einen Fehler</translation>
        </message>
        <message>
            <source>El disco de %1 no está conectado</source>
            <translation>Der Datenträger von %1 ist nicht verbunden</translation>
        </message>
        <message>
            <source>El disco de red o el programa que lo montaba (como sshfs) se desconectó. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a conectar el disco y guardá de nuevo.</source>
            <translation>Das Netzlaufwerk oder das Programm, das es eingehängt hatte (etwa sshfs), wurde getrennt. Dein Text ist noch im Tab: Speichere ihn an einem anderen Ort, oder verbinde den Datenträger erneut und speichere noch einmal.</translation>
        </message>
        <message>
            <source>El disco de red ya no encuentra %1</source>
            <translation>Das Netzlaufwerk findet %1 nicht mehr</translation>
        </message>
        <message>
            <source>El disco es de solo lectura.</source>
            <translation>Der Datenträger ist schreibgeschützt.</translation>
        </message>
        <message>
            <source>El disco no está conectado (se desconectó el disco de red o el programa que lo montaba).</source>
            <translation>Der Datenträger ist nicht verbunden (das Netzlaufwerk oder das Programm, das es eingehängt hatte, wurde getrennt).</translation>
        </message>
        <message>
            <source>El disco no respondió a tiempo.</source>
            <translation>Der Datenträger hat nicht rechtzeitig geantwortet.</translation>
        </message>
        <message>
            <source>El dispositivo no está disponible.</source>
            <translation>Das Gerät ist nicht verfügbar.</translation>
        </message>
        <message>
            <source>El enlace lleva fuera de la carpeta que se sube.</source>
            <translation>Der Link führt aus dem Ordner heraus, der hochgeladen wird.</translation>
        </message>
        <message>
            <source>El enlace no lleva a ningún archivo: su destino no existe o forma un ciclo.</source>
            <translation>Der Link führt zu keiner Datei: Sein Ziel existiert nicht oder bildet eine Schleife.</translation>
        </message>
        <message>
            <source>El formateador no devolvió nada.</source>
            <translation>Der Formatierer hat nichts zurückgegeben.</translation>
        </message>
        <message>
            <source>El formateador no terminó en %1 s y se detuvo.</source>
            <translation>Der Formatierer war nach %1 s nicht fertig und wurde angehalten.</translation>
        </message>
        <message>
            <source>El historial para deshacer de «%1» llegó a su límite en el disco: se descartaron los pasos más antiguos.</source>
            <translation>Der Rückgängig-Verlauf von „%1“ hat seine Grenze auf der Festplatte erreicht: die ältesten Schritte wurden verworfen.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: el servidor envió una entrada de más de %2 KiB.</source>
            <translation>Die Auflistung von %1 wurde angehalten: Der Server hat einen Eintrag von mehr als %2 KiB gesendet.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: supera los %2.</source>
            <translation>Die Auflistung von %1 wurde angehalten: Sie überschreitet %2.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: tiene más de %2 elementos.</source>
            <translation>Die Auflistung von %1 wurde angehalten: Sie enthält mehr als %2 Einträge.</translation>
        </message>
        <message>
            <source>El llavero del sistema no está disponible</source>
            <translation>Der Schlüsselbund des Systems ist nicht verfügbar</translation>
        </message>
        <message>
            <source>El nombre de usuario no es válido.</source>
            <translation>Der Benutzername ist ungültig.</translation>
        </message>
        <message>
            <source>El nombre del servidor no es válido: usá letras, números, puntos y guiones, o una dirección IP.</source>
            <translation>Der Servername ist ungültig: Verwende Buchstaben, Ziffern, Punkte und Bindestriche oder eine IP-Adresse.</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo para el disco local.</source>
            <translation>Der Name ist zu lang für den lokalen Datenträger.</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo.</source>
            <translation>Der Name ist zu lang.</translation>
        </message>
        <message>
            <source>El nombre no puede contener el carácter nulo.</source>
            <translation>Der Name darf kein Nullzeichen enthalten.</translation>
        </message>
        <message>
            <source>El nombre no puede contener «/» ni ser «.» o «..».</source>
            <translation>Der Name darf kein „/“ enthalten und nicht „.“ oder „..“ sein.</translation>
        </message>
        <message>
            <source>El nombre tiene caracteres de control, que FTP no puede transferir.</source>
            <translation>Der Name enthält Steuerzeichen, die FTP nicht übertragen kann.</translation>
        </message>
        <message>
            <source>El nombre «%1» es demasiado largo para ser el de un archivo: ZudeZAR no lo abre.</source>
            <translation>Der Name „%1“ ist zu lang für einen Dateinamen: ZudeZAR öffnet ihn nicht.</translation>
        </message>
        <message>
            <source>El nombre «%1» no es texto UTF-8 válido: ZudeZAR no lo abre para no abrir otro archivo en su lugar.</source>
            <translation>Der Name „%1“ ist kein gültiger UTF-8-Text: ZudeZAR öffnet ihn nicht, um nicht eine andere Datei an seiner Stelle zu öffnen.</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa falló (señal %1).</source>
            <translation>Der Prozess, der die Vorschau zeichnete, ist abgestürzt (Signal %1).</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa fue cerrado desde afuera (señal %1).</source>
            <translation>Der Prozess, der die Vorschau zeichnete, wurde von außen beendet (Signal %1).</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó con el código %1.</source>
            <translation>Der Prozess, der die Vorschau zeichnete, wurde mit Code %1 beendet.</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó.</source>
            <translation>Der Prozess, der die Vorschau zeichnete, wurde beendet.</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre las direcciones (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiala para abrirla en un navegador.</source>
            <translation>Das Desktop-Programm, das Adressen öffnet (xdg-open), endete mit einem Fehler (Code %1) und hat nicht geöffnet:

%2

Kopiere die Adresse, um sie in einem Browser zu öffnen.</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre los archivos (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiá la ruta para abrirla de otro modo.</source>
            <translation>Das Desktop-Programm, das Dateien öffnet (xdg-open), endete mit einem Fehler (Code %1) und hat nicht geöffnet:

%2

Kopiere den Pfad, um ihn auf andere Weise zu öffnen.</translation>
        </message>
        <message>
            <source>El puerto tiene que estar entre 1 y 65535.</source>
            <translation>Der Port muss zwischen 1 und 65535 liegen.</translation>
        </message>
        <message>
            <source>El repositorio de %1 pertenece a otro usuario y git no lo abre (dubious ownership). Si confiás en esta carpeta, agregala como segura con el comando que indica git:</source>
            <translation>Das Repository von %1 gehört einem anderen Benutzer und git öffnet es nicht (dubious ownership). Wenn du diesem Ordner vertraust, füge ihn mit dem Befehl, den git nennt, als sicher hinzu:</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2, fuera de la carpeta abierta. ZudeZAR no lo usa.</source>
            <translation>Das Repository von %1 hat seinen Arbeitsbaum in %2, außerhalb des geöffneten Ordners. ZudeZAR verwendet es nicht.</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2. ZudeZAR leerá y vigilará esa carpeta.</source>
            <translation>Das Repository von %1 hat seinen Arbeitsbaum in %2. ZudeZAR liest und überwacht diesen Ordner.</translation>
        </message>
        <message>
            <source>El repositorio de %1 toma %2 como su árbol de trabajo. ZudeZAR no usa la raíz del sistema ni la carpeta personal como repositorio.</source>
            <translation>Das Repository von %1 nimmt %2 als Arbeitsbaum. ZudeZAR verwendet weder das Wurzelverzeichnis des Systems noch den persönlichen Ordner als Repository.</translation>
        </message>
        <message>
            <source>El repositorio no tiene un remoto «origin».</source>
            <translation>Das Repository hat kein Remote „origin“.</translation>
        </message>
        <message>
            <source>El repositorio ya tiene un remoto «origin»</source>
            <translation>Das Repository hat bereits ein Remote „origin“</translation>
        </message>
        <message>
            <source>El resultado ocuparía más de %1 MB.</source>
            <translation>Das Ergebnis wäre größer als %1 MB.</translation>
        </message>
        <message>
            <source>El servidor dejó de enviar el listado; su conexión pasó a otra transferencia.</source>
            <translation>Der Server hat aufgehört, die Auflistung zu senden; ihre Verbindung ging an eine andere Übertragung.</translation>
        </message>
        <message>
            <source>El servidor del disco de red ya no reconoce el archivo o su carpeta (se borró, se reemplazó o el servidor se reinició). Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a montar el disco y guardá de nuevo.</source>
            <translation>Der Server des Netzlaufwerks erkennt die Datei oder ihren Ordner nicht mehr (sie wurde gelöscht, ersetzt, oder der Server wurde neu gestartet). Dein Text ist noch im Tab: Speichere ihn an einem anderen Ort, oder hänge den Datenträger erneut ein und speichere noch einmal.</translation>
        </message>
        <message>
            <source>El servidor envió un paquete SFTP demasiado grande.</source>
            <translation>Der Server hat ein zu großes SFTP-Paket gesendet.</translation>
        </message>
        <message>
            <source>El servidor no aceptó el modo binario.</source>
            <translation>Der Server hat den Binärmodus nicht angenommen.</translation>
        </message>
        <message>
            <source>El servidor no admite FTPS (TLS). Probá con FTP simple.</source>
            <translation>Der Server unterstützt kein FTPS (TLS). Versuche es mit einfachem FTP.</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto a %1.</source>
            <translation>Der Server erlaubt keine temporäre Datei neben %1.</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto al archivo.</source>
            <translation>Der Server erlaubt keine temporäre Datei neben der Datei.</translation>
        </message>
        <message>
            <source>El servidor no deja dar a un archivo nuevo el dueño de %1.</source>
            <translation>Der Server erlaubt nicht, einer neuen Datei den Eigentümer von %1 zu geben.</translation>
        </message>
        <message>
            <source>El servidor no deja dar al archivo temporal los permisos del archivo (%1): reemplazarlo lo dejaría a la vista de más usuarios.</source>
            <translation>Der Server erlaubt nicht, der temporären Datei die Berechtigungen der Datei zu geben (%1): sie zu ersetzen würde sie für mehr Benutzer sichtbar machen.</translation>
        </message>
        <message>
            <source>El servidor no deja reemplazar archivos en esta carpeta a través de un archivo temporal.</source>
            <translation>Der Server erlaubt nicht, Dateien in diesem Ordner über eine temporäre Datei zu ersetzen.</translation>
        </message>
        <message>
            <source>El servidor no deja renombrar un archivo temporal sobre el archivo.</source>
            <translation>Der Server erlaubt nicht, eine temporäre Datei über die Datei umzubenennen.</translation>
        </message>
        <message>
            <source>El servidor no entregó el archivo.</source>
            <translation>Der Server hat die Datei nicht geliefert.</translation>
        </message>
        <message>
            <source>El servidor no muestra el dueño ni el grupo de los archivos: un archivo nuevo en su lugar podría cambiarlos sin que se note.</source>
            <translation>Der Server zeigt weder Eigentümer noch Gruppe der Dateien: eine neue Datei an ihrer Stelle könnte sie unbemerkt ändern.</translation>
        </message>
        <message>
            <source>El servidor no permite retomar una transferencia.</source>
            <translation>Der Server erlaubt nicht, eine Übertragung fortzusetzen.</translation>
        </message>
        <message>
            <source>El servidor no sabe reemplazar %1 de una vez.</source>
            <translation>Der Server kann %1 nicht in einem Schritt ersetzen.</translation>
        </message>
        <message>
            <source>El servidor no tiene espacio libre.</source>
            <translation>Der Server hat keinen freien Speicherplatz.</translation>
        </message>
        <message>
            <source>El servidor no tiene habilitado SFTP.</source>
            <translation>Auf dem Server ist SFTP nicht aktiviert.</translation>
        </message>
        <message>
            <source>El servidor rechazó la operación</source>
            <translation>Der Server hat den Vorgang abgelehnt</translation>
        </message>
        <message>
            <source>El servidor rechazó la orden.</source>
            <translation>Der Server hat den Befehl abgelehnt.</translation>
        </message>
        <message>
            <source>El servidor respondió algo inesperado.</source>
            <translation>Der Server hat unerwartet geantwortet.</translation>
        </message>
        <message>
            <source>El servidor ya no existe.</source>
            <translation>Den Server gibt es nicht mehr.</translation>
        </message>
        <message>
            <source>El texto es demasiado largo para el formateador (hasta %1 millones de caracteres).</source>
            <translation>Der Text ist zu lang für den Formatierer (bis zu %1 Millionen Zeichen).</translation>
        </message>
        <message>
            <source>El texto no es %1 válido.</source>
            <translation>Der Text ist kein gültiges %1.</translation>
        </message>
        <message>
            <source>El texto nuevo quedó a salvo aparte.</source>
            <translation>Der neue Text wurde getrennt in Sicherheit gebracht.</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que UTF-8 no puede guardar.</source>
            <translation>Der Text enthält Zeichen, die UTF-8 nicht speichern kann.</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que no existen en la codificación %1.</source>
            <translation>Der Text enthält Zeichen, die es in der Kodierung %1 nicht gibt.</translation>
        </message>
        <message>
            <source>El token de GitHub no es válido o expiró.</source>
            <translation>Das GitHub-Token ist ungültig oder abgelaufen.</translation>
        </message>
        <message>
            <source>El token de GitHub se guardó solo para esta sesión.</source>
            <translation>Das GitHub-Token wurde nur für diese Sitzung gespeichert.</translation>
        </message>
        <message>
            <source>El ítem está en uso.</source>
            <translation>Das Objekt wird verwendet.</translation>
        </message>
        <message>
            <source>El último guardado de este archivo no terminó y el archivo del servidor ya no es el que se leyó (%1): puede haber quedado a medias. ¿Qué querés hacer?</source>
            <translation>Das letzte Speichern dieser Datei wurde nicht beendet, und die Datei auf dem Server ist nicht mehr die gelesene (%1): sie ist vielleicht nur zum Teil geschrieben. Was möchtest du tun?</translation>
        </message>
        <message>
            <source>Elegir…</source>
            <translation>Auswählen…</translation>
        </message>
        <message>
            <source>Elegí archivos o carpetas para subir a %1</source>
            <translation>Wähle Dateien oder Ordner zum Hochladen nach %1</translation>
        </message>
        <message>
            <source>Elegí archivos para editar o una carpeta para abrirla como proyecto</source>
            <translation>Wähle Dateien zum Bearbeiten oder einen Ordner, der als Projekt geöffnet wird</translation>
        </message>
        <message>
            <source>Elegí dónde guardar «%1»</source>
            <translation>Wähle, wo „%1“ gespeichert werden soll</translation>
        </message>
        <message>
            <source>Elegí la carpeta donde crear el repositorio</source>
            <translation>Wähle den Ordner, in dem das Repository erstellt wird</translation>
        </message>
        <message>
            <source>Elegí sitemanager.xml (en ~/.config/filezilla/ o exportado desde FileZilla › Archivo › Exportar)</source>
            <translation>Wähle sitemanager.xml (in ~/.config/filezilla/ oder aus FileZilla › Datei › Exportieren exportiert)</translation>
        </message>
        <message>
            <source>Elegí una carpeta de proyecto</source>
            <translation>Wähle einen Projektordner</translation>
        </message>
        <message>
            <source>Eliminado</source>
            <translation>Gelöscht</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Eliminar la última macro guardada</source>
            <translation>Zuletzt gespeichertes Makro löschen</translation>
        </message>
        <message>
            <source>Eliminar línea</source>
            <translation>Zeile löschen</translation>
        </message>
        <message>
            <source>Eliminar…</source>
            <translation>Löschen…</translation>
        </message>
        <message>
            <source>Emmet</source>
            <translation>Emmet</translation>
        </message>
        <message>
            <source>Empezar a grabar</source>
            <translation>Aufzeichnung starten</translation>
        </message>
        <message>
            <source>En %1 ahora hay otro archivo, que queda como está.</source>
            <translation>Unter %1 liegt jetzt eine andere Datei; sie bleibt, wie sie ist.</translation>
        </message>
        <message>
            <source>En conflicto</source>
            <translation>In Konflikt</translation>
        </message>
        <message>
            <source>En disco</source>
            <translation>Auf der Festplatte</translation>
        </message>
        <message>
            <source>En la barra de herramientas</source>
            <translation>In der Symbolleiste</translation>
        </message>
        <message>
            <source>En la carpeta local hay un enlace o un archivo con ese nombre: se dejó como estaba.</source>
            <translation>Im lokalen Ordner gibt es einen Link oder eine Datei mit diesem Namen: Das wurde so gelassen, wie es war.</translation>
        </message>
        <message>
            <source>Entidades</source>
            <translation>Entitäten</translation>
        </message>
        <message>
            <source>Enviar (push)</source>
            <translation>Pushen</translation>
        </message>
        <message>
            <source>Error al subir %1: %2</source>
            <translation>Fehler beim Hochladen von %1: %2</translation>
        </message>
        <message>
            <source>Error al subir: %1</source>
            <translation>Fehler beim Hochladen: %1</translation>
        </message>
        <message>
            <source>Error de JavaScript</source>
            <translation>JavaScript-Fehler</translation>
        </message>
        <message>
            <source>Error de lectura o escritura del disco.</source>
            <translation>Lese- oder Schreibfehler des Datenträgers.</translation>
        </message>
        <message>
            <source>Error de sintaxis</source>
            <translation>Syntaxfehler</translation>
        </message>
        <message>
            <source>Error del sistema: %1.</source>
            <translation>Systemfehler: %1.</translation>
        </message>
        <message>
            <source>Es una carpeta.</source>
            <translation>Es ist ein Ordner.</translation>
        </message>
        <message>
            <source>Escapar</source>
            <translation>Maskieren</translation>
        </message>
        <message>
            <source>Escapar cadena (\n, \")</source>
            <translation>String maskieren (\n, \")</translation>
        </message>
        <message>
            <source>Escribir directamente</source>
            <translation>Direkt schreiben</translation>
        </message>
        <message>
            <source>Escribí un comando…  (Tip: «&gt;» no hace falta)</source>
            <translation>Befehl eingeben…  (Tipp: „&gt;“ ist nicht nötig)</translation>
        </message>
        <message>
            <source>Escribí un mensaje para el commit.</source>
            <translation>Schreib eine Commit-Nachricht.</translation>
        </message>
        <message>
            <source>Escritura</source>
            <translation>Schreiben</translation>
        </message>
        <message>
            <source>Espacio fijo</source>
            <translation>Fester Abstand</translation>
        </message>
        <message>
            <source>Espacio flexible</source>
            <translation>Flexibler Abstand</translation>
        </message>
        <message>
            <source>Espacios a tabs</source>
            <translation>Leerzeichen zu Tabs</translation>
        </message>
        <message>
            <source>Espacios iniciales → tabulaciones</source>
            <translation>Führende Leerzeichen → Tabulatoren</translation>
        </message>
        <message>
            <source>Espacios: %1</source>
            <translation>Leerzeichen: %1</translation>
        </message>
        <message>
            <source>Esperando el texto de otro programa, que todavía no lo entregó. Esc cancela.</source>
            <translation>Warte auf den Text eines anderen Programms, das ihn noch nicht geliefert hat. Esc bricht ab.</translation>
        </message>
        <message>
            <source>Esta acción no se puede deshacer.</source>
            <translation>Dies kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Esta operación no se admite para este ítem o en este disco.</source>
            <translation>Dieser Vorgang wird für dieses Element oder auf diesem Datenträger nicht unterstützt.</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, que cuentan como %2 (las imágenes incrustadas, los scripts y los trazados cuentan un octavo), y la vista previa muestra documentos de hasta %3.</source>
            <translation>Dieses Dokument ist zu groß für die Vorschau: Es ist %1 groß, was als %2 zählt (eingebettete Bilder, Skripte und Pfade zählen ein Achtel), und die Vorschau zeigt Dokumente bis %3.</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, y la vista previa muestra documentos de hasta %2.</source>
            <translation>Dieses Dokument ist zu groß für die Vorschau: Es ist %1 groß, und die Vorschau zeigt Dokumente bis %2.</translation>
        </message>
        <message>
            <source>Estos archivos ya tenían el reemplazo; los demás quedaron como estaban:</source>
            <translation>Diese Dateien hatten die Ersetzung schon; die übrigen blieben, wie sie waren:</translation>
        </message>
        <message>
            <source>Excluir</source>
            <translation>Ausschließen</translation>
        </message>
        <message>
            <source>Expandir abreviatura (Emmet)</source>
            <translation>Abkürzung erweitern (Emmet)</translation>
        </message>
        <message>
            <source>Explorador</source>
            <translation>Explorer</translation>
        </message>
        <message>
            <source>Expresión regular</source>
            <translation>Regulärer Ausdruck</translation>
        </message>
        <message>
            <source>Expresión regular no válida</source>
            <translation>Ungültiger regulärer Ausdruck</translation>
        </message>
        <message>
            <source>FTP envía la contraseña sin cifrar. Si el servidor lo admite, usá FTPS o SFTP.</source>
            <translation>FTP sendet das Passwort unverschlüsselt. Wenn der Server es unterstützt, verwende FTPS oder SFTP.</translation>
        </message>
        <message>
            <source>FTPS explícito (TLS)</source>
            <translation>Explizites FTPS (TLS)</translation>
        </message>
        <message>
            <source>FTPS implícito</source>
            <translation>Implizites FTPS</translation>
        </message>
        <message>
            <source>Falló el modo activo. Probá activar «Modo pasivo» en el sitio.</source>
            <translation>Der aktive Modus ist fehlgeschlagen. Aktiviere „Passiver Modus“ für die Site.</translation>
        </message>
        <message>
            <source>Falló el modo pasivo. Probá desactivar «Modo pasivo» en el sitio.</source>
            <translation>Der passive Modus ist fehlgeschlagen. Deaktiviere „Passiver Modus“ für die Site.</translation>
        </message>
        <message>
            <source>Falló la conexión segura (TLS) con GitHub.</source>
            <translation>Die sichere Verbindung (TLS) zu GitHub ist fehlgeschlagen.</translation>
        </message>
        <message>
            <source>Falló la negociación TLS con %1.</source>
            <translation>Die TLS-Aushandlung mit %1 ist fehlgeschlagen.</translation>
        </message>
        <message>
            <source>Falló la subida.</source>
            <translation>Das Hochladen ist fehlgeschlagen.</translation>
        </message>
        <message>
            <source>Falló la subida: el servidor guardó %1 de %2 bytes.</source>
            <translation>Hochladen fehlgeschlagen: Der Server hat %1 von %2 Bytes gespeichert.</translation>
        </message>
        <message>
            <source>Falló la transferencia (error %1 de libcurl).</source>
            <translation>Die Übertragung ist fehlgeschlagen (libcurl-Fehler %1).</translation>
        </message>
        <message>
            <source>Falta completar el campo «Servidor».</source>
            <translation>Das Feld „Server“ muss ausgefüllt werden.</translation>
        </message>
        <message>
            <source>Falta el mensaje</source>
            <translation>Nachricht fehlt</translation>
        </message>
        <message>
            <source>Falta el token de GitHub</source>
            <translation>Das GitHub-Token fehlt</translation>
        </message>
        <message>
            <source>Falta la biblioteca de formato (%1).</source>
            <translation>Die Formatierungsbibliothek fehlt (%1).</translation>
        </message>
        <message>
            <source>Falta marked.js</source>
            <translation>marked.js fehlt</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filtern</translation>
        </message>
        <message>
            <source>Filtrar ramas</source>
            <translation>Branches filtern</translation>
        </message>
        <message>
            <source>Filtrar repositorios</source>
            <translation>Repositorys filtern</translation>
        </message>
        <message>
            <source>Fin de archivo</source>
            <translation>Dateiende</translation>
        </message>
        <message>
            <source>Fin de línea</source>
            <translation>Zeilenende</translation>
        </message>
        <message>
            <source>Formateando…</source>
            <translation>Wird formatiert…</translation>
        </message>
        <message>
            <source>Formatear</source>
            <translation>Formatieren</translation>
        </message>
        <message>
            <source>Formatear documento</source>
            <translation>Dokument formatieren</translation>
        </message>
        <message>
            <source>Formatear selección</source>
            <translation>Auswahl formatieren</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>Fragmento</source>
            <translation>Textbaustein</translation>
        </message>
        <message>
            <source>Fuente</source>
            <translation>Schrift</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Gestor de servidores</source>
            <translation>Serververwaltung</translation>
        </message>
        <message>
            <source>Gestor de servidores…</source>
            <translation>Serververwaltung…</translation>
        </message>
        <message>
            <source>Gist creado — URL copiada</source>
            <translation>Gist erstellt — URL kopiert</translation>
        </message>
        <message>
            <source>Git</source>
            <translation>Git</translation>
        </message>
        <message>
            <source>Git no acepta ese nombre de rama. Un nombre de rama no puede tener espacios, caracteres de control ni ~ ^ : ? * [ \, ni «..» o «@{», ni empezar con «-» o «.», ni terminar en «/», «.» o «.lock».</source>
            <translation>Git akzeptiert diesen Branch-Namen nicht. Ein Branch-Name darf keine Leerzeichen, Steuerzeichen oder ~ ^ : ? * [ \ enthalten, weder „..“ noch „@{“, nicht mit „-“ oder „.“ beginnen und nicht auf „/“, „.“ oder „.lock“ enden.</translation>
        </message>
        <message>
            <source>Git no pudo leer el estado del repositorio.</source>
            <translation>Git konnte den Status des Repositorys nicht lesen.</translation>
        </message>
        <message>
            <source>Git no puede usar el repositorio de %1:</source>
            <translation>Git kann das Repository von %1 nicht verwenden:</translation>
        </message>
        <message>
            <source>Git no respondió en %1 s y se detuvo. Puede que un archivo que git lee (.gitignore, .git/HEAD o uno que incluya la configuración) no sea un archivo común.</source>
            <translation>Git hat nicht innerhalb von %1 s geantwortet und wurde angehalten. Eine Datei, die git liest (.gitignore, .git/HEAD oder eine von der Konfiguration eingebundene), ist vielleicht keine gewöhnliche Datei.</translation>
        </message>
        <message>
            <source>Git no sabe quién firma el commit. Poné tu nombre y tu correo, por ejemplo desde la terminal: «git config --global user.name "Tu Nombre"» y «git config --global user.email tu@correo»; después volvé a confirmar.</source>
            <translation>Git weiß nicht, wer den Commit signiert. Gib deinen Namen und deine E-Mail-Adresse an, zum Beispiel im Terminal: „git config --global user.name "Tu Nombre"“ und „git config --global user.email tu@correo“; committe danach erneut.</translation>
        </message>
        <message>
            <source>Git toma el nombre «-» como la rama anterior; no se puede cambiar a una rama que se llame así.</source>
            <translation>Git versteht den Namen „-“ als den vorherigen Branch; zu einem Branch mit diesem Namen kann nicht gewechselt werden.</translation>
        </message>
        <message>
            <source>Git trabaja sobre una carpeta de proyecto.</source>
            <translation>Git arbeitet mit einem Projektordner.</translation>
        </message>
        <message>
            <source>Git: no se pudo actualizar (fetch)</source>
            <translation>Git: Abrufen (fetch) fehlgeschlagen</translation>
        </message>
        <message>
            <source>Git: no se pudo cambiar de rama</source>
            <translation>Git: Branch konnte nicht gewechselt werden</translation>
        </message>
        <message>
            <source>Git: no se pudo confirmar (commit)</source>
            <translation>Git: Commit fehlgeschlagen</translation>
        </message>
        <message>
            <source>Git: no se pudo descartar los cambios</source>
            <translation>Git: Änderungen konnten nicht verworfen werden</translation>
        </message>
        <message>
            <source>Git: no se pudo enviar (push)</source>
            <translation>Git: Push fehlgeschlagen</translation>
        </message>
        <message>
            <source>Git: no se pudo guardar en stash</source>
            <translation>Git: Stash fehlgeschlagen</translation>
        </message>
        <message>
            <source>Git: no se pudo preparar los cambios</source>
            <translation>Git: Änderungen konnten nicht vorgemerkt werden</translation>
        </message>
        <message>
            <source>Git: no se pudo quitar del índice</source>
            <translation>Git: Aus dem Index entfernen fehlgeschlagen</translation>
        </message>
        <message>
            <source>Git: no se pudo recuperar el stash</source>
            <translation>Git: Stash konnte nicht zurückgeholt werden</translation>
        </message>
        <message>
            <source>Git: no se pudo traer (pull)</source>
            <translation>Git: Pull fehlgeschlagen</translation>
        </message>
        <message>
            <source>GitHub</source>
            <translation>GitHub</translation>
        </message>
        <message>
            <source>GitHub respondió una dirección para clonar que no es de %1: «%2». No se usó: no se envió ni se guardó nada.</source>
            <translation>GitHub hat eine Klon-Adresse geliefert, die nicht zu %1 gehört: „%2“. Sie wurde nicht verwendet: nichts wurde gesendet oder gespeichert.</translation>
        </message>
        <message>
            <source>Grabando macro</source>
            <translation>Makro wird aufgezeichnet</translation>
        </message>
        <message>
            <source>Grabando macro… (%1 otra vez no; usá «Detener»)</source>
            <translation>Makro wird aufgezeichnet… (nicht noch einmal %1; „Beenden“ verwenden)</translation>
        </message>
        <message>
            <source>Grabar macro</source>
            <translation>Makro aufzeichnen</translation>
        </message>
        <message>
            <source>Grupo (opcional)</source>
            <translation>Gruppe (optional)</translation>
        </message>
        <message>
            <source>Guardado interrumpido: %1</source>
            <translation>Speichern unterbrochen: %1</translation>
        </message>
        <message>
            <source>Guardando…</source>
            <translation>Speichere…</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Guardar automáticamente los archivos locales al dejar de escribir</source>
            <translation>Lokale Dateien automatisch speichern, wenn du aufhörst zu tippen</translation>
        </message>
        <message>
            <source>Guardar cambios en stash</source>
            <translation>Änderungen stashen</translation>
        </message>
        <message>
            <source>Guardar como UTF-8</source>
            <translation>Als UTF-8 speichern</translation>
        </message>
        <message>
            <source>Guardar como…</source>
            <translation>Speichern unter…</translation>
        </message>
        <message>
            <source>Guardar con la copia junto al archivo</source>
            <translation>Mit der Kopie neben der Datei speichern</translation>
        </message>
        <message>
            <source>Guardar con pérdida</source>
            <translation>Mit Verlust speichern</translation>
        </message>
        <message>
            <source>Guardar la contraseña en el llavero</source>
            <translation>Passwort im Schlüsselbund speichern</translation>
        </message>
        <message>
            <source>Guardar la macro…</source>
            <translation>Makro speichern…</translation>
        </message>
        <message>
            <source>Guardar macro</source>
            <translation>Makro speichern</translation>
        </message>
        <message>
            <source>Guardar todo</source>
            <translation>Alle speichern</translation>
        </message>
        <message>
            <source>Guardar una copia…</source>
            <translation>Kopie speichern…</translation>
        </message>
        <message>
            <source>Guardar…</source>
            <translation>Speichern…</translation>
        </message>
        <message>
            <source>Guardá tus servidores SFTP, FTP o FTPS para editar sus archivos directamente.</source>
            <translation>Speichere deine SFTP-, FTP- oder FTPS-Server, um deren Dateien direkt zu bearbeiten.</translation>
        </message>
        <message>
            <source>Guía de columna: %1</source>
            <translation>Spaltenmarkierung: %1</translation>
        </message>
        <message>
            <source>Guía de columna: no</source>
            <translation>Spaltenmarkierung: aus</translation>
        </message>
        <message>
            <source>Guías de sangría</source>
            <translation>Einrückungslinien</translation>
        </message>
        <message>
            <source>HTML: codificar entidades</source>
            <translation>HTML: Entitäten kodieren</translation>
        </message>
        <message>
            <source>HTML: decodificar entidades</source>
            <translation>HTML: Entitäten dekodieren</translation>
        </message>
        <message>
            <source>Hacer lo mismo con los demás</source>
            <translation>Für die übrigen ebenso verfahren</translation>
        </message>
        <message>
            <source>Hash</source>
            <translation>Hash</translation>
        </message>
        <message>
            <source>Hay archivos en conflicto. Resolvé cada conflicto, prepará esos archivos y volvé a confirmar.</source>
            <translation>Es gibt Dateien mit Konflikten. Löse jeden Konflikt, stage diese Dateien und committe erneut.</translation>
        </message>
        <message>
            <source>Hay archivos subiéndose a un servidor</source>
            <translation>Dateien werden gerade auf einen Server hochgeladen</translation>
        </message>
        <message>
            <source>Hay caracteres que no existen en %1</source>
            <translation>Einige Zeichen gibt es in %1 nicht</translation>
        </message>
        <message>
            <source>Hay demasiados archivos abiertos.</source>
            <translation>Zu viele Dateien sind geöffnet.</translation>
        </message>
        <message>
            <source>Hay demasiados enlaces simbólicos en la ruta.</source>
            <translation>Zu viele symbolische Links im Pfad.</translation>
        </message>
        <message>
            <source>Herramientas</source>
            <translation>Werkzeuge</translation>
        </message>
        <message>
            <source>Hexadecimal → texto</source>
            <translation>Hexadezimal → Text</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>Verlauf</translation>
        </message>
        <message>
            <source>Hubo un error de lectura o escritura en el disco (puede estar fallando o desconectado). Tu texto sigue en la pestaña: guardalo en otro lugar.</source>
            <translation>Beim Lesen oder Schreiben auf dem Datenträger ist ein Fehler aufgetreten (er ist vielleicht defekt oder getrennt). Dein Text ist noch im Tab: Speichere ihn an einem anderen Ort.</translation>
        </message>
        <message>
            <source>Idioma</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Ignorar</source>
            <translation>Ignorieren</translation>
        </message>
        <message>
            <source>Ignorar espacios</source>
            <translation>Leerraum ignorieren</translation>
        </message>
        <message>
            <source>Importación terminada</source>
            <translation>Import abgeschlossen</translation>
        </message>
        <message>
            <source>Importar</source>
            <translation>Importieren</translation>
        </message>
        <message>
            <source>Importar de FileZilla…</source>
            <translation>Aus FileZilla importieren…</translation>
        </message>
        <message>
            <source>Importar de ~/.ssh/config</source>
            <translation>Aus ~/.ssh/config importieren</translation>
        </message>
        <message>
            <source>Imprimir…</source>
            <translation>Drucken…</translation>
        </message>
        <message>
            <source>Incluir (p. ej. *.php, *.js)</source>
            <translation>Einschließen (z. B. *.php, *.js)</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Insertar Lorem ipsum</source>
            <translation>Lorem ipsum einfügen</translation>
        </message>
        <message>
            <source>Insertar UUID</source>
            <translation>UUID einfügen</translation>
        </message>
        <message>
            <source>Insertar espacios al pulsar Tab</source>
            <translation>Beim Drücken von Tab Leerzeichen einfügen</translation>
        </message>
        <message>
            <source>Insertar fecha</source>
            <translation>Datum einfügen</translation>
        </message>
        <message>
            <source>Insertar fecha y hora</source>
            <translation>Datum und Uhrzeit einfügen</translation>
        </message>
        <message>
            <source>Insertar marca Unix</source>
            <translation>Unix-Zeitstempel einfügen</translation>
        </message>
        <message>
            <source>Instalá PHP (por ejemplo con apt: sudo apt install php-cli) o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>Installiere PHP (zum Beispiel mit apt: sudo apt install php-cli) oder gib den Pfad unter Einstellungen › Werkzeuge an.</translation>
        </message>
        <message>
            <source>Interlineado: %1</source>
            <translation>Zeilenabstand: %1</translation>
        </message>
        <message>
            <source>Invertir</source>
            <translation>Umkehren</translation>
        </message>
        <message>
            <source>Invertir el orden de las líneas</source>
            <translation>Zeilenreihenfolge umkehren</translation>
        </message>
        <message>
            <source>Invertir mayúsculas</source>
            <translation>Groß-/Kleinschreibung umkehren</translation>
        </message>
        <message>
            <source>Invirtiendo…</source>
            <translation>Wird umgekehrt…</translation>
        </message>
        <message>
            <source>Invisibles</source>
            <translation>Unsichtbare Zeichen</translation>
        </message>
        <message>
            <source>Ir a la definición</source>
            <translation>Gehe zu Definition</translation>
        </message>
        <message>
            <source>Ir a la llave correspondiente</source>
            <translation>Gehe zur passenden Klammer</translation>
        </message>
        <message>
            <source>Ir a la línea %1</source>
            <translation>Gehe zu Zeile %1</translation>
        </message>
        <message>
            <source>Ir a la línea (%1)</source>
            <translation>Gehe zu Zeile (%1)</translation>
        </message>
        <message>
            <source>Ir a la línea…</source>
            <translation>Gehe zu Zeile…</translation>
        </message>
        <message>
            <source>Ir a la otra vista</source>
            <translation>Zur anderen Ansicht</translation>
        </message>
        <message>
            <source>Ir a un archivo del proyecto…  (escribí «:» para ir a una línea, «@» para símbolos)</source>
            <translation>Gehe zu Projektdatei…  („:“ für eine Zeile, „@“ für Symbole)</translation>
        </message>
        <message>
            <source>Ir a un archivo…</source>
            <translation>Gehe zu Datei…</translation>
        </message>
        <message>
            <source>Ir a un símbolo…</source>
            <translation>Gehe zu Symbol…</translation>
        </message>
        <message>
            <source>Ir a una función, clase o sección…</source>
            <translation>Gehe zu Funktion, Klasse oder Abschnitt…</translation>
        </message>
        <message>
            <source>JSON no válido</source>
            <translation>Ungültiges JSON</translation>
        </message>
        <message>
            <source>JSON: ordenar claves</source>
            <translation>JSON: Schlüssel sortieren</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 1.000.000 de caracteres).</source>
            <translation>Die Abkürzung ist zu groß zum Erweitern (mehr als 1.000.000 Zeichen).</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 10.000 elementos).</source>
            <translation>Die Abkürzung ist zu groß zum Erweitern (mehr als 10.000 Elemente).</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 100 niveles).</source>
            <translation>Die Abkürzung ist zu groß zum Erweitern (mehr als 100 Ebenen).</translation>
        </message>
        <message>
            <source>La búsqueda falló en el servidor: </source>
            <translation>Die Suche ist auf dem Server fehlgeschlagen: </translation>
        </message>
        <message>
            <source>La carpeta abierta no es un repositorio Git.</source>
            <translation>Der geöffnete Ordner ist kein Git-Repository.</translation>
        </message>
        <message>
            <source>La carpeta de %1 no existe</source>
            <translation>Der Ordner von %1 existiert nicht</translation>
        </message>
        <message>
            <source>La carpeta ya tiene un repositorio Git.</source>
            <translation>Der Ordner hat bereits ein Git-Repository.</translation>
        </message>
        <message>
            <source>La comprobación no terminó en %1 s y se detuvo.</source>
            <translation>Die Prüfung war nach %1 s nicht fertig und wurde angehalten.</translation>
        </message>
        <message>
            <source>La configuración quedó guardada en «%1».</source>
            <translation>Die Einstellungen wurden in „%1“ gespeichert.</translation>
        </message>
        <message>
            <source>La contraseña se guardó solo para esta sesión.</source>
            <translation>Das Passwort wurde nur für diese Sitzung gespeichert.</translation>
        </message>
        <message>
            <source>La contraseña tiene caracteres no válidos.</source>
            <translation>Das Passwort enthält ungültige Zeichen.</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» (%2) no se pudo leer. Quedó en su lugar y se volverá a intentar la próxima vez que abras ZudeZAR.</source>
            <translation>Die Sicherungskopie von „%1“ (%2) konnte nicht gelesen werden. Sie bleibt an ihrem Platz; beim nächsten Start von ZudeZAR wird es erneut versucht.</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» no es texto UTF-8 válido; quedó guardada aparte en %2.</source>
            <translation>Die Sicherungskopie von „%1“ ist kein gültiger UTF-8-Text; sie wurde in %2 beiseitegelegt.</translation>
        </message>
        <message>
            <source>La dirección no nombra un repositorio.</source>
            <translation>Die Adresse bezeichnet kein Repository.</translation>
        </message>
        <message>
            <source>La expresión regular tarda demasiado</source>
            <translation>Der reguläre Ausdruck braucht zu lange</translation>
        </message>
        <message>
            <source>La huella del servidor %1 cambió respecto de la guardada en ~/.ssh/known_hosts. Si es un cambio legítimo, quitá la línea vieja con: ssh-keygen -R %2</source>
            <translation>Der Fingerabdruck von Server %1 weicht von dem in ~/.ssh/known_hosts gespeicherten ab. Ist die Änderung berechtigt, entferne die alte Zeile mit: ssh-keygen -R %2</translation>
        </message>
        <message>
            <source>La huella del servidor %1 no está en ~/.ssh/known_hosts y la configuración de ssh pide conocerla de antemano. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>Der Fingerabdruck des Servers %1 steht nicht in ~/.ssh/known_hosts, und die ssh-Konfiguration verlangt, ihn vorher zu kennen. Verbinde dich einmal mit ssh in einem Terminal, um ihn zu prüfen und anzunehmen.</translation>
        </message>
        <message>
            <source>La lista de sitios quedó guardada en «%1».</source>
            <translation>Die Liste der Sites wurde in „%1“ gespeichert.</translation>
        </message>
        <message>
            <source>La operación no es válida para este ítem.</source>
            <translation>Der Vorgang ist für dieses Objekt ungültig.</translation>
        </message>
        <message>
            <source>La pestaña tiene el texto nuevo, sin guardar.</source>
            <translation>Der Tab enthält den neuen Text, ungespeichert.</translation>
        </message>
        <message>
            <source>La rama %1 tiene commits sin enviar</source>
            <translation>Branch %1 hat nicht gepushte Commits</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es JSON válido (%1).</source>
            <translation>Die Antwort von GitHub ist kein gültiges JSON (%1).</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta la lista de repositorios.</source>
            <translation>Die Antwort von GitHub ist unerwartet: Die Liste der Repositorys fehlt.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta un objeto de repositorio.</source>
            <translation>Die Antwort von GitHub ist unerwartet: Ein Repository-Objekt fehlt.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: «%1» falta o no tiene el tipo correcto.</source>
            <translation>Die Antwort von GitHub ist unerwartet: „%1“ fehlt oder hat den falschen Typ.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub pasó de %1 y se descartó. Probá de nuevo más tarde.</source>
            <translation>Die Antwort von GitHub war größer als %1 und wurde verworfen. Versuche es später erneut.</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres de control.</source>
            <translation>Der Pfad enthält Steuerzeichen.</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres no válidos (saltos de línea o caracteres nulos).</source>
            <translation>Der Pfad enthält ungültige Zeichen (Zeilenumbrüche oder Nullzeichen).</translation>
        </message>
        <message>
            <source>La transferencia quedó incompleta.</source>
            <translation>Die Übertragung blieb unvollständig.</translation>
        </message>
        <message>
            <source>La versión de libcurl instalada no admite FTP o FTPS.</source>
            <translation>Die installierte libcurl-Version unterstützt weder FTP noch FTPS.</translation>
        </message>
        <message>
            <source>La vista previa no muestra tus últimos cambios: con un documento tan grande no se actualiza mientras escribís. Tocá «Actualizar» para verlos.</source>
            <translation>Die Vorschau zeigt deine letzten Änderungen nicht: bei einem so großen Dokument wird sie beim Tippen nicht aktualisiert. Klicke auf „Aktualisieren“, um sie zu sehen.</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el proceso que dibujaba la página llegó a su límite y se cerró.</source>
            <translation>Der Vorschau ist der Speicher ausgegangen: Der Prozess, der die Seite zeichnete, hat seine Grenze erreicht und wurde beendet.</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el sistema cerró el proceso que dibujaba la página.</source>
            <translation>Der Vorschau ist der Speicher ausgegangen: Das System hat den Prozess beendet, der die Seite zeichnete.</translation>
        </message>
        <message>
            <source>Las copias de seguridad y la sesión están al día de nuevo.</source>
            <translation>Die Sicherungskopien und die Sitzung sind wieder auf dem neuesten Stand.</translation>
        </message>
        <message>
            <source>Las macros guardadas no se pudieron leer ni apartar; «%1» no se modificará: %2.</source>
            <translation>Die gespeicherten Makros konnten weder gelesen noch beiseitegelegt werden; „%1“ wird nicht geändert: %2.</translation>
        </message>
        <message>
            <source>Las macros quedaron guardadas.</source>
            <translation>Die Makros wurden gespeichert.</translation>
        </message>
        <message>
            <source>Lenguaje</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Letra</source>
            <translation>Schrift</translation>
        </message>
        <message>
            <source>Limpiar</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Lista de funciones</source>
            <translation>Funktionsliste</translation>
        </message>
        <message>
            <source>Lista de pestañas</source>
            <translation>Tab-Liste</translation>
        </message>
        <message>
            <source>Lo que respondió git:</source>
            <translation>Antwort von git:</translation>
        </message>
        <message>
            <source>Los archivos abiertos se modifican en el editor (se puede deshacer); los demás se guardan directamente en disco.</source>
            <translation>Geöffnete Dateien werden im Editor geändert (rückgängig machbar); die übrigen werden direkt auf die Festplatte geschrieben.</translation>
        </message>
        <message>
            <source>Los archivos con BOM o UTF-8 válido se detectan solos. Los sitios PHP antiguos suelen estar en Windows-1252 o ISO-8859-1.</source>
            <translation>Dateien mit BOM oder gültigem UTF-8 werden automatisch erkannt. Alte PHP-Seiten sind oft in Windows-1252 oder ISO-8859-1.</translation>
        </message>
        <message>
            <source>Los cambios del stash chocan con los del árbol de trabajo. Resolvé los conflictos; el stash se conserva hasta que lo borres.</source>
            <translation>Die Änderungen des Stash kollidieren mit denen des Arbeitsbaums. Löse die Konflikte; der Stash bleibt erhalten, bis du ihn löschst.</translation>
        </message>
        <message>
            <source>Los cambios no se pueden guardar</source>
            <translation>Die Änderungen können nicht gesichert werden</translation>
        </message>
        <message>
            <source>Los permisos se escriben en octal, con cifras del 0 al 7 (hasta 7777).</source>
            <translation>Berechtigungen werden oktal geschrieben, mit Ziffern von 0 bis 7 (bis 7777).</translation>
        </message>
        <message>
            <source>Los textos son idénticos</source>
            <translation>Die Texte sind identisch</translation>
        </message>
        <message>
            <source>Lín %1, Col %2</source>
            <translation>Z %1, Sp %2</translation>
        </message>
        <message>
            <source>Línea %1: sin confirmar todavía</source>
            <translation>Zeile %1: noch nicht committet</translation>
        </message>
        <message>
            <source>Línea (1–</source>
            <translation>Zeile (1–</translation>
        </message>
        <message>
            <source>Línea añadida</source>
            <translation>Zeile hinzugefügt</translation>
        </message>
        <message>
            <source>Línea eliminada</source>
            <translation>Zeile gelöscht</translation>
        </message>
        <message>
            <source>Línea modificada</source>
            <translation>Zeile geändert</translation>
        </message>
        <message>
            <source>MAYÚSCULAS</source>
            <translation>GROSSBUCHSTABEN</translation>
        </message>
        <message>
            <source>Mac clásico (CR)</source>
            <translation>Klassischer Mac (CR)</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Makro</translation>
        </message>
        <message>
            <source>Macro %1</source>
            <translation>Makro %1</translation>
        </message>
        <message>
            <source>Macro grabada: %1 pasos</source>
            <translation>Makro aufgezeichnet: %1 Schritte</translation>
        </message>
        <message>
            <source>Macros guardadas</source>
            <translation>Gespeicherte Makros</translation>
        </message>
        <message>
            <source>Mapa del documento</source>
            <translation>Dokumentübersicht</translation>
        </message>
        <message>
            <source>Mapa del documento (minimapa)</source>
            <translation>Dokumentübersicht (Minimap)</translation>
        </message>
        <message>
            <source>Marcador anterior</source>
            <translation>Vorheriges Lesezeichen</translation>
        </message>
        <message>
            <source>Marcador siguiente</source>
            <translation>Nächstes Lesezeichen</translation>
        </message>
        <message>
            <source>Marcadores</source>
            <translation>Lesezeichen</translation>
        </message>
        <message>
            <source>Marcar en el margen las líneas cambiadas respecto de Git</source>
            <translation>Gegenüber Git geänderte Zeilen am Rand markieren</translation>
        </message>
        <message>
            <source>Marcar todas</source>
            <translation>Alle markieren</translation>
        </message>
        <message>
            <source>Marcar todas las coincidencias</source>
            <translation>Alle Treffer markieren</translation>
        </message>
        <message>
            <source>Mayúsculas</source>
            <translation>Großbuchstaben</translation>
        </message>
        <message>
            <source>Mensaje del commit (Ctrl+↩ para confirmar)</source>
            <translation>Commit-Nachricht (Ctrl+↩ zum Committen)</translation>
        </message>
        <message>
            <source>Mezclando…</source>
            <translation>Wird gemischt…</translation>
        </message>
        <message>
            <source>Mezclar</source>
            <translation>Mischen</translation>
        </message>
        <message>
            <source>Mezclar líneas</source>
            <translation>Zeilen mischen</translation>
        </message>
        <message>
            <source>Minimizar</source>
            <translation>Minimieren</translation>
        </message>
        <message>
            <source>Minúsculas</source>
            <translation>Kleinbuchstaben</translation>
        </message>
        <message>
            <source>Modificado</source>
            <translation>Geändert</translation>
        </message>
        <message>
            <source>Modificado: </source>
            <translation>Geändert: </translation>
        </message>
        <message>
            <source>Modo extendido (\n, \t, \0)</source>
            <translation>Erweiterter Modus (\n, \t, \0)</translation>
        </message>
        <message>
            <source>Modo pasivo</source>
            <translation>Passiver Modus</translation>
        </message>
        <message>
            <source>Mostrar archivos ocultos en el explorador</source>
            <translation>Versteckte Dateien im Explorer anzeigen</translation>
        </message>
        <message>
            <source>Mostrar en el explorador</source>
            <translation>Im Explorer anzeigen</translation>
        </message>
        <message>
            <source>Mostrar en el gestor de archivos</source>
            <translation>Im Dateimanager anzeigen</translation>
        </message>
        <message>
            <source>Mostrar espacios y tabulaciones</source>
            <translation>Leerzeichen und Tabulatoren anzeigen</translation>
        </message>
        <message>
            <source>Mostrar espacios, tabulaciones y saltos</source>
            <translation>Leerzeichen, Tabulatoren und Umbrüche anzeigen</translation>
        </message>
        <message>
            <source>Mostrar la carpeta de datos de ZudeZAR</source>
            <translation>Datenordner von ZudeZAR anzeigen</translation>
        </message>
        <message>
            <source>Mostrar reemplazar</source>
            <translation>Ersetzen anzeigen</translation>
        </message>
        <message>
            <source>Mostrar u ocultar la barra lateral</source>
            <translation>Seitenleiste ein- oder ausblenden</translation>
        </message>
        <message>
            <source>Mover a la otra vista</source>
            <translation>In die andere Ansicht verschieben</translation>
        </message>
        <message>
            <source>Mover a la papelera</source>
            <translation>In den Papierkorb verschieben</translation>
        </message>
        <message>
            <source>Mover a la papelera…</source>
            <translation>In den Papierkorb verschieben…</translation>
        </message>
        <message>
            <source>Mover líneas</source>
            <translation>Zeilen verschieben</translation>
        </message>
        <message>
            <source>Mover líneas abajo</source>
            <translation>Zeilen nach unten</translation>
        </message>
        <message>
            <source>Mover líneas arriba</source>
            <translation>Zeilen nach oben</translation>
        </message>
        <message>
            <source>Más</source>
            <translation>Mehr</translation>
        </message>
        <message>
            <source>Más tarde</source>
            <translation>Später</translation>
        </message>
        <message>
            <source>Método</source>
            <translation>Methode</translation>
        </message>
        <message>
            <source>Nada todavía</source>
            <translation>Noch nichts</translation>
        </message>
        <message>
            <source>Navegador</source>
            <translation>Browser</translation>
        </message>
        <message>
            <source>Ninguna aplicación del escritorio abre:

%1

Copiá la ruta para abrirla de otro modo.</source>
            <translation>Keine Anwendung des Desktops öffnet:

%1

Kopieren Sie den Pfad, um es anders zu öffnen.</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>No encontrado — por ejemplo /usr/bin/php</source>
            <translation>Nicht gefunden – zum Beispiel /usr/bin/php</translation>
        </message>
        <message>
            <source>No es un archivo común: es una tubería, un dispositivo o un socket.</source>
            <translation>Keine gewöhnliche Datei: Es ist eine Pipe, ein Gerät oder ein Socket.</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta</source>
            <translation>Datei oder Ordner existiert nicht</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta.</source>
            <translation>Datei oder Ordner existiert nicht.</translation>
        </message>
        <message>
            <source>No guardar</source>
            <translation>Nicht speichern</translation>
        </message>
        <message>
            <source>No había cambiado ningún archivo todavía.</source>
            <translation>Es war noch keine Datei geändert.</translation>
        </message>
        <message>
            <source>No había hosts nuevos.</source>
            <translation>Es gab keine neuen Hosts.</translation>
        </message>
        <message>
            <source>No hay cambios</source>
            <translation>Keine Änderungen</translation>
        </message>
        <message>
            <source>No hay cambios guardados en el stash. Guardá cambios con «Guardar cambios en stash» para recuperarlos después.</source>
            <translation>Im Stash sind keine Änderungen gespeichert. Speichere Änderungen mit „Änderungen stashen“, um sie später zurückzuholen.</translation>
        </message>
        <message>
            <source>No hay cambios preparados</source>
            <translation>Keine vorgemerkten Änderungen</translation>
        </message>
        <message>
            <source>No hay conexión SFTP abierta.</source>
            <translation>Keine SFTP-Verbindung geöffnet.</translation>
        </message>
        <message>
            <source>No hay conexión con el servidor.</source>
            <translation>Es besteht keine Verbindung zum Server.</translation>
        </message>
        <message>
            <source>No hay conexión disponible con %1.</source>
            <translation>Keine Verbindung zu %1 verfügbar.</translation>
        </message>
        <message>
            <source>No hay formateador para %1</source>
            <translation>Kein Formatierer für %1</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera de %1 al lado del original: el disco está lleno.</source>
            <translation>Auf dem Server ist kein Platz für eine vollständige Kopie von %1 neben dem Original: die Festplatte ist voll.</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera del archivo al lado del original: el disco o la cuota están llenos.</source>
            <translation>Auf dem Server ist kein Platz für eine vollständige Kopie der Datei neben dem Original: die Festplatte oder das Kontingent ist voll.</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco está lleno (%1).</source>
            <translation>Auf dem Server ist kein Platz: die Festplatte ist voll (%1).</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco o la cuota están llenos.</source>
            <translation>Auf dem Server ist kein Platz: die Festplatte oder das Kontingent ist voll.</translation>
        </message>
        <message>
            <source>No hay macros guardadas</source>
            <translation>Keine gespeicherten Makros</translation>
        </message>
        <message>
            <source>No hay memoria suficiente para la transferencia.</source>
            <translation>Nicht genug Arbeitsspeicher für die Übertragung.</translation>
        </message>
        <message>
            <source>No hay memoria suficiente.</source>
            <translation>Es ist nicht genug Speicher frei.</translation>
        </message>
        <message>
            <source>No hay nada en el stash</source>
            <translation>Nichts im Stash</translation>
        </message>
        <message>
            <source>No hay nada para confirmar.</source>
            <translation>Es gibt nichts zu committen.</translation>
        </message>
        <message>
            <source>No hay ninguna carpeta abierta.</source>
            <translation>Kein Ordner geöffnet.</translation>
        </message>
        <message>
            <source>No hay ningún servidor configurado con ese identificador.</source>
            <translation>Kein Server mit dieser Kennung eingerichtet.</translation>
        </message>
        <message>
            <source>No hay repositorio</source>
            <translation>Kein Repository</translation>
        </message>
        <message>
            <source>No hay ruta hasta %1. Revisá la red o la VPN.</source>
            <translation>Keine Route zu %1. Prüfe Netzwerk oder VPN.</translation>
        </message>
        <message>
            <source>No hay transferencias. Arrastrá archivos al explorador del servidor para subirlos.</source>
            <translation>Keine Übertragungen. Zieh Dateien in den Server-Explorer, um sie hochzuladen.</translation>
        </message>
        <message>
            <source>No hay un navegador instalado que abra esta dirección:

%1

Copiala para abrirla en otro navegador, o instalá uno.</source>
            <translation>Kein installierter Browser öffnet diese Adresse:

%1

Kopieren Sie sie, um sie in einem anderen Browser zu öffnen, oder installieren Sie einen.</translation>
        </message>
        <message>
            <source>No hay una papelera disponible para este ítem.</source>
            <translation>Für dieses Objekt ist kein Papierkorb verfügbar.</translation>
        </message>
        <message>
            <source>No hay ~/.ssh/config</source>
            <translation>Es gibt keine ~/.ssh/config</translation>
        </message>
        <message>
            <source>No hubo lugar en el disco para el historial para deshacer de «%1»: se descartaron sus pasos para no llenar la memoria.</source>
            <translation>Auf der Festplatte war kein Platz für den Rückgängig-Verlauf von „%1“: seine Schritte wurden verworfen, damit der Speicher nicht voll läuft.</translation>
        </message>
        <message>
            <source>No lo pide el servidor de «%1» sino otro paso de la conexión (un servidor intermedio o un programa de la configuración de ssh): la contraseña guardada del sitio no se le envía.</source>
            <translation>Das fragt nicht der Server von „%1“, sondern ein anderer Schritt der Verbindung (ein Zwischenserver oder ein Programm aus der ssh-Konfiguration): Das gespeicherte Passwort der Site wird ihm nicht gesendet.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Auf dem Datenträger von %1 ist kein Platz mehr. Um %2 durch Schreiben in dieselbe Datei zu speichern (sie hat weitere Links, oder ihr Ordner erlaubt keine neuen Dateien), legt ZudeZAR zuerst eine Kopie des bisherigen Inhalts neben der Datei ab, in %1, und die passt nicht. Die Datei wurde nicht verändert: Schaffe Platz auf diesem Datenträger und speichere erneut, oder speichere sie an einem anderen Ort.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Auf der Festplatte des Datenordners von ZudeZAR ist kein Platz mehr (%1). Um %2 durch Schreiben in dieselbe Datei zu speichern (sie hat weitere Links, oder ihr Ordner erlaubt keine neuen Dateien), legt ZudeZAR dort zuerst eine Kopie des bisherigen Inhalts ab, und die passt nicht. Die Datei wurde nicht verändert: schaffe Platz auf dieser Festplatte und speichere erneut, oder speichere sie woanders.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco para guardar %1</source>
            <translation>Auf dem Datenträger ist kein Platz mehr, um %1 zu speichern</translation>
        </message>
        <message>
            <source>No queda espacio en el disco.</source>
            <translation>Kein Speicherplatz mehr auf dem Datenträger.</translation>
        </message>
        <message>
            <source>No se aceptó la huella de un servidor de la conexión, que no está en ~/.ssh/known_hosts. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>Der Fingerabdruck eines Servers der Verbindung, der nicht in ~/.ssh/known_hosts steht, wurde nicht angenommen. Verbinde dich einmal mit ssh in einem Terminal, um ihn zu prüfen und anzunehmen.</translation>
        </message>
        <message>
            <source>No se aplicó el formato: el documento cambió mientras se formateaba.</source>
            <translation>Die Formatierung wurde nicht übernommen: Das Dokument hat sich während der Formatierung geändert.</translation>
        </message>
        <message>
            <source>No se aplicó «%1»: el documento cambió mientras tanto.</source>
            <translation>„%1“ wurde nicht übernommen: Das Dokument hat sich inzwischen geändert.</translation>
        </message>
        <message>
            <source>No se convirtió a %1: el documento cambió mientras se comprobaba.</source>
            <translation>Nicht nach %1 umgewandelt: Das Dokument hat sich während der Prüfung geändert.</translation>
        </message>
        <message>
            <source>No se encontraron funciones.</source>
            <translation>Keine Funktionen gefunden.</translation>
        </message>
        <message>
            <source>No se encontró PHP. Instalalo (por ejemplo con «sudo apt install php-cli») o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>PHP wurde nicht gefunden. Installiere es (zum Beispiel mit „sudo apt install php-cli“) oder gib den Pfad unter Einstellungen › Werkzeuge an.</translation>
        </message>
        <message>
            <source>No se encontró el archivo</source>
            <translation>Datei nicht gefunden</translation>
        </message>
        <message>
            <source>No se encontró el archivo de configuración de SSH.</source>
            <translation>Die SSH-Konfigurationsdatei wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>No se encontró git. Instalalo con «sudo apt install git».</source>
            <translation>git wurde nicht gefunden. Installiere es mit „sudo apt install git“.</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1.</source>
            <translation>Server %1 wurde nicht gefunden.</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1. Revisá el nombre.</source>
            <translation>Server %1 wurde nicht gefunden. Prüfe den Namen.</translation>
        </message>
        <message>
            <source>No se escribió en %1</source>
            <translation>In %1 wurde nichts geschrieben</translation>
        </message>
        <message>
            <source>No se escribió encima directamente: un corte lo dejaría incompleto.</source>
            <translation>Es wurde nicht direkt überschrieben: eine Unterbrechung würde die Datei unvollständig lassen.</translation>
        </message>
        <message>
            <source>No se guardaron los cambios de los sitios: «%1» pasaría de %2, más de lo que el programa puede volver a leer. El archivo conserva la lista anterior.</source>
            <translation>Die Änderungen an den Sites wurden nicht gespeichert: „%1“ wäre größer als %2, mehr als das Programm wieder einlesen kann. Die Datei behält die bisherige Liste.</translation>
        </message>
        <message>
            <source>No se pudieron guardar las copias de seguridad de %1 — %2</source>
            <translation>Die Sicherungskopien von %1 konnten nicht gespeichert werden – %2</translation>
        </message>
        <message>
            <source>No se pudieron guardar las macros: %1.</source>
            <translation>Die Makros konnten nicht gespeichert werden: %1.</translation>
        </message>
        <message>
            <source>No se pudieron leer los certificados de confianza del sistema.</source>
            <translation>Die vertrauenswürdigen Zertifikate des Systems konnten nicht gelesen werden.</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados en «%1» ni apartarlos; no se escribirá sobre ellos.</source>
            <translation>Die gespeicherten Sites in „%1“ konnten weder gelesen noch beiseitegelegt werden; sie werden nicht überschrieben.</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados; quedaron aparte en «%1».</source>
            <translation>Die gespeicherten Sites konnten nicht gelesen werden; sie liegen jetzt in „%1“.</translation>
        </message>
        <message>
            <source>No se pudo abrir %1</source>
            <translation>%1 konnte nicht geöffnet werden</translation>
        </message>
        <message>
            <source>No se pudo abrir con otra aplicación</source>
            <translation>Konnte nicht mit einer anderen Anwendung geöffnet werden</translation>
        </message>
        <message>
            <source>No se pudo abrir el navegador</source>
            <translation>Der Browser konnte nicht geöffnet werden</translation>
        </message>
        <message>
            <source>No se pudo arreglar %1</source>
            <translation>%1 konnte nicht repariert werden</translation>
        </message>
        <message>
            <source>No se pudo cambiar los permisos</source>
            <translation>Berechtigungen konnten nicht geändert werden</translation>
        </message>
        <message>
            <source>No se pudo cargar la página de la vista previa.</source>
            <translation>Die Seite der Vorschau konnte nicht geladen werden.</translation>
        </message>
        <message>
            <source>No se pudo cargar la vista previa: %1</source>
            <translation>Die Vorschau konnte nicht geladen werden: %1</translation>
        </message>
        <message>
            <source>No se pudo clonar</source>
            <translation>Klonen fehlgeschlagen</translation>
        </message>
        <message>
            <source>No se pudo compactar</source>
            <translation>Komprimieren nicht möglich</translation>
        </message>
        <message>
            <source>No se pudo comparar con HEAD</source>
            <translation>Vergleich mit HEAD nicht möglich</translation>
        </message>
        <message>
            <source>No se pudo conectar a través del proxy (variables ftp_proxy o all_proxy).</source>
            <translation>Verbindung über den Proxy fehlgeschlagen (Variablen ftp_proxy oder all_proxy).</translation>
        </message>
        <message>
            <source>No se pudo conectar con %1:%2.</source>
            <translation>Verbindung zu %1:%2 fehlgeschlagen.</translation>
        </message>
        <message>
            <source>No se pudo conectar con GitHub. Revisá tu conexión a internet.</source>
            <translation>Keine Verbindung zu GitHub möglich. Prüfe deine Internetverbindung.</translation>
        </message>
        <message>
            <source>No se pudo copiar %1</source>
            <translation>%1 konnte nicht kopiert werden</translation>
        </message>
        <message>
            <source>No se pudo crear el archivo</source>
            <translation>Datei konnte nicht erstellt werden</translation>
        </message>
        <message>
            <source>No se pudo crear el gist</source>
            <translation>Gist konnte nicht erstellt werden</translation>
        </message>
        <message>
            <source>No se pudo crear el repositorio</source>
            <translation>Repository konnte nicht erstellt werden</translation>
        </message>
        <message>
            <source>No se pudo crear la carpeta</source>
            <translation>Ordner konnte nicht erstellt werden</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1. Revisá el espacio libre y los permisos.</source>
            <translation>Im Ordner %1 konnte keine temporäre Datei angelegt werden. Prüfe den freien Speicherplatz und die Berechtigungen.</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1: la ruta de esa carpeta no deja lugar para el nombre de un archivo. Elegí en TMPDIR una carpeta de ruta más corta.</source>
            <translation>In %1 konnte keine temporäre Datei angelegt werden: Der Pfad dieses Ordners lässt keinen Platz für einen Dateinamen. Wähle in TMPDIR einen Ordner mit kürzerem Pfad.</translation>
        </message>
        <message>
            <source>No se pudo decodificar</source>
            <translation>Dekodieren nicht möglich</translation>
        </message>
        <message>
            <source>No se pudo descargar</source>
            <translation>Herunterladen nicht möglich</translation>
        </message>
        <message>
            <source>No se pudo duplicar</source>
            <translation>Duplizieren fehlgeschlagen</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: </source>
            <translation>%1 konnte nicht ausgeführt werden: </translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: %2</source>
            <translation>%1 konnte nicht ausgeführt werden: %2</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: no está instalado. Instalalo con «sudo apt install openssh-client».</source>
            <translation>%1 konnte nicht ausgeführt werden: nicht installiert. Installiere es mit „sudo apt install openssh-client“.</translation>
        </message>
        <message>
            <source>No se pudo ejecutar PHP: </source>
            <translation>PHP konnte nicht ausgeführt werden: </translation>
        </message>
        <message>
            <source>No se pudo eliminar</source>
            <translation>Löschen nicht möglich</translation>
        </message>
        <message>
            <source>No se pudo escribir el texto editado en %1 para preguntarle a Git. Revisá el espacio libre y los permisos.</source>
            <translation>Der bearbeitete Text konnte nicht nach %1 geschrieben werden, um Git zu fragen. Prüf den freien Speicherplatz und die Berechtigungen.</translation>
        </message>
        <message>
            <source>No se pudo formatear</source>
            <translation>Formatieren nicht möglich</translation>
        </message>
        <message>
            <source>No se pudo guardar</source>
            <translation>Speichern fehlgeschlagen</translation>
        </message>
        <message>
            <source>No se pudo guardar </source>
            <translation>Speichern fehlgeschlagen: </translation>
        </message>
        <message>
            <source>No se pudo guardar %1</source>
            <translation>%1 konnte nicht gespeichert werden</translation>
        </message>
        <message>
            <source>No se pudo guardar %1 a través de un archivo temporal</source>
            <translation>%1 konnte nicht über eine temporäre Datei gespeichert werden</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 en la carpeta de datos de ZudeZAR (%2): %3 El archivo no se modificó.</source>
            <translation>Es konnte vorher keine Kopie des bisherigen Inhalts von %1 im Datenordner von ZudeZAR abgelegt werden (%2): %3 Die Datei wurde nicht verändert.</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 junto al archivo, en %2: %3 El archivo no se modificó.</source>
            <translation>Es konnte vorher keine Kopie des bisherigen Inhalts von %1 neben der Datei abgelegt werden, in %2: %3 Die Datei wurde nicht verändert.</translation>
        </message>
        <message>
            <source>No se pudo guardar la configuración en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden — %2 ZudeZAR versucht es von selbst erneut.</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia</source>
            <translation>Kopie konnte nicht gespeichert werden</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia de seguridad de %1 — %2</source>
            <translation>Die Sicherungskopie von %1 konnte nicht gespeichert werden – %2</translation>
        </message>
        <message>
            <source>No se pudo guardar la lista de sitios en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>Die Liste der Sites konnte nicht in „%1“ gespeichert werden — %2 ZudeZAR versucht es von selbst erneut.</translation>
        </message>
        <message>
            <source>No se pudo guardar la sesión — %1</source>
            <translation>Die Sitzung konnte nicht gespeichert werden – %1</translation>
        </message>
        <message>
            <source>No se pudo iniciar JavaScriptCore</source>
            <translation>JavaScriptCore konnte nicht gestartet werden</translation>
        </message>
        <message>
            <source>No se pudo iniciar el servidor PHP</source>
            <translation>Der PHP-Server konnte nicht gestartet werden</translation>
        </message>
        <message>
            <source>No se pudo iniciar libcurl</source>
            <translation>libcurl konnte nicht gestartet werden</translation>
        </message>
        <message>
            <source>No se pudo leer %1.</source>
            <translation>%1 konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>No se pudo leer del disco el historial para deshacer de «%1»: se descartó, y el texto quedó como estaba.</source>
            <translation>Der Rückgängig-Verlauf von „%1“ konnte nicht von der Festplatte gelesen werden: er wurde verworfen, und der Text blieb, wie er war.</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo</source>
            <translation>Datei konnte nicht gelesen werden</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo.</source>
            <translation>Die Datei konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo: </source>
            <translation>Datei konnte nicht gelesen werden: </translation>
        </message>
        <message>
            <source>No se pudo leer la configuración «%1» ni apartarla; los cambios de esta sesión no se guardarán.</source>
            <translation>Die Einstellungsdatei „%1“ konnte weder gelesen noch beiseitegelegt werden; die Änderungen dieser Sitzung werden nicht gespeichert.</translation>
        </message>
        <message>
            <source>No se pudo leer la configuración; quedó guardada aparte en «%1».</source>
            <translation>Die Einstellungen konnten nicht gelesen werden; sie liegen jetzt in „%1“.</translation>
        </message>
        <message>
            <source>No se pudo leer la copia local del archivo.</source>
            <translation>Die lokale Kopie der Datei konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>No se pudo leer la sesión anterior; quedó guardada aparte.</source>
            <translation>Die vorige Sitzung konnte nicht gelesen werden; sie wurde beiseitegelegt.</translation>
        </message>
        <message>
            <source>No se pudo mover a la papelera</source>
            <translation>Verschieben in den Papierkorb fehlgeschlagen</translation>
        </message>
        <message>
            <source>No se pudo publicar en GitHub</source>
            <translation>Veröffentlichen auf GitHub nicht möglich</translation>
        </message>
        <message>
            <source>No se pudo recuperar texto sin guardar</source>
            <translation>Ungespeicherter Text konnte nicht wiederhergestellt werden</translation>
        </message>
        <message>
            <source>No se pudo renombrar</source>
            <translation>Umbenennen fehlgeschlagen</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a %2: %3</source>
            <translation>%1 konnte nicht nach %2 hochgeladen werden: %3</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a través de un archivo temporal</source>
            <translation>%1 konnte nicht über eine temporäre Datei hochgeladen werden</translation>
        </message>
        <message>
            <source>No se pudo subir «%1»</source>
            <translation>„%1“ konnte nicht hochgeladen werden</translation>
        </message>
        <message>
            <source>No se pudo volver a enviar el archivo desde el principio.</source>
            <translation>Die Datei konnte nicht erneut von Anfang an gesendet werden.</translation>
        </message>
        <message>
            <source>No se puede abrir</source>
            <translation>Öffnen nicht möglich</translation>
        </message>
        <message>
            <source>No se puede abrir la carpeta</source>
            <translation>Ordner kann nicht geöffnet werden</translation>
        </message>
        <message>
            <source>No se puede copiar una carpeta dentro de sí misma.</source>
            <translation>Ein Ordner kann nicht in sich selbst kopiert werden.</translation>
        </message>
        <message>
            <source>No se puede ejecutar el archivo</source>
            <translation>Die Datei kann nicht ausgeführt werden</translation>
        </message>
        <message>
            <source>No se puede guardar en %1</source>
            <translation>Speichern in %1 nicht möglich</translation>
        </message>
        <message>
            <source>No se puede guardar: «%1» no es un archivo común.</source>
            <translation>Speichern nicht möglich: „%1“ ist keine gewöhnliche Datei.</translation>
        </message>
        <message>
            <source>No se puede mover entre discos distintos.</source>
            <translation>Verschieben zwischen verschiedenen Datenträgern nicht möglich.</translation>
        </message>
        <message>
            <source>No se recargó %1: lo que escribiste mientras se leía sigue ahí. Para descartarlo, elegí «Recargar» otra vez.</source>
            <translation>%1 wurde nicht neu geladen: was du während des Lesens getippt hast, ist noch da. Um es zu verwerfen, wähle erneut „Neu laden“.</translation>
        </message>
        <message>
            <source>No se reemplazó nada: el documento cambió mientras se buscaba.</source>
            <translation>Nichts wurde ersetzt: Das Dokument hat sich während der Suche geändert.</translation>
        </message>
        <message>
            <source>No se terminó de guardar %1</source>
            <translation>Das Speichern von %1 wurde nicht beendet</translation>
        </message>
        <message>
            <source>No sé cómo ejecutar </source>
            <translation>Keine Ausführung bekannt für </translation>
        </message>
        <message>
            <source>No tenés permiso para escribir %1</source>
            <translation>Keine Berechtigung, %1 zu schreiben</translation>
        </message>
        <message>
            <source>No tenés permiso para ver lo que hay en la carpeta %1: no se abre como carpeta de proyecto.</source>
            <translation>Du darfst nicht sehen, was im Ordner %1 liegt: er wird nicht als Projektordner geöffnet.</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Nombre de archivo no válido en el servidor: «%1»</source>
            <translation>Ungültiger Dateiname auf dem Server: „%1“</translation>
        </message>
        <message>
            <source>Nombre de la carpeta en %1:</source>
            <translation>Ordnername in %1:</translation>
        </message>
        <message>
            <source>Nombre de la rama (se crea desde %1):</source>
            <translation>Branch-Name (wird von %1 aus erstellt):</translation>
        </message>
        <message>
            <source>Nombre del archivo</source>
            <translation>Dateiname</translation>
        </message>
        <message>
            <source>Nombre del archivo en %1:</source>
            <translation>Dateiname in %1:</translation>
        </message>
        <message>
            <source>Nombre del repositorio</source>
            <translation>Name des Repositorys</translation>
        </message>
        <message>
            <source>Nombre:</source>
            <translation>Name:</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notizen</translation>
        </message>
        <message>
            <source>Nueva carpeta</source>
            <translation>Neuer Ordner</translation>
        </message>
        <message>
            <source>Nueva carpeta…</source>
            <translation>Neuer Ordner…</translation>
        </message>
        <message>
            <source>Nueva pestaña (%1)</source>
            <translation>Neuer Tab (%1)</translation>
        </message>
        <message>
            <source>Nueva rama</source>
            <translation>Neuer Branch</translation>
        </message>
        <message>
            <source>Nueva rama…</source>
            <translation>Neuer Branch…</translation>
        </message>
        <message>
            <source>Nueva terminal</source>
            <translation>Neues Terminal</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Neu</translation>
        </message>
        <message>
            <source>Nuevo archivo</source>
            <translation>Neue Datei</translation>
        </message>
        <message>
            <source>Nuevo archivo…</source>
            <translation>Neue Datei…</translation>
        </message>
        <message>
            <source>Nuevo nombre:</source>
            <translation>Neuer Name:</translation>
        </message>
        <message>
            <source>Nuevo servidor</source>
            <translation>Neuer Server</translation>
        </message>
        <message>
            <source>Numerando…</source>
            <translation>Wird nummeriert…</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Nummerieren</translation>
        </message>
        <message>
            <source>Numerar líneas</source>
            <translation>Zeilen nummerieren</translation>
        </message>
        <message>
            <source>Números de línea</source>
            <translation>Zeilennummern</translation>
        </message>
        <message>
            <source>Ocultar ZudeZAR</source>
            <translation>ZudeZAR ausblenden</translation>
        </message>
        <message>
            <source>Ordenando…</source>
            <translation>Wird sortiert…</translation>
        </message>
        <message>
            <source>Ordenar</source>
            <translation>Sortieren</translation>
        </message>
        <message>
            <source>Ordenar claves</source>
            <translation>Schlüssel sortieren</translation>
        </message>
        <message>
            <source>Ordenar líneas (A→Z)</source>
            <translation>Zeilen sortieren (A→Z)</translation>
        </message>
        <message>
            <source>Ordenar líneas (Z→A)</source>
            <translation>Zeilen sortieren (Z→A)</translation>
        </message>
        <message>
            <source>Ordenar numéricamente</source>
            <translation>Numerisch sortieren</translation>
        </message>
        <message>
            <source>Ordenar por longitud</source>
            <translation>Nach Länge sortieren</translation>
        </message>
        <message>
            <source>Ordenar sin distinguir mayúsculas</source>
            <translation>Ohne Groß-/Kleinschreibung sortieren</translation>
        </message>
        <message>
            <source>Oscuro</source>
            <translation>Dunkel</translation>
        </message>
        <message>
            <source>Otra carpeta…</source>
            <translation>Anderer Ordner…</translation>
        </message>
        <message>
            <source>Otro ZudeZAR de esta computadora usa %1 y no respondió: no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>Ein anderes ZudeZAR auf diesem Rechner verwendet %1 und hat nicht geantwortet: die Dateien konnten ihm nicht übergeben werden. Verwende jenes oder schließe es, bevor du ein weiteres öffnest.</translation>
        </message>
        <message>
            <source>Otro ZudeZAR usa %1 (en otra sesión o en otro equipo) y no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>Ein anderes ZudeZAR verwendet %1 (in einer anderen Sitzung oder auf einem anderen Rechner), und die Dateien konnten ihm nicht übergeben werden. Verwende das andere oder schließe es, bevor du ein neues öffnest.</translation>
        </message>
        <message>
            <source>Otro programa escribió en el archivo mientras tanto.</source>
            <translation>Ein anderes Programm hat inzwischen in die Datei geschrieben.</translation>
        </message>
        <message>
            <source>Otro programa lo modificó después de que lo abriste. Si lo sobrescribís, se perderá lo que ese programa escribió.</source>
            <translation>Ein anderes Programm hat die Datei geändert, nachdem du sie geöffnet hast. Wenn du sie überschreibst, geht verloren, was dieses Programm geschrieben hat.</translation>
        </message>
        <message>
            <source>Otro programa manda un texto sin decir cuánto mide: ya van %1, y puede seguir hasta el límite de %3. Tomarlo ocupa por lo menos %2 de memoria</source>
            <translation>Ein anderes Programm sendet einen Text, ohne seine Größe anzugeben: bisher %1, und es kann bis zur Grenze von %3 weitergehen. Ihn zu übernehmen belegt mindestens %2 Speicher</translation>
        </message>
        <message>
            <source>Otro programa modificó %1 mientras se preguntaba.</source>
            <translation>Ein anderes Programm hat %1 während der Rückfrage geändert.</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de %1 o más. Tomarlo ocupa unos %2 de memoria</source>
            <translation>Ein anderes Programm bietet einen Text von %1 oder mehr an. Ihn zu übernehmen belegt etwa %2 Speicher</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR pega textos de hasta %1.</source>
            <translation>Ein anderes Programm bietet einen Text von mehr als %1 an. ZudeZAR fügt Texte bis %1 ein.</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR toma textos soltados de hasta %1.</source>
            <translation>Ein anderes Programm bietet einen Text von mehr als %1 an. ZudeZAR nimmt abgelegte Texte bis %1 an.</translation>
        </message>
        <message>
            <source>PHP</source>
            <translation>PHP</translation>
        </message>
        <message>
            <source>PHP escribió más de %1, demasiado para la vista previa, que muestra páginas de hasta %1.</source>
            <translation>PHP hat mehr als %1 ausgegeben, zu viel für die Vorschau, die Seiten bis %1 zeigt.</translation>
        </message>
        <message>
            <source>PHP no está instalado</source>
            <translation>PHP ist nicht installiert</translation>
        </message>
        <message>
            <source>Palabra completa</source>
            <translation>Ganzes Wort</translation>
        </message>
        <message>
            <source>Paleta de comandos…</source>
            <translation>Befehlspalette…</translation>
        </message>
        <message>
            <source>Pantalla completa</source>
            <translation>Vollbild</translation>
        </message>
        <message>
            <source>Para usarla de nuevo, hacé que sea solo tuya, con permisos 0700 (o un enlace tuyo a una carpeta así), o borrala o movela, y volvé a abrir ZudeZAR; también podés elegir otra con XDG_DATA_HOME o XDG_CACHE_HOME.</source>
            <translation>Um ihn wieder zu verwenden, mache ihn nur für dich zugänglich, mit den Rechten 0700 (oder eine Verknüpfung von dir zu einem solchen Ordner), oder lösche oder verschiebe ihn, und öffne ZudeZAR erneut; du kannst auch mit XDG_DATA_HOME oder XDG_CACHE_HOME einen anderen wählen.</translation>
        </message>
        <message>
            <source>Para ver PHP hace falta tener PHP instalado (sudo apt install php-cli).</source>
            <translation>Zum Anzeigen von PHP muss PHP installiert sein (sudo apt install php-cli).</translation>
        </message>
        <message>
            <source>PascalCase</source>
            <translation>PascalCase</translation>
        </message>
        <message>
            <source>Pegar</source>
            <translation>Einsetzen</translation>
        </message>
        <message>
            <source>Pegar igual</source>
            <translation>Trotzdem einfügen</translation>
        </message>
        <message>
            <source>Perl ejecuta los bloques BEGIN y las instrucciones use del archivo al comprobarlo. Seguí solo si confiás en su contenido.</source>
            <translation>Perl führt beim Prüfen die BEGIN-Blöcke und use-Anweisungen der Datei aus. Fahre nur fort, wenn du ihrem Inhalt vertraust.</translation>
        </message>
        <message>
            <source>Permiso denegado</source>
            <translation>Zugriff verweigert</translation>
        </message>
        <message>
            <source>Permiso denegado.</source>
            <translation>Zugriff verweigert.</translation>
        </message>
        <message>
            <source>Permisos (chmod)…</source>
            <translation>Berechtigungen (chmod)…</translation>
        </message>
        <message>
            <source>Permisos en octal (por ejemplo 644 para archivos, 755 para carpetas):</source>
            <translation>Berechtigungen oktal (zum Beispiel 644 für Dateien, 755 für Ordner):</translation>
        </message>
        <message>
            <source>Permisos: </source>
            <translation>Berechtigungen: </translation>
        </message>
        <message>
            <source>Permitir desplazarse más allá del final</source>
            <translation>Über das Ende hinaus scrollen</translation>
        </message>
        <message>
            <source>Permitir edición</source>
            <translation>Bearbeiten erlauben</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas</source>
            <translation>Symbolleiste anpassen</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas…</source>
            <translation>Symbolleiste anpassen…</translation>
        </message>
        <message>
            <source>Pestaña anterior</source>
            <translation>Vorheriger Tab</translation>
        </message>
        <message>
            <source>Pestaña siguiente</source>
            <translation>Nächster Tab</translation>
        </message>
        <message>
            <source>Plegado</source>
            <translation>Faltung</translation>
        </message>
        <message>
            <source>Plegado de código</source>
            <translation>Code-Faltung</translation>
        </message>
        <message>
            <source>Plegar bloque</source>
            <translation>Block einklappen</translation>
        </message>
        <message>
            <source>Plegar nivel 2</source>
            <translation>Ebene 2 einklappen</translation>
        </message>
        <message>
            <source>Plegar nivel 3</source>
            <translation>Ebene 3 einklappen</translation>
        </message>
        <message>
            <source>Plegar resultados</source>
            <translation>Ergebnisse einklappen</translation>
        </message>
        <message>
            <source>Plegar todo</source>
            <translation>Alles einklappen</translation>
        </message>
        <message>
            <source>Podés recuperarlo desde la papelera.</source>
            <translation>Du kannst es aus dem Papierkorb wiederherstellen.</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>Du kannst den bisherigen Inhalt wiederherstellen, beide zum Vergleichen öffnen oder beim nächsten Start entscheiden.</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, quedarte con el texto nuevo, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>Du kannst den bisherigen Inhalt wiederherstellen, den neuen Text behalten, beide zum Vergleichen öffnen oder beim nächsten Start entscheiden.</translation>
        </message>
        <message>
            <source>Poner / quitar marcador</source>
            <translation>Lesezeichen setzen / entfernen</translation>
        </message>
        <message>
            <source>Portapapeles</source>
            <translation>Zwischenablage</translation>
        </message>
        <message>
            <source>Preparados (%1)</source>
            <translation>Vorgemerkt (%1)</translation>
        </message>
        <message>
            <source>Preparando el texto…</source>
            <translation>Text wird vorbereitet…</translation>
        </message>
        <message>
            <source>Preparar (stage)</source>
            <translation>Vormerken (stage)</translation>
        </message>
        <message>
            <source>Preparar todo y confirmar</source>
            <translation>Alles vormerken und committen</translation>
        </message>
        <message>
            <source>Preparar todos</source>
            <translation>Alle vormerken</translation>
        </message>
        <message>
            <source>Primer commit</source>
            <translation>Erster Commit</translation>
        </message>
        <message>
            <source>Primero conectá tu cuenta de GitHub.</source>
            <translation>Verbinde zuerst dein GitHub-Konto.</translation>
        </message>
        <message>
            <source>Privado</source>
            <translation>Privat</translation>
        </message>
        <message>
            <source>Probar conexión</source>
            <translation>Verbindung testen</translation>
        </message>
        <message>
            <source>Protocolo</source>
            <translation>Protokoll</translation>
        </message>
        <message>
            <source>Publicar</source>
            <translation>Veröffentlichen</translation>
        </message>
        <message>
            <source>Publicar en GitHub</source>
            <translation>Auf GitHub veröffentlichen</translation>
        </message>
        <message>
            <source>Publicar en GitHub…</source>
            <translation>Auf GitHub veröffentlichen…</translation>
        </message>
        <message>
            <source>Puede que otro programa la haya borrado o movido. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a crear la carpeta y guardá de nuevo.</source>
            <translation>Vielleicht hat ein anderes Programm ihn gelöscht oder verschoben. Dein Text ist noch im Tab: Speichere ihn an einem anderen Ort, oder lege den Ordner neu an und speichere noch einmal.</translation>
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
            <translation>Pull abgeschlossen</translation>
        </message>
        <message>
            <source>Push</source>
            <translation>Push</translation>
        </message>
        <message>
            <source>Push completado</source>
            <translation>Push abgeschlossen</translation>
        </message>
        <message>
            <source>Push y continuar</source>
            <translation>Pushen und fortfahren</translation>
        </message>
        <message>
            <source>Público</source>
            <translation>Öffentlich</translation>
        </message>
        <message>
            <source>Quedó en el servidor una copia de lo que se estaba guardando, en %1 (un archivo oculto), porque no se pudo borrar: podés borrarla a mano.</source>
            <translation>Auf dem Server blieb eine Kopie dessen, was gespeichert wurde, in %1 (eine versteckte Datei), weil sie nicht gelöscht werden konnte: du kannst sie von Hand löschen.</translation>
        </message>
        <message>
            <source>Quitando duplicadas…</source>
            <translation>Duplikate werden entfernt…</translation>
        </message>
        <message>
            <source>Quitando espacios finales…</source>
            <translation>Leerzeichen am Zeilenende werden entfernt…</translation>
        </message>
        <message>
            <source>Quitando espacios…</source>
            <translation>Leerzeichen werden entfernt…</translation>
        </message>
        <message>
            <source>Quitando vacías…</source>
            <translation>Leere Zeilen werden entfernt…</translation>
        </message>
        <message>
            <source>Quitar</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Quitar del índice</source>
            <translation>Aus dem Index entfernen</translation>
        </message>
        <message>
            <source>Quitar duplicadas</source>
            <translation>Duplikate entfernen</translation>
        </message>
        <message>
            <source>Quitar duplicadas consecutivas</source>
            <translation>Aufeinanderfolgende Duplikate entfernen</translation>
        </message>
        <message>
            <source>Quitar escapes</source>
            <translation>Maskierung entfernen</translation>
        </message>
        <message>
            <source>Quitar escapes de cadena</source>
            <translation>String-Escapes entfernen</translation>
        </message>
        <message>
            <source>Quitar espacios</source>
            <translation>Leerzeichen entfernen</translation>
        </message>
        <message>
            <source>Quitar espacios a ambos lados</source>
            <translation>Leerzeichen an beiden Enden entfernen</translation>
        </message>
        <message>
            <source>Quitar espacios al final de las líneas</source>
            <translation>Leerzeichen am Zeilenende entfernen</translation>
        </message>
        <message>
            <source>Quitar espacios al inicio</source>
            <translation>Leerzeichen am Anfang entfernen</translation>
        </message>
        <message>
            <source>Quitar espacios finales</source>
            <translation>Nachgestellte Leerzeichen entfernen</translation>
        </message>
        <message>
            <source>Quitar etiquetas</source>
            <translation>Tags entfernen</translation>
        </message>
        <message>
            <source>Quitar etiquetas HTML</source>
            <translation>HTML-Tags entfernen</translation>
        </message>
        <message>
            <source>Quitar la carpeta del proyecto</source>
            <translation>Ordner aus dem Projekt entfernen</translation>
        </message>
        <message>
            <source>Quitar las terminadas</source>
            <translation>Abgeschlossene entfernen</translation>
        </message>
        <message>
            <source>Quitar los espacios al final de las líneas</source>
            <translation>Leerzeichen am Zeilenende entfernen</translation>
        </message>
        <message>
            <source>Quitar líneas duplicadas</source>
            <translation>Doppelte Zeilen entfernen</translation>
        </message>
        <message>
            <source>Quitar líneas vacías</source>
            <translation>Leere Zeilen entfernen</translation>
        </message>
        <message>
            <source>Quitar tildes</source>
            <translation>Akzente entfernen</translation>
        </message>
        <message>
            <source>Quitar todos</source>
            <translation>Alle zurücknehmen</translation>
        </message>
        <message>
            <source>Quitar todos los marcadores</source>
            <translation>Alle Lesezeichen entfernen</translation>
        </message>
        <message>
            <source>Quitar vacías</source>
            <translation>Leere Zeilen entfernen</translation>
        </message>
        <message>
            <source>Rama actual</source>
            <translation>Aktueller Branch</translation>
        </message>
        <message>
            <source>Reabrir pestaña cerrada</source>
            <translation>Geschlossenen Tab wieder öffnen</translation>
        </message>
        <message>
            <source>Recargar</source>
            <translation>Neu laden</translation>
        </message>
        <message>
            <source>Recargar sin preguntar los archivos que cambian en disco (si no tienen cambios sin guardar)</source>
            <translation>Auf der Festplatte geänderte Dateien ohne Rückfrage neu laden (wenn sie keine ungespeicherten Änderungen haben)</translation>
        </message>
        <message>
            <source>Recientes</source>
            <translation>Zuletzt verwendet</translation>
        </message>
        <message>
            <source>Recuperar stash</source>
            <translation>Stash zurückholen</translation>
        </message>
        <message>
            <source>Reducir sangría</source>
            <translation>Einrückung verkleinern</translation>
        </message>
        <message>
            <source>Reducir texto</source>
            <translation>Text verkleinern</translation>
        </message>
        <message>
            <source>Reemplazado en %1 archivos</source>
            <translation>In %1 Dateien ersetzt</translation>
        </message>
        <message>
            <source>Reemplazando…</source>
            <translation>Wird ersetzt…</translation>
        </message>
        <message>
            <source>Reemplazar</source>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>Reemplazar en archivos</source>
            <translation>In Dateien ersetzen</translation>
        </message>
        <message>
            <source>Reemplazar en todos los archivos encontrados</source>
            <translation>In allen gefundenen Dateien ersetzen</translation>
        </message>
        <message>
            <source>Reemplazar todo</source>
            <translation>Alle ersetzen</translation>
        </message>
        <message>
            <source>Reemplazar «origin»</source>
            <translation>„origin“ ersetzen</translation>
        </message>
        <message>
            <source>Reemplazar…</source>
            <translation>Ersetzen…</translation>
        </message>
        <message>
            <source>Refrescar</source>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>Wiederholen</translation>
        </message>
        <message>
            <source>Rehaciendo…</source>
            <translation>Wird wiederholt…</translation>
        </message>
        <message>
            <source>Reiniciar ahora</source>
            <translation>Jetzt neu starten</translation>
        </message>
        <message>
            <source>Reintentar</source>
            <translation>Erneut versuchen</translation>
        </message>
        <message>
            <source>Renombrado</source>
            <translation>Umbenannt</translation>
        </message>
        <message>
            <source>Renombrar</source>
            <translation>Umbenennen</translation>
        </message>
        <message>
            <source>Renombrar archivo</source>
            <translation>Datei umbenennen</translation>
        </message>
        <message>
            <source>Renombrar archivo…</source>
            <translation>Datei umbenennen…</translation>
        </message>
        <message>
            <source>Renombrar…</source>
            <translation>Umbenennen…</translation>
        </message>
        <message>
            <source>Reproducir</source>
            <translation>Abspielen</translation>
        </message>
        <message>
            <source>Reproducir hasta el final del archivo</source>
            <translation>Bis zum Dateiende abspielen</translation>
        </message>
        <message>
            <source>Reproducir macro</source>
            <translation>Makro abspielen</translation>
        </message>
        <message>
            <source>Reproducir varias veces…</source>
            <translation>Mehrmals abspielen…</translation>
        </message>
        <message>
            <source>Resaltar la línea actual</source>
            <translation>Aktuelle Zeile hervorheben</translation>
        </message>
        <message>
            <source>Resaltar las apariciones de la selección</source>
            <translation>Vorkommen der Auswahl hervorheben</translation>
        </message>
        <message>
            <source>Respuesta SFTP incompleta</source>
            <translation>Unvollständige SFTP-Antwort</translation>
        </message>
        <message>
            <source>Respuesta SFTP inesperada</source>
            <translation>Unerwartete SFTP-Antwort</translation>
        </message>
        <message>
            <source>Restaurar el anterior</source>
            <translation>Das Vorherige wiederherstellen</translation>
        </message>
        <message>
            <source>Restaurar predeterminados</source>
            <translation>Standardwerte wiederherstellen</translation>
        </message>
        <message>
            <source>Resumen de </source>
            <translation>Übersicht: </translation>
        </message>
        <message>
            <source>Resumen del documento…</source>
            <translation>Dokumentübersicht…</translation>
        </message>
        <message>
            <source>Revisá los permisos de %1.</source>
            <translation>Prüfe die Berechtigungen von %1.</translation>
        </message>
        <message>
            <source>Ruta</source>
            <translation>Pfad</translation>
        </message>
        <message>
            <source>Ruta de php</source>
            <translation>Pfad zu php</translation>
        </message>
        <message>
            <source>SFTP (SSH)</source>
            <translation>SFTP (SSH)</translation>
        </message>
        <message>
            <source>SHA-1 (copiar)</source>
            <translation>SHA-1 (kopieren)</translation>
        </message>
        <message>
            <source>SHA-256 (copiar)</source>
            <translation>SHA-256 (kopieren)</translation>
        </message>
        <message>
            <source>SHA-512 (copiar)</source>
            <translation>SHA-512 (kopieren)</translation>
        </message>
        <message>
            <source>Salida</source>
            <translation>Ausgabe</translation>
        </message>
        <message>
            <source>Salir de ZudeZAR</source>
            <translation>ZudeZAR beenden</translation>
        </message>
        <message>
            <source>Salir igualmente</source>
            <translation>Trotzdem beenden</translation>
        </message>
        <message>
            <source>Salir sin guardar</source>
            <translation>Beenden ohne zu speichern</translation>
        </message>
        <message>
            <source>Sangría</source>
            <translation>Einrückung</translation>
        </message>
        <message>
            <source>Sangría automática al pulsar Intro</source>
            <translation>Automatisch einrücken beim Drücken von Eingabe</translation>
        </message>
        <message>
            <source>Se abren de a poco y podés seguir trabajando mientras tanto. El primero es «%1» y el último, «%2».</source>
            <translation>Sie öffnen sich nach und nach, und du kannst währenddessen weiterarbeiten. Die erste ist „%1“ und die letzte „%2“.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1</source>
            <translation>Dein Speicherkontingent auf dem Datenträger von %1 ist aufgebraucht</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Dein Speicherkontingent auf dem Datenträger von %1 ist aufgebraucht. Um %2 durch Schreiben in dieselbe Datei zu speichern (sie hat weitere Links, oder ihr Ordner erlaubt keine neuen Dateien), legt ZudeZAR zuerst eine Kopie des bisherigen Inhalts neben der Datei ab, in %1, und die passt nicht. Die Datei wurde nicht verändert: Schaffe Platz auf diesem Datenträger und speichere erneut, oder speichere sie an einem anderen Ort.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Dein Speicherkontingent auf dem Datenträger des Datenordners von ZudeZAR ist aufgebraucht (%1). Um %2 durch Schreiben in dieselbe Datei zu speichern (sie hat weitere Links, oder ihr Ordner erlaubt keine neuen Dateien), legt ZudeZAR dort zuerst eine Kopie des bisherigen Inhalts ab, und die passt nicht. Die Datei wurde nicht verändert: Schaffe Platz auf diesem Datenträger und speichere erneut, oder speichere sie an einem anderen Ort.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco.</source>
            <translation>Dein Speicherkontingent auf dem Datenträger ist aufgebraucht.</translation>
        </message>
        <message>
            <source>Se añadieron %1 servidores desde ~/.ssh/config (se conectan con tu configuración y agente de SSH).</source>
            <translation>%1 Server wurden aus ~/.ssh/config hinzugefügt (sie verbinden sich mit deiner SSH-Konfiguration und deinem Agenten).</translation>
        </message>
        <message>
            <source>Se borran también su contraseña guardada en el llavero.</source>
            <translation>Das im Schlüsselbund gespeicherte Passwort wird ebenfalls gelöscht.</translation>
        </message>
        <message>
            <source>Se canceló el listado de %1.</source>
            <translation>Die Auflistung von %1 wurde abgebrochen.</translation>
        </message>
        <message>
            <source>Se canceló la importación.</source>
            <translation>Der Import wurde abgebrochen.</translation>
        </message>
        <message>
            <source>Se canceló la subida de %1 a %2.</source>
            <translation>Das Hochladen von %1 nach %2 wurde abgebrochen.</translation>
        </message>
        <message>
            <source>Se cerró la conexión SFTP con %1 (código %2).</source>
            <translation>Die SFTP-Verbindung zu %1 wurde geschlossen (Code %2).</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se enviaban datos.</source>
            <translation>Die Verbindung zu %1 wurde beim Senden von Daten unterbrochen.</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se recibían datos.</source>
            <translation>Die Verbindung zu %1 wurde beim Empfangen von Daten unterbrochen.</translation>
        </message>
        <message>
            <source>Se crea el repositorio en tu cuenta, se añade como «origin» y se hace el primer push de %1.</source>
            <translation>Das Repository wird in deinem Konto erstellt, als „origin“ hinzugefügt und %1 zum ersten Mal gepusht.</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores (con sus contraseñas, si estaban guardadas).</source>
            <translation>%1 Server wurden importiert (mit ihren Passwörtern, falls gespeichert).</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero %2 contraseñas no se guardaron: el llavero del sistema no las aceptó o no está disponible. Se van a pedir al conectar.</source>
            <translation>%1 Server wurden importiert, aber %2 Passwörter wurden nicht gespeichert: der Schlüsselbund des Systems hat sie nicht angenommen oder ist nicht verfügbar. Sie werden beim Verbinden abgefragt.</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero 1 contraseña no se guardó: el llavero del sistema no la aceptó o no está disponible. Se va a pedir al conectar.</source>
            <translation>%1 Server wurden importiert, aber 1 Passwort wurde nicht gespeichert: der Schlüsselbund des Systems hat es nicht angenommen oder ist nicht verfügbar. Es wird beim Verbinden abgefragt.</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin confirmar.</source>
            <translation>Nicht committete Änderungen gehen verloren.</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin guardar.</source>
            <translation>Ungespeicherte Änderungen gehen verloren.</translation>
        </message>
        <message>
            <source>Se publica la carpeta del proyecto.</source>
            <translation>Der Projektordner wird veröffentlicht.</translation>
        </message>
        <message>
            <source>Se publica la selección (o el documento entero si no hay selección) y se copia la URL.</source>
            <translation>Die Auswahl (oder das ganze Dokument, wenn nichts ausgewählt ist) wird veröffentlicht und die URL kopiert.</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el archivo local no cambia). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>Die Datei auf dem Server kann direkt überschrieben werden, aber wenn die Verbindung mittendrin abbricht, bleibt sie auf dem Server unvollständig (die lokale Datei ändert sich nicht). Bei Bedarf direkt in %1 schreiben?</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el texto sigue en el editor). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>Die Datei auf dem Server kann direkt überschrieben werden, aber wenn die Verbindung mittendrin abbricht, bleibt sie auf dem Server unvollständig (der Text bleibt im Editor). Bei Bedarf direkt in %1 schreiben?</translation>
        </message>
        <message>
            <source>Se puede formatear HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL y los lenguajes con llaves (se re-sangran).</source>
            <translation>Formatiert werden können HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL und Sprachen mit geschweiften Klammern (neu eingerückt).</translation>
        </message>
        <message>
            <source>Se sube %1 a la carpeta abierta en el explorador del servidor.</source>
            <translation>%1 wird in den im Server-Explorer geöffneten Ordner hochgeladen.</translation>
        </message>
        <message>
            <source>Se usa para comprobar la sintaxis, la vista previa de PHP, «Ejecutar» y el servidor local (php -S).</source>
            <translation>Wird für die Syntaxprüfung, die PHP-Vorschau, „Ausführen“ und den lokalen Server (php -S) verwendet.</translation>
        </message>
        <message>
            <source>Se volverá a cargar la versión guardada en disco.</source>
            <translation>Die auf der Festplatte gespeicherte Version wird neu geladen.</translation>
        </message>
        <message>
            <source>Se volverá a descargar del servidor.</source>
            <translation>Wird erneut vom Server heruntergeladen.</translation>
        </message>
        <message>
            <source>Según el sistema</source>
            <translation>Wie das System</translation>
        </message>
        <message>
            <source>Seleccionar hasta la llave</source>
            <translation>Bis zur Klammer auswählen</translation>
        </message>
        <message>
            <source>Seleccionar línea</source>
            <translation>Zeile auswählen</translation>
        </message>
        <message>
            <source>Seleccionar todas (varios cursores)</source>
            <translation>Alle auswählen (mehrere Cursor)</translation>
        </message>
        <message>
            <source>Seleccionar todas las apariciones</source>
            <translation>Alle Vorkommen auswählen</translation>
        </message>
        <message>
            <source>Seleccionar todo</source>
            <translation>Alles auswählen</translation>
        </message>
        <message>
            <source>Selección</source>
            <translation>Auswahl</translation>
        </message>
        <message>
            <source>Servidor</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>Servidor PHP en %1 (raíz %2)</source>
            <translation>PHP-Server auf %1 (Wurzel %2)</translation>
        </message>
        <message>
            <source>Servidor PHP integrado</source>
            <translation>Integrierter PHP-Server</translation>
        </message>
        <message>
            <source>Servidor conectado (SFTP)</source>
            <translation>Verbundener Server (SFTP)</translation>
        </message>
        <message>
            <source>Servidores</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>Sesión</source>
            <translation>Sitzung</translation>
        </message>
        <message>
            <source>Si el archivo tenía otros nombres (enlaces), ZudeZAR no los encontró: siguen guardados a medias.</source>
            <translation>Falls die Datei weitere Namen (Links) hatte, hat ZudeZAR sie nicht gefunden: Sie sind weiterhin nur zum Teil gespeichert.</translation>
        </message>
        <message>
            <source>Si la clave tiene frase de contraseña, se pedirá al conectar (o la toma del agente SSH o del llavero del sistema).</source>
            <translation>Hat der Schlüssel eine Passphrase, wird sie beim Verbinden abgefragt (oder vom SSH-Agenten bzw. Schlüsselbund des Systems übernommen).</translation>
        </message>
        <message>
            <source>Si lo editás y guardás podés dañarlo.</source>
            <translation>Wenn du die Datei bearbeitest und speicherst, kann sie beschädigt werden.</translation>
        </message>
        <message>
            <source>Si no es UTF-8, leer como</source>
            <translation>Wenn nicht UTF-8, lesen als</translation>
        </message>
        <message>
            <source>Si no los guardás, se perderán.</source>
            <translation>Wenn du sie nicht speicherst, gehen sie verloren.</translation>
        </message>
        <message>
            <source>Si salís ahora puede que no terminen de subirse.</source>
            <translation>Wenn du jetzt beendest, werden sie eventuell nicht fertig hochgeladen.</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>Nächstes</translation>
        </message>
        <message>
            <source>Sin cambios</source>
            <translation>Keine Änderungen</translation>
        </message>
        <message>
            <source>Sin coincidencias</source>
            <translation>Keine Treffer</translation>
        </message>
        <message>
            <source>Sin comprobador para %1</source>
            <translation>Keine Prüfung für %1</translation>
        </message>
        <message>
            <source>Sin contar diferencias de espacios.</source>
            <translation>Unterschiede im Leerraum nicht mitgezählt.</translation>
        </message>
        <message>
            <source>Sin información de Git para esta línea</source>
            <translation>Keine Git-Informationen für diese Zeile</translation>
        </message>
        <message>
            <source>Sin lista de funciones para %1.</source>
            <translation>Keine Funktionsliste für %1.</translation>
        </message>
        <message>
            <source>Sin remoto</source>
            <translation>Kein Remote</translation>
        </message>
        <message>
            <source>Sin resultados</source>
            <translation>Keine Ergebnisse</translation>
        </message>
        <message>
            <source>Sin seguimiento</source>
            <translation>Nicht verfolgt</translation>
        </message>
        <message>
            <source>Sin título</source>
            <translation>Unbenannt</translation>
        </message>
        <message>
            <source>Sin título %1</source>
            <translation>Unbenannt %1</translation>
        </message>
        <message>
            <source>Sin versión en Git</source>
            <translation>Keine Version in Git</translation>
        </message>
        <message>
            <source>Sin vista previa para </source>
            <translation>Keine Vorschau für </translation>
        </message>
        <message>
            <source>Slug</source>
            <translation>Slug</translation>
        </message>
        <message>
            <source>Sobrescribir</source>
            <translation>Überschreiben</translation>
        </message>
        <message>
            <source>Solo lectura</source>
            <translation>Schreibgeschützt</translation>
        </message>
        <message>
            <source>Soltar</source>
            <translation>Ablegen</translation>
        </message>
        <message>
            <source>Soltar igual</source>
            <translation>Trotzdem ablegen</translation>
        </message>
        <message>
            <source>Su pregunta quedó sin respuesta y se cerró.</source>
            <translation>Seine Frage blieb unbeantwortet und wurde geschlossen.</translation>
        </message>
        <message>
            <source>Subido %1 a %2</source>
            <translation>%1 nach %2 hochgeladen</translation>
        </message>
        <message>
            <source>Subido %1 a %2 directamente, sin archivo temporal: %3</source>
            <translation>%1 direkt nach %2 hochgeladen, ohne temporäre Datei: %3</translation>
        </message>
        <message>
            <source>Subido a %1</source>
            <translation>Nach %1 hochgeladen</translation>
        </message>
        <message>
            <source>Subido a %1 directamente, sin archivo temporal:</source>
            <translation>Direkt nach %1 hochgeladen, ohne temporäre Datei:</translation>
        </message>
        <message>
            <source>Subido a %1 sin archivo temporal</source>
            <translation>Ohne temporäre Datei nach %1 hochgeladen</translation>
        </message>
        <message>
            <source>Subiendo a %1…</source>
            <translation>Wird nach %1 hochgeladen…</translation>
        </message>
        <message>
            <source>Subir</source>
            <translation>Hochladen</translation>
        </message>
        <message>
            <source>Subir a servidor</source>
            <translation>Auf Server hochladen</translation>
        </message>
        <message>
            <source>Subir al servidor al guardar archivos de la carpeta local</source>
            <translation>Beim Speichern von Dateien des lokalen Ordners auf den Server hochladen</translation>
        </message>
        <message>
            <source>Subir archivos aquí…</source>
            <translation>Dateien hierher hochladen…</translation>
        </message>
        <message>
            <source>Subir archivos…</source>
            <translation>Dateien hochladen…</translation>
        </message>
        <message>
            <source>Subir el archivo actual al servidor</source>
            <translation>Aktuelle Datei auf den Server hochladen</translation>
        </message>
        <message>
            <source>Sí</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>Tabs a espacios</source>
            <translation>Tabs zu Leerzeichen</translation>
        </message>
        <message>
            <source>Tabulaciones</source>
            <translation>Tabulatoren</translation>
        </message>
        <message>
            <source>Tabulaciones → espacios</source>
            <translation>Tabulatoren → Leerzeichen</translation>
        </message>
        <message>
            <source>Tamaño de letra (%1 / %2)</source>
            <translation>Schriftgröße (%1 / %2)</translation>
        </message>
        <message>
            <source>Tamaño de letra: %1 pt</source>
            <translation>Schriftgröße: %1 pt</translation>
        </message>
        <message>
            <source>Tamaño de texto por omisión</source>
            <translation>Standard-Textgröße</translation>
        </message>
        <message>
            <source>Tamaño: %1 pt</source>
            <translation>Größe: %1 pt</translation>
        </message>
        <message>
            <source>También se borra la contraseña guardada.</source>
            <translation>Das gespeicherte Passwort wird ebenfalls gelöscht.</translation>
        </message>
        <message>
            <source>Tema</source>
            <translation>Thema</translation>
        </message>
        <message>
            <source>Tema para la apariencia clara</source>
            <translation>Thema für das helle Erscheinungsbild</translation>
        </message>
        <message>
            <source>Tema para la apariencia oscura</source>
            <translation>Thema für das dunkle Erscheinungsbild</translation>
        </message>
        <message>
            <source>Temas</source>
            <translation>Themen</translation>
        </message>
        <message>
            <source>Temas claros (en Ajustes)</source>
            <translation>Helle Themen (in Einstellungen)</translation>
        </message>
        <message>
            <source>Temas oscuros (en Ajustes)</source>
            <translation>Dunkle Themen (in Einstellungen)</translation>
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
            <translation>Lokales Terminal</translation>
        </message>
        <message>
            <source>Terminar el archivo con un salto de línea</source>
            <translation>Datei mit einem Zeilenumbruch beenden</translation>
        </message>
        <message>
            <source>Texto</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Texto demasiado grande</source>
            <translation>Text zu groß</translation>
        </message>
        <message>
            <source>Texto nuevo</source>
            <translation>Neuer Text</translation>
        </message>
        <message>
            <source>Texto → hexadecimal</source>
            <translation>Text → Hexadezimal</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con %1.</source>
            <translation>Zeitüberschreitung beim Verbinden mit %1.</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con GitHub.</source>
            <translation>Zeitüberschreitung bei der Verbindung mit GitHub.</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado con %1.</source>
            <translation>Zeitüberschreitung bei %1.</translation>
        </message>
        <message>
            <source>Tipo Título</source>
            <translation>Titel-Schreibweise</translation>
        </message>
        <message>
            <source>Tipo oración</source>
            <translation>Satzschreibweise</translation>
        </message>
        <message>
            <source>Tipo título</source>
            <translation>Titelschreibung</translation>
        </message>
        <message>
            <source>Tocá «Refrescar» para mostrarla de nuevo.</source>
            <translation>Klicke auf „Aktualisieren“, um sie wieder anzuzeigen.</translation>
        </message>
        <message>
            <source>Todavía no hay servidores</source>
            <translation>Noch keine Server</translation>
        </message>
        <message>
            <source>Todo</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Traer (pull)</source>
            <translation>Pullen</translation>
        </message>
        <message>
            <source>Traer todo al frente</source>
            <translation>Alle nach vorne bringen</translation>
        </message>
        <message>
            <source>Transferencia cancelada.</source>
            <translation>Übertragung abgebrochen.</translation>
        </message>
        <message>
            <source>Transferencias</source>
            <translation>Übertragungen</translation>
        </message>
        <message>
            <source>Tu rama y la remota tienen cada una commits que la otra no tiene, así que no se puede traer avanzando sin más (fast-forward). Uní las dos con un merge o poné tus commits encima de los remotos con un rebase; por ejemplo, desde la terminal: «git pull --no-rebase» o «git pull --rebase».</source>
            <translation>Dein Branch und der entfernte haben jeweils Commits, die der andere nicht hat, daher ist kein einfaches Vorspulen (fast-forward) möglich. Führe beide mit einem Merge zusammen oder setze deine Commits mit einem Rebase auf die entfernten; zum Beispiel im Terminal: „git pull --no-rebase“ oder „git pull --rebase“.</translation>
        </message>
        <message>
            <source>Tus repositorios en GitHub</source>
            <translation>Deine Repositorys auf GitHub</translation>
        </message>
        <message>
            <source>URL del repositorio</source>
            <translation>URL des Repositorys</translation>
        </message>
        <message>
            <source>URL pública</source>
            <translation>Öffentliche URL</translation>
        </message>
        <message>
            <source>URL: codificar</source>
            <translation>URL: kodieren</translation>
        </message>
        <message>
            <source>URL: decodificar</source>
            <translation>URL: dekodieren</translation>
        </message>
        <message>
            <source>Un archivo nuevo en su lugar cambiaría su dueño o su grupo (%1:%2 → %3:%4).</source>
            <translation>Eine neue Datei an ihrer Stelle würde Eigentümer oder Gruppe ändern (%1:%2 → %3:%4).</translation>
        </message>
        <message>
            <source>Un cursor por línea admite hasta %1 líneas.</source>
            <translation>Ein Cursor pro Zeile ist für bis zu %1 Zeilen möglich.</translation>
        </message>
        <message>
            <source>Un cursor por línea seleccionada</source>
            <translation>Ein Cursor pro ausgewählter Zeile</translation>
        </message>
        <message>
            <source>Un reemplazo en archivos se interrumpió</source>
            <translation>Ein Ersetzen in Dateien wurde unterbrochen</translation>
        </message>
        <message>
            <source>Una parte de la ruta no es una carpeta.</source>
            <translation>Ein Teil des Pfads ist kein Ordner.</translation>
        </message>
        <message>
            <source>Uniendo líneas…</source>
            <translation>Zeilen werden verbunden…</translation>
        </message>
        <message>
            <source>Unir líneas</source>
            <translation>Zeilen verbinden</translation>
        </message>
        <message>
            <source>Unix / macOS (LF)</source>
            <translation>Unix / macOS (LF)</translation>
        </message>
        <message>
            <source>Usa tu configuración de SSH: ~/.ssh/config, el agente y las claves por omisión.</source>
            <translation>Verwendet deine SSH-Konfiguration: ~/.ssh/config, den Agenten und die Standardschlüssel.</translation>
        </message>
        <message>
            <source>Usar %1</source>
            <translation>%1 verwenden</translation>
        </message>
        <message>
            <source>Usar la selección para buscar</source>
            <translation>Auswahl zum Suchen verwenden</translation>
        </message>
        <message>
            <source>Usar tabulaciones</source>
            <translation>Tabulatoren verwenden</translation>
        </message>
        <message>
            <source>Usuario</source>
            <translation>Benutzer</translation>
        </message>
        <message>
            <source>Usuario o contraseña incorrectos en %1.</source>
            <translation>Benutzer oder Passwort für %1 falsch.</translation>
        </message>
        <message>
            <source>Ventana</source>
            <translation>Fenster</translation>
        </message>
        <message>
            <source>Ver cambios (comparar con HEAD)</source>
            <translation>Änderungen ansehen (mit HEAD vergleichen)</translation>
        </message>
        <message>
            <source>Ver mensaje completo</source>
            <translation>Ganze Nachricht anzeigen</translation>
        </message>
        <message>
            <source>Versión %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Vista</source>
            <translation>Ansicht</translation>
        </message>
        <message>
            <source>Vista previa</source>
            <translation>Vorschau</translation>
        </message>
        <message>
            <source>Vista previa (HTML / Markdown / PHP)</source>
            <translation>Vorschau (HTML / Markdown / PHP)</translation>
        </message>
        <message>
            <source>Vista previa: </source>
            <translation>Vorschau: </translation>
        </message>
        <message>
            <source>Vista previa: la página pidió un diálogo (%1); la vista previa no muestra diálogos.</source>
            <translation>Vorschau: Die Seite hat einen Dialog angefordert (%1); die Vorschau zeigt keine Dialoge.</translation>
        </message>
        <message>
            <source>Volver a abrir</source>
            <translation>Erneut öffnen</translation>
        </message>
        <message>
            <source>Volver a abrir con…</source>
            <translation>Erneut öffnen mit…</translation>
        </message>
        <message>
            <source>Volver a descargar del servidor</source>
            <translation>Erneut vom Server herunterladen</translation>
        </message>
        <message>
            <source>Volver a la lista de servidores</source>
            <translation>Zurück zur Serverliste</translation>
        </message>
        <message>
            <source>Volver a la versión guardada</source>
            <translation>Zur gespeicherten Version zurückkehren</translation>
        </message>
        <message>
            <source>Volver al principio al llegar al final</source>
            <translation>Am Ende von vorn beginnen</translation>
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
            <translation>Ungültiges XML</translation>
        </message>
        <message>
            <source>Y %1 nombres más que tampoco se abren.</source>
            <translation>Und %1 weitere Namen, die sich ebenfalls nicht öffnen.</translation>
        </message>
        <message>
            <source>Ya estaba formateado</source>
            <translation>War bereits formatiert</translation>
        </message>
        <message>
            <source>Ya existe un archivo con ese nombre.</source>
            <translation>Eine Datei mit diesem Namen existiert bereits.</translation>
        </message>
        <message>
            <source>Ya existe un ítem con ese nombre.</source>
            <translation>Ein Objekt mit diesem Namen existiert bereits.</translation>
        </message>
        <message>
            <source>Ya existe una rama con ese nombre. Elegí otro.</source>
            <translation>Es gibt bereits einen Branch mit diesem Namen. Wähle einen anderen.</translation>
        </message>
        <message>
            <source>Ya existe una rama «%1».</source>
            <translation>Es gibt bereits einen Branch „%1“.</translation>
        </message>
        <message>
            <source>Ya existe «%1» en esta carpeta.</source>
            <translation>„%1“ ist in diesem Ordner bereits vorhanden.</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>ZudeZAR comprueba PHP, JavaScript, JSON, XML, Python, Shell, Ruby y Perl (usando los intérpretes instalados).</source>
            <translation>ZudeZAR prüft PHP, JavaScript, JSON, XML, Python, Shell, Ruby und Perl (mit den installierten Interpretern).</translation>
        </message>
        <message>
            <source>ZudeZAR dejó solo para vos (permisos 0700) la carpeta %1, a la que lleva tu enlace %2: ahí guarda el texto que no guardaste, y otros usuarios podían leerlo.</source>
            <translation>ZudeZAR hat den Ordner %1, zu dem dein Link %2 führt, nur für dich zugänglich gemacht (Rechte 0700): Dort speichert es den Text, den du nicht gespeichert hast, und andere Benutzer konnten ihn lesen.</translation>
        </message>
        <message>
            <source>ZudeZAR guardó %1 entero mientras se preguntaba, así que no escribió nada más en él.</source>
            <translation>ZudeZAR hat %1 während der Rückfrage vollständig gespeichert und deshalb nichts weiter hineingeschrieben.</translation>
        </message>
        <message>
            <source>ZudeZAR no escribió nada. Las copias siguen guardadas y se volverá a preguntar en el próximo inicio.</source>
            <translation>ZudeZAR hat nichts geschrieben. Die Kopien bleiben erhalten; beim nächsten Start wird erneut gefragt.</translation>
        </message>
        <message>
            <source>ZudeZAR no lee los recursos de %1: %2</source>
            <translation>ZudeZAR liest die Ressourcen von %1 nicht: %2</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo traer lo que quedó sin guardar en %1, la carpeta provisoria de una sesión anterior (%2: %3). Queda ahí y lo vuelve a intentar en el próximo inicio.</source>
            <translation>ZudeZAR konnte das Ungespeicherte aus %1, dem vorläufigen Ordner einer früheren Sitzung, nicht zurückholen (%2: %3). Es bleibt dort, und ZudeZAR versucht es beim nächsten Start erneut.</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos</source>
            <translation>ZudeZAR konnte seinen Datenordner nicht verwenden</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos y en esta sesión guarda las copias de lo que no guardaste en %1, una carpeta provisoria. El próximo inicio las trae de vuelta, pero se pierden si antes se apaga la computadora o se cierra tu sesión.</source>
            <translation>ZudeZAR konnte seinen Datenordner nicht verwenden und bewahrt in dieser Sitzung die Kopien von Ungespeichertem in %1 auf, einem vorläufigen Ordner. Der nächste Start holt sie zurück, aber sie gehen verloren, wenn vorher der Computer ausgeschaltet oder deine Sitzung beendet wird.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. En esta sesión usa en su lugar %3, una carpeta privada provisoria: el próximo inicio trae de ahí el texto que no guardaste, pero se pierde si antes se apaga la computadora o se cierra tu sesión, así que guardá tus archivos antes de cerrar.</source>
            <translation>ZudeZAR verwendet %1 nicht: %2. In dieser Sitzung verwendet es stattdessen %3, einen vorläufigen privaten Ordner: Der nächste Start holt von dort den Text zurück, den du nicht gespeichert hast, aber er geht verloren, wenn vorher der Computer ausgeschaltet oder deine Sitzung beendet wird, also speichere deine Dateien vor dem Schließen.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. Tampoco pudo crear una carpeta privada para usar en su lugar, así que no se abre.</source>
            <translation>ZudeZAR verwendet %1 nicht: %2. Es konnte auch keinen privaten Ordner als Ersatz anlegen und startet daher nicht.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: el archivo que los nombra, %1, no es de confianza (%2).</source>
            <translation>ZudeZAR verwendet die Ressourcen dieses Builds nicht: die Datei, die sie nennt, %1, ist nicht vertrauenswürdig (%2).</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: no pudo leer el archivo que los nombra, %1 (%2).</source>
            <translation>ZudeZAR verwendet die Ressourcen dieses Builds nicht: die Datei, die sie nennt, %1, konnte nicht gelesen werden (%2).</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró antes de escribir %1: el archivo tiene su contenido anterior, entero.</source>
            <translation>ZudeZAR wurde beendet, bevor %1 geschrieben wurde: die Datei hat ihren bisherigen Inhalt, vollständig.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras escribía el texto nuevo en %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR wurde beendet, während es den neuen Text in %1 schrieb: was auf dem Datenträger blieb, mischt den neuen Text mit dem bisherigen.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y después otro programa lo modificó. ZudeZAR no escribe sobre ese cambio.</source>
            <translation>ZudeZAR wurde beendet, während es %1 durch Schreiben in dieselbe Datei speicherte, und danach hat ein anderes Programm sie geändert. ZudeZAR schreibt nicht über diese Änderung.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y el archivo ya no tiene su contenido anterior: puede haber quedado a medias.</source>
            <translation>ZudeZAR wurde beendet, während es %1 durch Schreiben in dieselbe Datei speicherte, und die Datei hat ihren bisherigen Inhalt nicht mehr: sie ist vielleicht nur zum Teil gespeichert.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR wurde beendet, während es %1 durch Schreiben in dieselbe Datei speicherte: was auf der Festplatte blieb, mischt den neuen Text mit dem bisherigen.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y el archivo ya no está en el disco.</source>
            <translation>ZudeZAR wurde beendet, während es %1 speicherte, und die Datei ist nicht mehr auf der Festplatte.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y en su lugar ahora hay otro archivo, que queda como está.</source>
            <translation>ZudeZAR wurde beendet, während es %1 speicherte, und an seiner Stelle liegt jetzt eine andere Datei; sie bleibt, wie sie ist.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras restauraba el contenido anterior de %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR wurde beendet, während es den bisherigen Inhalt von %1 wiederherstellte: was auf dem Datenträger blieb, mischt den neuen Text mit dem bisherigen.</translation>
        </message>
        <message>
            <source>ZudeZAR usa el token para listar y crear repositorios, publicar gists y hacer push/pull por HTTPS sin volver a pedir la contraseña. Se guarda en el llavero del sistema (el que desbloqueás al iniciar sesión).</source>
            <translation>ZudeZAR verwendet das Token, um Repositorys aufzulisten und zu erstellen, Gists zu veröffentlichen und per HTTPS push/pull auszuführen, ohne erneut nach dem Passwort zu fragen. Es wird im Schlüsselbund des Systems gespeichert (dem, den du beim Anmelden entsperrst).</translation>
        </message>
        <message>
            <source>ZudeZAR ya se está ejecutando para esta carpeta</source>
            <translation>ZudeZAR läuft bereits für diesen Ordner</translation>
        </message>
        <message>
            <source>al menos %1</source>
            <translation>mindestens %1</translation>
        </message>
        <message>
            <source>archivo</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>copia</source>
            <translation>Kopie</translation>
        </message>
        <message>
            <source>código</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>dejó como estaban %1</source>
            <translation>ließ %1 unverändert</translation>
        </message>
        <message>
            <source>dejó como estaban en el servidor %1</source>
            <translation>ließ %1 auf dem Server unverändert</translation>
        </message>
        <message>
            <source>el documento cambió mientras se reemplazaba</source>
            <translation>das Dokument hat sich während des Ersetzens geändert</translation>
        </message>
        <message>
            <source>el documento es de solo lectura</source>
            <translation>das Dokument ist schreibgeschützt</translation>
        </message>
        <message>
            <source>el servidor lista hasta %1 líneas de cada archivo</source>
            <translation>der Server listet bis zu %1 Zeilen jeder Datei</translation>
        </message>
        <message>
            <source>en el futuro</source>
            <translation>in der Zukunft</translation>
        </message>
        <message>
            <source>es demasiado grande para abrirlo</source>
            <translation>ist zu groß zum Öffnen</translation>
        </message>
        <message>
            <source>fecha desconocida</source>
            <translation>unbekanntes Datum</translation>
        </message>
        <message>
            <source>function </source>
            <translation>function </translation>
        </message>
        <message>
            <source>guardó aparte %1</source>
            <translation>legte %1 getrennt ab</translation>
        </message>
        <message>
            <source>hace %1</source>
            <translation>vor %1</translation>
        </message>
        <message>
            <source>hace %1 y %2</source>
            <translation>vor %1 und %2</translation>
        </message>
        <message>
            <source>https://example.com (para «Abrir en el navegador»)</source>
            <translation>https://example.com (für „Im Browser öffnen“)</translation>
        </message>
        <message>
            <source>iNVERTIR mAYÚSCULAS</source>
            <translation>gROSS-/kLEINSCHREIBUNG uMKEHREN</translation>
        </message>
        <message>
            <source>la carpeta</source>
            <translation>den Ordner</translation>
        </message>
        <message>
            <source>la carpeta %1 es de otro usuario</source>
            <translation>der Ordner %1 gehört einem anderen Benutzer</translation>
        </message>
        <message>
            <source>la expresión regular tarda demasiado</source>
            <translation>der reguläre Ausdruck braucht zu lange</translation>
        </message>
        <message>
            <source>la lista del servidor se cortó en %1 líneas</source>
            <translation>die Liste des Servers wurde bei %1 Zeilen abgeschnitten</translation>
        </message>
        <message>
            <source>la lista muestra las primeras %1 de cada archivo</source>
            <translation>die Liste zeigt die ersten %1 Treffer jeder Datei</translation>
        </message>
        <message>
            <source>la plantilla de reemplazo no es válida</source>
            <translation>die Ersetzungsvorlage ist ungültig</translation>
        </message>
        <message>
            <source>la selección</source>
            <translation>der Auswahl</translation>
        </message>
        <message>
            <source>lleva fuera de las carpetas de la búsqueda</source>
            <translation>führt aus den Ordnern der Suche hinaus</translation>
        </message>
        <message>
            <source>línea %1</source>
            <translation>Zeile %1</translation>
        </message>
        <message>
            <source>minúsculas</source>
            <translation>kleinbuchstaben</translation>
        </message>
        <message>
            <source>más de %1</source>
            <translation>mehr als %1</translation>
        </message>
        <message>
            <source>más de %1 niveles anidados</source>
            <translation>mehr als %1 verschachtelte Ebenen</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede empezar con «.».</source>
            <translation>keiner seiner Teile zwischen „/“ darf mit „.“ beginnen.</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede terminar en «.lock».</source>
            <translation>keiner seiner Teile zwischen „/“ darf auf „.lock“ enden.</translation>
        </message>
        <message>
            <source>no es un archivo común</source>
            <translation>keine normale Datei</translation>
        </message>
        <message>
            <source>no existe %1</source>
            <translation>%1 existiert nicht</translation>
        </message>
        <message>
            <source>no puede empezar con «-».</source>
            <translation>er darf nicht mit „-“ beginnen.</translation>
        </message>
        <message>
            <source>no puede empezar ni terminar con «/», ni tener dos «/» seguidas.</source>
            <translation>er darf nicht mit „/“ beginnen oder enden und keine zwei „/“ hintereinander enthalten.</translation>
        </message>
        <message>
            <source>no puede tener caracteres de control ni ninguno de estos: ~ ^ : ? * [ \</source>
            <translation>er darf keine Steuerzeichen und keines dieser Zeichen enthalten: ~ ^ : ? * [ \</translation>
        </message>
        <message>
            <source>no puede tener dos puntos seguidos («..»).</source>
            <translation>er darf keine zwei Punkte hintereinander enthalten („..“).</translation>
        </message>
        <message>
            <source>no puede tener espacios (podés usar «-» o «_», como en «mi-rama»).</source>
            <translation>er darf keine Leerzeichen enthalten (du kannst „-“ oder „_“ verwenden, wie in „mein-branch“).</translation>
        </message>
        <message>
            <source>no puede tener «@{».</source>
            <translation>er darf kein „@{“ enthalten.</translation>
        </message>
        <message>
            <source>no puede terminar en «.».</source>
            <translation>er darf nicht auf „.“ enden.</translation>
        </message>
        <message>
            <source>no se encontró %1 (buscado en %2)</source>
            <translation>%1 wurde nicht gefunden (gesucht in %2)</translation>
        </message>
        <message>
            <source>no se pudo abrir el servidor local de sus páginas (%1)</source>
            <translation>der lokale Server für ihre Seiten konnte nicht geöffnet werden (%1)</translation>
        </message>
        <message>
            <source>no se pudo leer</source>
            <translation>konnte nicht gelesen werden</translation>
        </message>
        <message>
            <source>otros usuarios pueden entrar en la carpeta %1</source>
            <translation>andere Benutzer können den Ordner %1 betreten</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar %1</source>
            <translation>andere Benutzer können %1 ändern</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar la carpeta %1</source>
            <translation>andere Benutzer können den Ordner %1 ändern</translation>
        </message>
        <message>
            <source>parece un archivo binario</source>
            <translation>scheint eine Binärdatei zu sein</translation>
        </message>
        <message>
            <source>reemplazó %1</source>
            <translation>ersetzte %1</translation>
        </message>
        <message>
            <source>reemplazó en el servidor %1</source>
            <translation>ersetzte %1 auf dem Server</translation>
        </message>
        <message>
            <source>remoto</source>
            <translation>Remote</translation>
        </message>
        <message>
            <source>salir de la página</source>
            <translation>Seite verlassen</translation>
        </message>
        <message>
            <source>saludar</source>
            <translation>gruessen</translation>
        </message>
        <message>
            <source>se detuvo antes de terminar</source>
            <translation>vor dem Ende angehalten</translation>
        </message>
        <message>
            <source>servidor.example.com o 192.168.1.10</source>
            <translation>server.example.com oder 192.168.1.10</translation>
        </message>
        <message>
            <source>ssh pide un dato para conectar con %1</source>
            <translation>ssh fragt nach einer Angabe, um sich mit %1 zu verbinden</translation>
        </message>
        <message>
            <source>sus bytes no vuelven iguales al escribirlo (finales de línea mezclados o secuencias no válidas)</source>
            <translation>ihre Bytes bleiben beim Schreiben nicht gleich (gemischte Zeilenenden oder ungültige Sequenzen)</translation>
        </message>
        <message>
            <source>y %1 más</source>
            <translation>und %1 weitere</translation>
        </message>
        <message>
            <source>}</source>
            <translation>}</translation>
        </message>
        <message>
            <source>«%1»</source>
            <translation>„%1“</translation>
        </message>
        <message>
            <source>«%1» es un archivo de un servidor: abrilo desde el menú Servidores (Conexión rápida… o el Gestor de servidores).</source>
            <translation>„%1“ ist eine Datei auf einem Server: öffne sie über das Menü Server (Schnellverbindung… oder die Serververwaltung).</translation>
        </message>
        <message>
            <source>«%1» es una dirección %2:, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>„%1“ ist eine %2:-Adresse, keine Datei dieses Computers: ZudeZAR öffnet sie nicht.</translation>
        </message>
        <message>
            <source>«%1» es una dirección web, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>„%1“ ist eine Webadresse, keine Datei dieses Computers: ZudeZAR öffnet sie nicht.</translation>
        </message>
        <message>
            <source>«%1» no es un archivo de esta computadora.</source>
            <translation>„%1“ ist keine Datei dieses Computers.</translation>
        </message>
        <message>
            <source>«%1» no se pudo leer ni apartar (%2)</source>
            <translation>„%1“ konnte weder gelesen noch beiseitegelegt werden (%2)</translation>
        </message>
        <message>
            <source>«%1» no sirve como nombre de rama: %2</source>
            <translation>„%1“ taugt nicht als Branch-Name: %2</translation>
        </message>
        <message>
            <source>«%1» ya está en %2 y no es el que viste allí</source>
            <translation>„%1“ liegt bereits auf %2 und ist nicht die, die Sie dort gesehen haben</translation>
        </message>
        <message>
            <source>«%1» ya existe en %2 y es distinto</source>
            <translation>„%1“ existiert bereits in %2 und ist anders</translation>
        </message>
        <message>
            <source>«Excluir» dejó fuera %1</source>
            <translation>„Ausschließen“ hat %1 ausgelassen</translation>
        </message>
        <message>
            <source>«HEAD» es un nombre que git se reserva.</source>
            <translation>„HEAD“ ist ein Name, den git sich vorbehält.</translation>
        </message>
        <message>
            <source>¿A qué servidor?</source>
            <translation>Auf welchen Server?</translation>
        </message>
        <message>
            <source>¿Abrir %1 archivos?</source>
            <translation>%1 Dateien öffnen?</translation>
        </message>
        <message>
            <source>¿Comprobar este archivo Perl?</source>
            <translation>Diese Perl-Datei prüfen?</translation>
        </message>
        <message>
            <source>¿Cuántas veces?</source>
            <translation>Wie oft?</translation>
        </message>
        <message>
            <source>¿Descargarlo para editar?</source>
            <translation>Zum Bearbeiten herunterladen?</translation>
        </message>
        <message>
            <source>¿Descartar los cambios de %1?</source>
            <translation>Änderungen an %1 verwerfen?</translation>
        </message>
        <message>
            <source>¿Eliminar del servidor la carpeta «%1» y todo su contenido?</source>
            <translation>Den Ordner „%1“ samt Inhalt vom Server löschen?</translation>
        </message>
        <message>
            <source>¿Eliminar el servidor «%1»?</source>
            <translation>Server „%1“ löschen?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1» del servidor?</source>
            <translation>„%1“ vom Server löschen?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1»?</source>
            <translation>„%1“ löschen?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios antes de salir?</source>
            <translation>Änderungen vor dem Beenden speichern?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios de "%1"?</source>
            <translation>Änderungen an "%1" speichern?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios del servidor?</source>
            <translation>Änderungen am Server speichern?</translation>
        </message>
        <message>
            <source>¿Guardar una copia en otro lugar?</source>
            <translation>Eine Kopie woanders speichern?</translation>
        </message>
        <message>
            <source>¿Hacer push antes de abrir el pull request?</source>
            <translation>Vor dem Öffnen des Pull-Requests pushen?</translation>
        </message>
        <message>
            <source>¿Mover «%1» a la papelera?</source>
            <translation>„%1“ in den Papierkorb verschieben?</translation>
        </message>
        <message>
            <source>¿Pegar %1 de texto?</source>
            <translation>%1 Text einfügen?</translation>
        </message>
        <message>
            <source>¿Pegar un texto de tamaño todavía desconocido?</source>
            <translation>Einen Text noch unbekannter Größe einfügen?</translation>
        </message>
        <message>
            <source>¿Preparar todos los cambios y confirmarlos?</source>
            <translation>Alle Änderungen vormerken und committen?</translation>
        </message>
        <message>
            <source>¿Quién cambió esta línea? (blame)</source>
            <translation>Wer hat diese Zeile geändert? (blame)</translation>
        </message>
        <message>
            <source>¿Reemplazar %1 coincidencias en %2 archivos?</source>
            <translation>%1 Treffer in %2 Dateien ersetzen?</translation>
        </message>
        <message>
            <source>¿Soltar %1 de texto?</source>
            <translation>%1 Text ablegen?</translation>
        </message>
        <message>
            <source>¿Soltar un texto de tamaño todavía desconocido?</source>
            <translation>Einen Text noch unbekannter Größe ablegen?</translation>
        </message>
        <message>
            <source>¿Usar un árbol de trabajo fuera de la carpeta abierta?</source>
            <translation>Einen Arbeitsbaum außerhalb des geöffneten Ordners verwenden?</translation>
        </message>
        <message>
            <source>¿Volver a abrir con %1?</source>
            <translation>Mit %1 erneut öffnen?</translation>
        </message>
        <message>
            <source>…y %1 más (la lista completa está en el panel de salida).</source>
            <translation>…und %1 weitere (die vollständige Liste steht im Ausgabebereich).</translation>
        </message>
        <message>
            <source>✓ Sin errores de sintaxis</source>
            <translation>✓ Keine Syntaxfehler</translation>
        </message>
    </context>
</TS>
