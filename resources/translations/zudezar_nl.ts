<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
    <context>
        <name>ZudeZAR</name>
        <message>
            <source>

Selección: </source>
            <translation>

Selectie: </translation>
        </message>
        <message>
            <source>
Codificación: </source>
            <translation>
Codering: </translation>
        </message>
        <message>
            <source>
Líneas: </source>
            <translation>
Regels: </translation>
        </message>
        <message>
            <source>
Palabras: </source>
            <translation>
Woorden: </translation>
        </message>
        <message>
            <source>
Párrafos: </source>
            <translation>
Alinea's: </translation>
        </message>
        <message>
            <source>
Sin espacios: </source>
            <translation>
Zonder spaties: </translation>
        </message>
        <message>
            <source>
Tamaño UTF-8: </source>
            <translation>
UTF-8-grootte: </translation>
        </message>
        <message>
            <source>  ($1, $2… para grupos)</source>
            <translation>  ($1, $2… voor groepen)</translation>
        </message>
        <message>
            <source>  // comentario</source>
            <translation>  // opmerking</translation>
        </message>
        <message>
            <source>  echo </source>
            <translation>  echo </translation>
        </message>
        <message>
            <source> (%1 junto con el archivo que se está abriendo)</source>
            <translation> (%1 samen met het bestand dat wordt geopend)</translation>
        </message>
        <message>
            <source> (%1 junto con los %2 archivos que se están abriendo)</source>
            <translation> (%1 samen met de %2 bestanden die worden geopend)</translation>
        </message>
        <message>
            <source> (%1 sel.</source>
            <translation> (%1 gesel.</translation>
        </message>
        <message>
            <source> (HEAD)</source>
            <translation> (HEAD)</translation>
        </message>
        <message>
            <source> (con errores: </source>
            <translation> (met fouten: </translation>
        </message>
        <message>
            <source> (editor)</source>
            <translation> (editor)</translation>
        </message>
        <message>
            <source> (en disco)</source>
            <translation> (op schijf)</translation>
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
            <translation> Als het geheugen opraakt, kan het systeem erg traag worden of programma’s sluiten.</translation>
        </message>
        <message>
            <source> También podés guardar la copia junto al archivo, en %1, hasta que termine de escribirse.</source>
            <translation> Je kunt de kopie ook naast het bestand bewaren, in %1, tot het volledig is geschreven.</translation>
        </message>
        <message>
            <source> caracteres, </source>
            <translation> tekens, </translation>
        </message>
        <message>
            <source> copia</source>
            <translation> kopie</translation>
        </message>
        <message>
            <source> de </source>
            <translation> van </translation>
        </message>
        <message>
            <source> líneas</source>
            <translation> regels</translation>
        </message>
        <message>
            <source> palabras, </source>
            <translation> woorden, </translation>
        </message>
        <message>
            <source> parece un archivo binario</source>
            <translation> lijkt een binair bestand</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR abre archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> is %1. ZudeZAR opent bestanden tot %2 (%3 in UTF-16).</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR compara archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> is %1. ZudeZAR vergelijkt bestanden tot %2 (%3 in UTF-16).</translation>
        </message>
        <message>
            <source> resultados</source>
            <translation> resultaten</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles.</source>
            <translation> en de machine heeft %1 beschikbaar.</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles. Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas. Podés cerrar documentos u otros programas antes de abrirlo.</source>
            <translation> en de machine heeft %1 beschikbaar. Als het geheugen opraakt, kan het systeem erg traag worden of programma’s sluiten. Je kunt eerst documenten of andere programma’s sluiten.</translation>
        </message>
        <message>
            <source> · %1 cursores</source>
            <translation> · %1 cursors</translation>
        </message>
        <message>
            <source> ¿Qué querés hacer?</source>
            <translation> Wat wil je doen?</translation>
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
            <translation>%1 De kopieën blijven bewaard en bij de volgende start wordt het opnieuw gevraagd.</translation>
        </message>
        <message>
            <source>%1 abre la paleta con todos los comandos · %2 va a cualquier archivo del proyecto</source>
            <translation>%1 opent het palet met alle opdrachten · %2 gaat naar elk bestand van het project</translation>
        </message>
        <message>
            <source>%1 archivos</source>
            <translation>%1 bestanden</translation>
        </message>
        <message>
            <source>%1 archivos no coinciden con «Incluir»</source>
            <translation>%1 bestanden komen niet overeen met ‘Opnemen’</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (binarios)</source>
            <translation>%1 bestanden overgeslagen (binair)</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (la expresión regular tarda demasiado)</source>
            <translation>%1 bestanden overgeslagen (de reguliere expressie duurt te lang)</translation>
        </message>
        <message>
            <source>%1 cambió después de un guardado interrumpido</source>
            <translation>%1 is gewijzigd na een onderbroken opslag</translation>
        </message>
        <message>
            <source>%1 cambió en disco</source>
            <translation>%1 is op schijf gewijzigd</translation>
        </message>
        <message>
            <source>%1 cambió en disco.</source>
            <translation>%1 is op schijf gewijzigd.</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor</source>
            <translation>%1 is gewijzigd op de server</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor mientras se subía; no se reemplazó.</source>
            <translation>%1 is op de server veranderd tijdens het uploaden; het is niet vervangen.</translation>
        </message>
        <message>
            <source>%1 cambió mientras se leía: otro programa lo está escribiendo. Volvé a abrirlo en un momento.</source>
            <translation>%1 veranderde tijdens het lezen: een ander programma schrijft erin. Open het zo opnieuw.</translation>
        </message>
        <message>
            <source>%1 carpetas</source>
            <translation>%1 mappen</translation>
        </message>
        <message>
            <source>%1 cerró la conexión sin responder.</source>
            <translation>%1 sloot de verbinding zonder te antwoorden.</translation>
        </message>
        <message>
            <source>%1 copiado: %2…</source>
            <translation>%1 gekopieerd: %2…</translation>
        </message>
        <message>
            <source>%1 de %2</source>
            <translation>%1 van %2</translation>
        </message>
        <message>
            <source>%1 de %2: %3</source>
            <translation>%1 van %2: %3</translation>
        </message>
        <message>
            <source>%1 es de otra versión del programa</source>
            <translation>%1 is van een andere versie van het programma</translation>
        </message>
        <message>
            <source>%1 es de otro usuario</source>
            <translation>%1 is van een andere gebruiker</translation>
        </message>
        <message>
            <source>%1 es un archivo especial del sistema, sin un tamaño fijo (se arma al leerlo): ZudeZAR no lo abre.</source>
            <translation>%1 is een speciaal bestand van het systeem, zonder vaste grootte (het ontstaat bij het lezen): ZudeZAR opent het niet.</translation>
        </message>
        <message>
            <source>%1 es un enlace a %2, que no existe (¿está conectado ese disco?)</source>
            <translation>%1 is een koppeling naar %2, dat niet bestaat (is die schijf aangesloten?)</translation>
        </message>
        <message>
            <source>%1 es un enlace de otro usuario</source>
            <translation>%1 is een koppeling van een andere gebruiker</translation>
        </message>
        <message>
            <source>%1 es una cadena de enlaces sin fin</source>
            <translation>%1 is een eindeloze keten van koppelingen</translation>
        </message>
        <message>
            <source>%1 espacios</source>
            <translation>%1 spaties</translation>
        </message>
        <message>
            <source>%1 está dentro de la carpeta %2, en la que no tenés permiso para entrar.</source>
            <translation>%1 staat in de map %2, waar je geen toegang toe hebt.</translation>
        </message>
        <message>
            <source>%1 está en un disco de solo lectura</source>
            <translation>%1 staat op een alleen-lezen schijf</translation>
        </message>
        <message>
            <source>%1 líneas</source>
            <translation>%1 regels</translation>
        </message>
        <message>
            <source>%1 no dio su motor web</source>
            <translation>%1 leverde zijn webengine niet</translation>
        </message>
        <message>
            <source>%1 no es un archivo común</source>
            <translation>%1 is geen gewoon bestand</translation>
        </message>
        <message>
            <source>%1 no es un archivo común.</source>
            <translation>%1 is geen gewoon bestand.</translation>
        </message>
        <message>
            <source>%1 no es una carpeta</source>
            <translation>%1 is geen map</translation>
        </message>
        <message>
            <source>%1 pasa por enlaces simbólicos que forman un ciclo (o son demasiados).</source>
            <translation>%1 loopt via symbolische koppelingen die een lus vormen (of het zijn er te veel).</translation>
        </message>
        <message>
            <source>%1 pesa más de %2.</source>
            <translation>%1 is groter dan %2.</translation>
        </message>
        <message>
            <source>%1 pt</source>
            <translation>%1 pt</translation>
        </message>
        <message>
            <source>%1 puede haber quedado guardado a medias</source>
            <translation>%1 is misschien maar gedeeltelijk opgeslagen</translation>
        </message>
        <message>
            <source>%1 quedó guardado a medias</source>
            <translation>%1 is maar gedeeltelijk opgeslagen</translation>
        </message>
        <message>
            <source>%1 rechazó la conexión: el puerto no está abierto.</source>
            <translation>%1 weigerde de verbinding: de poort is niet open.</translation>
        </message>
        <message>
            <source>%1 se reemplazó por otro archivo mientras se preguntaba.</source>
            <translation>%1 is vervangen door een ander bestand terwijl de vraag openstond.</translation>
        </message>
        <message>
            <source>%1 y %2</source>
            <translation>%1 en %2</translation>
        </message>
        <message>
            <source>%1 ya está guardado</source>
            <translation>%1 is al opgeslagen</translation>
        </message>
        <message>
            <source>%1 ya existe en esa carpeta.</source>
            <translation>%1 bestaat al in die map.</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco.</source>
            <translation>%1 staat niet meer op de schijf.</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco: se borró o se movió mientras se preguntaba.</source>
            <translation>%1 staat niet meer op de schijf: het is verwijderd of verplaatst terwijl de vraag openstond.</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%3 archivos omitidos (más de %1, o de %2 en UTF-16: demasiado grandes para abrirlos)</source>
            <translation>%3 bestanden overgeslagen (meer dan %1, of %2 in UTF-16: te groot om te openen)</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>(eliminado)</source>
            <translation>(verwijderd)</translation>
        </message>
        <message>
            <source>(y %1 más)</source>
            <translation>(en nog %1)</translation>
        </message>
        <message>
            <source>) {</source>
            <translation>) {</translation>
        </message>
        <message>
            <source>), o línea:columna</source>
            <translation>), of regel:kolom</translation>
        </message>
        <message>
            <source>, %1 lín.</source>
            <translation>, %1 regels</translation>
        </message>
        <message>
            <source>. Usá +10 / -10 para moverte relativo.</source>
            <translation>. Gebruik +10 / -10 om relatief te verplaatsen.</translation>
        </message>
        <message>
            <source>/var/www/html  (vacío = carpeta del usuario)</source>
            <translation>/var/www/html  (leeg = map van de gebruiker)</translation>
        </message>
        <message>
            <source>1 archivo</source>
            <translation>1 bestand</translation>
        </message>
        <message>
            <source>1 archivo no coincide con «Incluir»</source>
            <translation>1 bestand komt niet overeen met ‘Opnemen’</translation>
        </message>
        <message>
            <source>1 archivo omitido (binario)</source>
            <translation>1 bestand overgeslagen (binair)</translation>
        </message>
        <message>
            <source>1 archivo omitido (la expresión regular tarda demasiado)</source>
            <translation>1 bestand overgeslagen (de reguliere expressie duurt te lang)</translation>
        </message>
        <message>
            <source>1 archivo omitido (más de %1, o de %2 en UTF-16: demasiado grande para abrirlo)</source>
            <translation>1 bestand overgeslagen (meer dan %1, of %2 in UTF-16: te groot om te openen)</translation>
        </message>
        <message>
            <source>1 carpeta</source>
            <translation>1 map</translation>
        </message>
        <message>
            <source>42</source>
            <translation>42</translation>
        </message>
        <message>
            <source>: sin errores de sintaxis</source>
            <translation>: geen syntaxisfouten</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
        <message>
            <source>; %1 sin cambiar</source>
            <translation>; %1 ongewijzigd</translation>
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
            <translation>GEOPEND</translation>
        </message>
        <message>
            <source>Abierto</source>
            <translation>Geopend</translation>
        </message>
        <message>
            <source>Abreviaturas Emmet con Tab (HTML y CSS)</source>
            <translation>Emmet-afkortingen met Tab (HTML en CSS)</translation>
        </message>
        <message>
            <source>Abrir</source>
            <translation>Openen</translation>
        </message>
        <message>
            <source>Abrir %1 puede agotar la memoria</source>
            <translation>%1 openen kan het geheugen uitputten</translation>
        </message>
        <message>
            <source>Abrir archivo</source>
            <translation>Bestand openen</translation>
        </message>
        <message>
            <source>Abrir carpeta</source>
            <translation>Map openen</translation>
        </message>
        <message>
            <source>Abrir carpeta…</source>
            <translation>Map openen…</translation>
        </message>
        <message>
            <source>Abrir como raíz</source>
            <translation>Openen als hoofdmap</translation>
        </message>
        <message>
            <source>Abrir con la app predeterminada</source>
            <translation>Openen met de standaardapp</translation>
        </message>
        <message>
            <source>Abrir en GitHub</source>
            <translation>Openen op GitHub</translation>
        </message>
        <message>
            <source>Abrir en el navegador</source>
            <translation>Openen in de browser</translation>
        </message>
        <message>
            <source>Abrir en la otra vista</source>
            <translation>Openen in de andere weergave</translation>
        </message>
        <message>
            <source>Abrir igual</source>
            <translation>Toch openen</translation>
        </message>
        <message>
            <source>Abrir igualmente</source>
            <translation>Toch openen</translation>
        </message>
        <message>
            <source>Abrir los dos</source>
            <translation>Beide openen</translation>
        </message>
        <message>
            <source>Abrir reciente</source>
            <translation>Recent openen</translation>
        </message>
        <message>
            <source>Abrir sitio web</source>
            <translation>Website openen</translation>
        </message>
        <message>
            <source>Abrir terminal SSH</source>
            <translation>SSH-terminal openen</translation>
        </message>
        <message>
            <source>Abrir terminal SSH aquí</source>
            <translation>SSH-terminal hier openen</translation>
        </message>
        <message>
            <source>Abrir terminal aquí</source>
            <translation>Terminal hier openen</translation>
        </message>
        <message>
            <source>Abrir una terminal</source>
            <translation>Een terminal openen</translation>
        </message>
        <message>
            <source>Abrirlo como texto puede mostrar caracteres extraños y, si lo guardás, dañarlo.</source>
            <translation>Als tekst openen kan vreemde tekens tonen en het bij opslaan beschadigen.</translation>
        </message>
        <message>
            <source>Abrirlo ocupa unos %1 de memoria</source>
            <translation>Openen neemt ongeveer %1 geheugen in beslag</translation>
        </message>
        <message>
            <source>Abrir…</source>
            <translation>Openen…</translation>
        </message>
        <message>
            <source>Abrí un archivo.</source>
            <translation>Open een bestand.</translation>
        </message>
        <message>
            <source>Abrí una carpeta (%1) para buscar entre sus archivos.</source>
            <translation>Open een map (%1) om in de bestanden te zoeken.</translation>
        </message>
        <message>
            <source>Abrí una carpeta de proyecto o elegí otra carpeta.</source>
            <translation>Open een projectmap of kies een andere map.</translation>
        </message>
        <message>
            <source>Abrí una carpeta para usar Git.</source>
            <translation>Open een map om Git te gebruiken.</translation>
        </message>
        <message>
            <source>Abrí una carpeta primero</source>
            <translation>Open eerst een map</translation>
        </message>
        <message>
            <source>Abrí una terminal (%1) para ejecutarlo a mano.</source>
            <translation>Open een terminal (%1) om het handmatig uit te voeren.</translation>
        </message>
        <message>
            <source>Acceso denegado en %1. Revisá el usuario, la contraseña o la clave.</source>
            <translation>Toegang geweigerd op %1. Controleer de gebruiker, het wachtwoord of de sleutel.</translation>
        </message>
        <message>
            <source>Acceso denegado.</source>
            <translation>Toegang geweigerd.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Aceptar certificados TLS no válidos o autofirmados</source>
            <translation>Ongeldige of zelfondertekende TLS-certificaten accepteren</translation>
        </message>
        <message>
            <source>Acerca de ZudeZAR</source>
            <translation>Over ZudeZAR</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>Huidig: %1</translation>
        </message>
        <message>
            <source>Actual: línea </source>
            <translation>Huidige: regel </translation>
        </message>
        <message>
            <source>Actualizar</source>
            <translation>Vernieuwen</translation>
        </message>
        <message>
            <source>Actualizar (fetch)</source>
            <translation>Ophalen (fetch)</translation>
        </message>
        <message>
            <source>Agente SSH / ~/.ssh/config</source>
            <translation>SSH-agent / ~/.ssh/config</translation>
        </message>
        <message>
            <source>Ajuste de línea</source>
            <translation>Regelterugloop</translation>
        </message>
        <message>
            <source>Ajustes</source>
            <translation>Instellingen</translation>
        </message>
        <message>
            <source>Ajustes (%1)</source>
            <translation>Instellingen (%1)</translation>
        </message>
        <message>
            <source>Ajustes…</source>
            <translation>Instellingen…</translation>
        </message>
        <message>
            <source>Al abrir</source>
            <translation>Bij openen</translation>
        </message>
        <message>
            <source>Al abrir, restaurar las pestañas y carpetas de la última vez</source>
            <translation>Bij het starten de tabbladen en mappen van de vorige keer herstellen</translation>
        </message>
        <message>
            <source>Al guardar</source>
            <translation>Bij opslaan</translation>
        </message>
        <message>
            <source>Al guardar se reemplazarán por "?".</source>
            <translation>Bij opslaan worden ze vervangen door "?".</translation>
        </message>
        <message>
            <source>Alguien lo modificó después de que lo abriste (%1). ¿Qué querés hacer?</source>
            <translation>Iemand heeft het gewijzigd nadat je het opende (%1). Wat wil je doen?</translation>
        </message>
        <message>
            <source>Alguien lo modificó mientras se guardaba (%1); tu versión no lo reemplazó. ¿Qué querés hacer?</source>
            <translation>Iemand heeft het gewijzigd tijdens het opslaan (%1); jouw versie heeft het niet vervangen. Wat wil je doen?</translation>
        </message>
        <message>
            <source>Algunas macros guardadas no se pudieron leer; quedaron aparte en «%1».</source>
            <translation>Sommige opgeslagen macro’s konden niet worden gelezen; ze staan apart in ‘%1’.</translation>
        </message>
        <message>
            <source>Algunos elementos no se transfirieron; el resto sí:</source>
            <translation>Sommige items zijn niet overgedragen; de rest wel:</translation>
        </message>
        <message>
            <source>Ancho de tabulación: %1</source>
            <translation>Tabbreedte: %1</translation>
        </message>
        <message>
            <source>Anterior</source>
            <translation>Vorige</translation>
        </message>
        <message>
            <source>Antes de guardar</source>
            <translation>Voor het opslaan</translation>
        </message>
        <message>
            <source>Apariencia</source>
            <translation>Weergave</translation>
        </message>
        <message>
            <source>Apunta a %1. Si seguís, se reemplaza por el repositorio nuevo de GitHub.</source>
            <translation>Hij wijst naar %1. Als je doorgaat, wordt hij vervangen door de nieuwe GitHub-repository.</translation>
        </message>
        <message>
            <source>Archivo</source>
            <translation>Bestand</translation>
        </message>
        <message>
            <source>Archivo demasiado grande</source>
            <translation>Bestand te groot</translation>
        </message>
        <message>
            <source>Archivos</source>
            <translation>Bestanden</translation>
        </message>
        <message>
            <source>Archivos nuevos</source>
            <translation>Nieuwe bestanden</translation>
        </message>
        <message>
            <source>Archivos ya cambiados:</source>
            <translation>Al gewijzigde bestanden:</translation>
        </message>
        <message>
            <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
            <translation>Weet je zeker dat je deze pagina wilt verlaten? Je wijzigingen worden mogelijk niet opgeslagen.</translation>
        </message>
        <message>
            <source>Atajos de teclado y comandos…</source>
            <translation>Sneltoetsen en opdrachten…</translation>
        </message>
        <message>
            <source>Aumentar sangría</source>
            <translation>Inspringing vergroten</translation>
        </message>
        <message>
            <source>Aumentar texto</source>
            <translation>Tekst vergroten</translation>
        </message>
        <message>
            <source>Autenticación</source>
            <translation>Authenticatie</translation>
        </message>
        <message>
            <source>Autocompletar</source>
            <translation>Aanvullen</translation>
        </message>
        <message>
            <source>Autocompletar palabras y funciones</source>
            <translation>Woorden en functies automatisch aanvullen</translation>
        </message>
        <message>
            <source>Avisar si el archivo cambió en el servidor antes de sobrescribirlo</source>
            <translation>Waarschuwen als het bestand op de server is gewijzigd voordat het wordt overschreven</translation>
        </message>
        <message>
            <source>Ayuda</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Ayudas al escribir</source>
            <translation>Typhulpmiddelen</translation>
        </message>
        <message>
            <source>Añadido</source>
            <translation>Toegevoegd</translation>
        </message>
        <message>
            <source>Añadir</source>
            <translation>Toevoegen</translation>
        </message>
        <message>
            <source>Añadir carpeta al proyecto</source>
            <translation>Map aan project toevoegen</translation>
        </message>
        <message>
            <source>Añadir cursor abajo</source>
            <translation>Cursor eronder toevoegen</translation>
        </message>
        <message>
            <source>Añadir cursor arriba</source>
            <translation>Cursor erboven toevoegen</translation>
        </message>
        <message>
            <source>Añadir servidor…</source>
            <translation>Server toevoegen…</translation>
        </message>
        <message>
            <source>Añadir siguiente aparición</source>
            <translation>Volgende voorkomen toevoegen</translation>
        </message>
        <message>
            <source>Bajar</source>
            <translation>Downloaden</translation>
        </message>
        <message>
            <source>Barra de herramientas</source>
            <translation>Werkbalk</translation>
        </message>
        <message>
            <source>Base64: codificar</source>
            <translation>Base64: coderen</translation>
        </message>
        <message>
            <source>Base64: decodificar</source>
            <translation>Base64: decoderen</translation>
        </message>
        <message>
            <source>Borrar la lista</source>
            <translation>Lijst wissen</translation>
        </message>
        <message>
            <source>Borrar marcas</source>
            <translation>Markeringen wissen</translation>
        </message>
        <message>
            <source>Buscando…</source>
            <translation>Zoeken…</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Zoeken</translation>
        </message>
        <message>
            <source>Buscar anterior</source>
            <translation>Vorige zoeken</translation>
        </message>
        <message>
            <source>Buscar aquí</source>
            <translation>Hier zoeken</translation>
        </message>
        <message>
            <source>Buscar en archivos</source>
            <translation>Zoeken in bestanden</translation>
        </message>
        <message>
            <source>Buscar en archivos…</source>
            <translation>Zoeken in bestanden…</translation>
        </message>
        <message>
            <source>Buscar en el servidor…</source>
            <translation>Zoeken op de server…</translation>
        </message>
        <message>
            <source>Buscar en esta carpeta…</source>
            <translation>Zoeken in deze map…</translation>
        </message>
        <message>
            <source>Buscar la selección en archivos</source>
            <translation>Selectie zoeken in bestanden</translation>
        </message>
        <message>
            <source>Buscar siguiente</source>
            <translation>Volgende zoeken</translation>
        </message>
        <message>
            <source>Buscar solo en la selección</source>
            <translation>Alleen in selectie zoeken</translation>
        </message>
        <message>
            <source>Buscar…</source>
            <translation>Zoeken…</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el final</source>
            <translation>Zoeken opnieuw gestart vanaf het einde</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el principio</source>
            <translation>Zoeken opnieuw gestart vanaf het begin</translation>
        </message>
        <message>
            <source>Búsquedas recientes</source>
            <translation>Recente zoekopdrachten</translation>
        </message>
        <message>
            <source>CONSTANTE</source>
            <translation>CONSTANTE</translation>
        </message>
        <message>
            <source>Cada parte del nombre entre «/» tiene que tener algo, y no puede ser «.» ni «..».</source>
            <translation>Elk deel van de naam tussen ‘/’ moet iets bevatten en mag niet ‘.’ of ‘..’ zijn.</translation>
        </message>
        <message>
            <source>Calculando el resumen…</source>
            <translation>Hash berekenen…</translation>
        </message>
        <message>
            <source>Cambiando la sangría…</source>
            <translation>Inspringing wijzigen…</translation>
        </message>
        <message>
            <source>Cambiar de rama</source>
            <translation>Van branch wisselen</translation>
        </message>
        <message>
            <source>Cambiar de rama…</source>
            <translation>Van branch wisselen…</translation>
        </message>
        <message>
            <source>Cambios (%1)</source>
            <translation>Wijzigingen (%1)</translation>
        </message>
        <message>
            <source>Cambios externos</source>
            <translation>Externe wijzigingen</translation>
        </message>
        <message>
            <source>Cancelado</source>
            <translation>Geannuleerd</translation>
        </message>
        <message>
            <source>Cancelado.</source>
            <translation>Geannuleerd.</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Annuleren</translation>
        </message>
        <message>
            <source>Caracteres: </source>
            <translation>Tekens: </translation>
        </message>
        <message>
            <source>Carpeta local (opcional)</source>
            <translation>Lokale map (optioneel)</translation>
        </message>
        <message>
            <source>Carpeta remota inicial</source>
            <translation>Eerste externe map</translation>
        </message>
        <message>
            <source>Carpeta superior</source>
            <translation>Bovenliggende map</translation>
        </message>
        <message>
            <source>Carpetas</source>
            <translation>Mappen</translation>
        </message>
        <message>
            <source>Carpetas del proyecto</source>
            <translation>Projectmappen</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Sluiten</translation>
        </message>
        <message>
            <source>Cerrar (Esc)</source>
            <translation>Sluiten (Esc)</translation>
        </message>
        <message>
            <source>Cerrar etiquetas HTML/XML</source>
            <translation>HTML/XML-tags sluiten</translation>
        </message>
        <message>
            <source>Cerrar las de la derecha</source>
            <translation>Rechts sluiten</translation>
        </message>
        <message>
            <source>Cerrar las demás</source>
            <translation>Andere sluiten</translation>
        </message>
        <message>
            <source>Cerrar las demás pestañas</source>
            <translation>Andere tabbladen sluiten</translation>
        </message>
        <message>
            <source>Cerrar las guardadas</source>
            <translation>Opgeslagen sluiten</translation>
        </message>
        <message>
            <source>Cerrar panel</source>
            <translation>Paneel sluiten</translation>
        </message>
        <message>
            <source>Cerrar paréntesis, corchetes y comillas</source>
            <translation>Haakjes en aanhalingstekens sluiten</translation>
        </message>
        <message>
            <source>Cerrar pestaña</source>
            <translation>Tabblad sluiten</translation>
        </message>
        <message>
            <source>Cerrar sesión</source>
            <translation>Afmelden</translation>
        </message>
        <message>
            <source>Cerrar todas</source>
            <translation>Alles sluiten</translation>
        </message>
        <message>
            <source>Cerrar todas las pestañas</source>
            <translation>Alle tabbladen sluiten</translation>
        </message>
        <message>
            <source>Claro</source>
            <translation>Licht</translation>
        </message>
        <message>
            <source>Clave privada</source>
            <translation>Privésleutel</translation>
        </message>
        <message>
            <source>Clic para escribir una ruta</source>
            <translation>Klik om een pad te typen</translation>
        </message>
        <message>
            <source>Clientes, Producción…</source>
            <translation>Klanten, Productie…</translation>
        </message>
        <message>
            <source>Clonar</source>
            <translation>Klonen</translation>
        </message>
        <message>
            <source>Clonar aquí</source>
            <translation>Hier klonen</translation>
        </message>
        <message>
            <source>Clonar en la otra vista</source>
            <translation>Klonen in de andere weergave</translation>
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
            <translation>Codering</translation>
        </message>
        <message>
            <source>Codificación (convertir al guardar)</source>
            <translation>Codering (omzetten bij opslaan)</translation>
        </message>
        <message>
            <source>Codificar</source>
            <translation>Coderen</translation>
        </message>
        <message>
            <source>Codificar / decodificar</source>
            <translation>Coderen / decoderen</translation>
        </message>
        <message>
            <source>Comandos</source>
            <translation>Opdrachten</translation>
        </message>
        <message>
            <source>Comentando…</source>
            <translation>Commentaar toevoegen…</translation>
        </message>
        <message>
            <source>Comentar</source>
            <translation>Commentaar</translation>
        </message>
        <message>
            <source>Comentar / descomentar</source>
            <translation>Commentaar aan/uit</translation>
        </message>
        <message>
            <source>Compactar</source>
            <translation>Compact maken</translation>
        </message>
        <message>
            <source>Compactar (minificar)</source>
            <translation>Comprimeren (minificeren)</translation>
        </message>
        <message>
            <source>Compactar no está disponible para %1. Funciona con JSON, XML, CSS y HTML.</source>
            <translation>Compact maken is niet beschikbaar voor %1. Het werkt met JSON, XML, CSS en HTML.</translation>
        </message>
        <message>
            <source>Comparación aproximada: hay demasiadas diferencias.</source>
            <translation>Benaderende vergelijking: er zijn te veel verschillen.</translation>
        </message>
        <message>
            <source>Comparar</source>
            <translation>Vergelijken</translation>
        </message>
        <message>
            <source>Comparar con Git (HEAD)</source>
            <translation>Vergelijken met Git (HEAD)</translation>
        </message>
        <message>
            <source>Comparar con HEAD</source>
            <translation>Vergelijken met HEAD</translation>
        </message>
        <message>
            <source>Comparar con el portapapeles</source>
            <translation>Vergelijken met het klembord</translation>
        </message>
        <message>
            <source>Comparar con la otra vista</source>
            <translation>Vergelijken met de andere weergave</translation>
        </message>
        <message>
            <source>Comparar con la versión guardada</source>
            <translation>Vergelijken met de opgeslagen versie</translation>
        </message>
        <message>
            <source>Completado</source>
            <translation>Voltooid</translation>
        </message>
        <message>
            <source>Comprobando la codificación…</source>
            <translation>Codering controleren…</translation>
        </message>
        <message>
            <source>Comprobar</source>
            <translation>Controleren</translation>
        </message>
        <message>
            <source>Comprobar sintaxis</source>
            <translation>Syntaxis controleren</translation>
        </message>
        <message>
            <source>Con esto activado podés salir sin guardar y, al volver, encontrás todo como lo dejaste.</source>
            <translation>Hiermee kun je stoppen zonder op te slaan en vind je alles terug zoals je het achterliet.</translation>
        </message>
        <message>
            <source>Con estos %1 servidores la lista de sitios pasaría de %2, más de lo que el programa puede guardar; no se importó ninguno.</source>
            <translation>Met deze %1 servers zou de lijst met sites groter worden dan %2, meer dan het programma kan opslaan; er is er geen geïmporteerd.</translation>
        </message>
        <message>
            <source>Conectado a %1 (%2, %3)</source>
            <translation>Verbonden met %1 (%2, %3)</translation>
        </message>
        <message>
            <source>Conectando con %1…</source>
            <translation>Verbinden met %1…</translation>
        </message>
        <message>
            <source>Conectar</source>
            <translation>Verbinden</translation>
        </message>
        <message>
            <source>Conectar a servidor</source>
            <translation>Verbinden met server</translation>
        </message>
        <message>
            <source>Conectar…</source>
            <translation>Verbinden…</translation>
        </message>
        <message>
            <source>Conectate a un servidor SFTP en la pestaña Servidores para buscar allí.</source>
            <translation>Maak verbinding met een SFTP-server op het tabblad Servers om daar te zoeken.</translation>
        </message>
        <message>
            <source>Conectá tu cuenta con un token personal</source>
            <translation>Koppel je account met een persoonlijk token</translation>
        </message>
        <message>
            <source>Conectá tu cuenta de GitHub para ver tus repositorios.</source>
            <translation>Koppel je GitHub-account om je repository’s te zien.</translation>
        </message>
        <message>
            <source>Conexión cancelada.</source>
            <translation>Verbinding geannuleerd.</translation>
        </message>
        <message>
            <source>Conexión correcta. %1 tiene %2 elementos.</source>
            <translation>Verbinding gelukt. %1 bevat %2 items.</translation>
        </message>
        <message>
            <source>Conexión rápida</source>
            <translation>Snel verbinden</translation>
        </message>
        <message>
            <source>Conexión rápida…</source>
            <translation>Snel verbinden…</translation>
        </message>
        <message>
            <source>Confirmar</source>
            <translation>Vastleggen</translation>
        </message>
        <message>
            <source>Confirmar (commit)…</source>
            <translation>Vastleggen (commit)…</translation>
        </message>
        <message>
            <source>Confirmar y enviar (push)</source>
            <translation>Vastleggen en pushen</translation>
        </message>
        <message>
            <source>Conflictos (%1)</source>
            <translation>Conflicten (%1)</translation>
        </message>
        <message>
            <source>Conservar ambos</source>
            <translation>Beide behouden</translation>
        </message>
        <message>
            <source>Conservar el del servidor</source>
            <translation>Die van de server behouden</translation>
        </message>
        <message>
            <source>Conservar el local</source>
            <translation>Het lokale behouden</translation>
        </message>
        <message>
            <source>Conservar el nuevo</source>
            <translation>De nieuwe behouden</translation>
        </message>
        <message>
            <source>Conservar lo no guardado entre sesiones (copias de seguridad automáticas)</source>
            <translation>Niet-opgeslagen werk tussen sessies bewaren (automatische back-ups)</translation>
        </message>
        <message>
            <source>Contando…</source>
            <translation>Tellen…</translation>
        </message>
        <message>
            <source>Contraseña</source>
            <translation>Wachtwoord</translation>
        </message>
        <message>
            <source>Contraseña de %1</source>
            <translation>Wachtwoord voor %1</translation>
        </message>
        <message>
            <source>Control de código</source>
            <translation>Versiebeheer</translation>
        </message>
        <message>
            <source>Control de código (Git)</source>
            <translation>Versiebeheer (Git)</translation>
        </message>
        <message>
            <source>Convertir a…</source>
            <translation>Omzetten naar…</translation>
        </message>
        <message>
            <source>Convertir en slug</source>
            <translation>Omzetten naar slug</translation>
        </message>
        <message>
            <source>Convertir igualmente</source>
            <translation>Toch omzetten</translation>
        </message>
        <message>
            <source>Convirtiendo…</source>
            <translation>Omzetten…</translation>
        </message>
        <message>
            <source>Copia de %1</source>
            <translation>Kopie van %1</translation>
        </message>
        <message>
            <source>Copia local del sitio</source>
            <translation>Lokale kopie van de site</translation>
        </message>
        <message>
            <source>Copia local — volvé a cargar para ver la versión del servidor</source>
            <translation>Lokale kopie — herlaad om de serverversie te zien</translation>
        </message>
        <message>
            <source>Copiado</source>
            <translation>Gekopieerd</translation>
        </message>
        <message>
            <source>Copiando…</source>
            <translation>Kopiëren…</translation>
        </message>
        <message>
            <source>Copiar</source>
            <translation>Kopiëren</translation>
        </message>
        <message>
            <source>Copiar hash</source>
            <translation>Hash kopiëren</translation>
        </message>
        <message>
            <source>Copiar la dirección</source>
            <translation>Adres kopiëren</translation>
        </message>
        <message>
            <source>Copiar la ruta</source>
            <translation>Pad kopiëren</translation>
        </message>
        <message>
            <source>Copiar ruta</source>
            <translation>Pad kopiëren</translation>
        </message>
        <message>
            <source>Copiar ruta relativa</source>
            <translation>Relatief pad kopiëren</translation>
        </message>
        <message>
            <source>Corregir el último commit (amend)</source>
            <translation>Laatste commit corrigeren (amend)</translation>
        </message>
        <message>
            <source>Cortar</source>
            <translation>Knippen</translation>
        </message>
        <message>
            <source>Crear gist</source>
            <translation>Gist maken</translation>
        </message>
        <message>
            <source>Crear gist con la selección…</source>
            <translation>Gist maken van de selectie…</translation>
        </message>
        <message>
            <source>Crear pull request…</source>
            <translation>Pull request maken…</translation>
        </message>
        <message>
            <source>Crear repositorio</source>
            <translation>Repository maken</translation>
        </message>
        <message>
            <source>Crear repositorio aquí</source>
            <translation>Repository hier maken</translation>
        </message>
        <message>
            <source>Crear un token en GitHub (permisos «repo» y «gist»)</source>
            <translation>Een token maken op GitHub (rechten ‘repo’ en ‘gist’)</translation>
        </message>
        <message>
            <source>Cuenta de GitHub</source>
            <translation>GitHub-account</translation>
        </message>
        <message>
            <source>Cuenta de GitHub…</source>
            <translation>GitHub-account…</translation>
        </message>
        <message>
            <source>Datos</source>
            <translation>Gegevens</translation>
        </message>
        <message>
            <source>Decodificando…</source>
            <translation>Decoderen…</translation>
        </message>
        <message>
            <source>Del texto nuevo no quedó copia.</source>
            <translation>Van de nieuwe tekst is geen kopie overgebleven.</translation>
        </message>
        <message>
            <source>Descargando %1…</source>
            <translation>%1 downloaden…</translation>
        </message>
        <message>
            <source>Descargando…</source>
            <translation>Downloaden…</translation>
        </message>
        <message>
            <source>Descargar</source>
            <translation>Downloaden</translation>
        </message>
        <message>
            <source>Descargar aquí</source>
            <translation>Hier downloaden</translation>
        </message>
        <message>
            <source>Descargar…</source>
            <translation>Downloaden…</translation>
        </message>
        <message>
            <source>Descartar</source>
            <translation>Verwerpen</translation>
        </message>
        <message>
            <source>Descartar cambios</source>
            <translation>Wijzigingen verwerpen</translation>
        </message>
        <message>
            <source>Descartar cambios…</source>
            <translation>Wijzigingen verwerpen…</translation>
        </message>
        <message>
            <source>Desconectar</source>
            <translation>Verbinding verbreken</translation>
        </message>
        <message>
            <source>Desconectar todo</source>
            <translation>Alles verbreken</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Beschrijving</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>Ongedaan maken</translation>
        </message>
        <message>
            <source>Deshaciendo…</source>
            <translation>Ongedaan maken…</translation>
        </message>
        <message>
            <source>Desplegar bloque</source>
            <translation>Blok uitvouwen</translation>
        </message>
        <message>
            <source>Desplegar todo</source>
            <translation>Alles uitvouwen</translation>
        </message>
        <message>
            <source>Despliegue</source>
            <translation>Uitrol</translation>
        </message>
        <message>
            <source>Detectar a partir del contenido</source>
            <translation>Herkennen aan de inhoud</translation>
        </message>
        <message>
            <source>Detectar la sangría de cada archivo</source>
            <translation>Inspringing van elk bestand herkennen</translation>
        </message>
        <message>
            <source>Detectar sangría</source>
            <translation>Inspringing herkennen</translation>
        </message>
        <message>
            <source>Detener</source>
            <translation>Stoppen</translation>
        </message>
        <message>
            <source>Detener el servidor PHP</source>
            <translation>PHP-server stoppen</translation>
        </message>
        <message>
            <source>Detener la grabación</source>
            <translation>Opname stoppen</translation>
        </message>
        <message>
            <source>Diferencia anterior</source>
            <translation>Vorig verschil</translation>
        </message>
        <message>
            <source>Diferencia siguiente</source>
            <translation>Volgend verschil</translation>
        </message>
        <message>
            <source>Dirección no válida</source>
            <translation>Ongeldig adres</translation>
        </message>
        <message>
            <source>Disponibles</source>
            <translation>Beschikbaar</translation>
        </message>
        <message>
            <source>Distinguir mayúsculas</source>
            <translation>Hoofdlettergevoelig</translation>
        </message>
        <message>
            <source>Dividir</source>
            <translation>Splitsen</translation>
        </message>
        <message>
            <source>Dividir el editor</source>
            <translation>Editor splitsen</translation>
        </message>
        <message>
            <source>Dividir en horizontal</source>
            <translation>Horizontaal splitsen</translation>
        </message>
        <message>
            <source>Documento formateado</source>
            <translation>Document opgemaakt</translation>
        </message>
        <message>
            <source>Documento grande: la vista previa no se actualiza mientras escribís. Tocá «Actualizar» cuando quieras verla al día.</source>
            <translation>Groot document: de voorvertoning wordt niet bijgewerkt terwijl je typt. Klik op ‘Vernieuwen’ wanneer je haar actueel wilt zien.</translation>
        </message>
        <message>
            <source>Documentos abiertos</source>
            <translation>Geopende documenten</translation>
        </message>
        <message>
            <source>Duplicar</source>
            <translation>Dupliceren</translation>
        </message>
        <message>
            <source>Duplicar línea</source>
            <translation>Regel dupliceren</translation>
        </message>
        <message>
            <source>Duplicar línea o selección</source>
            <translation>Regel of selectie dupliceren</translation>
        </message>
        <message>
            <source>Dónde buscar</source>
            <translation>Waar zoeken</translation>
        </message>
        <message>
            <source>Edición</source>
            <translation>Bewerken</translation>
        </message>
        <message>
            <source>Editar servidor…</source>
            <translation>Server bewerken…</translation>
        </message>
        <message>
            <source>Editar…</source>
            <translation>Bewerken…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Editor de código para archivos locales y servidores</source>
            <translation>Code-editor voor lokale bestanden en servers</translation>
        </message>
        <message>
            <source>Ejecutar</source>
            <translation>Uitvoeren</translation>
        </message>
        <message>
            <source>Ejecutar archivo</source>
            <translation>Bestand uitvoeren</translation>
        </message>
        <message>
            <source>Ejecutar la macro varias veces</source>
            <translation>Macro meerdere keren uitvoeren</translation>
        </message>
        <message>
            <source>El archivo anida más de %1 elementos (línea %2); no se importa un archivo así.</source>
            <translation>Het bestand heeft meer dan %1 geneste elementen (regel %2); zo’n bestand wordt niet geïmporteerd.</translation>
        </message>
        <message>
            <source>El archivo declara entidades XML (línea %1); no se importa un archivo así.</source>
            <translation>Het bestand declareert XML-entiteiten (regel %1); zo’n bestand wordt niet geïmporteerd.</translation>
        </message>
        <message>
            <source>El archivo del servidor cambió desde que se listó su carpeta, o no se había listado. «Conservar ambos» sube el tuyo como «%1».</source>
            <translation>Het bestand op de server is veranderd sinds de map werd weergegeven, of de map was niet weergegeven. ‘Beide behouden’ uploadt het uwe als ‘%1’.</translation>
        </message>
        <message>
            <source>El archivo es un programa que se está ejecutando.</source>
            <translation>Het bestand is een programma dat nu draait.</translation>
        </message>
        <message>
            <source>El archivo local no es igual al que se descarga. «Conservar ambos» guarda el del servidor como «%1».</source>
            <translation>Het lokale bestand is niet hetzelfde als het bestand dat wordt gedownload. ‘Beide behouden’ bewaart dat van de server als ‘%1’.</translation>
        </message>
        <message>
            <source>El archivo no es un XML válido (línea %1): %2</source>
            <translation>Het bestand is geen geldige XML (regel %1): %2</translation>
        </message>
        <message>
            <source>El archivo no está en el último commit (HEAD) o no hay repositorio.</source>
            <translation>Het bestand staat niet in de laatste commit (HEAD) of er is geen repository.</translation>
        </message>
        <message>
            <source>El archivo o la carpeta no existe.</source>
            <translation>Het bestand of de map bestaat niet.</translation>
        </message>
        <message>
            <source>El archivo que se estaba guardando sigue en %1.</source>
            <translation>Het bestand dat werd opgeslagen staat nog op %1.</translation>
        </message>
        <message>
            <source>El archivo quedó como estaba. Liberá espacio en ese disco y volvé a guardar, o guardá una copia en otro lugar.</source>
            <translation>Het bestand is gebleven zoals het was. Maak ruimte vrij op die schijf en sla opnieuw op, of sla ergens anders een kopie op.</translation>
        </message>
        <message>
            <source>El archivo se moverá a la papelera.</source>
            <translation>Het bestand wordt naar de prullenbak verplaatst.</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite el servidor.</source>
            <translation>Het bestand is groter dan de server toestaat.</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite su disco.</source>
            <translation>Het bestand is groter dan de schijf toestaat.</translation>
        </message>
        <message>
            <source>El archivo tiene otros nombres en el servidor (enlaces duros): un archivo nuevo en su lugar los separaría.</source>
            <translation>Het bestand heeft andere namen op de server (harde koppelingen): een nieuw bestand op zijn plaats zou ze scheiden.</translation>
        </message>
        <message>
            <source>El archivo tiene un texto demasiado largo en «%1» (línea %2): pasa de %3 caracteres.</source>
            <translation>Het bestand bevat een te lange tekst in ‘%1’ (regel %2): langer dan %3 tekens.</translation>
        </message>
        <message>
            <source>El archivo ya no está disponible (se reemplazó, o el disco de red lo perdió).</source>
            <translation>Het bestand is niet meer beschikbaar (het is vervangen, of de netwerkschijf is het kwijtgeraakt).</translation>
        </message>
        <message>
            <source>El cambio se aplica al reiniciar ZudeZAR.</source>
            <translation>De wijziging geldt na het herstarten van ZudeZAR.</translation>
        </message>
        <message>
            <source>El certificado TLS de %1 no es válido. Si confiás en el servidor, activá «Aceptar certificados no válidos».</source>
            <translation>Het TLS-certificaat van %1 is ongeldig. Vertrouw je de server, zet dan ‘Ongeldige certificaten accepteren’ aan.</translation>
        </message>
        <message>
            <source>El contenido anterior y el nuevo siguen guardados aparte: podés abrirlos para compararlos, o decidir en el próximo inicio.</source>
            <translation>De vorige en de nieuwe inhoud blijven apart bewaard: je kunt ze openen om ze te vergelijken, of bij de volgende start beslissen.</translation>
        </message>
        <message>
            <source>El disco de %1 dio un error</source>
            <translation>De schijf van %1 gaf een fout</translation>
        </message>
        <message>
            <source>El disco de %1 no está conectado</source>
            <translation>De schijf van %1 is niet verbonden</translation>
        </message>
        <message>
            <source>El disco de red o el programa que lo montaba (como sshfs) se desconectó. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a conectar el disco y guardá de nuevo.</source>
            <translation>De netwerkschijf of het programma dat hem koppelde (zoals sshfs) is losgekoppeld. Je tekst staat nog in het tabblad: sla hem ergens anders op, of verbind de schijf opnieuw en sla opnieuw op.</translation>
        </message>
        <message>
            <source>El disco de red ya no encuentra %1</source>
            <translation>De netwerkschijf vindt %1 niet meer</translation>
        </message>
        <message>
            <source>El disco es de solo lectura.</source>
            <translation>De schijf is alleen-lezen.</translation>
        </message>
        <message>
            <source>El disco no está conectado (se desconectó el disco de red o el programa que lo montaba).</source>
            <translation>De schijf is niet verbonden (de netwerkschijf of het programma dat hem koppelde is losgekoppeld).</translation>
        </message>
        <message>
            <source>El disco no respondió a tiempo.</source>
            <translation>De schijf reageerde niet op tijd.</translation>
        </message>
        <message>
            <source>El dispositivo no está disponible.</source>
            <translation>Het apparaat is niet beschikbaar.</translation>
        </message>
        <message>
            <source>El enlace lleva fuera de la carpeta que se sube.</source>
            <translation>De koppeling leidt buiten de map die wordt geüpload.</translation>
        </message>
        <message>
            <source>El enlace no lleva a ningún archivo: su destino no existe o forma un ciclo.</source>
            <translation>De koppeling leidt naar geen enkel bestand: het doel bestaat niet of vormt een lus.</translation>
        </message>
        <message>
            <source>El formateador no devolvió nada.</source>
            <translation>De formatter gaf niets terug.</translation>
        </message>
        <message>
            <source>El formateador no terminó en %1 s y se detuvo.</source>
            <translation>De formatter was niet binnen %1 s klaar en is gestopt.</translation>
        </message>
        <message>
            <source>El historial para deshacer de «%1» llegó a su límite en el disco: se descartaron los pasos más antiguos.</source>
            <translation>De geschiedenis om ongedaan te maken van ‘%1’ heeft haar limiet op de schijf bereikt: de oudste stappen zijn verwijderd.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: el servidor envió una entrada de más de %2 KiB.</source>
            <translation>Het opsommen van %1 is gestopt: de server stuurde een item van meer dan %2 KiB.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: supera los %2.</source>
            <translation>Het opsommen van %1 is gestopt: het is meer dan %2.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: tiene más de %2 elementos.</source>
            <translation>Het opsommen van %1 is gestopt: het bevat meer dan %2 items.</translation>
        </message>
        <message>
            <source>El llavero del sistema no está disponible</source>
            <translation>De systeemsleutelbos is niet beschikbaar</translation>
        </message>
        <message>
            <source>El nombre de usuario no es válido.</source>
            <translation>De gebruikersnaam is ongeldig.</translation>
        </message>
        <message>
            <source>El nombre del servidor no es válido: usá letras, números, puntos y guiones, o una dirección IP.</source>
            <translation>De servernaam is ongeldig: gebruik letters, cijfers, punten en streepjes, of een IP-adres.</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo para el disco local.</source>
            <translation>De naam is te lang voor de lokale schijf.</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo.</source>
            <translation>De naam is te lang.</translation>
        </message>
        <message>
            <source>El nombre no puede contener el carácter nulo.</source>
            <translation>De naam mag het nulteken niet bevatten.</translation>
        </message>
        <message>
            <source>El nombre no puede contener «/» ni ser «.» o «..».</source>
            <translation>De naam mag geen ‘/’ bevatten en niet ‘.’ of ‘..’ zijn.</translation>
        </message>
        <message>
            <source>El nombre tiene caracteres de control, que FTP no puede transferir.</source>
            <translation>De naam bevat stuurtekens, die FTP niet kan overdragen.</translation>
        </message>
        <message>
            <source>El nombre «%1» es demasiado largo para ser el de un archivo: ZudeZAR no lo abre.</source>
            <translation>De naam ‘%1’ is te lang voor een bestandsnaam: ZudeZAR opent hem niet.</translation>
        </message>
        <message>
            <source>El nombre «%1» no es texto UTF-8 válido: ZudeZAR no lo abre para no abrir otro archivo en su lugar.</source>
            <translation>De naam ‘%1’ is geen geldige UTF-8-tekst: ZudeZAR opent hem niet om niet een ander bestand in zijn plaats te openen.</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa falló (señal %1).</source>
            <translation>Het proces dat de voorvertoning tekende is vastgelopen (signaal %1).</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa fue cerrado desde afuera (señal %1).</source>
            <translation>Het proces dat de voorvertoning tekende is van buitenaf gesloten (signaal %1).</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó con el código %1.</source>
            <translation>Het proces dat de voorvertoning tekende is gestopt met code %1.</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó.</source>
            <translation>Het proces dat de voorvertoning tekende is gestopt.</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre las direcciones (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiala para abrirla en un navegador.</source>
            <translation>Het bureaubladprogramma dat adressen opent (xdg-open) is geëindigd met een fout (code %1) en heeft niet geopend:

%2

Kopieer het adres om het in een browser te openen.</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre los archivos (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiá la ruta para abrirla de otro modo.</source>
            <translation>Het bureaubladprogramma dat bestanden opent (xdg-open) is geëindigd met een fout (code %1) en heeft niet geopend:

%2

Kopieer het pad om het op een andere manier te openen.</translation>
        </message>
        <message>
            <source>El puerto tiene que estar entre 1 y 65535.</source>
            <translation>De poort moet tussen 1 en 65535 liggen.</translation>
        </message>
        <message>
            <source>El repositorio de %1 pertenece a otro usuario y git no lo abre (dubious ownership). Si confiás en esta carpeta, agregala como segura con el comando que indica git:</source>
            <translation>De repository van %1 is van een andere gebruiker en git opent hem niet (dubious ownership). Als je deze map vertrouwt, voeg hem dan als veilig toe met de opdracht die git noemt:</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2, fuera de la carpeta abierta. ZudeZAR no lo usa.</source>
            <translation>De repository van %1 heeft zijn werkmap in %2, buiten de geopende map. ZudeZAR gebruikt hem niet.</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2. ZudeZAR leerá y vigilará esa carpeta.</source>
            <translation>De repository van %1 heeft zijn werkmap in %2. ZudeZAR zal die map lezen en in de gaten houden.</translation>
        </message>
        <message>
            <source>El repositorio de %1 toma %2 como su árbol de trabajo. ZudeZAR no usa la raíz del sistema ni la carpeta personal como repositorio.</source>
            <translation>De repository van %1 neemt %2 als werkmap. ZudeZAR gebruikt de hoofdmap van het systeem en de persoonlijke map niet als repository.</translation>
        </message>
        <message>
            <source>El repositorio no tiene un remoto «origin».</source>
            <translation>De repository heeft geen remote ‘origin’.</translation>
        </message>
        <message>
            <source>El repositorio ya tiene un remoto «origin»</source>
            <translation>De repository heeft al een remote ‘origin’</translation>
        </message>
        <message>
            <source>El resultado ocuparía más de %1 MB.</source>
            <translation>Het resultaat zou groter worden dan %1 MB.</translation>
        </message>
        <message>
            <source>El servidor dejó de enviar el listado; su conexión pasó a otra transferencia.</source>
            <translation>De server stuurde de lijst niet verder; de verbinding ging naar een andere overdracht.</translation>
        </message>
        <message>
            <source>El servidor del disco de red ya no reconoce el archivo o su carpeta (se borró, se reemplazó o el servidor se reinició). Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a montar el disco y guardá de nuevo.</source>
            <translation>De server van de netwerkschijf herkent het bestand of de map ervan niet meer (verwijderd, vervangen of de server is herstart). Je tekst staat nog in het tabblad: sla hem ergens anders op, of koppel de schijf opnieuw en sla opnieuw op.</translation>
        </message>
        <message>
            <source>El servidor envió un paquete SFTP demasiado grande.</source>
            <translation>De server stuurde een te groot SFTP-pakket.</translation>
        </message>
        <message>
            <source>El servidor no aceptó el modo binario.</source>
            <translation>De server accepteerde de binaire modus niet.</translation>
        </message>
        <message>
            <source>El servidor no admite FTPS (TLS). Probá con FTP simple.</source>
            <translation>De server ondersteunt geen FTPS (TLS). Probeer gewoon FTP.</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto a %1.</source>
            <translation>De server staat geen tijdelijk bestand naast %1 toe.</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto al archivo.</source>
            <translation>De server staat geen tijdelijk bestand naast het bestand toe.</translation>
        </message>
        <message>
            <source>El servidor no deja dar a un archivo nuevo el dueño de %1.</source>
            <translation>De server staat niet toe dat een nieuw bestand de eigenaar van %1 krijgt.</translation>
        </message>
        <message>
            <source>El servidor no deja dar al archivo temporal los permisos del archivo (%1): reemplazarlo lo dejaría a la vista de más usuarios.</source>
            <translation>De server staat niet toe dat het tijdelijke bestand de rechten van het bestand krijgt (%1): het vervangen zou het voor meer gebruikers zichtbaar maken.</translation>
        </message>
        <message>
            <source>El servidor no deja reemplazar archivos en esta carpeta a través de un archivo temporal.</source>
            <translation>De server staat niet toe dat bestanden in deze map via een tijdelijk bestand worden vervangen.</translation>
        </message>
        <message>
            <source>El servidor no deja renombrar un archivo temporal sobre el archivo.</source>
            <translation>De server staat niet toe dat een tijdelijk bestand over het bestand heen wordt hernoemd.</translation>
        </message>
        <message>
            <source>El servidor no entregó el archivo.</source>
            <translation>De server leverde het bestand niet.</translation>
        </message>
        <message>
            <source>El servidor no muestra el dueño ni el grupo de los archivos: un archivo nuevo en su lugar podría cambiarlos sin que se note.</source>
            <translation>De server toont eigenaar noch groep van de bestanden: een nieuw bestand op zijn plaats zou ze ongemerkt kunnen veranderen.</translation>
        </message>
        <message>
            <source>El servidor no permite retomar una transferencia.</source>
            <translation>De server staat niet toe een overdracht te hervatten.</translation>
        </message>
        <message>
            <source>El servidor no sabe reemplazar %1 de una vez.</source>
            <translation>De server kan %1 niet in één keer vervangen.</translation>
        </message>
        <message>
            <source>El servidor no tiene espacio libre.</source>
            <translation>De server heeft geen vrije ruimte.</translation>
        </message>
        <message>
            <source>El servidor no tiene habilitado SFTP.</source>
            <translation>SFTP is niet ingeschakeld op de server.</translation>
        </message>
        <message>
            <source>El servidor rechazó la operación</source>
            <translation>De server weigerde de bewerking</translation>
        </message>
        <message>
            <source>El servidor rechazó la orden.</source>
            <translation>De server weigerde de opdracht.</translation>
        </message>
        <message>
            <source>El servidor respondió algo inesperado.</source>
            <translation>De server gaf een onverwacht antwoord.</translation>
        </message>
        <message>
            <source>El servidor ya no existe.</source>
            <translation>De server bestaat niet meer.</translation>
        </message>
        <message>
            <source>El texto es demasiado largo para el formateador (hasta %1 millones de caracteres).</source>
            <translation>De tekst is te lang voor de opmaker (tot %1 miljoen tekens).</translation>
        </message>
        <message>
            <source>El texto no es %1 válido.</source>
            <translation>De tekst is geen geldige %1.</translation>
        </message>
        <message>
            <source>El texto nuevo quedó a salvo aparte.</source>
            <translation>De nieuwe tekst is apart veiliggesteld.</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que UTF-8 no puede guardar.</source>
            <translation>De tekst bevat tekens die UTF-8 niet kan opslaan.</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que no existen en la codificación %1.</source>
            <translation>De tekst bevat tekens die niet bestaan in de codering %1.</translation>
        </message>
        <message>
            <source>El token de GitHub no es válido o expiró.</source>
            <translation>Het GitHub-token is ongeldig of verlopen.</translation>
        </message>
        <message>
            <source>El token de GitHub se guardó solo para esta sesión.</source>
            <translation>Het GitHub-token is alleen voor deze sessie opgeslagen.</translation>
        </message>
        <message>
            <source>El ítem está en uso.</source>
            <translation>Het item is in gebruik.</translation>
        </message>
        <message>
            <source>El último guardado de este archivo no terminó y el archivo del servidor ya no es el que se leyó (%1): puede haber quedado a medias. ¿Qué querés hacer?</source>
            <translation>De laatste keer opslaan van dit bestand is niet afgerond en het bestand op de server is niet meer het bestand dat werd gelezen (%1): het is misschien maar gedeeltelijk geschreven. Wat wil je doen?</translation>
        </message>
        <message>
            <source>Elegir…</source>
            <translation>Kiezen…</translation>
        </message>
        <message>
            <source>Elegí archivos o carpetas para subir a %1</source>
            <translation>Kies bestanden of mappen om naar %1 te uploaden</translation>
        </message>
        <message>
            <source>Elegí archivos para editar o una carpeta para abrirla como proyecto</source>
            <translation>Kies bestanden om te bewerken of een map om als project te openen</translation>
        </message>
        <message>
            <source>Elegí dónde guardar «%1»</source>
            <translation>Kies waar ‘%1’ moet worden opgeslagen</translation>
        </message>
        <message>
            <source>Elegí la carpeta donde crear el repositorio</source>
            <translation>Kies de map waarin de repository wordt gemaakt</translation>
        </message>
        <message>
            <source>Elegí sitemanager.xml (en ~/.config/filezilla/ o exportado desde FileZilla › Archivo › Exportar)</source>
            <translation>Kies sitemanager.xml (in ~/.config/filezilla/ of geëxporteerd via FileZilla › Bestand › Exporteren)</translation>
        </message>
        <message>
            <source>Elegí una carpeta de proyecto</source>
            <translation>Kies een projectmap</translation>
        </message>
        <message>
            <source>Eliminado</source>
            <translation>Verwijderd</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Eliminar la última macro guardada</source>
            <translation>Laatst opgeslagen macro verwijderen</translation>
        </message>
        <message>
            <source>Eliminar línea</source>
            <translation>Regel verwijderen</translation>
        </message>
        <message>
            <source>Eliminar…</source>
            <translation>Verwijderen…</translation>
        </message>
        <message>
            <source>Emmet</source>
            <translation>Emmet</translation>
        </message>
        <message>
            <source>Empezar a grabar</source>
            <translation>Opname starten</translation>
        </message>
        <message>
            <source>En %1 ahora hay otro archivo, que queda como está.</source>
            <translation>Op %1 staat nu een ander bestand, dat blijft zoals het is.</translation>
        </message>
        <message>
            <source>En conflicto</source>
            <translation>In conflict</translation>
        </message>
        <message>
            <source>En disco</source>
            <translation>Op schijf</translation>
        </message>
        <message>
            <source>En la barra de herramientas</source>
            <translation>In de werkbalk</translation>
        </message>
        <message>
            <source>En la carpeta local hay un enlace o un archivo con ese nombre: se dejó como estaba.</source>
            <translation>In de lokale map staat een koppeling of een bestand met die naam: dat is gelaten zoals het was.</translation>
        </message>
        <message>
            <source>Entidades</source>
            <translation>Entiteiten</translation>
        </message>
        <message>
            <source>Enviar (push)</source>
            <translation>Pushen</translation>
        </message>
        <message>
            <source>Error al subir %1: %2</source>
            <translation>Fout bij uploaden van %1: %2</translation>
        </message>
        <message>
            <source>Error al subir: %1</source>
            <translation>Fout bij uploaden: %1</translation>
        </message>
        <message>
            <source>Error de JavaScript</source>
            <translation>JavaScript-fout</translation>
        </message>
        <message>
            <source>Error de lectura o escritura del disco.</source>
            <translation>Lees- of schrijffout van de schijf.</translation>
        </message>
        <message>
            <source>Error de sintaxis</source>
            <translation>Syntaxisfout</translation>
        </message>
        <message>
            <source>Error del sistema: %1.</source>
            <translation>Systeemfout: %1.</translation>
        </message>
        <message>
            <source>Es una carpeta.</source>
            <translation>Het is een map.</translation>
        </message>
        <message>
            <source>Escapar</source>
            <translation>Escapen</translation>
        </message>
        <message>
            <source>Escapar cadena (\n, \")</source>
            <translation>Tekenreeks escapen (\n, \")</translation>
        </message>
        <message>
            <source>Escribir directamente</source>
            <translation>Direct schrijven</translation>
        </message>
        <message>
            <source>Escribí un comando…  (Tip: «&gt;» no hace falta)</source>
            <translation>Typ een opdracht…  (Tip: ‘&gt;’ is niet nodig)</translation>
        </message>
        <message>
            <source>Escribí un mensaje para el commit.</source>
            <translation>Schrijf een bericht voor de commit.</translation>
        </message>
        <message>
            <source>Escritura</source>
            <translation>Schrijven</translation>
        </message>
        <message>
            <source>Espacio fijo</source>
            <translation>Vaste ruimte</translation>
        </message>
        <message>
            <source>Espacio flexible</source>
            <translation>Flexibele ruimte</translation>
        </message>
        <message>
            <source>Espacios a tabs</source>
            <translation>Spaties naar tabs</translation>
        </message>
        <message>
            <source>Espacios iniciales → tabulaciones</source>
            <translation>Voorloopspaties → tabs</translation>
        </message>
        <message>
            <source>Espacios: %1</source>
            <translation>Spaties: %1</translation>
        </message>
        <message>
            <source>Esperando el texto de otro programa, que todavía no lo entregó. Esc cancela.</source>
            <translation>Wachten op de tekst van een ander programma, dat hem nog niet heeft geleverd. Esc annuleert.</translation>
        </message>
        <message>
            <source>Esta acción no se puede deshacer.</source>
            <translation>Dit kan niet ongedaan worden gemaakt.</translation>
        </message>
        <message>
            <source>Esta operación no se admite para este ítem o en este disco.</source>
            <translation>Deze bewerking wordt niet ondersteund voor dit item of op deze schijf.</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, que cuentan como %2 (las imágenes incrustadas, los scripts y los trazados cuentan un octavo), y la vista previa muestra documentos de hasta %3.</source>
            <translation>Dit document is te groot voor de voorvertoning: het is %1, wat telt als %2 (ingesloten afbeeldingen, scripts en paden tellen voor een achtste), en de voorvertoning toont documenten tot %3.</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, y la vista previa muestra documentos de hasta %2.</source>
            <translation>Dit document is te groot voor de voorvertoning: het is %1, en de voorvertoning toont documenten tot %2.</translation>
        </message>
        <message>
            <source>Estos archivos ya tenían el reemplazo; los demás quedaron como estaban:</source>
            <translation>Deze bestanden hadden de vervanging al; de andere zijn gebleven zoals ze waren:</translation>
        </message>
        <message>
            <source>Excluir</source>
            <translation>Uitsluiten</translation>
        </message>
        <message>
            <source>Expandir abreviatura (Emmet)</source>
            <translation>Afkorting uitvouwen (Emmet)</translation>
        </message>
        <message>
            <source>Explorador</source>
            <translation>Verkenner</translation>
        </message>
        <message>
            <source>Expresión regular</source>
            <translation>Reguliere expressie</translation>
        </message>
        <message>
            <source>Expresión regular no válida</source>
            <translation>Ongeldige reguliere expressie</translation>
        </message>
        <message>
            <source>FTP envía la contraseña sin cifrar. Si el servidor lo admite, usá FTPS o SFTP.</source>
            <translation>FTP verstuurt het wachtwoord onversleuteld. Gebruik FTPS of SFTP als de server dat ondersteunt.</translation>
        </message>
        <message>
            <source>FTPS explícito (TLS)</source>
            <translation>Expliciet FTPS (TLS)</translation>
        </message>
        <message>
            <source>FTPS implícito</source>
            <translation>Impliciet FTPS</translation>
        </message>
        <message>
            <source>Falló el modo activo. Probá activar «Modo pasivo» en el sitio.</source>
            <translation>Actieve modus mislukt. Zet ‘Passieve modus’ voor de site aan.</translation>
        </message>
        <message>
            <source>Falló el modo pasivo. Probá desactivar «Modo pasivo» en el sitio.</source>
            <translation>Passieve modus mislukt. Zet ‘Passieve modus’ voor de site uit.</translation>
        </message>
        <message>
            <source>Falló la conexión segura (TLS) con GitHub.</source>
            <translation>De beveiligde verbinding (TLS) met GitHub is mislukt.</translation>
        </message>
        <message>
            <source>Falló la negociación TLS con %1.</source>
            <translation>De TLS-onderhandeling met %1 is mislukt.</translation>
        </message>
        <message>
            <source>Falló la subida.</source>
            <translation>Het uploaden is mislukt.</translation>
        </message>
        <message>
            <source>Falló la subida: el servidor guardó %1 de %2 bytes.</source>
            <translation>Uploaden mislukt: de server heeft %1 van %2 bytes opgeslagen.</translation>
        </message>
        <message>
            <source>Falló la transferencia (error %1 de libcurl).</source>
            <translation>De overdracht is mislukt (libcurl-fout %1).</translation>
        </message>
        <message>
            <source>Falta completar el campo «Servidor».</source>
            <translation>Vul het veld ‘Server’ in.</translation>
        </message>
        <message>
            <source>Falta el mensaje</source>
            <translation>Bericht ontbreekt</translation>
        </message>
        <message>
            <source>Falta el token de GitHub</source>
            <translation>Het GitHub-token ontbreekt</translation>
        </message>
        <message>
            <source>Falta la biblioteca de formato (%1).</source>
            <translation>De opmaakbibliotheek ontbreekt (%1).</translation>
        </message>
        <message>
            <source>Falta marked.js</source>
            <translation>marked.js ontbreekt</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filteren</translation>
        </message>
        <message>
            <source>Filtrar ramas</source>
            <translation>Branches filteren</translation>
        </message>
        <message>
            <source>Filtrar repositorios</source>
            <translation>Repository’s filteren</translation>
        </message>
        <message>
            <source>Fin de archivo</source>
            <translation>Einde van bestand</translation>
        </message>
        <message>
            <source>Fin de línea</source>
            <translation>Regeleinde</translation>
        </message>
        <message>
            <source>Formateando…</source>
            <translation>Opmaken…</translation>
        </message>
        <message>
            <source>Formatear</source>
            <translation>Opmaken</translation>
        </message>
        <message>
            <source>Formatear documento</source>
            <translation>Document opmaken</translation>
        </message>
        <message>
            <source>Formatear selección</source>
            <translation>Selectie opmaken</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>Opmaak</translation>
        </message>
        <message>
            <source>Fragmento</source>
            <translation>Fragment</translation>
        </message>
        <message>
            <source>Fuente</source>
            <translation>Lettertype</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Algemeen</translation>
        </message>
        <message>
            <source>Gestor de servidores</source>
            <translation>Serverbeheer</translation>
        </message>
        <message>
            <source>Gestor de servidores…</source>
            <translation>Serverbeheer…</translation>
        </message>
        <message>
            <source>Gist creado — URL copiada</source>
            <translation>Gist gemaakt — URL gekopieerd</translation>
        </message>
        <message>
            <source>Git</source>
            <translation>Git</translation>
        </message>
        <message>
            <source>Git no acepta ese nombre de rama. Un nombre de rama no puede tener espacios, caracteres de control ni ~ ^ : ? * [ \, ni «..» o «@{», ni empezar con «-» o «.», ni terminar en «/», «.» o «.lock».</source>
            <translation>Git accepteert die branchnaam niet. Een branchnaam mag geen spaties, stuurtekens of ~ ^ : ? * [ \ bevatten, geen ‘..’ of ‘@{’, niet beginnen met ‘-’ of ‘.’ en niet eindigen op ‘/’, ‘.’ of ‘.lock’.</translation>
        </message>
        <message>
            <source>Git no pudo leer el estado del repositorio.</source>
            <translation>Git kon de status van de repository niet lezen.</translation>
        </message>
        <message>
            <source>Git no puede usar el repositorio de %1:</source>
            <translation>Git kan de repository van %1 niet gebruiken:</translation>
        </message>
        <message>
            <source>Git no respondió en %1 s y se detuvo. Puede que un archivo que git lee (.gitignore, .git/HEAD o uno que incluya la configuración) no sea un archivo común.</source>
            <translation>Git antwoordde niet binnen %1 s en is gestopt. Misschien is een bestand dat git leest (.gitignore, .git/HEAD of een bestand dat de configuratie insluit) geen gewoon bestand.</translation>
        </message>
        <message>
            <source>Git no sabe quién firma el commit. Poné tu nombre y tu correo, por ejemplo desde la terminal: «git config --global user.name "Tu Nombre"» y «git config --global user.email tu@correo»; después volvé a confirmar.</source>
            <translation>Git weet niet wie de commit ondertekent. Stel je naam en e-mailadres in, bijvoorbeeld vanuit de terminal: ‘git config --global user.name "Tu Nombre"’ en ‘git config --global user.email tu@correo’; leg daarna opnieuw vast.</translation>
        </message>
        <message>
            <source>Git toma el nombre «-» como la rama anterior; no se puede cambiar a una rama que se llame así.</source>
            <translation>Git vat de naam ‘-’ op als de vorige branch; je kunt niet wisselen naar een branch met die naam.</translation>
        </message>
        <message>
            <source>Git trabaja sobre una carpeta de proyecto.</source>
            <translation>Git werkt op een projectmap.</translation>
        </message>
        <message>
            <source>Git: no se pudo actualizar (fetch)</source>
            <translation>Git: ophalen (fetch) mislukt</translation>
        </message>
        <message>
            <source>Git: no se pudo cambiar de rama</source>
            <translation>Git: kon niet van branch wisselen</translation>
        </message>
        <message>
            <source>Git: no se pudo confirmar (commit)</source>
            <translation>Git: vastleggen (commit) mislukt</translation>
        </message>
        <message>
            <source>Git: no se pudo descartar los cambios</source>
            <translation>Git: kon de wijzigingen niet verwerpen</translation>
        </message>
        <message>
            <source>Git: no se pudo enviar (push)</source>
            <translation>Git: pushen mislukt</translation>
        </message>
        <message>
            <source>Git: no se pudo guardar en stash</source>
            <translation>Git: stashen mislukt</translation>
        </message>
        <message>
            <source>Git: no se pudo preparar los cambios</source>
            <translation>Git: kon de wijzigingen niet klaarzetten</translation>
        </message>
        <message>
            <source>Git: no se pudo quitar del índice</source>
            <translation>Git: kon niet uit de index halen</translation>
        </message>
        <message>
            <source>Git: no se pudo recuperar el stash</source>
            <translation>Git: kon de stash niet terughalen</translation>
        </message>
        <message>
            <source>Git: no se pudo traer (pull)</source>
            <translation>Git: pullen mislukt</translation>
        </message>
        <message>
            <source>GitHub</source>
            <translation>GitHub</translation>
        </message>
        <message>
            <source>GitHub respondió una dirección para clonar que no es de %1: «%2». No se usó: no se envió ni se guardó nada.</source>
            <translation>GitHub gaf een kloonadres dat niet van %1 is: ‘%2’. Het is niet gebruikt: er is niets verzonden of opgeslagen.</translation>
        </message>
        <message>
            <source>Grabando macro</source>
            <translation>Macro opnemen</translation>
        </message>
        <message>
            <source>Grabando macro… (%1 otra vez no; usá «Detener»)</source>
            <translation>Macro opnemen… (niet nog eens %1; gebruik ‘Stoppen’)</translation>
        </message>
        <message>
            <source>Grabar macro</source>
            <translation>Macro opnemen</translation>
        </message>
        <message>
            <source>Grupo (opcional)</source>
            <translation>Groep (optioneel)</translation>
        </message>
        <message>
            <source>Guardado interrumpido: %1</source>
            <translation>Opslaan onderbroken: %1</translation>
        </message>
        <message>
            <source>Guardando…</source>
            <translation>Opslaan…</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Opslaan</translation>
        </message>
        <message>
            <source>Guardar automáticamente los archivos locales al dejar de escribir</source>
            <translation>Lokale bestanden automatisch opslaan als je stopt met typen</translation>
        </message>
        <message>
            <source>Guardar cambios en stash</source>
            <translation>Wijzigingen stashen</translation>
        </message>
        <message>
            <source>Guardar como UTF-8</source>
            <translation>Opslaan als UTF-8</translation>
        </message>
        <message>
            <source>Guardar como…</source>
            <translation>Opslaan als…</translation>
        </message>
        <message>
            <source>Guardar con la copia junto al archivo</source>
            <translation>Opslaan met de kopie naast het bestand</translation>
        </message>
        <message>
            <source>Guardar con pérdida</source>
            <translation>Opslaan met verlies</translation>
        </message>
        <message>
            <source>Guardar la contraseña en el llavero</source>
            <translation>Wachtwoord in de sleutelbos bewaren</translation>
        </message>
        <message>
            <source>Guardar la macro…</source>
            <translation>Macro opslaan…</translation>
        </message>
        <message>
            <source>Guardar macro</source>
            <translation>Macro opslaan</translation>
        </message>
        <message>
            <source>Guardar todo</source>
            <translation>Alles opslaan</translation>
        </message>
        <message>
            <source>Guardar una copia…</source>
            <translation>Kopie opslaan…</translation>
        </message>
        <message>
            <source>Guardar…</source>
            <translation>Opslaan…</translation>
        </message>
        <message>
            <source>Guardá tus servidores SFTP, FTP o FTPS para editar sus archivos directamente.</source>
            <translation>Bewaar je SFTP-, FTP- of FTPS-servers om hun bestanden direct te bewerken.</translation>
        </message>
        <message>
            <source>Guía de columna: %1</source>
            <translation>Kolomhulplijn: %1</translation>
        </message>
        <message>
            <source>Guía de columna: no</source>
            <translation>Kolomhulplijn: uit</translation>
        </message>
        <message>
            <source>Guías de sangría</source>
            <translation>Inspringhulplijnen</translation>
        </message>
        <message>
            <source>HTML: codificar entidades</source>
            <translation>HTML: entiteiten coderen</translation>
        </message>
        <message>
            <source>HTML: decodificar entidades</source>
            <translation>HTML: entiteiten decoderen</translation>
        </message>
        <message>
            <source>Hacer lo mismo con los demás</source>
            <translation>Hetzelfde doen voor de rest</translation>
        </message>
        <message>
            <source>Hash</source>
            <translation>Hash</translation>
        </message>
        <message>
            <source>Hay archivos en conflicto. Resolvé cada conflicto, prepará esos archivos y volvé a confirmar.</source>
            <translation>Er zijn bestanden met conflicten. Los elk conflict op, zet die bestanden klaar en leg opnieuw vast.</translation>
        </message>
        <message>
            <source>Hay archivos subiéndose a un servidor</source>
            <translation>Er worden bestanden naar een server geüpload</translation>
        </message>
        <message>
            <source>Hay caracteres que no existen en %1</source>
            <translation>Sommige tekens bestaan niet in %1</translation>
        </message>
        <message>
            <source>Hay demasiados archivos abiertos.</source>
            <translation>Er zijn te veel bestanden geopend.</translation>
        </message>
        <message>
            <source>Hay demasiados enlaces simbólicos en la ruta.</source>
            <translation>Te veel symbolische koppelingen in het pad.</translation>
        </message>
        <message>
            <source>Herramientas</source>
            <translation>Gereedschap</translation>
        </message>
        <message>
            <source>Hexadecimal → texto</source>
            <translation>Hexadecimaal → tekst</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>Geschiedenis</translation>
        </message>
        <message>
            <source>Hubo un error de lectura o escritura en el disco (puede estar fallando o desconectado). Tu texto sigue en la pestaña: guardalo en otro lugar.</source>
            <translation>Er trad een lees- of schrijffout op de schijf op (hij is misschien defect of losgekoppeld). Je tekst staat nog in het tabblad: sla hem ergens anders op.</translation>
        </message>
        <message>
            <source>Idioma</source>
            <translation>Taal</translation>
        </message>
        <message>
            <source>Ignorar</source>
            <translation>Negeren</translation>
        </message>
        <message>
            <source>Ignorar espacios</source>
            <translation>Witruimte negeren</translation>
        </message>
        <message>
            <source>Importación terminada</source>
            <translation>Importeren voltooid</translation>
        </message>
        <message>
            <source>Importar</source>
            <translation>Importeren</translation>
        </message>
        <message>
            <source>Importar de FileZilla…</source>
            <translation>Importeren uit FileZilla…</translation>
        </message>
        <message>
            <source>Importar de ~/.ssh/config</source>
            <translation>Importeren uit ~/.ssh/config</translation>
        </message>
        <message>
            <source>Imprimir…</source>
            <translation>Afdrukken…</translation>
        </message>
        <message>
            <source>Incluir (p. ej. *.php, *.js)</source>
            <translation>Opnemen (bijv. *.php, *.js)</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Invoegen</translation>
        </message>
        <message>
            <source>Insertar Lorem ipsum</source>
            <translation>Lorem ipsum invoegen</translation>
        </message>
        <message>
            <source>Insertar UUID</source>
            <translation>UUID invoegen</translation>
        </message>
        <message>
            <source>Insertar espacios al pulsar Tab</source>
            <translation>Spaties invoegen bij Tab</translation>
        </message>
        <message>
            <source>Insertar fecha</source>
            <translation>Datum invoegen</translation>
        </message>
        <message>
            <source>Insertar fecha y hora</source>
            <translation>Datum en tijd invoegen</translation>
        </message>
        <message>
            <source>Insertar marca Unix</source>
            <translation>Unix-tijdstempel invoegen</translation>
        </message>
        <message>
            <source>Instalá PHP (por ejemplo con apt: sudo apt install php-cli) o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>Installeer PHP (bijvoorbeeld met apt: sudo apt install php-cli) of geef het pad op in Instellingen › Gereedschap.</translation>
        </message>
        <message>
            <source>Interlineado: %1</source>
            <translation>Regelafstand: %1</translation>
        </message>
        <message>
            <source>Invertir</source>
            <translation>Omkeren</translation>
        </message>
        <message>
            <source>Invertir el orden de las líneas</source>
            <translation>Volgorde van regels omkeren</translation>
        </message>
        <message>
            <source>Invertir mayúsculas</source>
            <translation>Hoofdletters omkeren</translation>
        </message>
        <message>
            <source>Invirtiendo…</source>
            <translation>Omkeren…</translation>
        </message>
        <message>
            <source>Invisibles</source>
            <translation>Onzichtbare tekens</translation>
        </message>
        <message>
            <source>Ir a la definición</source>
            <translation>Ga naar definitie</translation>
        </message>
        <message>
            <source>Ir a la llave correspondiente</source>
            <translation>Ga naar bijbehorend haakje</translation>
        </message>
        <message>
            <source>Ir a la línea %1</source>
            <translation>Ga naar regel %1</translation>
        </message>
        <message>
            <source>Ir a la línea (%1)</source>
            <translation>Ga naar regel (%1)</translation>
        </message>
        <message>
            <source>Ir a la línea…</source>
            <translation>Ga naar regel…</translation>
        </message>
        <message>
            <source>Ir a la otra vista</source>
            <translation>Naar de andere weergave</translation>
        </message>
        <message>
            <source>Ir a un archivo del proyecto…  (escribí «:» para ir a una línea, «@» para símbolos)</source>
            <translation>Ga naar een projectbestand…  (typ ‘:’ voor een regel, ‘@’ voor symbolen)</translation>
        </message>
        <message>
            <source>Ir a un archivo…</source>
            <translation>Ga naar bestand…</translation>
        </message>
        <message>
            <source>Ir a un símbolo…</source>
            <translation>Ga naar symbool…</translation>
        </message>
        <message>
            <source>Ir a una función, clase o sección…</source>
            <translation>Ga naar een functie, klasse of sectie…</translation>
        </message>
        <message>
            <source>JSON no válido</source>
            <translation>Ongeldige JSON</translation>
        </message>
        <message>
            <source>JSON: ordenar claves</source>
            <translation>JSON: sleutels sorteren</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 1.000.000 de caracteres).</source>
            <translation>De afkorting is te groot om uit te vouwen (meer dan 1.000.000 tekens).</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 10.000 elementos).</source>
            <translation>De afkorting is te groot om uit te vouwen (meer dan 10.000 elementen).</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 100 niveles).</source>
            <translation>De afkorting is te groot om uit te vouwen (meer dan 100 niveaus).</translation>
        </message>
        <message>
            <source>La búsqueda falló en el servidor: </source>
            <translation>Het zoeken is mislukt op de server: </translation>
        </message>
        <message>
            <source>La carpeta abierta no es un repositorio Git.</source>
            <translation>De geopende map is geen Git-repository.</translation>
        </message>
        <message>
            <source>La carpeta de %1 no existe</source>
            <translation>De map van %1 bestaat niet</translation>
        </message>
        <message>
            <source>La carpeta ya tiene un repositorio Git.</source>
            <translation>De map heeft al een Git-repository.</translation>
        </message>
        <message>
            <source>La comprobación no terminó en %1 s y se detuvo.</source>
            <translation>De controle was niet binnen %1 s klaar en is gestopt.</translation>
        </message>
        <message>
            <source>La configuración quedó guardada en «%1».</source>
            <translation>De instellingen zijn opgeslagen in ‘%1’.</translation>
        </message>
        <message>
            <source>La contraseña se guardó solo para esta sesión.</source>
            <translation>Het wachtwoord is alleen voor deze sessie opgeslagen.</translation>
        </message>
        <message>
            <source>La contraseña tiene caracteres no válidos.</source>
            <translation>Het wachtwoord bevat ongeldige tekens.</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» (%2) no se pudo leer. Quedó en su lugar y se volverá a intentar la próxima vez que abras ZudeZAR.</source>
            <translation>De reservekopie van ‘%1’ (%2) kon niet worden gelezen. Ze is blijven staan en wordt opnieuw geprobeerd wanneer je ZudeZAR de volgende keer opent.</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» no es texto UTF-8 válido; quedó guardada aparte en %2.</source>
            <translation>De reservekopie van ‘%1’ is geen geldige UTF-8-tekst; ze is apart bewaard in %2.</translation>
        </message>
        <message>
            <source>La dirección no nombra un repositorio.</source>
            <translation>Het adres wijst geen repository aan.</translation>
        </message>
        <message>
            <source>La expresión regular tarda demasiado</source>
            <translation>De reguliere expressie duurt te lang</translation>
        </message>
        <message>
            <source>La huella del servidor %1 cambió respecto de la guardada en ~/.ssh/known_hosts. Si es un cambio legítimo, quitá la línea vieja con: ssh-keygen -R %2</source>
            <translation>De vingerafdruk van server %1 wijkt af van die in ~/.ssh/known_hosts. Is de wijziging terecht, verwijder dan de oude regel met: ssh-keygen -R %2</translation>
        </message>
        <message>
            <source>La huella del servidor %1 no está en ~/.ssh/known_hosts y la configuración de ssh pide conocerla de antemano. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>De vingerafdruk van server %1 staat niet in ~/.ssh/known_hosts en de ssh-configuratie vereist dat die vooraf bekend is. Maak één keer verbinding met ssh in een terminal om hem te controleren en te accepteren.</translation>
        </message>
        <message>
            <source>La lista de sitios quedó guardada en «%1».</source>
            <translation>De lijst met sites is opgeslagen in ‘%1’.</translation>
        </message>
        <message>
            <source>La operación no es válida para este ítem.</source>
            <translation>De bewerking is niet geldig voor dit item.</translation>
        </message>
        <message>
            <source>La pestaña tiene el texto nuevo, sin guardar.</source>
            <translation>Het tabblad heeft de nieuwe tekst, niet opgeslagen.</translation>
        </message>
        <message>
            <source>La rama %1 tiene commits sin enviar</source>
            <translation>Branch %1 heeft niet-gepushte commits</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es JSON válido (%1).</source>
            <translation>Het antwoord van GitHub is geen geldige JSON (%1).</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta la lista de repositorios.</source>
            <translation>Het antwoord van GitHub is niet zoals verwacht: de lijst met repository’s ontbreekt.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta un objeto de repositorio.</source>
            <translation>Het antwoord van GitHub is niet zoals verwacht: een repository-object ontbreekt.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: «%1» falta o no tiene el tipo correcto.</source>
            <translation>Het antwoord van GitHub is niet zoals verwacht: ‘%1’ ontbreekt of heeft het verkeerde type.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub pasó de %1 y se descartó. Probá de nuevo más tarde.</source>
            <translation>Het antwoord van GitHub was groter dan %1 en is weggegooid. Probeer het later opnieuw.</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres de control.</source>
            <translation>Het pad bevat besturingstekens.</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres no válidos (saltos de línea o caracteres nulos).</source>
            <translation>Het pad bevat ongeldige tekens (regeleinden of nultekens).</translation>
        </message>
        <message>
            <source>La transferencia quedó incompleta.</source>
            <translation>De overdracht is onvolledig gebleven.</translation>
        </message>
        <message>
            <source>La versión de libcurl instalada no admite FTP o FTPS.</source>
            <translation>De geïnstalleerde versie van libcurl ondersteunt geen FTP of FTPS.</translation>
        </message>
        <message>
            <source>La vista previa no muestra tus últimos cambios: con un documento tan grande no se actualiza mientras escribís. Tocá «Actualizar» para verlos.</source>
            <translation>De voorvertoning toont je laatste wijzigingen niet: bij zo’n groot document wordt ze niet bijgewerkt terwijl je typt. Klik op ‘Vernieuwen’ om ze te zien.</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el proceso que dibujaba la página llegó a su límite y se cerró.</source>
            <translation>De voorvertoning had geen geheugen meer: het proces dat de pagina tekende bereikte zijn limiet en is gesloten.</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el sistema cerró el proceso que dibujaba la página.</source>
            <translation>De voorvertoning had geen geheugen meer: het systeem heeft het proces gesloten dat de pagina tekende.</translation>
        </message>
        <message>
            <source>Las copias de seguridad y la sesión están al día de nuevo.</source>
            <translation>De reservekopieën en de sessie zijn weer bijgewerkt.</translation>
        </message>
        <message>
            <source>Las macros guardadas no se pudieron leer ni apartar; «%1» no se modificará: %2.</source>
            <translation>De opgeslagen macro’s konden niet worden gelezen of apart gezet; ‘%1’ wordt niet gewijzigd: %2.</translation>
        </message>
        <message>
            <source>Las macros quedaron guardadas.</source>
            <translation>De macro’s zijn opgeslagen.</translation>
        </message>
        <message>
            <source>Lenguaje</source>
            <translation>Taal</translation>
        </message>
        <message>
            <source>Letra</source>
            <translation>Lettertype</translation>
        </message>
        <message>
            <source>Limpiar</source>
            <translation>Wissen</translation>
        </message>
        <message>
            <source>Lista de funciones</source>
            <translation>Functielijst</translation>
        </message>
        <message>
            <source>Lista de pestañas</source>
            <translation>Tabbladlijst</translation>
        </message>
        <message>
            <source>Lo que respondió git:</source>
            <translation>Antwoord van git:</translation>
        </message>
        <message>
            <source>Los archivos abiertos se modifican en el editor (se puede deshacer); los demás se guardan directamente en disco.</source>
            <translation>Geopende bestanden worden in de editor gewijzigd (ongedaan te maken); de overige worden direct op schijf opgeslagen.</translation>
        </message>
        <message>
            <source>Los archivos con BOM o UTF-8 válido se detectan solos. Los sitios PHP antiguos suelen estar en Windows-1252 o ISO-8859-1.</source>
            <translation>Bestanden met een BOM of geldige UTF-8 worden vanzelf herkend. Oude PHP-sites staan vaak in Windows-1252 of ISO-8859-1.</translation>
        </message>
        <message>
            <source>Los cambios del stash chocan con los del árbol de trabajo. Resolvé los conflictos; el stash se conserva hasta que lo borres.</source>
            <translation>De wijzigingen in de stash botsen met die in de werkmap. Los de conflicten op; de stash blijft bewaard tot je hem verwijdert.</translation>
        </message>
        <message>
            <source>Los cambios no se pueden guardar</source>
            <translation>De wijzigingen kunnen niet worden bewaard</translation>
        </message>
        <message>
            <source>Los permisos se escriben en octal, con cifras del 0 al 7 (hasta 7777).</source>
            <translation>Rechten worden in octaal geschreven, met cijfers van 0 tot 7 (tot 7777).</translation>
        </message>
        <message>
            <source>Los textos son idénticos</source>
            <translation>De teksten zijn identiek</translation>
        </message>
        <message>
            <source>Lín %1, Col %2</source>
            <translation>Rg %1, Kol %2</translation>
        </message>
        <message>
            <source>Línea %1: sin confirmar todavía</source>
            <translation>Regel %1: nog niet vastgelegd</translation>
        </message>
        <message>
            <source>Línea (1–</source>
            <translation>Regel (1–</translation>
        </message>
        <message>
            <source>Línea añadida</source>
            <translation>Regel toegevoegd</translation>
        </message>
        <message>
            <source>Línea eliminada</source>
            <translation>Regel verwijderd</translation>
        </message>
        <message>
            <source>Línea modificada</source>
            <translation>Regel gewijzigd</translation>
        </message>
        <message>
            <source>MAYÚSCULAS</source>
            <translation>HOOFDLETTERS</translation>
        </message>
        <message>
            <source>Mac clásico (CR)</source>
            <translation>Klassieke Mac (CR)</translation>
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
            <translation>Macro opgenomen: %1 stappen</translation>
        </message>
        <message>
            <source>Macros guardadas</source>
            <translation>Opgeslagen macro’s</translation>
        </message>
        <message>
            <source>Mapa del documento</source>
            <translation>Documentoverzicht</translation>
        </message>
        <message>
            <source>Mapa del documento (minimapa)</source>
            <translation>Documentoverzicht (minimap)</translation>
        </message>
        <message>
            <source>Marcador anterior</source>
            <translation>Vorige bladwijzer</translation>
        </message>
        <message>
            <source>Marcador siguiente</source>
            <translation>Volgende bladwijzer</translation>
        </message>
        <message>
            <source>Marcadores</source>
            <translation>Bladwijzers</translation>
        </message>
        <message>
            <source>Marcar en el margen las líneas cambiadas respecto de Git</source>
            <translation>Ten opzichte van Git gewijzigde regels in de marge markeren</translation>
        </message>
        <message>
            <source>Marcar todas</source>
            <translation>Alles markeren</translation>
        </message>
        <message>
            <source>Marcar todas las coincidencias</source>
            <translation>Alle overeenkomsten markeren</translation>
        </message>
        <message>
            <source>Mayúsculas</source>
            <translation>Hoofdletters</translation>
        </message>
        <message>
            <source>Mensaje del commit (Ctrl+↩ para confirmar)</source>
            <translation>Commitbericht (Ctrl+↩ om vast te leggen)</translation>
        </message>
        <message>
            <source>Mezclando…</source>
            <translation>Schudden…</translation>
        </message>
        <message>
            <source>Mezclar</source>
            <translation>Schudden</translation>
        </message>
        <message>
            <source>Mezclar líneas</source>
            <translation>Regels schudden</translation>
        </message>
        <message>
            <source>Minimizar</source>
            <translation>Minimaliseren</translation>
        </message>
        <message>
            <source>Minúsculas</source>
            <translation>Kleine letters</translation>
        </message>
        <message>
            <source>Modificado</source>
            <translation>Gewijzigd</translation>
        </message>
        <message>
            <source>Modificado: </source>
            <translation>Gewijzigd: </translation>
        </message>
        <message>
            <source>Modo extendido (\n, \t, \0)</source>
            <translation>Uitgebreide modus (\n, \t, \0)</translation>
        </message>
        <message>
            <source>Modo pasivo</source>
            <translation>Passieve modus</translation>
        </message>
        <message>
            <source>Mostrar archivos ocultos en el explorador</source>
            <translation>Verborgen bestanden in de verkenner tonen</translation>
        </message>
        <message>
            <source>Mostrar en el explorador</source>
            <translation>Tonen in de verkenner</translation>
        </message>
        <message>
            <source>Mostrar en el gestor de archivos</source>
            <translation>Tonen in bestandsbeheer</translation>
        </message>
        <message>
            <source>Mostrar espacios y tabulaciones</source>
            <translation>Spaties en tabs tonen</translation>
        </message>
        <message>
            <source>Mostrar espacios, tabulaciones y saltos</source>
            <translation>Spaties, tabs en regeleinden tonen</translation>
        </message>
        <message>
            <source>Mostrar la carpeta de datos de ZudeZAR</source>
            <translation>Gegevensmap van ZudeZAR tonen</translation>
        </message>
        <message>
            <source>Mostrar reemplazar</source>
            <translation>Vervangen tonen</translation>
        </message>
        <message>
            <source>Mostrar u ocultar la barra lateral</source>
            <translation>Zijbalk tonen of verbergen</translation>
        </message>
        <message>
            <source>Mover a la otra vista</source>
            <translation>Verplaatsen naar de andere weergave</translation>
        </message>
        <message>
            <source>Mover a la papelera</source>
            <translation>Naar prullenbak verplaatsen</translation>
        </message>
        <message>
            <source>Mover a la papelera…</source>
            <translation>Naar prullenbak verplaatsen…</translation>
        </message>
        <message>
            <source>Mover líneas</source>
            <translation>Regels verplaatsen</translation>
        </message>
        <message>
            <source>Mover líneas abajo</source>
            <translation>Regels omlaag</translation>
        </message>
        <message>
            <source>Mover líneas arriba</source>
            <translation>Regels omhoog</translation>
        </message>
        <message>
            <source>Más</source>
            <translation>Meer</translation>
        </message>
        <message>
            <source>Más tarde</source>
            <translation>Later</translation>
        </message>
        <message>
            <source>Método</source>
            <translation>Methode</translation>
        </message>
        <message>
            <source>Nada todavía</source>
            <translation>Nog niets</translation>
        </message>
        <message>
            <source>Navegador</source>
            <translation>Browser</translation>
        </message>
        <message>
            <source>Ninguna aplicación del escritorio abre:

%1

Copiá la ruta para abrirla de otro modo.</source>
            <translation>Geen toepassing van het bureaublad opent:

%1

Kopieer het pad om het op een andere manier te openen.</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Nee</translation>
        </message>
        <message>
            <source>No encontrado — por ejemplo /usr/bin/php</source>
            <translation>Niet gevonden — bijvoorbeeld /usr/bin/php</translation>
        </message>
        <message>
            <source>No es un archivo común: es una tubería, un dispositivo o un socket.</source>
            <translation>Geen gewoon bestand: het is een pipe, een apparaat of een socket.</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta</source>
            <translation>Het bestand of de map bestaat niet</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta.</source>
            <translation>Het bestand of de map bestaat niet.</translation>
        </message>
        <message>
            <source>No guardar</source>
            <translation>Niet opslaan</translation>
        </message>
        <message>
            <source>No había cambiado ningún archivo todavía.</source>
            <translation>Er was nog geen enkel bestand gewijzigd.</translation>
        </message>
        <message>
            <source>No había hosts nuevos.</source>
            <translation>Er waren geen nieuwe hosts.</translation>
        </message>
        <message>
            <source>No hay cambios</source>
            <translation>Geen wijzigingen</translation>
        </message>
        <message>
            <source>No hay cambios guardados en el stash. Guardá cambios con «Guardar cambios en stash» para recuperarlos después.</source>
            <translation>Er zijn geen wijzigingen in de stash bewaard. Bewaar wijzigingen met ‘Wijzigingen stashen’ om ze later terug te halen.</translation>
        </message>
        <message>
            <source>No hay cambios preparados</source>
            <translation>Geen klaargezette wijzigingen</translation>
        </message>
        <message>
            <source>No hay conexión SFTP abierta.</source>
            <translation>Er is geen SFTP-verbinding open.</translation>
        </message>
        <message>
            <source>No hay conexión con el servidor.</source>
            <translation>Er is geen verbinding met de server.</translation>
        </message>
        <message>
            <source>No hay conexión disponible con %1.</source>
            <translation>Er is geen verbinding met %1 beschikbaar.</translation>
        </message>
        <message>
            <source>No hay formateador para %1</source>
            <translation>Geen formatter voor %1</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera de %1 al lado del original: el disco está lleno.</source>
            <translation>Er is op de server geen ruimte voor een volledige kopie van %1 naast het origineel: de schijf is vol.</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera del archivo al lado del original: el disco o la cuota están llenos.</source>
            <translation>Er is op de server geen ruimte voor een volledige kopie van het bestand naast het origineel: de schijf of het quotum is vol.</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco está lleno (%1).</source>
            <translation>Er is geen ruimte op de server: de schijf is vol (%1).</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco o la cuota están llenos.</source>
            <translation>Er is geen ruimte op de server: de schijf of het quotum is vol.</translation>
        </message>
        <message>
            <source>No hay macros guardadas</source>
            <translation>Geen opgeslagen macro’s</translation>
        </message>
        <message>
            <source>No hay memoria suficiente para la transferencia.</source>
            <translation>Er is niet genoeg geheugen voor de overdracht.</translation>
        </message>
        <message>
            <source>No hay memoria suficiente.</source>
            <translation>Er is niet genoeg geheugen.</translation>
        </message>
        <message>
            <source>No hay nada en el stash</source>
            <translation>Niets in de stash</translation>
        </message>
        <message>
            <source>No hay nada para confirmar.</source>
            <translation>Er is niets om vast te leggen.</translation>
        </message>
        <message>
            <source>No hay ninguna carpeta abierta.</source>
            <translation>Er is geen map geopend.</translation>
        </message>
        <message>
            <source>No hay ningún servidor configurado con ese identificador.</source>
            <translation>Er is geen server met die identificatie ingesteld.</translation>
        </message>
        <message>
            <source>No hay repositorio</source>
            <translation>Geen repository</translation>
        </message>
        <message>
            <source>No hay ruta hasta %1. Revisá la red o la VPN.</source>
            <translation>Geen route naar %1. Controleer het netwerk of de VPN.</translation>
        </message>
        <message>
            <source>No hay transferencias. Arrastrá archivos al explorador del servidor para subirlos.</source>
            <translation>Geen overdrachten. Sleep bestanden naar de serververkenner om ze te uploaden.</translation>
        </message>
        <message>
            <source>No hay un navegador instalado que abra esta dirección:

%1

Copiala para abrirla en otro navegador, o instalá uno.</source>
            <translation>Geen geïnstalleerde browser opent dit adres:

%1

Kopieer het om het in een andere browser te openen, of installeer er een.</translation>
        </message>
        <message>
            <source>No hay una papelera disponible para este ítem.</source>
            <translation>Er is geen prullenbak beschikbaar voor dit item.</translation>
        </message>
        <message>
            <source>No hay ~/.ssh/config</source>
            <translation>Er is geen ~/.ssh/config</translation>
        </message>
        <message>
            <source>No hubo lugar en el disco para el historial para deshacer de «%1»: se descartaron sus pasos para no llenar la memoria.</source>
            <translation>Er was geen ruimte op de schijf voor de geschiedenis om ongedaan te maken van ‘%1’: de stappen zijn verwijderd om het geheugen niet te vullen.</translation>
        </message>
        <message>
            <source>No lo pide el servidor de «%1» sino otro paso de la conexión (un servidor intermedio o un programa de la configuración de ssh): la contraseña guardada del sitio no se le envía.</source>
            <translation>Dit wordt niet gevraagd door de server van ‘%1’ maar door een andere stap van de verbinding (een tussenserver of een programma uit de ssh-configuratie): het opgeslagen wachtwoord van de site wordt er niet naartoe gestuurd.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Er is geen ruimte meer op de schijf van %1. Om %2 op te slaan door in hetzelfde bestand te schrijven (het heeft andere koppelingen, of de map staat geen nieuwe bestanden toe), bewaart ZudeZAR eerst een kopie van de vorige inhoud naast het bestand, in %1, en die past niet. Het bestand is niet gewijzigd: maak ruimte vrij op die schijf en sla opnieuw op, of sla het ergens anders op.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Er is geen ruimte meer op de schijf van de gegevensmap van ZudeZAR (%1). Om %2 op te slaan door in hetzelfde bestand te schrijven (het heeft andere koppelingen, of de map staat geen nieuwe bestanden toe), bewaart ZudeZAR daar eerst een kopie van de vorige inhoud, en die past niet. Het bestand is niet gewijzigd: maak ruimte vrij op die schijf en sla opnieuw op, of sla het ergens anders op.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco para guardar %1</source>
            <translation>Er is geen ruimte meer op de schijf om %1 op te slaan</translation>
        </message>
        <message>
            <source>No queda espacio en el disco.</source>
            <translation>Er is geen ruimte meer op de schijf.</translation>
        </message>
        <message>
            <source>No se aceptó la huella de un servidor de la conexión, que no está en ~/.ssh/known_hosts. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>De vingerafdruk van een server van de verbinding, die niet in ~/.ssh/known_hosts staat, is niet geaccepteerd. Maak één keer verbinding met ssh in een terminal om hem te controleren en te accepteren.</translation>
        </message>
        <message>
            <source>No se aplicó el formato: el documento cambió mientras se formateaba.</source>
            <translation>De opmaak is niet toegepast: het document is tijdens het opmaken gewijzigd.</translation>
        </message>
        <message>
            <source>No se aplicó «%1»: el documento cambió mientras tanto.</source>
            <translation>‘%1’ is niet toegepast: het document is intussen gewijzigd.</translation>
        </message>
        <message>
            <source>No se convirtió a %1: el documento cambió mientras se comprobaba.</source>
            <translation>Niet omgezet naar %1: het document is tijdens de controle gewijzigd.</translation>
        </message>
        <message>
            <source>No se encontraron funciones.</source>
            <translation>Geen functies gevonden.</translation>
        </message>
        <message>
            <source>No se encontró PHP. Instalalo (por ejemplo con «sudo apt install php-cli») o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>PHP is niet gevonden. Installeer het (bijvoorbeeld met ‘sudo apt install php-cli’) of geef het pad op in Instellingen › Gereedschap.</translation>
        </message>
        <message>
            <source>No se encontró el archivo</source>
            <translation>Bestand niet gevonden</translation>
        </message>
        <message>
            <source>No se encontró el archivo de configuración de SSH.</source>
            <translation>Het SSH-configuratiebestand is niet gevonden.</translation>
        </message>
        <message>
            <source>No se encontró git. Instalalo con «sudo apt install git».</source>
            <translation>git is niet gevonden. Installeer het met ‘sudo apt install git’.</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1.</source>
            <translation>Server %1 is niet gevonden.</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1. Revisá el nombre.</source>
            <translation>Server %1 is niet gevonden. Controleer de naam.</translation>
        </message>
        <message>
            <source>No se escribió en %1</source>
            <translation>Er is niets naar %1 geschreven</translation>
        </message>
        <message>
            <source>No se escribió encima directamente: un corte lo dejaría incompleto.</source>
            <translation>Er is niet direct overheen geschreven: een onderbreking zou het onvolledig laten.</translation>
        </message>
        <message>
            <source>No se guardaron los cambios de los sitios: «%1» pasaría de %2, más de lo que el programa puede volver a leer. El archivo conserva la lista anterior.</source>
            <translation>De wijzigingen in de sites zijn niet opgeslagen: ‘%1’ zou groter worden dan %2, meer dan het programma opnieuw kan inlezen. Het bestand behoudt de vorige lijst.</translation>
        </message>
        <message>
            <source>No se pudieron guardar las copias de seguridad de %1 — %2</source>
            <translation>Kon de reservekopieën van %1 niet opslaan — %2</translation>
        </message>
        <message>
            <source>No se pudieron guardar las macros: %1.</source>
            <translation>Kon de macro’s niet opslaan: %1.</translation>
        </message>
        <message>
            <source>No se pudieron leer los certificados de confianza del sistema.</source>
            <translation>Kon de vertrouwde certificaten van het systeem niet lezen.</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados en «%1» ni apartarlos; no se escribirá sobre ellos.</source>
            <translation>De opgeslagen sites in ‘%1’ konden niet worden gelezen of apart gezet; er wordt niet overheen geschreven.</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados; quedaron aparte en «%1».</source>
            <translation>De opgeslagen sites konden niet worden gelezen; ze staan apart in ‘%1’.</translation>
        </message>
        <message>
            <source>No se pudo abrir %1</source>
            <translation>%1 kon niet worden geopend</translation>
        </message>
        <message>
            <source>No se pudo abrir con otra aplicación</source>
            <translation>Kon niet met een andere toepassing worden geopend</translation>
        </message>
        <message>
            <source>No se pudo abrir el navegador</source>
            <translation>De browser kon niet worden geopend</translation>
        </message>
        <message>
            <source>No se pudo arreglar %1</source>
            <translation>%1 kon niet worden hersteld</translation>
        </message>
        <message>
            <source>No se pudo cambiar los permisos</source>
            <translation>De rechten konden niet worden gewijzigd</translation>
        </message>
        <message>
            <source>No se pudo cargar la página de la vista previa.</source>
            <translation>De pagina van de voorvertoning kon niet worden geladen.</translation>
        </message>
        <message>
            <source>No se pudo cargar la vista previa: %1</source>
            <translation>Kan het voorbeeld niet laden: %1</translation>
        </message>
        <message>
            <source>No se pudo clonar</source>
            <translation>Klonen mislukt</translation>
        </message>
        <message>
            <source>No se pudo compactar</source>
            <translation>Compact maken mislukt</translation>
        </message>
        <message>
            <source>No se pudo comparar con HEAD</source>
            <translation>Vergelijken met HEAD is niet gelukt</translation>
        </message>
        <message>
            <source>No se pudo conectar a través del proxy (variables ftp_proxy o all_proxy).</source>
            <translation>Kon geen verbinding maken via de proxy (variabelen ftp_proxy of all_proxy).</translation>
        </message>
        <message>
            <source>No se pudo conectar con %1:%2.</source>
            <translation>Kon geen verbinding maken met %1:%2.</translation>
        </message>
        <message>
            <source>No se pudo conectar con GitHub. Revisá tu conexión a internet.</source>
            <translation>Kan geen verbinding maken met GitHub. Controleer je internetverbinding.</translation>
        </message>
        <message>
            <source>No se pudo copiar %1</source>
            <translation>Kon %1 niet kopiëren</translation>
        </message>
        <message>
            <source>No se pudo crear el archivo</source>
            <translation>Kon het bestand niet maken</translation>
        </message>
        <message>
            <source>No se pudo crear el gist</source>
            <translation>Gist kon niet worden gemaakt</translation>
        </message>
        <message>
            <source>No se pudo crear el repositorio</source>
            <translation>Kon de repository niet maken</translation>
        </message>
        <message>
            <source>No se pudo crear la carpeta</source>
            <translation>Kon de map niet maken</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1. Revisá el espacio libre y los permisos.</source>
            <translation>Kon geen tijdelijk bestand maken in %1. Controleer de vrije ruimte en de rechten.</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1: la ruta de esa carpeta no deja lugar para el nombre de un archivo. Elegí en TMPDIR una carpeta de ruta más corta.</source>
            <translation>Kon geen tijdelijk bestand maken in %1: het pad van die map laat geen ruimte voor een bestandsnaam. Kies in TMPDIR een map met een korter pad.</translation>
        </message>
        <message>
            <source>No se pudo decodificar</source>
            <translation>Kan niet decoderen</translation>
        </message>
        <message>
            <source>No se pudo descargar</source>
            <translation>Downloaden mislukt</translation>
        </message>
        <message>
            <source>No se pudo duplicar</source>
            <translation>Dupliceren mislukt</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: </source>
            <translation>Kon %1 niet uitvoeren: </translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: %2</source>
            <translation>%1 kon niet worden uitgevoerd: %2</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: no está instalado. Instalalo con «sudo apt install openssh-client».</source>
            <translation>Kon %1 niet uitvoeren: het is niet geïnstalleerd. Installeer het met ‘sudo apt install openssh-client’.</translation>
        </message>
        <message>
            <source>No se pudo ejecutar PHP: </source>
            <translation>PHP kon niet worden uitgevoerd: </translation>
        </message>
        <message>
            <source>No se pudo eliminar</source>
            <translation>Verwijderen mislukt</translation>
        </message>
        <message>
            <source>No se pudo escribir el texto editado en %1 para preguntarle a Git. Revisá el espacio libre y los permisos.</source>
            <translation>Kon de bewerkte tekst niet naar %1 schrijven om Git te vragen. Controleer de vrije ruimte en de rechten.</translation>
        </message>
        <message>
            <source>No se pudo formatear</source>
            <translation>Opmaken mislukt</translation>
        </message>
        <message>
            <source>No se pudo guardar</source>
            <translation>Opslaan mislukt</translation>
        </message>
        <message>
            <source>No se pudo guardar </source>
            <translation>Kon niet opslaan: </translation>
        </message>
        <message>
            <source>No se pudo guardar %1</source>
            <translation>Kon %1 niet opslaan</translation>
        </message>
        <message>
            <source>No se pudo guardar %1 a través de un archivo temporal</source>
            <translation>%1 kon niet via een tijdelijk bestand worden opgeslagen</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 en la carpeta de datos de ZudeZAR (%2): %3 El archivo no se modificó.</source>
            <translation>Er kon vooraf geen kopie van de vorige inhoud van %1 worden bewaard in de gegevensmap van ZudeZAR (%2): %3 Het bestand is niet gewijzigd.</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 junto al archivo, en %2: %3 El archivo no se modificó.</source>
            <translation>Er kon vooraf geen kopie van de vorige inhoud van %1 naast het bestand worden bewaard, in %2: %3 Het bestand is niet gewijzigd.</translation>
        </message>
        <message>
            <source>No se pudo guardar la configuración en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>Kon de instellingen niet opslaan in ‘%1’ — %2 ZudeZAR probeert het zelf opnieuw.</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia</source>
            <translation>Kon de kopie niet opslaan</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia de seguridad de %1 — %2</source>
            <translation>Kon de reservekopie van %1 niet opslaan — %2</translation>
        </message>
        <message>
            <source>No se pudo guardar la lista de sitios en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>Kon de lijst met sites niet opslaan in ‘%1’ — %2 ZudeZAR probeert het zelf opnieuw.</translation>
        </message>
        <message>
            <source>No se pudo guardar la sesión — %1</source>
            <translation>Kon de sessie niet opslaan — %1</translation>
        </message>
        <message>
            <source>No se pudo iniciar JavaScriptCore</source>
            <translation>JavaScriptCore kon niet worden gestart</translation>
        </message>
        <message>
            <source>No se pudo iniciar el servidor PHP</source>
            <translation>De PHP-server kon niet worden gestart</translation>
        </message>
        <message>
            <source>No se pudo iniciar libcurl</source>
            <translation>Kon libcurl niet starten</translation>
        </message>
        <message>
            <source>No se pudo leer %1.</source>
            <translation>%1 kon niet worden gelezen.</translation>
        </message>
        <message>
            <source>No se pudo leer del disco el historial para deshacer de «%1»: se descartó, y el texto quedó como estaba.</source>
            <translation>De geschiedenis om ongedaan te maken van ‘%1’ kon niet van de schijf worden gelezen: ze is verwijderd en de tekst bleef zoals hij was.</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo</source>
            <translation>Kon het bestand niet lezen</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo.</source>
            <translation>Het bestand kon niet worden gelezen.</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo: </source>
            <translation>Kon het bestand niet lezen: </translation>
        </message>
        <message>
            <source>No se pudo leer la configuración «%1» ni apartarla; los cambios de esta sesión no se guardarán.</source>
            <translation>Het instellingenbestand ‘%1’ kon niet worden gelezen of apart gezet; de wijzigingen van deze sessie worden niet opgeslagen.</translation>
        </message>
        <message>
            <source>No se pudo leer la configuración; quedó guardada aparte en «%1».</source>
            <translation>De instellingen konden niet worden gelezen; ze zijn apart bewaard in ‘%1’.</translation>
        </message>
        <message>
            <source>No se pudo leer la copia local del archivo.</source>
            <translation>De lokale kopie van het bestand kon niet worden gelezen.</translation>
        </message>
        <message>
            <source>No se pudo leer la sesión anterior; quedó guardada aparte.</source>
            <translation>Kon de vorige sessie niet lezen; ze is apart bewaard.</translation>
        </message>
        <message>
            <source>No se pudo mover a la papelera</source>
            <translation>Kon niet naar de prullenbak verplaatsen</translation>
        </message>
        <message>
            <source>No se pudo publicar en GitHub</source>
            <translation>Publiceren op GitHub mislukt</translation>
        </message>
        <message>
            <source>No se pudo recuperar texto sin guardar</source>
            <translation>Kon niet-opgeslagen tekst niet herstellen</translation>
        </message>
        <message>
            <source>No se pudo renombrar</source>
            <translation>Hernoemen mislukt</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a %2: %3</source>
            <translation>%1 kon niet naar %2 worden geüpload: %3</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a través de un archivo temporal</source>
            <translation>%1 kon niet via een tijdelijk bestand worden geüpload</translation>
        </message>
        <message>
            <source>No se pudo subir «%1»</source>
            <translation>Kon ‘%1’ niet uploaden</translation>
        </message>
        <message>
            <source>No se pudo volver a enviar el archivo desde el principio.</source>
            <translation>Kon het bestand niet opnieuw vanaf het begin verzenden.</translation>
        </message>
        <message>
            <source>No se puede abrir</source>
            <translation>Kan niet openen</translation>
        </message>
        <message>
            <source>No se puede abrir la carpeta</source>
            <translation>Kan de map niet openen</translation>
        </message>
        <message>
            <source>No se puede copiar una carpeta dentro de sí misma.</source>
            <translation>Een map kan niet in zichzelf worden gekopieerd.</translation>
        </message>
        <message>
            <source>No se puede ejecutar el archivo</source>
            <translation>Het bestand kan niet worden uitgevoerd</translation>
        </message>
        <message>
            <source>No se puede guardar en %1</source>
            <translation>Kan niet opslaan in %1</translation>
        </message>
        <message>
            <source>No se puede guardar: «%1» no es un archivo común.</source>
            <translation>Kan niet opslaan: ‘%1’ is geen gewoon bestand.</translation>
        </message>
        <message>
            <source>No se puede mover entre discos distintos.</source>
            <translation>Kan niet verplaatsen tussen verschillende schijven.</translation>
        </message>
        <message>
            <source>No se recargó %1: lo que escribiste mientras se leía sigue ahí. Para descartarlo, elegí «Recargar» otra vez.</source>
            <translation>%1 is niet herladen: wat je typte terwijl het werd gelezen staat er nog. Kies opnieuw ‘Herladen’ om het te verwerpen.</translation>
        </message>
        <message>
            <source>No se reemplazó nada: el documento cambió mientras se buscaba.</source>
            <translation>Er is niets vervangen: het document is tijdens het zoeken gewijzigd.</translation>
        </message>
        <message>
            <source>No se terminó de guardar %1</source>
            <translation>Het opslaan van %1 is niet afgerond</translation>
        </message>
        <message>
            <source>No sé cómo ejecutar </source>
            <translation>Ik weet niet hoe ik dit moet uitvoeren: </translation>
        </message>
        <message>
            <source>No tenés permiso para escribir %1</source>
            <translation>Je hebt geen toestemming om %1 te schrijven</translation>
        </message>
        <message>
            <source>No tenés permiso para ver lo que hay en la carpeta %1: no se abre como carpeta de proyecto.</source>
            <translation>Je hebt geen recht om te zien wat er in de map %1 staat: hij wordt niet als projectmap geopend.</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Naam</translation>
        </message>
        <message>
            <source>Nombre de archivo no válido en el servidor: «%1»</source>
            <translation>Ongeldige bestandsnaam op de server: ‘%1’</translation>
        </message>
        <message>
            <source>Nombre de la carpeta en %1:</source>
            <translation>Naam van de map in %1:</translation>
        </message>
        <message>
            <source>Nombre de la rama (se crea desde %1):</source>
            <translation>Naam van de branch (gemaakt vanaf %1):</translation>
        </message>
        <message>
            <source>Nombre del archivo</source>
            <translation>Bestandsnaam</translation>
        </message>
        <message>
            <source>Nombre del archivo en %1:</source>
            <translation>Naam van het bestand in %1:</translation>
        </message>
        <message>
            <source>Nombre del repositorio</source>
            <translation>Naam van de repository</translation>
        </message>
        <message>
            <source>Nombre:</source>
            <translation>Naam:</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notities</translation>
        </message>
        <message>
            <source>Nueva carpeta</source>
            <translation>Nieuwe map</translation>
        </message>
        <message>
            <source>Nueva carpeta…</source>
            <translation>Nieuwe map…</translation>
        </message>
        <message>
            <source>Nueva pestaña (%1)</source>
            <translation>Nieuw tabblad (%1)</translation>
        </message>
        <message>
            <source>Nueva rama</source>
            <translation>Nieuwe branch</translation>
        </message>
        <message>
            <source>Nueva rama…</source>
            <translation>Nieuwe branch…</translation>
        </message>
        <message>
            <source>Nueva terminal</source>
            <translation>Nieuwe terminal</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nieuw</translation>
        </message>
        <message>
            <source>Nuevo archivo</source>
            <translation>Nieuw bestand</translation>
        </message>
        <message>
            <source>Nuevo archivo…</source>
            <translation>Nieuw bestand…</translation>
        </message>
        <message>
            <source>Nuevo nombre:</source>
            <translation>Nieuwe naam:</translation>
        </message>
        <message>
            <source>Nuevo servidor</source>
            <translation>Nieuwe server</translation>
        </message>
        <message>
            <source>Numerando…</source>
            <translation>Nummeren…</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Nummeren</translation>
        </message>
        <message>
            <source>Numerar líneas</source>
            <translation>Regels nummeren</translation>
        </message>
        <message>
            <source>Números de línea</source>
            <translation>Regelnummers</translation>
        </message>
        <message>
            <source>Ocultar ZudeZAR</source>
            <translation>ZudeZAR verbergen</translation>
        </message>
        <message>
            <source>Ordenando…</source>
            <translation>Sorteren…</translation>
        </message>
        <message>
            <source>Ordenar</source>
            <translation>Sorteren</translation>
        </message>
        <message>
            <source>Ordenar claves</source>
            <translation>Sleutels sorteren</translation>
        </message>
        <message>
            <source>Ordenar líneas (A→Z)</source>
            <translation>Regels sorteren (A→Z)</translation>
        </message>
        <message>
            <source>Ordenar líneas (Z→A)</source>
            <translation>Regels sorteren (Z→A)</translation>
        </message>
        <message>
            <source>Ordenar numéricamente</source>
            <translation>Numeriek sorteren</translation>
        </message>
        <message>
            <source>Ordenar por longitud</source>
            <translation>Sorteren op lengte</translation>
        </message>
        <message>
            <source>Ordenar sin distinguir mayúsculas</source>
            <translation>Sorteren zonder hoofdlettergevoeligheid</translation>
        </message>
        <message>
            <source>Oscuro</source>
            <translation>Donker</translation>
        </message>
        <message>
            <source>Otra carpeta…</source>
            <translation>Andere map…</translation>
        </message>
        <message>
            <source>Otro ZudeZAR de esta computadora usa %1 y no respondió: no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>Een andere ZudeZAR op deze computer gebruikt %1 en antwoordde niet: de bestanden konden niet worden doorgegeven. Gebruik die of sluit hem voordat je een andere opent.</translation>
        </message>
        <message>
            <source>Otro ZudeZAR usa %1 (en otra sesión o en otro equipo) y no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>Een andere ZudeZAR gebruikt %1 (in een andere sessie of op een andere computer) en de bestanden konden er niet aan worden doorgegeven. Gebruik die of sluit hem voordat je een nieuwe opent.</translation>
        </message>
        <message>
            <source>Otro programa escribió en el archivo mientras tanto.</source>
            <translation>Een ander programma heeft intussen in het bestand geschreven.</translation>
        </message>
        <message>
            <source>Otro programa lo modificó después de que lo abriste. Si lo sobrescribís, se perderá lo que ese programa escribió.</source>
            <translation>Een ander programma heeft het gewijzigd nadat je het opende. Als je het overschrijft, gaat verloren wat dat programma heeft geschreven.</translation>
        </message>
        <message>
            <source>Otro programa manda un texto sin decir cuánto mide: ya van %1, y puede seguir hasta el límite de %3. Tomarlo ocupa por lo menos %2 de memoria</source>
            <translation>Een ander programma stuurt een tekst zonder te zeggen hoe groot die is: al %1, en het kan doorgaan tot de limiet van %3. Die overnemen kost minstens %2 geheugen</translation>
        </message>
        <message>
            <source>Otro programa modificó %1 mientras se preguntaba.</source>
            <translation>Een ander programma heeft %1 gewijzigd terwijl de vraag openstond.</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de %1 o más. Tomarlo ocupa unos %2 de memoria</source>
            <translation>Een ander programma biedt een tekst van %1 of meer aan. Die overnemen kost ongeveer %2 geheugen</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR pega textos de hasta %1.</source>
            <translation>Een ander programma biedt een tekst van meer dan %1 aan. ZudeZAR plakt teksten tot %1.</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR toma textos soltados de hasta %1.</source>
            <translation>Een ander programma biedt een tekst van meer dan %1 aan. ZudeZAR neemt neergezette teksten tot %1 aan.</translation>
        </message>
        <message>
            <source>PHP</source>
            <translation>PHP</translation>
        </message>
        <message>
            <source>PHP escribió más de %1, demasiado para la vista previa, que muestra páginas de hasta %1.</source>
            <translation>PHP schreef meer dan %1, te veel voor de voorvertoning, die pagina’s tot %1 toont.</translation>
        </message>
        <message>
            <source>PHP no está instalado</source>
            <translation>PHP is niet geïnstalleerd</translation>
        </message>
        <message>
            <source>Palabra completa</source>
            <translation>Heel woord</translation>
        </message>
        <message>
            <source>Paleta de comandos…</source>
            <translation>Opdrachtenpalet…</translation>
        </message>
        <message>
            <source>Pantalla completa</source>
            <translation>Volledig scherm</translation>
        </message>
        <message>
            <source>Para usarla de nuevo, hacé que sea solo tuya, con permisos 0700 (o un enlace tuyo a una carpeta así), o borrala o movela, y volvé a abrir ZudeZAR; también podés elegir otra con XDG_DATA_HOME o XDG_CACHE_HOME.</source>
            <translation>Om hem weer te gebruiken, maak hem alleen van jou, met rechten 0700 (of een koppeling van jou naar zo’n map), of verwijder of verplaats hem, en open ZudeZAR opnieuw; je kunt ook een andere kiezen met XDG_DATA_HOME of XDG_CACHE_HOME.</translation>
        </message>
        <message>
            <source>Para ver PHP hace falta tener PHP instalado (sudo apt install php-cli).</source>
            <translation>Om PHP te bekijken moet PHP geïnstalleerd zijn (sudo apt install php-cli).</translation>
        </message>
        <message>
            <source>PascalCase</source>
            <translation>PascalCase</translation>
        </message>
        <message>
            <source>Pegar</source>
            <translation>Plakken</translation>
        </message>
        <message>
            <source>Pegar igual</source>
            <translation>Toch plakken</translation>
        </message>
        <message>
            <source>Perl ejecuta los bloques BEGIN y las instrucciones use del archivo al comprobarlo. Seguí solo si confiás en su contenido.</source>
            <translation>Perl voert bij het controleren de BEGIN-blokken en use-instructies van het bestand uit. Ga alleen verder als je de inhoud vertrouwt.</translation>
        </message>
        <message>
            <source>Permiso denegado</source>
            <translation>Toegang geweigerd</translation>
        </message>
        <message>
            <source>Permiso denegado.</source>
            <translation>Toegang geweigerd.</translation>
        </message>
        <message>
            <source>Permisos (chmod)…</source>
            <translation>Rechten (chmod)…</translation>
        </message>
        <message>
            <source>Permisos en octal (por ejemplo 644 para archivos, 755 para carpetas):</source>
            <translation>Rechten in octaal (bijvoorbeeld 644 voor bestanden, 755 voor mappen):</translation>
        </message>
        <message>
            <source>Permisos: </source>
            <translation>Rechten: </translation>
        </message>
        <message>
            <source>Permitir desplazarse más allá del final</source>
            <translation>Voorbij het einde scrollen toestaan</translation>
        </message>
        <message>
            <source>Permitir edición</source>
            <translation>Bewerken toestaan</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas</source>
            <translation>Werkbalk aanpassen</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas…</source>
            <translation>Werkbalk aanpassen…</translation>
        </message>
        <message>
            <source>Pestaña anterior</source>
            <translation>Vorig tabblad</translation>
        </message>
        <message>
            <source>Pestaña siguiente</source>
            <translation>Volgend tabblad</translation>
        </message>
        <message>
            <source>Plegado</source>
            <translation>Invouwen</translation>
        </message>
        <message>
            <source>Plegado de código</source>
            <translation>Code invouwen</translation>
        </message>
        <message>
            <source>Plegar bloque</source>
            <translation>Blok invouwen</translation>
        </message>
        <message>
            <source>Plegar nivel 2</source>
            <translation>Niveau 2 invouwen</translation>
        </message>
        <message>
            <source>Plegar nivel 3</source>
            <translation>Niveau 3 invouwen</translation>
        </message>
        <message>
            <source>Plegar resultados</source>
            <translation>Resultaten samenvouwen</translation>
        </message>
        <message>
            <source>Plegar todo</source>
            <translation>Alles invouwen</translation>
        </message>
        <message>
            <source>Podés recuperarlo desde la papelera.</source>
            <translation>Je kunt het terughalen uit de prullenbak.</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>Je kunt de vorige inhoud herstellen, beide openen om ze te vergelijken of bij de volgende start beslissen.</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, quedarte con el texto nuevo, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>Je kunt de vorige inhoud herstellen, de nieuwe tekst houden, beide openen om ze te vergelijken of bij de volgende start beslissen.</translation>
        </message>
        <message>
            <source>Poner / quitar marcador</source>
            <translation>Bladwijzer aan/uit</translation>
        </message>
        <message>
            <source>Portapapeles</source>
            <translation>Klembord</translation>
        </message>
        <message>
            <source>Preparados (%1)</source>
            <translation>Klaargezet (%1)</translation>
        </message>
        <message>
            <source>Preparando el texto…</source>
            <translation>Tekst voorbereiden…</translation>
        </message>
        <message>
            <source>Preparar (stage)</source>
            <translation>Klaarzetten (stage)</translation>
        </message>
        <message>
            <source>Preparar todo y confirmar</source>
            <translation>Alles klaarzetten en vastleggen</translation>
        </message>
        <message>
            <source>Preparar todos</source>
            <translation>Alles klaarzetten</translation>
        </message>
        <message>
            <source>Primer commit</source>
            <translation>Eerste commit</translation>
        </message>
        <message>
            <source>Primero conectá tu cuenta de GitHub.</source>
            <translation>Koppel eerst je GitHub-account.</translation>
        </message>
        <message>
            <source>Privado</source>
            <translation>Privé</translation>
        </message>
        <message>
            <source>Probar conexión</source>
            <translation>Verbinding testen</translation>
        </message>
        <message>
            <source>Protocolo</source>
            <translation>Protocol</translation>
        </message>
        <message>
            <source>Publicar</source>
            <translation>Publiceren</translation>
        </message>
        <message>
            <source>Publicar en GitHub</source>
            <translation>Publiceren op GitHub</translation>
        </message>
        <message>
            <source>Publicar en GitHub…</source>
            <translation>Publiceren op GitHub…</translation>
        </message>
        <message>
            <source>Puede que otro programa la haya borrado o movido. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a crear la carpeta y guardá de nuevo.</source>
            <translation>Misschien heeft een ander programma hem verwijderd of verplaatst. Je tekst staat nog in het tabblad: sla hem ergens anders op, of maak de map opnieuw aan en sla opnieuw op.</translation>
        </message>
        <message>
            <source>Puerto</source>
            <translation>Poort</translation>
        </message>
        <message>
            <source>Pull</source>
            <translation>Pull</translation>
        </message>
        <message>
            <source>Pull completado</source>
            <translation>Pull voltooid</translation>
        </message>
        <message>
            <source>Push</source>
            <translation>Push</translation>
        </message>
        <message>
            <source>Push completado</source>
            <translation>Push voltooid</translation>
        </message>
        <message>
            <source>Push y continuar</source>
            <translation>Pushen en doorgaan</translation>
        </message>
        <message>
            <source>Público</source>
            <translation>Openbaar</translation>
        </message>
        <message>
            <source>Quedó en el servidor una copia de lo que se estaba guardando, en %1 (un archivo oculto), porque no se pudo borrar: podés borrarla a mano.</source>
            <translation>Er is op de server een kopie blijven staan van wat werd opgeslagen, in %1 (een verborgen bestand), omdat die niet kon worden verwijderd: je kunt hem met de hand verwijderen.</translation>
        </message>
        <message>
            <source>Quitando duplicadas…</source>
            <translation>Duplicaten verwijderen…</translation>
        </message>
        <message>
            <source>Quitando espacios finales…</source>
            <translation>Spaties aan regeleinden verwijderen…</translation>
        </message>
        <message>
            <source>Quitando espacios…</source>
            <translation>Spaties verwijderen…</translation>
        </message>
        <message>
            <source>Quitando vacías…</source>
            <translation>Lege regels verwijderen…</translation>
        </message>
        <message>
            <source>Quitar</source>
            <translation>Verwijderen</translation>
        </message>
        <message>
            <source>Quitar del índice</source>
            <translation>Uit de index halen</translation>
        </message>
        <message>
            <source>Quitar duplicadas</source>
            <translation>Duplicaten verwijderen</translation>
        </message>
        <message>
            <source>Quitar duplicadas consecutivas</source>
            <translation>Opeenvolgende dubbele verwijderen</translation>
        </message>
        <message>
            <source>Quitar escapes</source>
            <translation>Escapes verwijderen</translation>
        </message>
        <message>
            <source>Quitar escapes de cadena</source>
            <translation>Escapes uit tekenreeks halen</translation>
        </message>
        <message>
            <source>Quitar espacios</source>
            <translation>Spaties verwijderen</translation>
        </message>
        <message>
            <source>Quitar espacios a ambos lados</source>
            <translation>Spaties aan beide kanten verwijderen</translation>
        </message>
        <message>
            <source>Quitar espacios al final de las líneas</source>
            <translation>Spaties aan het regeleinde verwijderen</translation>
        </message>
        <message>
            <source>Quitar espacios al inicio</source>
            <translation>Spaties aan het begin verwijderen</translation>
        </message>
        <message>
            <source>Quitar espacios finales</source>
            <translation>Spaties aan het einde verwijderen</translation>
        </message>
        <message>
            <source>Quitar etiquetas</source>
            <translation>Tags verwijderen</translation>
        </message>
        <message>
            <source>Quitar etiquetas HTML</source>
            <translation>HTML-tags verwijderen</translation>
        </message>
        <message>
            <source>Quitar la carpeta del proyecto</source>
            <translation>Map uit het project verwijderen</translation>
        </message>
        <message>
            <source>Quitar las terminadas</source>
            <translation>Voltooide verwijderen</translation>
        </message>
        <message>
            <source>Quitar los espacios al final de las líneas</source>
            <translation>Spaties aan het regeleinde verwijderen</translation>
        </message>
        <message>
            <source>Quitar líneas duplicadas</source>
            <translation>Dubbele regels verwijderen</translation>
        </message>
        <message>
            <source>Quitar líneas vacías</source>
            <translation>Lege regels verwijderen</translation>
        </message>
        <message>
            <source>Quitar tildes</source>
            <translation>Accenten verwijderen</translation>
        </message>
        <message>
            <source>Quitar todos</source>
            <translation>Alles terugnemen</translation>
        </message>
        <message>
            <source>Quitar todos los marcadores</source>
            <translation>Alle bladwijzers verwijderen</translation>
        </message>
        <message>
            <source>Quitar vacías</source>
            <translation>Lege regels verwijderen</translation>
        </message>
        <message>
            <source>Rama actual</source>
            <translation>Huidige branch</translation>
        </message>
        <message>
            <source>Reabrir pestaña cerrada</source>
            <translation>Gesloten tabblad heropenen</translation>
        </message>
        <message>
            <source>Recargar</source>
            <translation>Herladen</translation>
        </message>
        <message>
            <source>Recargar sin preguntar los archivos que cambian en disco (si no tienen cambios sin guardar)</source>
            <translation>Bestanden die op schijf wijzigen zonder vragen herladen (als ze geen niet-opgeslagen wijzigingen hebben)</translation>
        </message>
        <message>
            <source>Recientes</source>
            <translation>Recent</translation>
        </message>
        <message>
            <source>Recuperar stash</source>
            <translation>Stash terughalen</translation>
        </message>
        <message>
            <source>Reducir sangría</source>
            <translation>Inspringing verkleinen</translation>
        </message>
        <message>
            <source>Reducir texto</source>
            <translation>Tekst verkleinen</translation>
        </message>
        <message>
            <source>Reemplazado en %1 archivos</source>
            <translation>Vervangen in %1 bestanden</translation>
        </message>
        <message>
            <source>Reemplazando…</source>
            <translation>Vervangen…</translation>
        </message>
        <message>
            <source>Reemplazar</source>
            <translation>Vervangen</translation>
        </message>
        <message>
            <source>Reemplazar en archivos</source>
            <translation>Vervangen in bestanden</translation>
        </message>
        <message>
            <source>Reemplazar en todos los archivos encontrados</source>
            <translation>Vervangen in alle gevonden bestanden</translation>
        </message>
        <message>
            <source>Reemplazar todo</source>
            <translation>Alles vervangen</translation>
        </message>
        <message>
            <source>Reemplazar «origin»</source>
            <translation>‘origin’ vervangen</translation>
        </message>
        <message>
            <source>Reemplazar…</source>
            <translation>Vervangen…</translation>
        </message>
        <message>
            <source>Refrescar</source>
            <translation>Vernieuwen</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>Opnieuw</translation>
        </message>
        <message>
            <source>Rehaciendo…</source>
            <translation>Opnieuw uitvoeren…</translation>
        </message>
        <message>
            <source>Reiniciar ahora</source>
            <translation>Nu herstarten</translation>
        </message>
        <message>
            <source>Reintentar</source>
            <translation>Opnieuw proberen</translation>
        </message>
        <message>
            <source>Renombrado</source>
            <translation>Hernoemd</translation>
        </message>
        <message>
            <source>Renombrar</source>
            <translation>Hernoemen</translation>
        </message>
        <message>
            <source>Renombrar archivo</source>
            <translation>Bestand hernoemen</translation>
        </message>
        <message>
            <source>Renombrar archivo…</source>
            <translation>Bestand hernoemen…</translation>
        </message>
        <message>
            <source>Renombrar…</source>
            <translation>Hernoemen…</translation>
        </message>
        <message>
            <source>Reproducir</source>
            <translation>Afspelen</translation>
        </message>
        <message>
            <source>Reproducir hasta el final del archivo</source>
            <translation>Afspelen tot het einde van het bestand</translation>
        </message>
        <message>
            <source>Reproducir macro</source>
            <translation>Macro afspelen</translation>
        </message>
        <message>
            <source>Reproducir varias veces…</source>
            <translation>Meerdere keren afspelen…</translation>
        </message>
        <message>
            <source>Resaltar la línea actual</source>
            <translation>Huidige regel markeren</translation>
        </message>
        <message>
            <source>Resaltar las apariciones de la selección</source>
            <translation>Voorkomens van de selectie markeren</translation>
        </message>
        <message>
            <source>Respuesta SFTP incompleta</source>
            <translation>Onvolledig SFTP-antwoord</translation>
        </message>
        <message>
            <source>Respuesta SFTP inesperada</source>
            <translation>Onverwacht SFTP-antwoord</translation>
        </message>
        <message>
            <source>Restaurar el anterior</source>
            <translation>De vorige herstellen</translation>
        </message>
        <message>
            <source>Restaurar predeterminados</source>
            <translation>Standaardwaarden herstellen</translation>
        </message>
        <message>
            <source>Resumen de </source>
            <translation>Overzicht van </translation>
        </message>
        <message>
            <source>Resumen del documento…</source>
            <translation>Documentoverzicht…</translation>
        </message>
        <message>
            <source>Revisá los permisos de %1.</source>
            <translation>Controleer de rechten van %1.</translation>
        </message>
        <message>
            <source>Ruta</source>
            <translation>Pad</translation>
        </message>
        <message>
            <source>Ruta de php</source>
            <translation>Pad naar php</translation>
        </message>
        <message>
            <source>SFTP (SSH)</source>
            <translation>SFTP (SSH)</translation>
        </message>
        <message>
            <source>SHA-1 (copiar)</source>
            <translation>SHA-1 (kopiëren)</translation>
        </message>
        <message>
            <source>SHA-256 (copiar)</source>
            <translation>SHA-256 (kopiëren)</translation>
        </message>
        <message>
            <source>SHA-512 (copiar)</source>
            <translation>SHA-512 (kopiëren)</translation>
        </message>
        <message>
            <source>Salida</source>
            <translation>Uitvoer</translation>
        </message>
        <message>
            <source>Salir de ZudeZAR</source>
            <translation>ZudeZAR afsluiten</translation>
        </message>
        <message>
            <source>Salir igualmente</source>
            <translation>Toch afsluiten</translation>
        </message>
        <message>
            <source>Salir sin guardar</source>
            <translation>Afsluiten zonder opslaan</translation>
        </message>
        <message>
            <source>Sangría</source>
            <translation>Inspringing</translation>
        </message>
        <message>
            <source>Sangría automática al pulsar Intro</source>
            <translation>Automatisch inspringen bij Enter</translation>
        </message>
        <message>
            <source>Se abren de a poco y podés seguir trabajando mientras tanto. El primero es «%1» y el último, «%2».</source>
            <translation>Ze openen beetje bij beetje en je kunt intussen doorwerken. De eerste is ‘%1’ en de laatste ‘%2’.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1</source>
            <translation>Je schijfquotum op de schijf van %1 is op</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Je schijfquotum op de schijf van %1 is op. Om %2 op te slaan door in hetzelfde bestand te schrijven (het heeft andere koppelingen, of de map staat geen nieuwe bestanden toe), bewaart ZudeZAR eerst een kopie van de vorige inhoud naast het bestand, in %1, en die past niet. Het bestand is niet gewijzigd: maak ruimte vrij op die schijf en sla opnieuw op, of sla het ergens anders op.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Je schijfquotum op de schijf van de gegevensmap van ZudeZAR (%1) is op. Om %2 op te slaan door in hetzelfde bestand te schrijven (het heeft andere koppelingen, of de map staat geen nieuwe bestanden toe), bewaart ZudeZAR daar eerst een kopie van de vorige inhoud, en die past niet. Het bestand is niet gewijzigd: maak ruimte vrij op die schijf en sla opnieuw op, of sla het ergens anders op.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco.</source>
            <translation>Je schijfquotum is op.</translation>
        </message>
        <message>
            <source>Se añadieron %1 servidores desde ~/.ssh/config (se conectan con tu configuración y agente de SSH).</source>
            <translation>Er zijn %1 servers toegevoegd uit ~/.ssh/config (ze verbinden met je SSH-configuratie en -agent).</translation>
        </message>
        <message>
            <source>Se borran también su contraseña guardada en el llavero.</source>
            <translation>Het in de sleutelbos bewaarde wachtwoord wordt ook verwijderd.</translation>
        </message>
        <message>
            <source>Se canceló el listado de %1.</source>
            <translation>Het weergeven van %1 is geannuleerd.</translation>
        </message>
        <message>
            <source>Se canceló la importación.</source>
            <translation>Het importeren is geannuleerd.</translation>
        </message>
        <message>
            <source>Se canceló la subida de %1 a %2.</source>
            <translation>Het uploaden van %1 naar %2 is geannuleerd.</translation>
        </message>
        <message>
            <source>Se cerró la conexión SFTP con %1 (código %2).</source>
            <translation>De SFTP-verbinding met %1 is gesloten (code %2).</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se enviaban datos.</source>
            <translation>De verbinding met %1 werd verbroken tijdens het verzenden van gegevens.</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se recibían datos.</source>
            <translation>De verbinding met %1 werd verbroken tijdens het ontvangen van gegevens.</translation>
        </message>
        <message>
            <source>Se crea el repositorio en tu cuenta, se añade como «origin» y se hace el primer push de %1.</source>
            <translation>De repository wordt in je account gemaakt, als ‘origin’ toegevoegd en %1 wordt voor het eerst gepusht.</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores (con sus contraseñas, si estaban guardadas).</source>
            <translation>Er zijn %1 servers geïmporteerd (met hun wachtwoorden, als die waren opgeslagen).</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero %2 contraseñas no se guardaron: el llavero del sistema no las aceptó o no está disponible. Se van a pedir al conectar.</source>
            <translation>Er zijn %1 servers geïmporteerd, maar %2 wachtwoorden zijn niet opgeslagen: de sleutelbos van het systeem heeft ze niet aangenomen of is niet beschikbaar. Ze worden gevraagd bij het verbinden.</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero 1 contraseña no se guardó: el llavero del sistema no la aceptó o no está disponible. Se va a pedir al conectar.</source>
            <translation>Er zijn %1 servers geïmporteerd, maar 1 wachtwoord is niet opgeslagen: de sleutelbos van het systeem heeft het niet aangenomen of is niet beschikbaar. Het wordt gevraagd bij het verbinden.</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin confirmar.</source>
            <translation>Niet-vastgelegde wijzigingen gaan verloren.</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin guardar.</source>
            <translation>Niet-opgeslagen wijzigingen gaan verloren.</translation>
        </message>
        <message>
            <source>Se publica la carpeta del proyecto.</source>
            <translation>De projectmap wordt gepubliceerd.</translation>
        </message>
        <message>
            <source>Se publica la selección (o el documento entero si no hay selección) y se copia la URL.</source>
            <translation>De selectie (of het hele document als er niets is geselecteerd) wordt gepubliceerd en de URL gekopieerd.</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el archivo local no cambia). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>Het bestand op de server kan direct worden overschreven, maar als de verbinding halverwege wegvalt, blijft het bestand onvolledig op de server (het lokale bestand verandert niet). Direct naar %1 schrijven wanneer nodig?</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el texto sigue en el editor). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>Het bestand op de server kan direct worden overschreven, maar als de verbinding halverwege wegvalt, blijft het bestand onvolledig op de server (de tekst blijft in de editor). Direct naar %1 schrijven wanneer nodig?</translation>
        </message>
        <message>
            <source>Se puede formatear HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL y los lenguajes con llaves (se re-sangran).</source>
            <translation>HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL en talen met accolades (opnieuw ingesprongen) kunnen worden opgemaakt.</translation>
        </message>
        <message>
            <source>Se sube %1 a la carpeta abierta en el explorador del servidor.</source>
            <translation>%1 wordt geüpload naar de map die in de serververkenner is geopend.</translation>
        </message>
        <message>
            <source>Se usa para comprobar la sintaxis, la vista previa de PHP, «Ejecutar» y el servidor local (php -S).</source>
            <translation>Gebruikt voor de syntaxiscontrole, de PHP-voorvertoning, ‘Uitvoeren’ en de lokale server (php -S).</translation>
        </message>
        <message>
            <source>Se volverá a cargar la versión guardada en disco.</source>
            <translation>De op schijf opgeslagen versie wordt opnieuw geladen.</translation>
        </message>
        <message>
            <source>Se volverá a descargar del servidor.</source>
            <translation>Wordt opnieuw van de server gedownload.</translation>
        </message>
        <message>
            <source>Según el sistema</source>
            <translation>Zoals het systeem</translation>
        </message>
        <message>
            <source>Seleccionar hasta la llave</source>
            <translation>Selecteren tot het haakje</translation>
        </message>
        <message>
            <source>Seleccionar línea</source>
            <translation>Regel selecteren</translation>
        </message>
        <message>
            <source>Seleccionar todas (varios cursores)</source>
            <translation>Alles selecteren (meerdere cursors)</translation>
        </message>
        <message>
            <source>Seleccionar todas las apariciones</source>
            <translation>Alle voorkomens selecteren</translation>
        </message>
        <message>
            <source>Seleccionar todo</source>
            <translation>Alles selecteren</translation>
        </message>
        <message>
            <source>Selección</source>
            <translation>Selectie</translation>
        </message>
        <message>
            <source>Servidor</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>Servidor PHP en %1 (raíz %2)</source>
            <translation>PHP-server op %1 (hoofdmap %2)</translation>
        </message>
        <message>
            <source>Servidor PHP integrado</source>
            <translation>Ingebouwde PHP-server</translation>
        </message>
        <message>
            <source>Servidor conectado (SFTP)</source>
            <translation>Verbonden server (SFTP)</translation>
        </message>
        <message>
            <source>Servidores</source>
            <translation>Servers</translation>
        </message>
        <message>
            <source>Sesión</source>
            <translation>Sessie</translation>
        </message>
        <message>
            <source>Si el archivo tenía otros nombres (enlaces), ZudeZAR no los encontró: siguen guardados a medias.</source>
            <translation>Als het bestand andere namen (koppelingen) had, heeft ZudeZAR ze niet gevonden: ze blijven maar gedeeltelijk opgeslagen.</translation>
        </message>
        <message>
            <source>Si la clave tiene frase de contraseña, se pedirá al conectar (o la toma del agente SSH o del llavero del sistema).</source>
            <translation>Als de sleutel een wachtwoordzin heeft, wordt die bij het verbinden gevraagd (of uit de SSH-agent of de systeemsleutelbos gehaald).</translation>
        </message>
        <message>
            <source>Si lo editás y guardás podés dañarlo.</source>
            <translation>Als je het bewerkt en opslaat, kun je het beschadigen.</translation>
        </message>
        <message>
            <source>Si no es UTF-8, leer como</source>
            <translation>Indien geen UTF-8, lezen als</translation>
        </message>
        <message>
            <source>Si no los guardás, se perderán.</source>
            <translation>Als je ze niet opslaat, gaan ze verloren.</translation>
        </message>
        <message>
            <source>Si salís ahora puede que no terminen de subirse.</source>
            <translation>Als je nu stopt, worden ze misschien niet volledig geüpload.</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>Volgende</translation>
        </message>
        <message>
            <source>Sin cambios</source>
            <translation>Geen wijzigingen</translation>
        </message>
        <message>
            <source>Sin coincidencias</source>
            <translation>Geen overeenkomsten</translation>
        </message>
        <message>
            <source>Sin comprobador para %1</source>
            <translation>Geen controle voor %1</translation>
        </message>
        <message>
            <source>Sin contar diferencias de espacios.</source>
            <translation>Verschillen in witruimte niet meegeteld.</translation>
        </message>
        <message>
            <source>Sin información de Git para esta línea</source>
            <translation>Geen Git-informatie voor deze regel</translation>
        </message>
        <message>
            <source>Sin lista de funciones para %1.</source>
            <translation>Geen functielijst voor %1.</translation>
        </message>
        <message>
            <source>Sin remoto</source>
            <translation>Geen remote</translation>
        </message>
        <message>
            <source>Sin resultados</source>
            <translation>Geen resultaten</translation>
        </message>
        <message>
            <source>Sin seguimiento</source>
            <translation>Niet gevolgd</translation>
        </message>
        <message>
            <source>Sin título</source>
            <translation>Naamloos</translation>
        </message>
        <message>
            <source>Sin título %1</source>
            <translation>Naamloos %1</translation>
        </message>
        <message>
            <source>Sin versión en Git</source>
            <translation>Geen versie in Git</translation>
        </message>
        <message>
            <source>Sin vista previa para </source>
            <translation>Geen voorbeeld voor </translation>
        </message>
        <message>
            <source>Slug</source>
            <translation>Slug</translation>
        </message>
        <message>
            <source>Sobrescribir</source>
            <translation>Overschrijven</translation>
        </message>
        <message>
            <source>Solo lectura</source>
            <translation>Alleen-lezen</translation>
        </message>
        <message>
            <source>Soltar</source>
            <translation>Neerzetten</translation>
        </message>
        <message>
            <source>Soltar igual</source>
            <translation>Toch neerzetten</translation>
        </message>
        <message>
            <source>Su pregunta quedó sin respuesta y se cerró.</source>
            <translation>De vraag ervan bleef onbeantwoord en is gesloten.</translation>
        </message>
        <message>
            <source>Subido %1 a %2</source>
            <translation>%1 geüpload naar %2</translation>
        </message>
        <message>
            <source>Subido %1 a %2 directamente, sin archivo temporal: %3</source>
            <translation>%1 direct geüpload naar %2, zonder tijdelijk bestand: %3</translation>
        </message>
        <message>
            <source>Subido a %1</source>
            <translation>Geüpload naar %1</translation>
        </message>
        <message>
            <source>Subido a %1 directamente, sin archivo temporal:</source>
            <translation>Direct geüpload naar %1, zonder tijdelijk bestand:</translation>
        </message>
        <message>
            <source>Subido a %1 sin archivo temporal</source>
            <translation>Geüpload naar %1 zonder tijdelijk bestand</translation>
        </message>
        <message>
            <source>Subiendo a %1…</source>
            <translation>Uploaden naar %1…</translation>
        </message>
        <message>
            <source>Subir</source>
            <translation>Uploaden</translation>
        </message>
        <message>
            <source>Subir a servidor</source>
            <translation>Uploaden naar server</translation>
        </message>
        <message>
            <source>Subir al servidor al guardar archivos de la carpeta local</source>
            <translation>Uploaden naar de server bij het opslaan van bestanden uit de lokale map</translation>
        </message>
        <message>
            <source>Subir archivos aquí…</source>
            <translation>Bestanden hierheen uploaden…</translation>
        </message>
        <message>
            <source>Subir archivos…</source>
            <translation>Bestanden uploaden…</translation>
        </message>
        <message>
            <source>Subir el archivo actual al servidor</source>
            <translation>Huidig bestand naar de server uploaden</translation>
        </message>
        <message>
            <source>Sí</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>Tabs a espacios</source>
            <translation>Tabs naar spaties</translation>
        </message>
        <message>
            <source>Tabulaciones</source>
            <translation>Tabs</translation>
        </message>
        <message>
            <source>Tabulaciones → espacios</source>
            <translation>Tabs → spaties</translation>
        </message>
        <message>
            <source>Tamaño de letra (%1 / %2)</source>
            <translation>Lettergrootte (%1 / %2)</translation>
        </message>
        <message>
            <source>Tamaño de letra: %1 pt</source>
            <translation>Lettergrootte: %1 pt</translation>
        </message>
        <message>
            <source>Tamaño de texto por omisión</source>
            <translation>Standaard tekstgrootte</translation>
        </message>
        <message>
            <source>Tamaño: %1 pt</source>
            <translation>Grootte: %1 pt</translation>
        </message>
        <message>
            <source>También se borra la contraseña guardada.</source>
            <translation>Het opgeslagen wachtwoord wordt ook verwijderd.</translation>
        </message>
        <message>
            <source>Tema</source>
            <translation>Thema</translation>
        </message>
        <message>
            <source>Tema para la apariencia clara</source>
            <translation>Thema voor de lichte weergave</translation>
        </message>
        <message>
            <source>Tema para la apariencia oscura</source>
            <translation>Thema voor de donkere weergave</translation>
        </message>
        <message>
            <source>Temas</source>
            <translation>Thema’s</translation>
        </message>
        <message>
            <source>Temas claros (en Ajustes)</source>
            <translation>Lichte thema’s (in Instellingen)</translation>
        </message>
        <message>
            <source>Temas oscuros (en Ajustes)</source>
            <translation>Donkere thema’s (in Instellingen)</translation>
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
            <translation>Lokale terminal</translation>
        </message>
        <message>
            <source>Terminar el archivo con un salto de línea</source>
            <translation>Bestand afsluiten met een regeleinde</translation>
        </message>
        <message>
            <source>Texto</source>
            <translation>Tekst</translation>
        </message>
        <message>
            <source>Texto demasiado grande</source>
            <translation>Tekst te groot</translation>
        </message>
        <message>
            <source>Texto nuevo</source>
            <translation>Nieuwe tekst</translation>
        </message>
        <message>
            <source>Texto → hexadecimal</source>
            <translation>Tekst → hexadecimaal</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con %1.</source>
            <translation>Time-out bij verbinden met %1.</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con GitHub.</source>
            <translation>Time-out bij verbinden met GitHub.</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado con %1.</source>
            <translation>Time-out met %1.</translation>
        </message>
        <message>
            <source>Tipo Título</source>
            <translation>Titel Hoofdletters</translation>
        </message>
        <message>
            <source>Tipo oración</source>
            <translation>Zinsopbouw</translation>
        </message>
        <message>
            <source>Tipo título</source>
            <translation>Hoofdletters per woord</translation>
        </message>
        <message>
            <source>Tocá «Refrescar» para mostrarla de nuevo.</source>
            <translation>Klik op ‘Vernieuwen’ om haar opnieuw te tonen.</translation>
        </message>
        <message>
            <source>Todavía no hay servidores</source>
            <translation>Nog geen servers</translation>
        </message>
        <message>
            <source>Todo</source>
            <translation>Alles</translation>
        </message>
        <message>
            <source>Traer (pull)</source>
            <translation>Pullen</translation>
        </message>
        <message>
            <source>Traer todo al frente</source>
            <translation>Alles naar voren halen</translation>
        </message>
        <message>
            <source>Transferencia cancelada.</source>
            <translation>Overdracht geannuleerd.</translation>
        </message>
        <message>
            <source>Transferencias</source>
            <translation>Overdrachten</translation>
        </message>
        <message>
            <source>Tu rama y la remota tienen cada una commits que la otra no tiene, así que no se puede traer avanzando sin más (fast-forward). Uní las dos con un merge o poné tus commits encima de los remotos con un rebase; por ejemplo, desde la terminal: «git pull --no-rebase» o «git pull --rebase».</source>
            <translation>Jouw branch en de externe hebben elk commits die de ander niet heeft, dus eenvoudig vooruitspoelen (fast-forward) kan niet. Voeg ze samen met een merge of zet je commits bovenop de externe met een rebase; bijvoorbeeld vanuit de terminal: ‘git pull --no-rebase’ of ‘git pull --rebase’.</translation>
        </message>
        <message>
            <source>Tus repositorios en GitHub</source>
            <translation>Je repository’s op GitHub</translation>
        </message>
        <message>
            <source>URL del repositorio</source>
            <translation>URL van de repository</translation>
        </message>
        <message>
            <source>URL pública</source>
            <translation>Openbare URL</translation>
        </message>
        <message>
            <source>URL: codificar</source>
            <translation>URL: coderen</translation>
        </message>
        <message>
            <source>URL: decodificar</source>
            <translation>URL: decoderen</translation>
        </message>
        <message>
            <source>Un archivo nuevo en su lugar cambiaría su dueño o su grupo (%1:%2 → %3:%4).</source>
            <translation>Een nieuw bestand op zijn plaats zou de eigenaar of de groep veranderen (%1:%2 → %3:%4).</translation>
        </message>
        <message>
            <source>Un cursor por línea admite hasta %1 líneas.</source>
            <translation>Eén cursor per regel werkt voor maximaal %1 regels.</translation>
        </message>
        <message>
            <source>Un cursor por línea seleccionada</source>
            <translation>Eén cursor per geselecteerde regel</translation>
        </message>
        <message>
            <source>Un reemplazo en archivos se interrumpió</source>
            <translation>Een vervanging in bestanden is onderbroken</translation>
        </message>
        <message>
            <source>Una parte de la ruta no es una carpeta.</source>
            <translation>Een deel van het pad is geen map.</translation>
        </message>
        <message>
            <source>Uniendo líneas…</source>
            <translation>Regels samenvoegen…</translation>
        </message>
        <message>
            <source>Unir líneas</source>
            <translation>Regels samenvoegen</translation>
        </message>
        <message>
            <source>Unix / macOS (LF)</source>
            <translation>Unix / macOS (LF)</translation>
        </message>
        <message>
            <source>Usa tu configuración de SSH: ~/.ssh/config, el agente y las claves por omisión.</source>
            <translation>Gebruikt je SSH-configuratie: ~/.ssh/config, de agent en de standaardsleutels.</translation>
        </message>
        <message>
            <source>Usar %1</source>
            <translation>%1 gebruiken</translation>
        </message>
        <message>
            <source>Usar la selección para buscar</source>
            <translation>Selectie gebruiken om te zoeken</translation>
        </message>
        <message>
            <source>Usar tabulaciones</source>
            <translation>Tabs gebruiken</translation>
        </message>
        <message>
            <source>Usuario</source>
            <translation>Gebruiker</translation>
        </message>
        <message>
            <source>Usuario o contraseña incorrectos en %1.</source>
            <translation>Onjuiste gebruiker of wachtwoord op %1.</translation>
        </message>
        <message>
            <source>Ventana</source>
            <translation>Venster</translation>
        </message>
        <message>
            <source>Ver cambios (comparar con HEAD)</source>
            <translation>Wijzigingen bekijken (vergelijken met HEAD)</translation>
        </message>
        <message>
            <source>Ver mensaje completo</source>
            <translation>Volledig bericht bekijken</translation>
        </message>
        <message>
            <source>Versión %1</source>
            <translation>Versie %1</translation>
        </message>
        <message>
            <source>Vista</source>
            <translation>Weergave</translation>
        </message>
        <message>
            <source>Vista previa</source>
            <translation>Voorvertoning</translation>
        </message>
        <message>
            <source>Vista previa (HTML / Markdown / PHP)</source>
            <translation>Voorvertoning (HTML / Markdown / PHP)</translation>
        </message>
        <message>
            <source>Vista previa: </source>
            <translation>Voorvertoning: </translation>
        </message>
        <message>
            <source>Vista previa: la página pidió un diálogo (%1); la vista previa no muestra diálogos.</source>
            <translation>Voorvertoning: de pagina vroeg om een dialoogvenster (%1); de voorvertoning toont geen dialoogvensters.</translation>
        </message>
        <message>
            <source>Volver a abrir</source>
            <translation>Opnieuw openen</translation>
        </message>
        <message>
            <source>Volver a abrir con…</source>
            <translation>Opnieuw openen met…</translation>
        </message>
        <message>
            <source>Volver a descargar del servidor</source>
            <translation>Opnieuw downloaden van de server</translation>
        </message>
        <message>
            <source>Volver a la lista de servidores</source>
            <translation>Terug naar de serverlijst</translation>
        </message>
        <message>
            <source>Volver a la versión guardada</source>
            <translation>Terug naar de opgeslagen versie</translation>
        </message>
        <message>
            <source>Volver al principio al llegar al final</source>
            <translation>Aan het einde opnieuw beginnen</translation>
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
            <translation>Ongeldige XML</translation>
        </message>
        <message>
            <source>Y %1 nombres más que tampoco se abren.</source>
            <translation>En nog %1 namen die ook niet opengaan.</translation>
        </message>
        <message>
            <source>Ya estaba formateado</source>
            <translation>Was al opgemaakt</translation>
        </message>
        <message>
            <source>Ya existe un archivo con ese nombre.</source>
            <translation>Er bestaat al een bestand met die naam.</translation>
        </message>
        <message>
            <source>Ya existe un ítem con ese nombre.</source>
            <translation>Er bestaat al een item met die naam.</translation>
        </message>
        <message>
            <source>Ya existe una rama con ese nombre. Elegí otro.</source>
            <translation>Er bestaat al een branch met die naam. Kies een andere.</translation>
        </message>
        <message>
            <source>Ya existe una rama «%1».</source>
            <translation>Er bestaat al een branch ‘%1’.</translation>
        </message>
        <message>
            <source>Ya existe «%1» en esta carpeta.</source>
            <translation>‘%1’ bestaat al in deze map.</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>ZudeZAR comprueba PHP, JavaScript, JSON, XML, Python, Shell, Ruby y Perl (usando los intérpretes instalados).</source>
            <translation>ZudeZAR controleert PHP, JavaScript, JSON, XML, Python, Shell, Ruby en Perl (met de geïnstalleerde interpreters).</translation>
        </message>
        <message>
            <source>ZudeZAR dejó solo para vos (permisos 0700) la carpeta %1, a la que lleva tu enlace %2: ahí guarda el texto que no guardaste, y otros usuarios podían leerlo.</source>
            <translation>ZudeZAR heeft de map %1, waar je koppeling %2 naartoe leidt, alleen voor jou toegankelijk gemaakt (rechten 0700): daar bewaart het de tekst die je niet hebt opgeslagen, en andere gebruikers konden hem lezen.</translation>
        </message>
        <message>
            <source>ZudeZAR guardó %1 entero mientras se preguntaba, así que no escribió nada más en él.</source>
            <translation>ZudeZAR heeft %1 volledig opgeslagen terwijl de vraag openstond, dus het heeft er verder niets in geschreven.</translation>
        </message>
        <message>
            <source>ZudeZAR no escribió nada. Las copias siguen guardadas y se volverá a preguntar en el próximo inicio.</source>
            <translation>ZudeZAR heeft niets geschreven. De kopieën blijven bewaard en bij de volgende start wordt het opnieuw gevraagd.</translation>
        </message>
        <message>
            <source>ZudeZAR no lee los recursos de %1: %2</source>
            <translation>ZudeZAR leest de bronnen van %1 niet: %2</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo traer lo que quedó sin guardar en %1, la carpeta provisoria de una sesión anterior (%2: %3). Queda ahí y lo vuelve a intentar en el próximo inicio.</source>
            <translation>ZudeZAR kon wat niet was opgeslagen in %1, de tijdelijke map van een eerdere sessie, niet terughalen (%2: %3). Het blijft daar en ZudeZAR probeert het bij de volgende start opnieuw.</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos</source>
            <translation>ZudeZAR kon zijn gegevensmap niet gebruiken</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos y en esta sesión guarda las copias de lo que no guardaste en %1, una carpeta provisoria. El próximo inicio las trae de vuelta, pero se pierden si antes se apaga la computadora o se cierra tu sesión.</source>
            <translation>ZudeZAR kon zijn gegevensmap niet gebruiken en bewaart in deze sessie de kopieën van wat je niet hebt opgeslagen in %1, een tijdelijke map. De volgende start haalt ze terug, maar ze gaan verloren als de computer eerder wordt uitgezet of je sessie eerder eindigt.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. En esta sesión usa en su lugar %3, una carpeta privada provisoria: el próximo inicio trae de ahí el texto que no guardaste, pero se pierde si antes se apaga la computadora o se cierra tu sesión, así que guardá tus archivos antes de cerrar.</source>
            <translation>ZudeZAR gebruikt %1 niet: %2. In deze sessie gebruikt het in plaats daarvan %3, een tijdelijke privémap: de volgende start haalt daar de tekst terug die je niet hebt opgeslagen, maar die gaat verloren als de computer eerder wordt uitgezet of je sessie eerder eindigt, dus sla je bestanden op voordat je afsluit.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. Tampoco pudo crear una carpeta privada para usar en su lugar, así que no se abre.</source>
            <translation>ZudeZAR gebruikt %1 niet: %2. Het kon ook geen privémap maken om in plaats daarvan te gebruiken, dus het start niet.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: el archivo que los nombra, %1, no es de confianza (%2).</source>
            <translation>ZudeZAR gebruikt de bronnen van deze build niet: het bestand dat ze noemt, %1, is niet te vertrouwen (%2).</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: no pudo leer el archivo que los nombra, %1 (%2).</source>
            <translation>ZudeZAR gebruikt de bronnen van deze build niet: het kon het bestand dat ze noemt niet lezen, %1 (%2).</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró antes de escribir %1: el archivo tiene su contenido anterior, entero.</source>
            <translation>ZudeZAR sloot af voordat %1 werd geschreven: het bestand heeft zijn vorige inhoud, volledig.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras escribía el texto nuevo en %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR sloot af terwijl het de nieuwe tekst naar %1 schreef: wat op de schijf staat mengt de nieuwe tekst met de vorige.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y después otro programa lo modificó. ZudeZAR no escribe sobre ese cambio.</source>
            <translation>ZudeZAR werd gesloten tijdens het opslaan van %1 door in hetzelfde bestand te schrijven, en daarna heeft een ander programma het gewijzigd. ZudeZAR schrijft niet over die wijziging heen.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y el archivo ya no tiene su contenido anterior: puede haber quedado a medias.</source>
            <translation>ZudeZAR sloot af terwijl het %1 opsloeg door in hetzelfde bestand te schrijven, en het bestand heeft zijn vorige inhoud niet meer: het is misschien maar gedeeltelijk opgeslagen.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR sloot af terwijl het %1 opsloeg door in hetzelfde bestand te schrijven: wat op de schijf staat mengt de nieuwe tekst met de vorige.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y el archivo ya no está en el disco.</source>
            <translation>ZudeZAR sloot af terwijl het %1 opsloeg, en het bestand staat niet meer op de schijf.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y en su lugar ahora hay otro archivo, que queda como está.</source>
            <translation>ZudeZAR werd gesloten tijdens het opslaan van %1, en op die plek staat nu een ander bestand, dat blijft zoals het is.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras restauraba el contenido anterior de %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR sloot af terwijl het de vorige inhoud van %1 herstelde: wat op de schijf staat mengt de nieuwe tekst met de vorige.</translation>
        </message>
        <message>
            <source>ZudeZAR usa el token para listar y crear repositorios, publicar gists y hacer push/pull por HTTPS sin volver a pedir la contraseña. Se guarda en el llavero del sistema (el que desbloqueás al iniciar sesión).</source>
            <translation>ZudeZAR gebruikt het token om repository’s op te sommen en te maken, gists te publiceren en via HTTPS te pushen/pullen zonder opnieuw om het wachtwoord te vragen. Het wordt bewaard in de systeemsleutelbos (die je ontgrendelt bij het aanmelden).</translation>
        </message>
        <message>
            <source>ZudeZAR ya se está ejecutando para esta carpeta</source>
            <translation>ZudeZAR draait al voor deze map</translation>
        </message>
        <message>
            <source>al menos %1</source>
            <translation>minstens %1</translation>
        </message>
        <message>
            <source>archivo</source>
            <translation>bestand</translation>
        </message>
        <message>
            <source>copia</source>
            <translation>kopie</translation>
        </message>
        <message>
            <source>código</source>
            <translation>code</translation>
        </message>
        <message>
            <source>dejó como estaban %1</source>
            <translation>liet %1 zoals ze waren</translation>
        </message>
        <message>
            <source>dejó como estaban en el servidor %1</source>
            <translation>liet %1 op de server zoals ze waren</translation>
        </message>
        <message>
            <source>el documento cambió mientras se reemplazaba</source>
            <translation>het document is tijdens het vervangen gewijzigd</translation>
        </message>
        <message>
            <source>el documento es de solo lectura</source>
            <translation>het document is alleen-lezen</translation>
        </message>
        <message>
            <source>el servidor lista hasta %1 líneas de cada archivo</source>
            <translation>de server geeft tot %1 regels van elk bestand</translation>
        </message>
        <message>
            <source>en el futuro</source>
            <translation>in de toekomst</translation>
        </message>
        <message>
            <source>es demasiado grande para abrirlo</source>
            <translation>is te groot om te openen</translation>
        </message>
        <message>
            <source>fecha desconocida</source>
            <translation>onbekende datum</translation>
        </message>
        <message>
            <source>function </source>
            <translation>function </translation>
        </message>
        <message>
            <source>guardó aparte %1</source>
            <translation>bewaarde %1 apart</translation>
        </message>
        <message>
            <source>hace %1</source>
            <translation>%1 geleden</translation>
        </message>
        <message>
            <source>hace %1 y %2</source>
            <translation>%1 en %2 geleden</translation>
        </message>
        <message>
            <source>https://example.com (para «Abrir en el navegador»)</source>
            <translation>https://example.com (voor ‘Openen in browser’)</translation>
        </message>
        <message>
            <source>iNVERTIR mAYÚSCULAS</source>
            <translation>hOOFDLETTERS oMKEREN</translation>
        </message>
        <message>
            <source>la carpeta</source>
            <translation>de map</translation>
        </message>
        <message>
            <source>la carpeta %1 es de otro usuario</source>
            <translation>de map %1 is van een andere gebruiker</translation>
        </message>
        <message>
            <source>la expresión regular tarda demasiado</source>
            <translation>de reguliere expressie duurt te lang</translation>
        </message>
        <message>
            <source>la lista del servidor se cortó en %1 líneas</source>
            <translation>de lijst van de server is afgekapt bij %1 regels</translation>
        </message>
        <message>
            <source>la lista muestra las primeras %1 de cada archivo</source>
            <translation>de lijst toont de eerste %1 overeenkomsten van elk bestand</translation>
        </message>
        <message>
            <source>la plantilla de reemplazo no es válida</source>
            <translation>het vervangingssjabloon is ongeldig</translation>
        </message>
        <message>
            <source>la selección</source>
            <translation>de selectie</translation>
        </message>
        <message>
            <source>lleva fuera de las carpetas de la búsqueda</source>
            <translation>leidt buiten de mappen van de zoekopdracht</translation>
        </message>
        <message>
            <source>línea %1</source>
            <translation>regel %1</translation>
        </message>
        <message>
            <source>minúsculas</source>
            <translation>kleine letters</translation>
        </message>
        <message>
            <source>más de %1</source>
            <translation>meer dan %1</translation>
        </message>
        <message>
            <source>más de %1 niveles anidados</source>
            <translation>meer dan %1 geneste niveaus</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede empezar con «.».</source>
            <translation>geen van de delen tussen ‘/’ mag beginnen met ‘.’.</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede terminar en «.lock».</source>
            <translation>geen van de delen tussen ‘/’ mag eindigen op ‘.lock’.</translation>
        </message>
        <message>
            <source>no es un archivo común</source>
            <translation>geen gewoon bestand</translation>
        </message>
        <message>
            <source>no existe %1</source>
            <translation>%1 bestaat niet</translation>
        </message>
        <message>
            <source>no puede empezar con «-».</source>
            <translation>de naam mag niet beginnen met ‘-’.</translation>
        </message>
        <message>
            <source>no puede empezar ni terminar con «/», ni tener dos «/» seguidas.</source>
            <translation>de naam mag niet beginnen of eindigen met ‘/’ en geen twee ‘/’ achter elkaar bevatten.</translation>
        </message>
        <message>
            <source>no puede tener caracteres de control ni ninguno de estos: ~ ^ : ? * [ \</source>
            <translation>de naam mag geen stuurtekens bevatten en geen van deze tekens: ~ ^ : ? * [ \</translation>
        </message>
        <message>
            <source>no puede tener dos puntos seguidos («..»).</source>
            <translation>de naam mag geen twee punten achter elkaar bevatten (‘..’).</translation>
        </message>
        <message>
            <source>no puede tener espacios (podés usar «-» o «_», como en «mi-rama»).</source>
            <translation>de naam mag geen spaties bevatten (je kunt ‘-’ of ‘_’ gebruiken, zoals in ‘mijn-branch’).</translation>
        </message>
        <message>
            <source>no puede tener «@{».</source>
            <translation>de naam mag geen ‘@{’ bevatten.</translation>
        </message>
        <message>
            <source>no puede terminar en «.».</source>
            <translation>de naam mag niet eindigen op ‘.’.</translation>
        </message>
        <message>
            <source>no se encontró %1 (buscado en %2)</source>
            <translation>%1 niet gevonden (gezocht in %2)</translation>
        </message>
        <message>
            <source>no se pudo abrir el servidor local de sus páginas (%1)</source>
            <translation>de lokale server voor de pagina’s kon niet worden geopend (%1)</translation>
        </message>
        <message>
            <source>no se pudo leer</source>
            <translation>kon niet worden gelezen</translation>
        </message>
        <message>
            <source>otros usuarios pueden entrar en la carpeta %1</source>
            <translation>andere gebruikers kunnen de map %1 openen</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar %1</source>
            <translation>andere gebruikers kunnen %1 wijzigen</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar la carpeta %1</source>
            <translation>andere gebruikers kunnen de map %1 wijzigen</translation>
        </message>
        <message>
            <source>parece un archivo binario</source>
            <translation>lijkt een binair bestand</translation>
        </message>
        <message>
            <source>reemplazó %1</source>
            <translation>verving %1</translation>
        </message>
        <message>
            <source>reemplazó en el servidor %1</source>
            <translation>verving %1 op de server</translation>
        </message>
        <message>
            <source>remoto</source>
            <translation>extern</translation>
        </message>
        <message>
            <source>salir de la página</source>
            <translation>pagina verlaten</translation>
        </message>
        <message>
            <source>saludar</source>
            <translation>groet</translation>
        </message>
        <message>
            <source>se detuvo antes de terminar</source>
            <translation>gestopt voordat het klaar was</translation>
        </message>
        <message>
            <source>servidor.example.com o 192.168.1.10</source>
            <translation>server.example.com of 192.168.1.10</translation>
        </message>
        <message>
            <source>ssh pide un dato para conectar con %1</source>
            <translation>ssh vraagt een gegeven om verbinding te maken met %1</translation>
        </message>
        <message>
            <source>sus bytes no vuelven iguales al escribirlo (finales de línea mezclados o secuencias no válidas)</source>
            <translation>de bytes blijven bij het schrijven niet gelijk (gemengde regeleinden of ongeldige reeksen)</translation>
        </message>
        <message>
            <source>y %1 más</source>
            <translation>en nog %1</translation>
        </message>
        <message>
            <source>}</source>
            <translation>}</translation>
        </message>
        <message>
            <source>«%1»</source>
            <translation>‘%1’</translation>
        </message>
        <message>
            <source>«%1» es un archivo de un servidor: abrilo desde el menú Servidores (Conexión rápida… o el Gestor de servidores).</source>
            <translation>“%1” is een bestand op een server: open het via het menu Servers (Snel verbinden… of het Serverbeheer).</translation>
        </message>
        <message>
            <source>«%1» es una dirección %2:, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>“%1” is een %2:-adres, geen bestand op deze computer: ZudeZAR opent het niet.</translation>
        </message>
        <message>
            <source>«%1» es una dirección web, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>“%1” is een webadres, geen bestand op deze computer: ZudeZAR opent het niet.</translation>
        </message>
        <message>
            <source>«%1» no es un archivo de esta computadora.</source>
            <translation>‘%1’ is geen bestand op deze computer.</translation>
        </message>
        <message>
            <source>«%1» no se pudo leer ni apartar (%2)</source>
            <translation>‘%1’ kon niet worden gelezen of apart gezet (%2)</translation>
        </message>
        <message>
            <source>«%1» no sirve como nombre de rama: %2</source>
            <translation>‘%1’ is niet geschikt als branchnaam: %2</translation>
        </message>
        <message>
            <source>«%1» ya está en %2 y no es el que viste allí</source>
            <translation>‘%1’ staat al op %2 en is niet het bestand dat u daar zag</translation>
        </message>
        <message>
            <source>«%1» ya existe en %2 y es distinto</source>
            <translation>‘%1’ bestaat al in %2 en is anders</translation>
        </message>
        <message>
            <source>«Excluir» dejó fuera %1</source>
            <translation>‘Uitsluiten’ liet %1 weg</translation>
        </message>
        <message>
            <source>«HEAD» es un nombre que git se reserva.</source>
            <translation>‘HEAD’ is een naam die git voor zichzelf reserveert.</translation>
        </message>
        <message>
            <source>¿A qué servidor?</source>
            <translation>Naar welke server?</translation>
        </message>
        <message>
            <source>¿Abrir %1 archivos?</source>
            <translation>%1 bestanden openen?</translation>
        </message>
        <message>
            <source>¿Comprobar este archivo Perl?</source>
            <translation>Dit Perl-bestand controleren?</translation>
        </message>
        <message>
            <source>¿Cuántas veces?</source>
            <translation>Hoe vaak?</translation>
        </message>
        <message>
            <source>¿Descargarlo para editar?</source>
            <translation>Downloaden om te bewerken?</translation>
        </message>
        <message>
            <source>¿Descartar los cambios de %1?</source>
            <translation>Wijzigingen van %1 verwerpen?</translation>
        </message>
        <message>
            <source>¿Eliminar del servidor la carpeta «%1» y todo su contenido?</source>
            <translation>De map ‘%1’ en alles erin van de server verwijderen?</translation>
        </message>
        <message>
            <source>¿Eliminar el servidor «%1»?</source>
            <translation>Server ‘%1’ verwijderen?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1» del servidor?</source>
            <translation>‘%1’ van de server verwijderen?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1»?</source>
            <translation>‘%1’ verwijderen?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios antes de salir?</source>
            <translation>Wijzigingen opslaan voor het afsluiten?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios de "%1"?</source>
            <translation>Wijzigingen in "%1" opslaan?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios del servidor?</source>
            <translation>Wijzigingen aan de server opslaan?</translation>
        </message>
        <message>
            <source>¿Guardar una copia en otro lugar?</source>
            <translation>Een kopie ergens anders opslaan?</translation>
        </message>
        <message>
            <source>¿Hacer push antes de abrir el pull request?</source>
            <translation>Pushen voordat het pull request wordt geopend?</translation>
        </message>
        <message>
            <source>¿Mover «%1» a la papelera?</source>
            <translation>‘%1’ naar de prullenbak verplaatsen?</translation>
        </message>
        <message>
            <source>¿Pegar %1 de texto?</source>
            <translation>%1 tekst plakken?</translation>
        </message>
        <message>
            <source>¿Pegar un texto de tamaño todavía desconocido?</source>
            <translation>Een tekst van nog onbekende grootte plakken?</translation>
        </message>
        <message>
            <source>¿Preparar todos los cambios y confirmarlos?</source>
            <translation>Alle wijzigingen klaarzetten en vastleggen?</translation>
        </message>
        <message>
            <source>¿Quién cambió esta línea? (blame)</source>
            <translation>Wie heeft deze regel gewijzigd? (blame)</translation>
        </message>
        <message>
            <source>¿Reemplazar %1 coincidencias en %2 archivos?</source>
            <translation>%1 overeenkomsten in %2 bestanden vervangen?</translation>
        </message>
        <message>
            <source>¿Soltar %1 de texto?</source>
            <translation>%1 tekst neerzetten?</translation>
        </message>
        <message>
            <source>¿Soltar un texto de tamaño todavía desconocido?</source>
            <translation>Een tekst van nog onbekende grootte neerzetten?</translation>
        </message>
        <message>
            <source>¿Usar un árbol de trabajo fuera de la carpeta abierta?</source>
            <translation>Een werkmap buiten de geopende map gebruiken?</translation>
        </message>
        <message>
            <source>¿Volver a abrir con %1?</source>
            <translation>Opnieuw openen met %1?</translation>
        </message>
        <message>
            <source>…y %1 más (la lista completa está en el panel de salida).</source>
            <translation>…en nog %1 (de volledige lijst staat in het uitvoerpaneel).</translation>
        </message>
        <message>
            <source>✓ Sin errores de sintaxis</source>
            <translation>✓ Geen syntaxisfouten</translation>
        </message>
    </context>
</TS>
