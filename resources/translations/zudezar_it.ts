<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="es">
    <context>
        <name>ZudeZAR</name>
        <message>
            <source>

Selección: </source>
            <translation>

Selezione: </translation>
        </message>
        <message>
            <source>
Codificación: </source>
            <translation>
Codifica: </translation>
        </message>
        <message>
            <source>
Líneas: </source>
            <translation>
Righe: </translation>
        </message>
        <message>
            <source>
Palabras: </source>
            <translation>
Parole: </translation>
        </message>
        <message>
            <source>
Párrafos: </source>
            <translation>
Paragrafi: </translation>
        </message>
        <message>
            <source>
Sin espacios: </source>
            <translation>
Senza spazi: </translation>
        </message>
        <message>
            <source>
Tamaño UTF-8: </source>
            <translation>
Dimensione UTF-8: </translation>
        </message>
        <message>
            <source>  ($1, $2… para grupos)</source>
            <translation>  ($1, $2… per i gruppi)</translation>
        </message>
        <message>
            <source>  // comentario</source>
            <translation>  // commento</translation>
        </message>
        <message>
            <source>  echo </source>
            <translation>  echo </translation>
        </message>
        <message>
            <source> (%1 junto con el archivo que se está abriendo)</source>
            <translation> (%1 insieme al file che si sta aprendo)</translation>
        </message>
        <message>
            <source> (%1 junto con los %2 archivos que se están abriendo)</source>
            <translation> (%1 insieme ai %2 file che si stanno aprendo)</translation>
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
            <translation> (con errori: </translation>
        </message>
        <message>
            <source> (editor)</source>
            <translation> (editor)</translation>
        </message>
        <message>
            <source> (en disco)</source>
            <translation> (su disco)</translation>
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
            <translation> Se la memoria si esaurisce, il sistema può diventare molto lento o chiudere programmi.</translation>
        </message>
        <message>
            <source> También podés guardar la copia junto al archivo, en %1, hasta que termine de escribirse.</source>
            <translation> Puoi anche tenere la copia accanto al file, in %1, finché non è stato scritto.</translation>
        </message>
        <message>
            <source> caracteres, </source>
            <translation> caratteri, </translation>
        </message>
        <message>
            <source> copia</source>
            <translation> copia</translation>
        </message>
        <message>
            <source> de </source>
            <translation> di </translation>
        </message>
        <message>
            <source> líneas</source>
            <translation> righe</translation>
        </message>
        <message>
            <source> palabras, </source>
            <translation> parole, </translation>
        </message>
        <message>
            <source> parece un archivo binario</source>
            <translation> sembra un file binario</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR abre archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> pesa %1. ZudeZAR apre file fino a %2 (%3 in UTF-16).</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR compara archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> pesa %1. ZudeZAR confronta file fino a %2 (%3 in UTF-16).</translation>
        </message>
        <message>
            <source> resultados</source>
            <translation> risultati</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles.</source>
            <translation> e la macchina ha %1 disponibili.</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles. Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas. Podés cerrar documentos u otros programas antes de abrirlo.</source>
            <translation> e la macchina ha %1 disponibili. Se la memoria si esaurisce, il sistema può diventare molto lento o chiudere programmi. Puoi chiudere documenti o altri programmi prima di aprirlo.</translation>
        </message>
        <message>
            <source> · %1 cursores</source>
            <translation> · %1 cursori</translation>
        </message>
        <message>
            <source> ¿Qué querés hacer?</source>
            <translation> Cosa vuoi fare?</translation>
        </message>
        <message>
            <source>"Hola "</source>
            <translation>"Ciao "</translation>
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
            <translation>%1 Le copie restano salvate e te lo richiederemo al prossimo avvio.</translation>
        </message>
        <message>
            <source>%1 abre la paleta con todos los comandos · %2 va a cualquier archivo del proyecto</source>
            <translation>%1 apre la tavolozza con tutti i comandi · %2 va a qualsiasi file del progetto</translation>
        </message>
        <message>
            <source>%1 archivos</source>
            <translation>%1 file</translation>
        </message>
        <message>
            <source>%1 archivos no coinciden con «Incluir»</source>
            <translation>%1 file non corrispondono a «Includi»</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (binarios)</source>
            <translation>%1 file saltati (binari)</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (la expresión regular tarda demasiado)</source>
            <translation>%1 file saltati (l’espressione regolare impiega troppo tempo)</translation>
        </message>
        <message>
            <source>%1 cambió después de un guardado interrumpido</source>
            <translation>%1 è cambiato dopo un salvataggio interrotto</translation>
        </message>
        <message>
            <source>%1 cambió en disco</source>
            <translation>%1 è cambiato sul disco</translation>
        </message>
        <message>
            <source>%1 cambió en disco.</source>
            <translation>%1 è cambiato sul disco.</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor</source>
            <translation>%1 è cambiato sul server</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor mientras se subía; no se reemplazó.</source>
            <translation>%1 è cambiato sul server mentre veniva caricato; non è stato sostituito.</translation>
        </message>
        <message>
            <source>%1 cambió mientras se leía: otro programa lo está escribiendo. Volvé a abrirlo en un momento.</source>
            <translation>%1 è cambiato mentre veniva letto: un altro programma lo sta scrivendo. Riaprilo tra un momento.</translation>
        </message>
        <message>
            <source>%1 carpetas</source>
            <translation>%1 cartelle</translation>
        </message>
        <message>
            <source>%1 cerró la conexión sin responder.</source>
            <translation>%1 ha chiuso la connessione senza rispondere.</translation>
        </message>
        <message>
            <source>%1 copiado: %2…</source>
            <translation>%1 copiato: %2…</translation>
        </message>
        <message>
            <source>%1 de %2</source>
            <translation>%1 di %2</translation>
        </message>
        <message>
            <source>%1 de %2: %3</source>
            <translation>%1 di %2: %3</translation>
        </message>
        <message>
            <source>%1 es de otra versión del programa</source>
            <translation>%1 proviene da un’altra versione del programma</translation>
        </message>
        <message>
            <source>%1 es de otro usuario</source>
            <translation>%1 appartiene a un altro utente</translation>
        </message>
        <message>
            <source>%1 es un archivo especial del sistema, sin un tamaño fijo (se arma al leerlo): ZudeZAR no lo abre.</source>
            <translation>%1 è un file speciale del sistema, senza una dimensione fissa (viene composto mentre si legge): ZudeZAR non lo apre.</translation>
        </message>
        <message>
            <source>%1 es un enlace a %2, que no existe (¿está conectado ese disco?)</source>
            <translation>%1 è un collegamento a %2, che non esiste (quel disco è collegato?)</translation>
        </message>
        <message>
            <source>%1 es un enlace de otro usuario</source>
            <translation>%1 è un collegamento di un altro utente</translation>
        </message>
        <message>
            <source>%1 es una cadena de enlaces sin fin</source>
            <translation>%1 è una catena di collegamenti senza fine</translation>
        </message>
        <message>
            <source>%1 espacios</source>
            <translation>%1 spazi</translation>
        </message>
        <message>
            <source>%1 está dentro de la carpeta %2, en la que no tenés permiso para entrar.</source>
            <translation>%1 si trova nella cartella %2, in cui non hai il permesso di entrare.</translation>
        </message>
        <message>
            <source>%1 está en un disco de solo lectura</source>
            <translation>%1 si trova su un disco di sola lettura</translation>
        </message>
        <message>
            <source>%1 líneas</source>
            <translation>%1 righe</translation>
        </message>
        <message>
            <source>%1 no dio su motor web</source>
            <translation>%1 non ha fornito il suo motore web</translation>
        </message>
        <message>
            <source>%1 no es un archivo común</source>
            <translation>%1 non è un file normale</translation>
        </message>
        <message>
            <source>%1 no es un archivo común.</source>
            <translation>%1 non è un file normale.</translation>
        </message>
        <message>
            <source>%1 no es una carpeta</source>
            <translation>%1 non è una cartella</translation>
        </message>
        <message>
            <source>%1 pasa por enlaces simbólicos que forman un ciclo (o son demasiados).</source>
            <translation>%1 passa per collegamenti simbolici che formano un ciclo (o sono troppi).</translation>
        </message>
        <message>
            <source>%1 pesa más de %2.</source>
            <translation>%1 pesa più di %2.</translation>
        </message>
        <message>
            <source>%1 pt</source>
            <translation>%1 pt</translation>
        </message>
        <message>
            <source>%1 puede haber quedado guardado a medias</source>
            <translation>%1 potrebbe essere stato salvato solo in parte</translation>
        </message>
        <message>
            <source>%1 quedó guardado a medias</source>
            <translation>%1 è stato salvato solo in parte</translation>
        </message>
        <message>
            <source>%1 rechazó la conexión: el puerto no está abierto.</source>
            <translation>%1 ha rifiutato la connessione: la porta non è aperta.</translation>
        </message>
        <message>
            <source>%1 se reemplazó por otro archivo mientras se preguntaba.</source>
            <translation>%1 è stato sostituito da un altro file durante la domanda.</translation>
        </message>
        <message>
            <source>%1 y %2</source>
            <translation>%1 e %2</translation>
        </message>
        <message>
            <source>%1 ya está guardado</source>
            <translation>%1 è già salvato</translation>
        </message>
        <message>
            <source>%1 ya existe en esa carpeta.</source>
            <translation>%1 esiste già in quella cartella.</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco.</source>
            <translation>%1 non è più sul disco.</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco: se borró o se movió mientras se preguntaba.</source>
            <translation>%1 non è più sul disco: è stato eliminato o spostato durante la domanda.</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%3 archivos omitidos (más de %1, o de %2 en UTF-16: demasiado grandes para abrirlos)</source>
            <translation>%3 file omessi (oltre %1, o %2 in UTF-16: troppo grandi da aprire)</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>(eliminado)</source>
            <translation>(eliminato)</translation>
        </message>
        <message>
            <source>(y %1 más)</source>
            <translation>(e altri %1)</translation>
        </message>
        <message>
            <source>) {</source>
            <translation>) {</translation>
        </message>
        <message>
            <source>), o línea:columna</source>
            <translation>), o riga:colonna</translation>
        </message>
        <message>
            <source>, %1 lín.</source>
            <translation>, %1 righe</translation>
        </message>
        <message>
            <source>. Usá +10 / -10 para moverte relativo.</source>
            <translation>. Usa +10 / -10 per spostarti in modo relativo.</translation>
        </message>
        <message>
            <source>/var/www/html  (vacío = carpeta del usuario)</source>
            <translation>/var/www/html  (vuoto = cartella dell’utente)</translation>
        </message>
        <message>
            <source>1 archivo</source>
            <translation>1 file</translation>
        </message>
        <message>
            <source>1 archivo no coincide con «Incluir»</source>
            <translation>1 file non corrisponde a «Includi»</translation>
        </message>
        <message>
            <source>1 archivo omitido (binario)</source>
            <translation>1 file saltato (binario)</translation>
        </message>
        <message>
            <source>1 archivo omitido (la expresión regular tarda demasiado)</source>
            <translation>1 file saltato (l’espressione regolare impiega troppo tempo)</translation>
        </message>
        <message>
            <source>1 archivo omitido (más de %1, o de %2 en UTF-16: demasiado grande para abrirlo)</source>
            <translation>1 file omesso (oltre %1, o %2 in UTF-16: troppo grande da aprire)</translation>
        </message>
        <message>
            <source>1 carpeta</source>
            <translation>1 cartella</translation>
        </message>
        <message>
            <source>42</source>
            <translation>42</translation>
        </message>
        <message>
            <source>: sin errores de sintaxis</source>
            <translation>: nessun errore di sintassi</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
        <message>
            <source>; %1 sin cambiar</source>
            <translation>; %1 non modificati</translation>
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
            <translation>APERTI</translation>
        </message>
        <message>
            <source>Abierto</source>
            <translation>Aperto</translation>
        </message>
        <message>
            <source>Abreviaturas Emmet con Tab (HTML y CSS)</source>
            <translation>Abbreviazioni Emmet con Tab (HTML e CSS)</translation>
        </message>
        <message>
            <source>Abrir</source>
            <translation>Apri</translation>
        </message>
        <message>
            <source>Abrir %1 puede agotar la memoria</source>
            <translation>Aprire %1 può esaurire la memoria</translation>
        </message>
        <message>
            <source>Abrir archivo</source>
            <translation>Apri file</translation>
        </message>
        <message>
            <source>Abrir carpeta</source>
            <translation>Apri cartella</translation>
        </message>
        <message>
            <source>Abrir carpeta…</source>
            <translation>Apri cartella…</translation>
        </message>
        <message>
            <source>Abrir como raíz</source>
            <translation>Apri come radice</translation>
        </message>
        <message>
            <source>Abrir con la app predeterminada</source>
            <translation>Apri con l’app predefinita</translation>
        </message>
        <message>
            <source>Abrir en GitHub</source>
            <translation>Apri su GitHub</translation>
        </message>
        <message>
            <source>Abrir en el navegador</source>
            <translation>Apri nel browser</translation>
        </message>
        <message>
            <source>Abrir en la otra vista</source>
            <translation>Apri nell’altra vista</translation>
        </message>
        <message>
            <source>Abrir igual</source>
            <translation>Apri comunque</translation>
        </message>
        <message>
            <source>Abrir igualmente</source>
            <translation>Apri comunque</translation>
        </message>
        <message>
            <source>Abrir los dos</source>
            <translation>Apri entrambi</translation>
        </message>
        <message>
            <source>Abrir reciente</source>
            <translation>Apri recente</translation>
        </message>
        <message>
            <source>Abrir sitio web</source>
            <translation>Apri sito web</translation>
        </message>
        <message>
            <source>Abrir terminal SSH</source>
            <translation>Apri terminale SSH</translation>
        </message>
        <message>
            <source>Abrir terminal SSH aquí</source>
            <translation>Apri terminale SSH qui</translation>
        </message>
        <message>
            <source>Abrir terminal aquí</source>
            <translation>Apri terminale qui</translation>
        </message>
        <message>
            <source>Abrir una terminal</source>
            <translation>Apri un terminale</translation>
        </message>
        <message>
            <source>Abrirlo como texto puede mostrar caracteres extraños y, si lo guardás, dañarlo.</source>
            <translation>Aprirlo come testo può mostrare caratteri strani e, se lo salvi, danneggiarlo.</translation>
        </message>
        <message>
            <source>Abrirlo ocupa unos %1 de memoria</source>
            <translation>Aprirlo occupa circa %1 di memoria</translation>
        </message>
        <message>
            <source>Abrir…</source>
            <translation>Apri…</translation>
        </message>
        <message>
            <source>Abrí un archivo.</source>
            <translation>Apri un file.</translation>
        </message>
        <message>
            <source>Abrí una carpeta (%1) para buscar entre sus archivos.</source>
            <translation>Apri una cartella (%1) per cercare tra i suoi file.</translation>
        </message>
        <message>
            <source>Abrí una carpeta de proyecto o elegí otra carpeta.</source>
            <translation>Apri una cartella di progetto o scegli un’altra cartella.</translation>
        </message>
        <message>
            <source>Abrí una carpeta para usar Git.</source>
            <translation>Apri una cartella per usare Git.</translation>
        </message>
        <message>
            <source>Abrí una carpeta primero</source>
            <translation>Apri prima una cartella</translation>
        </message>
        <message>
            <source>Abrí una terminal (%1) para ejecutarlo a mano.</source>
            <translation>Apri un terminale (%1) per eseguirlo a mano.</translation>
        </message>
        <message>
            <source>Acceso denegado en %1. Revisá el usuario, la contraseña o la clave.</source>
            <translation>Accesso negato su %1. Controlla utente, password o chiave.</translation>
        </message>
        <message>
            <source>Acceso denegado.</source>
            <translation>Accesso negato.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Aceptar certificados TLS no válidos o autofirmados</source>
            <translation>Accetta certificati TLS non validi o autofirmati</translation>
        </message>
        <message>
            <source>Acerca de ZudeZAR</source>
            <translation>Informazioni su ZudeZAR</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>Attuale: %1</translation>
        </message>
        <message>
            <source>Actual: línea </source>
            <translation>Attuale: riga </translation>
        </message>
        <message>
            <source>Actualizar</source>
            <translation>Aggiorna</translation>
        </message>
        <message>
            <source>Actualizar (fetch)</source>
            <translation>Aggiorna (fetch)</translation>
        </message>
        <message>
            <source>Agente SSH / ~/.ssh/config</source>
            <translation>Agente SSH / ~/.ssh/config</translation>
        </message>
        <message>
            <source>Ajuste de línea</source>
            <translation>A capo automatico</translation>
        </message>
        <message>
            <source>Ajustes</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Ajustes (%1)</source>
            <translation>Impostazioni (%1)</translation>
        </message>
        <message>
            <source>Ajustes…</source>
            <translation>Impostazioni…</translation>
        </message>
        <message>
            <source>Al abrir</source>
            <translation>All’apertura</translation>
        </message>
        <message>
            <source>Al abrir, restaurar las pestañas y carpetas de la última vez</source>
            <translation>All’avvio, ripristina le schede e le cartelle dell’ultima volta</translation>
        </message>
        <message>
            <source>Al guardar</source>
            <translation>Al salvataggio</translation>
        </message>
        <message>
            <source>Al guardar se reemplazarán por "?".</source>
            <translation>Al salvataggio saranno sostituiti da "?".</translation>
        </message>
        <message>
            <source>Alguien lo modificó después de que lo abriste (%1). ¿Qué querés hacer?</source>
            <translation>Qualcuno l’ha modificato dopo che l’hai aperto (%1). Cosa vuoi fare?</translation>
        </message>
        <message>
            <source>Alguien lo modificó mientras se guardaba (%1); tu versión no lo reemplazó. ¿Qué querés hacer?</source>
            <translation>Qualcuno l’ha modificato mentre veniva salvato (%1); la tua versione non l’ha sostituito. Che cosa vuoi fare?</translation>
        </message>
        <message>
            <source>Algunas macros guardadas no se pudieron leer; quedaron aparte en «%1».</source>
            <translation>Alcune macro salvate non sono state lette; sono state messe da parte in «%1».</translation>
        </message>
        <message>
            <source>Algunos elementos no se transfirieron; el resto sí:</source>
            <translation>Alcuni elementi non sono stati trasferiti; il resto sì:</translation>
        </message>
        <message>
            <source>Ancho de tabulación: %1</source>
            <translation>Larghezza tabulazione: %1</translation>
        </message>
        <message>
            <source>Anterior</source>
            <translation>Precedente</translation>
        </message>
        <message>
            <source>Antes de guardar</source>
            <translation>Prima di salvare</translation>
        </message>
        <message>
            <source>Apariencia</source>
            <translation>Aspetto</translation>
        </message>
        <message>
            <source>Apunta a %1. Si seguís, se reemplaza por el repositorio nuevo de GitHub.</source>
            <translation>Punta a %1. Se continui, verrà sostituito dal nuovo repository GitHub.</translation>
        </message>
        <message>
            <source>Archivo</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Archivo demasiado grande</source>
            <translation>File troppo grande</translation>
        </message>
        <message>
            <source>Archivos</source>
            <translation>File</translation>
        </message>
        <message>
            <source>Archivos nuevos</source>
            <translation>Nuovi file</translation>
        </message>
        <message>
            <source>Archivos ya cambiados:</source>
            <translation>File già modificati:</translation>
        </message>
        <message>
            <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
            <translation>Vuoi davvero lasciare questa pagina? Le modifiche apportate potrebbero non essere salvate.</translation>
        </message>
        <message>
            <source>Atajos de teclado y comandos…</source>
            <translation>Scorciatoie da tastiera e comandi…</translation>
        </message>
        <message>
            <source>Aumentar sangría</source>
            <translation>Aumenta rientro</translation>
        </message>
        <message>
            <source>Aumentar texto</source>
            <translation>Ingrandisci testo</translation>
        </message>
        <message>
            <source>Autenticación</source>
            <translation>Autenticazione</translation>
        </message>
        <message>
            <source>Autocompletar</source>
            <translation>Completa</translation>
        </message>
        <message>
            <source>Autocompletar palabras y funciones</source>
            <translation>Completamento automatico di parole e funzioni</translation>
        </message>
        <message>
            <source>Avisar si el archivo cambió en el servidor antes de sobrescribirlo</source>
            <translation>Avvisa se il file è cambiato sul server prima di sovrascriverlo</translation>
        </message>
        <message>
            <source>Ayuda</source>
            <translation>Aiuto</translation>
        </message>
        <message>
            <source>Ayudas al escribir</source>
            <translation>Aiuti alla scrittura</translation>
        </message>
        <message>
            <source>Añadido</source>
            <translation>Aggiunto</translation>
        </message>
        <message>
            <source>Añadir</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>Añadir carpeta al proyecto</source>
            <translation>Aggiungi cartella al progetto</translation>
        </message>
        <message>
            <source>Añadir cursor abajo</source>
            <translation>Aggiungi cursore sotto</translation>
        </message>
        <message>
            <source>Añadir cursor arriba</source>
            <translation>Aggiungi cursore sopra</translation>
        </message>
        <message>
            <source>Añadir servidor…</source>
            <translation>Aggiungi server…</translation>
        </message>
        <message>
            <source>Añadir siguiente aparición</source>
            <translation>Aggiungi occorrenza successiva</translation>
        </message>
        <message>
            <source>Bajar</source>
            <translation>Scarica</translation>
        </message>
        <message>
            <source>Barra de herramientas</source>
            <translation>Barra degli strumenti</translation>
        </message>
        <message>
            <source>Base64: codificar</source>
            <translation>Base64: codifica</translation>
        </message>
        <message>
            <source>Base64: decodificar</source>
            <translation>Base64: decodifica</translation>
        </message>
        <message>
            <source>Borrar la lista</source>
            <translation>Cancella l’elenco</translation>
        </message>
        <message>
            <source>Borrar marcas</source>
            <translation>Cancella i segni</translation>
        </message>
        <message>
            <source>Buscando…</source>
            <translation>Ricerca in corso…</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Trova</translation>
        </message>
        <message>
            <source>Buscar anterior</source>
            <translation>Trova precedente</translation>
        </message>
        <message>
            <source>Buscar aquí</source>
            <translation>Cerca qui</translation>
        </message>
        <message>
            <source>Buscar en archivos</source>
            <translation>Trova nei file</translation>
        </message>
        <message>
            <source>Buscar en archivos…</source>
            <translation>Trova nei file…</translation>
        </message>
        <message>
            <source>Buscar en el servidor…</source>
            <translation>Cerca sul server…</translation>
        </message>
        <message>
            <source>Buscar en esta carpeta…</source>
            <translation>Cerca in questa cartella…</translation>
        </message>
        <message>
            <source>Buscar la selección en archivos</source>
            <translation>Trova la selezione nei file</translation>
        </message>
        <message>
            <source>Buscar siguiente</source>
            <translation>Trova successivo</translation>
        </message>
        <message>
            <source>Buscar solo en la selección</source>
            <translation>Trova solo nella selezione</translation>
        </message>
        <message>
            <source>Buscar…</source>
            <translation>Trova…</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el final</source>
            <translation>Ricerca ripresa dalla fine</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el principio</source>
            <translation>Ricerca ripresa dall’inizio</translation>
        </message>
        <message>
            <source>Búsquedas recientes</source>
            <translation>Ricerche recenti</translation>
        </message>
        <message>
            <source>CONSTANTE</source>
            <translation>COSTANTE</translation>
        </message>
        <message>
            <source>Cada parte del nombre entre «/» tiene que tener algo, y no puede ser «.» ni «..».</source>
            <translation>Ogni parte del nome tra «/» deve contenere qualcosa, e non può essere «.» né «..».</translation>
        </message>
        <message>
            <source>Calculando el resumen…</source>
            <translation>Calcolo dell’impronta…</translation>
        </message>
        <message>
            <source>Cambiando la sangría…</source>
            <translation>Modifica del rientro…</translation>
        </message>
        <message>
            <source>Cambiar de rama</source>
            <translation>Cambia branch</translation>
        </message>
        <message>
            <source>Cambiar de rama…</source>
            <translation>Cambia branch…</translation>
        </message>
        <message>
            <source>Cambios (%1)</source>
            <translation>Modifiche (%1)</translation>
        </message>
        <message>
            <source>Cambios externos</source>
            <translation>Modifiche esterne</translation>
        </message>
        <message>
            <source>Cancelado</source>
            <translation>Annullato</translation>
        </message>
        <message>
            <source>Cancelado.</source>
            <translation>Annullato.</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Caracteres: </source>
            <translation>Caratteri: </translation>
        </message>
        <message>
            <source>Carpeta local (opcional)</source>
            <translation>Cartella locale (facoltativa)</translation>
        </message>
        <message>
            <source>Carpeta remota inicial</source>
            <translation>Cartella remota iniziale</translation>
        </message>
        <message>
            <source>Carpeta superior</source>
            <translation>Cartella superiore</translation>
        </message>
        <message>
            <source>Carpetas</source>
            <translation>Cartelle</translation>
        </message>
        <message>
            <source>Carpetas del proyecto</source>
            <translation>Cartelle del progetto</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Cerrar (Esc)</source>
            <translation>Chiudi (Esc)</translation>
        </message>
        <message>
            <source>Cerrar etiquetas HTML/XML</source>
            <translation>Chiudi i tag HTML/XML</translation>
        </message>
        <message>
            <source>Cerrar las de la derecha</source>
            <translation>Chiudi quelle a destra</translation>
        </message>
        <message>
            <source>Cerrar las demás</source>
            <translation>Chiudi le altre</translation>
        </message>
        <message>
            <source>Cerrar las demás pestañas</source>
            <translation>Chiudi le altre schede</translation>
        </message>
        <message>
            <source>Cerrar las guardadas</source>
            <translation>Chiudi quelle salvate</translation>
        </message>
        <message>
            <source>Cerrar panel</source>
            <translation>Chiudi pannello</translation>
        </message>
        <message>
            <source>Cerrar paréntesis, corchetes y comillas</source>
            <translation>Chiudi parentesi e virgolette</translation>
        </message>
        <message>
            <source>Cerrar pestaña</source>
            <translation>Chiudi scheda</translation>
        </message>
        <message>
            <source>Cerrar sesión</source>
            <translation>Esci</translation>
        </message>
        <message>
            <source>Cerrar todas</source>
            <translation>Chiudi tutte</translation>
        </message>
        <message>
            <source>Cerrar todas las pestañas</source>
            <translation>Chiudi tutte le schede</translation>
        </message>
        <message>
            <source>Claro</source>
            <translation>Chiaro</translation>
        </message>
        <message>
            <source>Clave privada</source>
            <translation>Chiave privata</translation>
        </message>
        <message>
            <source>Clic para escribir una ruta</source>
            <translation>Fai clic per scrivere un percorso</translation>
        </message>
        <message>
            <source>Clientes, Producción…</source>
            <translation>Clienti, Produzione…</translation>
        </message>
        <message>
            <source>Clonar</source>
            <translation>Clona</translation>
        </message>
        <message>
            <source>Clonar aquí</source>
            <translation>Clona qui</translation>
        </message>
        <message>
            <source>Clonar en la otra vista</source>
            <translation>Clona nell’altra vista</translation>
        </message>
        <message>
            <source>Clonar repositorio</source>
            <translation>Clona repository</translation>
        </message>
        <message>
            <source>Clonar repositorio…</source>
            <translation>Clona repository…</translation>
        </message>
        <message>
            <source>Clonar…</source>
            <translation>Clona…</translation>
        </message>
        <message>
            <source>Codificación</source>
            <translation>Codifica</translation>
        </message>
        <message>
            <source>Codificación (convertir al guardar)</source>
            <translation>Codifica (converti al salvataggio)</translation>
        </message>
        <message>
            <source>Codificar</source>
            <translation>Codifica</translation>
        </message>
        <message>
            <source>Codificar / decodificar</source>
            <translation>Codifica / decodifica</translation>
        </message>
        <message>
            <source>Comandos</source>
            <translation>Comandi</translation>
        </message>
        <message>
            <source>Comentando…</source>
            <translation>Commento in corso…</translation>
        </message>
        <message>
            <source>Comentar</source>
            <translation>Commenta</translation>
        </message>
        <message>
            <source>Comentar / descomentar</source>
            <translation>Commenta / decommenta</translation>
        </message>
        <message>
            <source>Compactar</source>
            <translation>Compatta</translation>
        </message>
        <message>
            <source>Compactar (minificar)</source>
            <translation>Compatta (minifica)</translation>
        </message>
        <message>
            <source>Compactar no está disponible para %1. Funciona con JSON, XML, CSS y HTML.</source>
            <translation>Compatta non è disponibile per %1. Funziona con JSON, XML, CSS e HTML.</translation>
        </message>
        <message>
            <source>Comparación aproximada: hay demasiadas diferencias.</source>
            <translation>Confronto approssimativo: ci sono troppe differenze.</translation>
        </message>
        <message>
            <source>Comparar</source>
            <translation>Confronta</translation>
        </message>
        <message>
            <source>Comparar con Git (HEAD)</source>
            <translation>Confronta con Git (HEAD)</translation>
        </message>
        <message>
            <source>Comparar con HEAD</source>
            <translation>Confronta con HEAD</translation>
        </message>
        <message>
            <source>Comparar con el portapapeles</source>
            <translation>Confronta con gli appunti</translation>
        </message>
        <message>
            <source>Comparar con la otra vista</source>
            <translation>Confronta con l’altra vista</translation>
        </message>
        <message>
            <source>Comparar con la versión guardada</source>
            <translation>Confronta con la versione salvata</translation>
        </message>
        <message>
            <source>Completado</source>
            <translation>Completato</translation>
        </message>
        <message>
            <source>Comprobando la codificación…</source>
            <translation>Verifica della codifica…</translation>
        </message>
        <message>
            <source>Comprobar</source>
            <translation>Verifica</translation>
        </message>
        <message>
            <source>Comprobar sintaxis</source>
            <translation>Controlla sintassi</translation>
        </message>
        <message>
            <source>Con esto activado podés salir sin guardar y, al volver, encontrás todo como lo dejaste.</source>
            <translation>Con questa opzione puoi uscire senza salvare e, al ritorno, trovi tutto come l’hai lasciato.</translation>
        </message>
        <message>
            <source>Con estos %1 servidores la lista de sitios pasaría de %2, más de lo que el programa puede guardar; no se importó ninguno.</source>
            <translation>Con questi %1 server l’elenco dei siti supererebbe %2, più di quanto il programma possa salvare; non ne è stato importato nessuno.</translation>
        </message>
        <message>
            <source>Conectado a %1 (%2, %3)</source>
            <translation>Connesso a %1 (%2, %3)</translation>
        </message>
        <message>
            <source>Conectando con %1…</source>
            <translation>Connessione a %1…</translation>
        </message>
        <message>
            <source>Conectar</source>
            <translation>Connetti</translation>
        </message>
        <message>
            <source>Conectar a servidor</source>
            <translation>Connetti al server</translation>
        </message>
        <message>
            <source>Conectar…</source>
            <translation>Connetti…</translation>
        </message>
        <message>
            <source>Conectate a un servidor SFTP en la pestaña Servidores para buscar allí.</source>
            <translation>Connettiti a un server SFTP nella scheda Server per cercare lì.</translation>
        </message>
        <message>
            <source>Conectá tu cuenta con un token personal</source>
            <translation>Collega il tuo account con un token personale</translation>
        </message>
        <message>
            <source>Conectá tu cuenta de GitHub para ver tus repositorios.</source>
            <translation>Collega il tuo account GitHub per vedere i tuoi repository.</translation>
        </message>
        <message>
            <source>Conexión cancelada.</source>
            <translation>Connessione annullata.</translation>
        </message>
        <message>
            <source>Conexión correcta. %1 tiene %2 elementos.</source>
            <translation>Connessione riuscita. %1 contiene %2 elementi.</translation>
        </message>
        <message>
            <source>Conexión rápida</source>
            <translation>Connessione rapida</translation>
        </message>
        <message>
            <source>Conexión rápida…</source>
            <translation>Connessione rapida…</translation>
        </message>
        <message>
            <source>Confirmar</source>
            <translation>Conferma</translation>
        </message>
        <message>
            <source>Confirmar (commit)…</source>
            <translation>Conferma (commit)…</translation>
        </message>
        <message>
            <source>Confirmar y enviar (push)</source>
            <translation>Conferma e invia (push)</translation>
        </message>
        <message>
            <source>Conflictos (%1)</source>
            <translation>Conflitti (%1)</translation>
        </message>
        <message>
            <source>Conservar ambos</source>
            <translation>Mantieni entrambi</translation>
        </message>
        <message>
            <source>Conservar el del servidor</source>
            <translation>Mantieni quello del server</translation>
        </message>
        <message>
            <source>Conservar el local</source>
            <translation>Mantieni quello locale</translation>
        </message>
        <message>
            <source>Conservar el nuevo</source>
            <translation>Tieni il nuovo</translation>
        </message>
        <message>
            <source>Conservar lo no guardado entre sesiones (copias de seguridad automáticas)</source>
            <translation>Conserva il non salvato tra le sessioni (backup automatici)</translation>
        </message>
        <message>
            <source>Contando…</source>
            <translation>Conteggio…</translation>
        </message>
        <message>
            <source>Contraseña</source>
            <translation>Password</translation>
        </message>
        <message>
            <source>Contraseña de %1</source>
            <translation>Password di %1</translation>
        </message>
        <message>
            <source>Control de código</source>
            <translation>Controllo del codice</translation>
        </message>
        <message>
            <source>Control de código (Git)</source>
            <translation>Controllo del codice (Git)</translation>
        </message>
        <message>
            <source>Convertir a…</source>
            <translation>Converti in…</translation>
        </message>
        <message>
            <source>Convertir en slug</source>
            <translation>Converti in slug</translation>
        </message>
        <message>
            <source>Convertir igualmente</source>
            <translation>Converti comunque</translation>
        </message>
        <message>
            <source>Convirtiendo…</source>
            <translation>Conversione in corso…</translation>
        </message>
        <message>
            <source>Copia de %1</source>
            <translation>Copia di %1</translation>
        </message>
        <message>
            <source>Copia local del sitio</source>
            <translation>Copia locale del sito</translation>
        </message>
        <message>
            <source>Copia local — volvé a cargar para ver la versión del servidor</source>
            <translation>Copia locale — ricarica per vedere la versione del server</translation>
        </message>
        <message>
            <source>Copiado</source>
            <translation>Copiato</translation>
        </message>
        <message>
            <source>Copiando…</source>
            <translation>Copia in corso…</translation>
        </message>
        <message>
            <source>Copiar</source>
            <translation>Copia</translation>
        </message>
        <message>
            <source>Copiar hash</source>
            <translation>Copia hash</translation>
        </message>
        <message>
            <source>Copiar la dirección</source>
            <translation>Copia l’indirizzo</translation>
        </message>
        <message>
            <source>Copiar la ruta</source>
            <translation>Copia il percorso</translation>
        </message>
        <message>
            <source>Copiar ruta</source>
            <translation>Copia percorso</translation>
        </message>
        <message>
            <source>Copiar ruta relativa</source>
            <translation>Copia percorso relativo</translation>
        </message>
        <message>
            <source>Corregir el último commit (amend)</source>
            <translation>Correggi l’ultimo commit (amend)</translation>
        </message>
        <message>
            <source>Cortar</source>
            <translation>Taglia</translation>
        </message>
        <message>
            <source>Crear gist</source>
            <translation>Crea gist</translation>
        </message>
        <message>
            <source>Crear gist con la selección…</source>
            <translation>Crea gist con la selezione…</translation>
        </message>
        <message>
            <source>Crear pull request…</source>
            <translation>Crea pull request…</translation>
        </message>
        <message>
            <source>Crear repositorio</source>
            <translation>Crea repository</translation>
        </message>
        <message>
            <source>Crear repositorio aquí</source>
            <translation>Crea repository qui</translation>
        </message>
        <message>
            <source>Crear un token en GitHub (permisos «repo» y «gist»)</source>
            <translation>Crea un token su GitHub (permessi «repo» e «gist»)</translation>
        </message>
        <message>
            <source>Cuenta de GitHub</source>
            <translation>Account GitHub</translation>
        </message>
        <message>
            <source>Cuenta de GitHub…</source>
            <translation>Account GitHub…</translation>
        </message>
        <message>
            <source>Datos</source>
            <translation>Dati</translation>
        </message>
        <message>
            <source>Decodificando…</source>
            <translation>Decodifica…</translation>
        </message>
        <message>
            <source>Del texto nuevo no quedó copia.</source>
            <translation>Del nuovo testo non è rimasta copia.</translation>
        </message>
        <message>
            <source>Descargando %1…</source>
            <translation>Download di %1…</translation>
        </message>
        <message>
            <source>Descargando…</source>
            <translation>Download in corso…</translation>
        </message>
        <message>
            <source>Descargar</source>
            <translation>Scarica</translation>
        </message>
        <message>
            <source>Descargar aquí</source>
            <translation>Scarica qui</translation>
        </message>
        <message>
            <source>Descargar…</source>
            <translation>Scarica…</translation>
        </message>
        <message>
            <source>Descartar</source>
            <translation>Scarta</translation>
        </message>
        <message>
            <source>Descartar cambios</source>
            <translation>Scarta modifiche</translation>
        </message>
        <message>
            <source>Descartar cambios…</source>
            <translation>Scarta modifiche…</translation>
        </message>
        <message>
            <source>Desconectar</source>
            <translation>Disconnetti</translation>
        </message>
        <message>
            <source>Desconectar todo</source>
            <translation>Disconnetti tutto</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Deshaciendo…</source>
            <translation>Annullamento…</translation>
        </message>
        <message>
            <source>Desplegar bloque</source>
            <translation>Espandi blocco</translation>
        </message>
        <message>
            <source>Desplegar todo</source>
            <translation>Espandi tutto</translation>
        </message>
        <message>
            <source>Despliegue</source>
            <translation>Distribuzione</translation>
        </message>
        <message>
            <source>Detectar a partir del contenido</source>
            <translation>Rileva dal contenuto</translation>
        </message>
        <message>
            <source>Detectar la sangría de cada archivo</source>
            <translation>Rileva il rientro di ogni file</translation>
        </message>
        <message>
            <source>Detectar sangría</source>
            <translation>Rileva rientro</translation>
        </message>
        <message>
            <source>Detener</source>
            <translation>Interrompi</translation>
        </message>
        <message>
            <source>Detener el servidor PHP</source>
            <translation>Ferma il server PHP</translation>
        </message>
        <message>
            <source>Detener la grabación</source>
            <translation>Ferma la registrazione</translation>
        </message>
        <message>
            <source>Diferencia anterior</source>
            <translation>Differenza precedente</translation>
        </message>
        <message>
            <source>Diferencia siguiente</source>
            <translation>Differenza successiva</translation>
        </message>
        <message>
            <source>Dirección no válida</source>
            <translation>Indirizzo non valido</translation>
        </message>
        <message>
            <source>Disponibles</source>
            <translation>Disponibili</translation>
        </message>
        <message>
            <source>Distinguir mayúsculas</source>
            <translation>Maiuscole/minuscole</translation>
        </message>
        <message>
            <source>Dividir</source>
            <translation>Dividi</translation>
        </message>
        <message>
            <source>Dividir el editor</source>
            <translation>Dividi l’editor</translation>
        </message>
        <message>
            <source>Dividir en horizontal</source>
            <translation>Dividi in orizzontale</translation>
        </message>
        <message>
            <source>Documento formateado</source>
            <translation>Documento formattato</translation>
        </message>
        <message>
            <source>Documento grande: la vista previa no se actualiza mientras escribís. Tocá «Actualizar» cuando quieras verla al día.</source>
            <translation>Documento grande: l’anteprima non si aggiorna mentre scrivi. Tocca «Aggiorna» quando vuoi vederla aggiornata.</translation>
        </message>
        <message>
            <source>Documentos abiertos</source>
            <translation>Documenti aperti</translation>
        </message>
        <message>
            <source>Duplicar</source>
            <translation>Duplica</translation>
        </message>
        <message>
            <source>Duplicar línea</source>
            <translation>Duplica riga</translation>
        </message>
        <message>
            <source>Duplicar línea o selección</source>
            <translation>Duplica riga o selezione</translation>
        </message>
        <message>
            <source>Dónde buscar</source>
            <translation>Dove cercare</translation>
        </message>
        <message>
            <source>Edición</source>
            <translation>Modifica</translation>
        </message>
        <message>
            <source>Editar servidor…</source>
            <translation>Modifica server…</translation>
        </message>
        <message>
            <source>Editar…</source>
            <translation>Modifica…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Editor de código para archivos locales y servidores</source>
            <translation>Editor di codice per file locali e server</translation>
        </message>
        <message>
            <source>Ejecutar</source>
            <translation>Esegui</translation>
        </message>
        <message>
            <source>Ejecutar archivo</source>
            <translation>Esegui file</translation>
        </message>
        <message>
            <source>Ejecutar la macro varias veces</source>
            <translation>Esegui la macro più volte</translation>
        </message>
        <message>
            <source>El archivo anida más de %1 elementos (línea %2); no se importa un archivo así.</source>
            <translation>Il file annida più di %1 elementi (riga %2); un file così non viene importato.</translation>
        </message>
        <message>
            <source>El archivo declara entidades XML (línea %1); no se importa un archivo así.</source>
            <translation>Il file dichiara entità XML (riga %1); un file così non viene importato.</translation>
        </message>
        <message>
            <source>El archivo del servidor cambió desde que se listó su carpeta, o no se había listado. «Conservar ambos» sube el tuyo como «%1».</source>
            <translation>Il file del server è cambiato da quando la sua cartella è stata elencata, oppure non era stata elencata. «Mantieni entrambi» carica il tuo come «%1».</translation>
        </message>
        <message>
            <source>El archivo es un programa que se está ejecutando.</source>
            <translation>Il file è un programma in esecuzione.</translation>
        </message>
        <message>
            <source>El archivo local no es igual al que se descarga. «Conservar ambos» guarda el del servidor como «%1».</source>
            <translation>Il file locale non è uguale a quello che si sta scaricando. «Mantieni entrambi» salva quello del server come «%1».</translation>
        </message>
        <message>
            <source>El archivo no es un XML válido (línea %1): %2</source>
            <translation>Il file non è un XML valido (riga %1): %2</translation>
        </message>
        <message>
            <source>El archivo no está en el último commit (HEAD) o no hay repositorio.</source>
            <translation>Il file non è nell’ultimo commit (HEAD) oppure non c’è un repository.</translation>
        </message>
        <message>
            <source>El archivo o la carpeta no existe.</source>
            <translation>Il file o la cartella non esiste.</translation>
        </message>
        <message>
            <source>El archivo que se estaba guardando sigue en %1.</source>
            <translation>Il file che si stava salvando è ancora in %1.</translation>
        </message>
        <message>
            <source>El archivo quedó como estaba. Liberá espacio en ese disco y volvé a guardar, o guardá una copia en otro lugar.</source>
            <translation>Il file è rimasto com'era. Libera spazio su quel disco e salva di nuovo, oppure salva una copia altrove.</translation>
        </message>
        <message>
            <source>El archivo se moverá a la papelera.</source>
            <translation>Il file verrà spostato nel cestino.</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite el servidor.</source>
            <translation>Il file supera la dimensione ammessa dal server.</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite su disco.</source>
            <translation>Il file supera la dimensione consentita dal suo disco.</translation>
        </message>
        <message>
            <source>El archivo tiene otros nombres en el servidor (enlaces duros): un archivo nuevo en su lugar los separaría.</source>
            <translation>Il file ha altri nomi sul server (collegamenti fisici): un file nuovo al suo posto li separerebbe.</translation>
        </message>
        <message>
            <source>El archivo tiene un texto demasiado largo en «%1» (línea %2): pasa de %3 caracteres.</source>
            <translation>Il file ha un testo troppo lungo in «%1» (riga %2): supera %3 caratteri.</translation>
        </message>
        <message>
            <source>El archivo ya no está disponible (se reemplazó, o el disco de red lo perdió).</source>
            <translation>Il file non è più disponibile (è stato sostituito, o il disco di rete l'ha perso).</translation>
        </message>
        <message>
            <source>El cambio se aplica al reiniciar ZudeZAR.</source>
            <translation>La modifica si applica al riavvio di ZudeZAR.</translation>
        </message>
        <message>
            <source>El certificado TLS de %1 no es válido. Si confiás en el servidor, activá «Aceptar certificados no válidos».</source>
            <translation>Il certificato TLS di %1 non è valido. Se ti fidi del server, attiva «Accetta certificati non validi».</translation>
        </message>
        <message>
            <source>El contenido anterior y el nuevo siguen guardados aparte: podés abrirlos para compararlos, o decidir en el próximo inicio.</source>
            <translation>Il contenuto precedente e quello nuovo restano salvati a parte: puoi aprirli per confrontarli, o decidere al prossimo avvio.</translation>
        </message>
        <message>
            <source>El disco de %1 dio un error</source>
            <translation>Il disco di %1 ha dato un errore</translation>
        </message>
        <message>
            <source>El disco de %1 no está conectado</source>
            <translation>Il disco di %1 non è collegato</translation>
        </message>
        <message>
            <source>El disco de red o el programa que lo montaba (como sshfs) se desconectó. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a conectar el disco y guardá de nuevo.</source>
            <translation>Il disco di rete o il programma che lo montava (come sshfs) si è scollegato. Il tuo testo è ancora nella scheda: salvalo altrove, oppure ricollega il disco e salva di nuovo.</translation>
        </message>
        <message>
            <source>El disco de red ya no encuentra %1</source>
            <translation>Il disco di rete non trova più %1</translation>
        </message>
        <message>
            <source>El disco es de solo lectura.</source>
            <translation>Il disco è di sola lettura.</translation>
        </message>
        <message>
            <source>El disco no está conectado (se desconectó el disco de red o el programa que lo montaba).</source>
            <translation>Il disco non è collegato (si è scollegato il disco di rete o il programma che lo montava).</translation>
        </message>
        <message>
            <source>El disco no respondió a tiempo.</source>
            <translation>Il disco non ha risposto in tempo.</translation>
        </message>
        <message>
            <source>El dispositivo no está disponible.</source>
            <translation>Il dispositivo non è disponibile.</translation>
        </message>
        <message>
            <source>El enlace lleva fuera de la carpeta que se sube.</source>
            <translation>Il collegamento porta fuori dalla cartella che si sta caricando.</translation>
        </message>
        <message>
            <source>El enlace no lleva a ningún archivo: su destino no existe o forma un ciclo.</source>
            <translation>Il collegamento non porta a nessun file: la sua destinazione non esiste o forma un ciclo.</translation>
        </message>
        <message>
            <source>El formateador no devolvió nada.</source>
            <translation>Il formattatore non ha restituito nulla.</translation>
        </message>
        <message>
            <source>El formateador no terminó en %1 s y se detuvo.</source>
            <translation>Il formattatore non ha terminato entro %1 s ed è stato fermato.</translation>
        </message>
        <message>
            <source>El historial para deshacer de «%1» llegó a su límite en el disco: se descartaron los pasos más antiguos.</source>
            <translation>La cronologia di annullamento di «%1» ha raggiunto il limite sul disco: i passi più vecchi sono stati scartati.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: el servidor envió una entrada de más de %2 KiB.</source>
            <translation>L’elenco di %1 è stato fermato: il server ha inviato una voce di oltre %2 KiB.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: supera los %2.</source>
            <translation>L’elenco di %1 è stato fermato: supera %2.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: tiene más de %2 elementos.</source>
            <translation>L’elenco di %1 è stato fermato: contiene più di %2 elementi.</translation>
        </message>
        <message>
            <source>El llavero del sistema no está disponible</source>
            <translation>Il portachiavi di sistema non è disponibile</translation>
        </message>
        <message>
            <source>El nombre de usuario no es válido.</source>
            <translation>Il nome utente non è valido.</translation>
        </message>
        <message>
            <source>El nombre del servidor no es válido: usá letras, números, puntos y guiones, o una dirección IP.</source>
            <translation>Il nome del server non è valido: usa lettere, numeri, punti e trattini, o un indirizzo IP.</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo para el disco local.</source>
            <translation>Il nome è troppo lungo per il disco locale.</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo.</source>
            <translation>Il nome è troppo lungo.</translation>
        </message>
        <message>
            <source>El nombre no puede contener el carácter nulo.</source>
            <translation>Il nome non può contenere il carattere nullo.</translation>
        </message>
        <message>
            <source>El nombre no puede contener «/» ni ser «.» o «..».</source>
            <translation>Il nome non può contenere «/» né essere «.» o «..».</translation>
        </message>
        <message>
            <source>El nombre tiene caracteres de control, que FTP no puede transferir.</source>
            <translation>Il nome contiene caratteri di controllo, che FTP non può trasferire.</translation>
        </message>
        <message>
            <source>El nombre «%1» es demasiado largo para ser el de un archivo: ZudeZAR no lo abre.</source>
            <translation>Il nome «%1» è troppo lungo per essere quello di un file: ZudeZAR non lo apre.</translation>
        </message>
        <message>
            <source>El nombre «%1» no es texto UTF-8 válido: ZudeZAR no lo abre para no abrir otro archivo en su lugar.</source>
            <translation>Il nome «%1» non è testo UTF-8 valido: ZudeZAR non lo apre per non aprire un altro file al suo posto.</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa falló (señal %1).</source>
            <translation>Il processo che disegnava l’anteprima si è bloccato (segnale %1).</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa fue cerrado desde afuera (señal %1).</source>
            <translation>Il processo che disegnava l’anteprima è stato chiuso dall’esterno (segnale %1).</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó con el código %1.</source>
            <translation>Il processo che disegnava l’anteprima è terminato con il codice %1.</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó.</source>
            <translation>Il processo che disegnava l’anteprima è terminato.</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre las direcciones (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiala para abrirla en un navegador.</source>
            <translation>Il programma del desktop che apre gli indirizzi (xdg-open) è terminato con un errore (codice %1) e non ha aperto:

%2

Copialo per aprirlo in un browser.</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre los archivos (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiá la ruta para abrirla de otro modo.</source>
            <translation>Il programma del desktop che apre i file (xdg-open) è terminato con un errore (codice %1) e non ha aperto:

%2

Copia il percorso per aprirlo in un altro modo.</translation>
        </message>
        <message>
            <source>El puerto tiene que estar entre 1 y 65535.</source>
            <translation>La porta deve essere tra 1 e 65535.</translation>
        </message>
        <message>
            <source>El repositorio de %1 pertenece a otro usuario y git no lo abre (dubious ownership). Si confiás en esta carpeta, agregala como segura con el comando que indica git:</source>
            <translation>Il repository di %1 appartiene a un altro utente e git non lo apre (dubious ownership). Se ti fidi di questa cartella, aggiungila come sicura con il comando indicato da git:</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2, fuera de la carpeta abierta. ZudeZAR no lo usa.</source>
            <translation>Il repository di %1 ha l’albero di lavoro in %2, fuori dalla cartella aperta. ZudeZAR non lo usa.</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2. ZudeZAR leerá y vigilará esa carpeta.</source>
            <translation>Il repository di %1 ha l’albero di lavoro in %2. ZudeZAR leggerà e osserverà quella cartella.</translation>
        </message>
        <message>
            <source>El repositorio de %1 toma %2 como su árbol de trabajo. ZudeZAR no usa la raíz del sistema ni la carpeta personal como repositorio.</source>
            <translation>Il repository di %1 prende %2 come albero di lavoro. ZudeZAR non usa la radice del sistema né la cartella personale come repository.</translation>
        </message>
        <message>
            <source>El repositorio no tiene un remoto «origin».</source>
            <translation>Il repository non ha un remoto «origin».</translation>
        </message>
        <message>
            <source>El repositorio ya tiene un remoto «origin»</source>
            <translation>Il repository ha già un remoto «origin»</translation>
        </message>
        <message>
            <source>El resultado ocuparía más de %1 MB.</source>
            <translation>Il risultato occuperebbe più di %1 MB.</translation>
        </message>
        <message>
            <source>El servidor dejó de enviar el listado; su conexión pasó a otra transferencia.</source>
            <translation>Il server ha smesso di inviare l’elenco; la sua connessione è passata a un altro trasferimento.</translation>
        </message>
        <message>
            <source>El servidor del disco de red ya no reconoce el archivo o su carpeta (se borró, se reemplazó o el servidor se reinició). Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a montar el disco y guardá de nuevo.</source>
            <translation>Il server del disco di rete non riconosce più il file o la sua cartella (è stato eliminato, sostituito o il server è stato riavviato). Il tuo testo è ancora nella scheda: salvalo altrove, oppure rimonta il disco e salva di nuovo.</translation>
        </message>
        <message>
            <source>El servidor envió un paquete SFTP demasiado grande.</source>
            <translation>Il server ha inviato un pacchetto SFTP troppo grande.</translation>
        </message>
        <message>
            <source>El servidor no aceptó el modo binario.</source>
            <translation>Il server non ha accettato la modalità binaria.</translation>
        </message>
        <message>
            <source>El servidor no admite FTPS (TLS). Probá con FTP simple.</source>
            <translation>Il server non supporta FTPS (TLS). Prova con FTP semplice.</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto a %1.</source>
            <translation>Il server non permette di creare un file temporaneo accanto a %1.</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto al archivo.</source>
            <translation>Il server non permette di creare un file temporaneo accanto al file.</translation>
        </message>
        <message>
            <source>El servidor no deja dar a un archivo nuevo el dueño de %1.</source>
            <translation>Il server non permette di dare a un file nuovo il proprietario di %1.</translation>
        </message>
        <message>
            <source>El servidor no deja dar al archivo temporal los permisos del archivo (%1): reemplazarlo lo dejaría a la vista de más usuarios.</source>
            <translation>Il server non permette di dare al file temporaneo i permessi del file (%1): sostituirlo lo lascerebbe visibile a più utenti.</translation>
        </message>
        <message>
            <source>El servidor no deja reemplazar archivos en esta carpeta a través de un archivo temporal.</source>
            <translation>Il server non permette di sostituire i file in questa cartella tramite un file temporaneo.</translation>
        </message>
        <message>
            <source>El servidor no deja renombrar un archivo temporal sobre el archivo.</source>
            <translation>Il server non permette di rinominare un file temporaneo sopra il file.</translation>
        </message>
        <message>
            <source>El servidor no entregó el archivo.</source>
            <translation>Il server non ha consegnato il file.</translation>
        </message>
        <message>
            <source>El servidor no muestra el dueño ni el grupo de los archivos: un archivo nuevo en su lugar podría cambiarlos sin que se note.</source>
            <translation>Il server non mostra il proprietario né il gruppo dei file: un file nuovo al suo posto potrebbe cambiarli senza che te ne accorga.</translation>
        </message>
        <message>
            <source>El servidor no permite retomar una transferencia.</source>
            <translation>Il server non permette di riprendere un trasferimento.</translation>
        </message>
        <message>
            <source>El servidor no sabe reemplazar %1 de una vez.</source>
            <translation>Il server non sa sostituire %1 in un colpo solo.</translation>
        </message>
        <message>
            <source>El servidor no tiene espacio libre.</source>
            <translation>Il server non ha spazio libero.</translation>
        </message>
        <message>
            <source>El servidor no tiene habilitado SFTP.</source>
            <translation>Il server non ha SFTP abilitato.</translation>
        </message>
        <message>
            <source>El servidor rechazó la operación</source>
            <translation>Il server ha rifiutato l’operazione</translation>
        </message>
        <message>
            <source>El servidor rechazó la orden.</source>
            <translation>Il server ha rifiutato il comando.</translation>
        </message>
        <message>
            <source>El servidor respondió algo inesperado.</source>
            <translation>Il server ha dato una risposta inattesa.</translation>
        </message>
        <message>
            <source>El servidor ya no existe.</source>
            <translation>Il server non esiste più.</translation>
        </message>
        <message>
            <source>El texto es demasiado largo para el formateador (hasta %1 millones de caracteres).</source>
            <translation>Il testo è troppo lungo per il formattatore (fino a %1 milioni di caratteri).</translation>
        </message>
        <message>
            <source>El texto no es %1 válido.</source>
            <translation>Il testo non è %1 valido.</translation>
        </message>
        <message>
            <source>El texto nuevo quedó a salvo aparte.</source>
            <translation>Il nuovo testo è stato messo al sicuro a parte.</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que UTF-8 no puede guardar.</source>
            <translation>Il testo contiene caratteri che UTF-8 non può salvare.</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que no existen en la codificación %1.</source>
            <translation>Il testo contiene caratteri che non esistono nella codifica %1.</translation>
        </message>
        <message>
            <source>El token de GitHub no es válido o expiró.</source>
            <translation>Il token GitHub non è valido o è scaduto.</translation>
        </message>
        <message>
            <source>El token de GitHub se guardó solo para esta sesión.</source>
            <translation>Il token GitHub è stato salvato solo per questa sessione.</translation>
        </message>
        <message>
            <source>El ítem está en uso.</source>
            <translation>L’elemento è in uso.</translation>
        </message>
        <message>
            <source>El último guardado de este archivo no terminó y el archivo del servidor ya no es el que se leyó (%1): puede haber quedado a medias. ¿Qué querés hacer?</source>
            <translation>L’ultimo salvataggio di questo file non è terminato e il file sul server non è più quello letto (%1): potrebbe essere scritto solo in parte. Che cosa vuoi fare?</translation>
        </message>
        <message>
            <source>Elegir…</source>
            <translation>Scegli…</translation>
        </message>
        <message>
            <source>Elegí archivos o carpetas para subir a %1</source>
            <translation>Scegli file o cartelle da caricare su %1</translation>
        </message>
        <message>
            <source>Elegí archivos para editar o una carpeta para abrirla como proyecto</source>
            <translation>Scegli file da modificare o una cartella da aprire come progetto</translation>
        </message>
        <message>
            <source>Elegí dónde guardar «%1»</source>
            <translation>Scegli dove salvare «%1»</translation>
        </message>
        <message>
            <source>Elegí la carpeta donde crear el repositorio</source>
            <translation>Scegli la cartella in cui creare il repository</translation>
        </message>
        <message>
            <source>Elegí sitemanager.xml (en ~/.config/filezilla/ o exportado desde FileZilla › Archivo › Exportar)</source>
            <translation>Scegli sitemanager.xml (in ~/.config/filezilla/ o esportato da FileZilla › File › Esporta)</translation>
        </message>
        <message>
            <source>Elegí una carpeta de proyecto</source>
            <translation>Scegli una cartella di progetto</translation>
        </message>
        <message>
            <source>Eliminado</source>
            <translation>Eliminato</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Eliminar la última macro guardada</source>
            <translation>Elimina l’ultima macro salvata</translation>
        </message>
        <message>
            <source>Eliminar línea</source>
            <translation>Elimina riga</translation>
        </message>
        <message>
            <source>Eliminar…</source>
            <translation>Elimina…</translation>
        </message>
        <message>
            <source>Emmet</source>
            <translation>Emmet</translation>
        </message>
        <message>
            <source>Empezar a grabar</source>
            <translation>Inizia a registrare</translation>
        </message>
        <message>
            <source>En %1 ahora hay otro archivo, que queda como está.</source>
            <translation>In %1 ora c'è un altro file, che resta com'è.</translation>
        </message>
        <message>
            <source>En conflicto</source>
            <translation>In conflitto</translation>
        </message>
        <message>
            <source>En disco</source>
            <translation>Su disco</translation>
        </message>
        <message>
            <source>En la barra de herramientas</source>
            <translation>Nella barra degli strumenti</translation>
        </message>
        <message>
            <source>En la carpeta local hay un enlace o un archivo con ese nombre: se dejó como estaba.</source>
            <translation>Nella cartella locale c’è un collegamento o un file con quel nome: è stato lasciato com’era.</translation>
        </message>
        <message>
            <source>Entidades</source>
            <translation>Entità</translation>
        </message>
        <message>
            <source>Enviar (push)</source>
            <translation>Invia (push)</translation>
        </message>
        <message>
            <source>Error al subir %1: %2</source>
            <translation>Errore nel caricamento di %1: %2</translation>
        </message>
        <message>
            <source>Error al subir: %1</source>
            <translation>Errore nel caricamento: %1</translation>
        </message>
        <message>
            <source>Error de JavaScript</source>
            <translation>Errore JavaScript</translation>
        </message>
        <message>
            <source>Error de lectura o escritura del disco.</source>
            <translation>Errore di lettura o scrittura del disco.</translation>
        </message>
        <message>
            <source>Error de sintaxis</source>
            <translation>Errore di sintassi</translation>
        </message>
        <message>
            <source>Error del sistema: %1.</source>
            <translation>Errore di sistema: %1.</translation>
        </message>
        <message>
            <source>Es una carpeta.</source>
            <translation>È una cartella.</translation>
        </message>
        <message>
            <source>Escapar</source>
            <translation>Escape</translation>
        </message>
        <message>
            <source>Escapar cadena (\n, \")</source>
            <translation>Aggiungi escape alla stringa (\n, \")</translation>
        </message>
        <message>
            <source>Escribir directamente</source>
            <translation>Scrivi direttamente</translation>
        </message>
        <message>
            <source>Escribí un comando…  (Tip: «&gt;» no hace falta)</source>
            <translation>Scrivi un comando…  (Suggerimento: «&gt;» non serve)</translation>
        </message>
        <message>
            <source>Escribí un mensaje para el commit.</source>
            <translation>Scrivi un messaggio per il commit.</translation>
        </message>
        <message>
            <source>Escritura</source>
            <translation>Scrittura</translation>
        </message>
        <message>
            <source>Espacio fijo</source>
            <translation>Spazio fisso</translation>
        </message>
        <message>
            <source>Espacio flexible</source>
            <translation>Spazio flessibile</translation>
        </message>
        <message>
            <source>Espacios a tabs</source>
            <translation>Spazi in tab</translation>
        </message>
        <message>
            <source>Espacios iniciales → tabulaciones</source>
            <translation>Spazi iniziali → tabulazioni</translation>
        </message>
        <message>
            <source>Espacios: %1</source>
            <translation>Spazi: %1</translation>
        </message>
        <message>
            <source>Esperando el texto de otro programa, que todavía no lo entregó. Esc cancela.</source>
            <translation>In attesa del testo di un altro programma, che non l’ha ancora consegnato. Esc annulla.</translation>
        </message>
        <message>
            <source>Esta acción no se puede deshacer.</source>
            <translation>Questa azione non si può annullare.</translation>
        </message>
        <message>
            <source>Esta operación no se admite para este ítem o en este disco.</source>
            <translation>Questa operazione non è supportata per questo elemento o su questo disco.</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, que cuentan como %2 (las imágenes incrustadas, los scripts y los trazados cuentan un octavo), y la vista previa muestra documentos de hasta %3.</source>
            <translation>Questo documento è troppo grande per l’anteprima: pesa %1, che contano come %2 (le immagini incorporate, gli script e i tracciati contano un ottavo), e l’anteprima mostra documenti fino a %3.</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, y la vista previa muestra documentos de hasta %2.</source>
            <translation>Questo documento è troppo grande per l’anteprima: pesa %1, e l’anteprima mostra documenti fino a %2.</translation>
        </message>
        <message>
            <source>Estos archivos ya tenían el reemplazo; los demás quedaron como estaban:</source>
            <translation>Questi file avevano già la sostituzione; gli altri sono rimasti com’erano:</translation>
        </message>
        <message>
            <source>Excluir</source>
            <translation>Escludi</translation>
        </message>
        <message>
            <source>Expandir abreviatura (Emmet)</source>
            <translation>Espandi abbreviazione (Emmet)</translation>
        </message>
        <message>
            <source>Explorador</source>
            <translation>Esplora risorse</translation>
        </message>
        <message>
            <source>Expresión regular</source>
            <translation>Espressione regolare</translation>
        </message>
        <message>
            <source>Expresión regular no válida</source>
            <translation>Espressione regolare non valida</translation>
        </message>
        <message>
            <source>FTP envía la contraseña sin cifrar. Si el servidor lo admite, usá FTPS o SFTP.</source>
            <translation>FTP invia la password in chiaro. Se il server lo supporta, usa FTPS o SFTP.</translation>
        </message>
        <message>
            <source>FTPS explícito (TLS)</source>
            <translation>FTPS esplicito (TLS)</translation>
        </message>
        <message>
            <source>FTPS implícito</source>
            <translation>FTPS implicito</translation>
        </message>
        <message>
            <source>Falló el modo activo. Probá activar «Modo pasivo» en el sitio.</source>
            <translation>La modalità attiva non è riuscita. Prova ad attivare «Modalità passiva» nel sito.</translation>
        </message>
        <message>
            <source>Falló el modo pasivo. Probá desactivar «Modo pasivo» en el sitio.</source>
            <translation>La modalità passiva non è riuscita. Prova a disattivare «Modalità passiva» nel sito.</translation>
        </message>
        <message>
            <source>Falló la conexión segura (TLS) con GitHub.</source>
            <translation>La connessione sicura (TLS) con GitHub non è riuscita.</translation>
        </message>
        <message>
            <source>Falló la negociación TLS con %1.</source>
            <translation>La negoziazione TLS con %1 non è riuscita.</translation>
        </message>
        <message>
            <source>Falló la subida.</source>
            <translation>Il caricamento non è riuscito.</translation>
        </message>
        <message>
            <source>Falló la subida: el servidor guardó %1 de %2 bytes.</source>
            <translation>Caricamento non riuscito: il server ha salvato %1 di %2 byte.</translation>
        </message>
        <message>
            <source>Falló la transferencia (error %1 de libcurl).</source>
            <translation>Il trasferimento non è riuscito (errore %1 di libcurl).</translation>
        </message>
        <message>
            <source>Falta completar el campo «Servidor».</source>
            <translation>Compila il campo «Server».</translation>
        </message>
        <message>
            <source>Falta el mensaje</source>
            <translation>Manca il messaggio</translation>
        </message>
        <message>
            <source>Falta el token de GitHub</source>
            <translation>Manca il token GitHub</translation>
        </message>
        <message>
            <source>Falta la biblioteca de formato (%1).</source>
            <translation>Manca la libreria di formattazione (%1).</translation>
        </message>
        <message>
            <source>Falta marked.js</source>
            <translation>Manca marked.js</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filtra</translation>
        </message>
        <message>
            <source>Filtrar ramas</source>
            <translation>Filtra i branch</translation>
        </message>
        <message>
            <source>Filtrar repositorios</source>
            <translation>Filtra repository</translation>
        </message>
        <message>
            <source>Fin de archivo</source>
            <translation>Fine del file</translation>
        </message>
        <message>
            <source>Fin de línea</source>
            <translation>Fine riga</translation>
        </message>
        <message>
            <source>Formateando…</source>
            <translation>Formattazione…</translation>
        </message>
        <message>
            <source>Formatear</source>
            <translation>Formatta</translation>
        </message>
        <message>
            <source>Formatear documento</source>
            <translation>Formatta documento</translation>
        </message>
        <message>
            <source>Formatear selección</source>
            <translation>Formatta selezione</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>Formato</translation>
        </message>
        <message>
            <source>Fragmento</source>
            <translation>Frammento</translation>
        </message>
        <message>
            <source>Fuente</source>
            <translation>Carattere</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Generale</translation>
        </message>
        <message>
            <source>Gestor de servidores</source>
            <translation>Gestione server</translation>
        </message>
        <message>
            <source>Gestor de servidores…</source>
            <translation>Gestore dei server…</translation>
        </message>
        <message>
            <source>Gist creado — URL copiada</source>
            <translation>Gist creato — URL copiato</translation>
        </message>
        <message>
            <source>Git</source>
            <translation>Git</translation>
        </message>
        <message>
            <source>Git no acepta ese nombre de rama. Un nombre de rama no puede tener espacios, caracteres de control ni ~ ^ : ? * [ \, ni «..» o «@{», ni empezar con «-» o «.», ni terminar en «/», «.» o «.lock».</source>
            <translation>Git non accetta quel nome di branch. Un nome di branch non può contenere spazi, caratteri di controllo né ~ ^ : ? * [ \, né «..» o «@{», né iniziare con «-» o «.», né finire con «/», «.» o «.lock».</translation>
        </message>
        <message>
            <source>Git no pudo leer el estado del repositorio.</source>
            <translation>Git non è riuscito a leggere lo stato del repository.</translation>
        </message>
        <message>
            <source>Git no puede usar el repositorio de %1:</source>
            <translation>Git non può usare il repository di %1:</translation>
        </message>
        <message>
            <source>Git no respondió en %1 s y se detuvo. Puede que un archivo que git lee (.gitignore, .git/HEAD o uno que incluya la configuración) no sea un archivo común.</source>
            <translation>Git non ha risposto entro %1 s ed è stato fermato. Forse un file che git legge (.gitignore, .git/HEAD o uno incluso dalla configurazione) non è un file normale.</translation>
        </message>
        <message>
            <source>Git no sabe quién firma el commit. Poné tu nombre y tu correo, por ejemplo desde la terminal: «git config --global user.name "Tu Nombre"» y «git config --global user.email tu@correo»; después volvé a confirmar.</source>
            <translation>Git non sa chi firma il commit. Imposta il tuo nome e la tua email, per esempio dal terminale: «git config --global user.name "Tu Nombre"» e «git config --global user.email tu@correo»; poi conferma di nuovo.</translation>
        </message>
        <message>
            <source>Git toma el nombre «-» como la rama anterior; no se puede cambiar a una rama que se llame así.</source>
            <translation>Git interpreta il nome «-» come il branch precedente; non si può passare a un branch con questo nome.</translation>
        </message>
        <message>
            <source>Git trabaja sobre una carpeta de proyecto.</source>
            <translation>Git lavora su una cartella di progetto.</translation>
        </message>
        <message>
            <source>Git: no se pudo actualizar (fetch)</source>
            <translation>Git: impossibile aggiornare (fetch)</translation>
        </message>
        <message>
            <source>Git: no se pudo cambiar de rama</source>
            <translation>Git: impossibile cambiare branch</translation>
        </message>
        <message>
            <source>Git: no se pudo confirmar (commit)</source>
            <translation>Git: impossibile confermare (commit)</translation>
        </message>
        <message>
            <source>Git: no se pudo descartar los cambios</source>
            <translation>Git: impossibile scartare le modifiche</translation>
        </message>
        <message>
            <source>Git: no se pudo enviar (push)</source>
            <translation>Git: impossibile inviare (push)</translation>
        </message>
        <message>
            <source>Git: no se pudo guardar en stash</source>
            <translation>Git: impossibile salvare nello stash</translation>
        </message>
        <message>
            <source>Git: no se pudo preparar los cambios</source>
            <translation>Git: impossibile preparare le modifiche</translation>
        </message>
        <message>
            <source>Git: no se pudo quitar del índice</source>
            <translation>Git: impossibile rimuovere dall’indice</translation>
        </message>
        <message>
            <source>Git: no se pudo recuperar el stash</source>
            <translation>Git: impossibile recuperare lo stash</translation>
        </message>
        <message>
            <source>Git: no se pudo traer (pull)</source>
            <translation>Git: impossibile scaricare (pull)</translation>
        </message>
        <message>
            <source>GitHub</source>
            <translation>GitHub</translation>
        </message>
        <message>
            <source>GitHub respondió una dirección para clonar que no es de %1: «%2». No se usó: no se envió ni se guardó nada.</source>
            <translation>GitHub ha risposto con un indirizzo per clonare che non è di %1: «%2». Non è stato usato: non è stato inviato né salvato nulla.</translation>
        </message>
        <message>
            <source>Grabando macro</source>
            <translation>Registrazione macro</translation>
        </message>
        <message>
            <source>Grabando macro… (%1 otra vez no; usá «Detener»)</source>
            <translation>Registrazione macro… (non di nuovo %1; usa «Ferma»)</translation>
        </message>
        <message>
            <source>Grabar macro</source>
            <translation>Registra macro</translation>
        </message>
        <message>
            <source>Grupo (opcional)</source>
            <translation>Gruppo (facoltativo)</translation>
        </message>
        <message>
            <source>Guardado interrumpido: %1</source>
            <translation>Salvataggio interrotto: %1</translation>
        </message>
        <message>
            <source>Guardando…</source>
            <translation>Salvataggio in corso…</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Guardar automáticamente los archivos locales al dejar de escribir</source>
            <translation>Salva automaticamente i file locali quando smetti di scrivere</translation>
        </message>
        <message>
            <source>Guardar cambios en stash</source>
            <translation>Salva modifiche nello stash</translation>
        </message>
        <message>
            <source>Guardar como UTF-8</source>
            <translation>Salva come UTF-8</translation>
        </message>
        <message>
            <source>Guardar como…</source>
            <translation>Salva come…</translation>
        </message>
        <message>
            <source>Guardar con la copia junto al archivo</source>
            <translation>Salva con la copia accanto al file</translation>
        </message>
        <message>
            <source>Guardar con pérdida</source>
            <translation>Salva con perdita</translation>
        </message>
        <message>
            <source>Guardar la contraseña en el llavero</source>
            <translation>Salva la password nel portachiavi</translation>
        </message>
        <message>
            <source>Guardar la macro…</source>
            <translation>Salva la macro…</translation>
        </message>
        <message>
            <source>Guardar macro</source>
            <translation>Salva macro</translation>
        </message>
        <message>
            <source>Guardar todo</source>
            <translation>Salva tutto</translation>
        </message>
        <message>
            <source>Guardar una copia…</source>
            <translation>Salva una copia…</translation>
        </message>
        <message>
            <source>Guardar…</source>
            <translation>Salva…</translation>
        </message>
        <message>
            <source>Guardá tus servidores SFTP, FTP o FTPS para editar sus archivos directamente.</source>
            <translation>Salva i tuoi server SFTP, FTP o FTPS per modificarne i file direttamente.</translation>
        </message>
        <message>
            <source>Guía de columna: %1</source>
            <translation>Guida di colonna: %1</translation>
        </message>
        <message>
            <source>Guía de columna: no</source>
            <translation>Guida di colonna: no</translation>
        </message>
        <message>
            <source>Guías de sangría</source>
            <translation>Guide di rientro</translation>
        </message>
        <message>
            <source>HTML: codificar entidades</source>
            <translation>HTML: codifica entità</translation>
        </message>
        <message>
            <source>HTML: decodificar entidades</source>
            <translation>HTML: decodifica entità</translation>
        </message>
        <message>
            <source>Hacer lo mismo con los demás</source>
            <translation>Fai lo stesso con gli altri</translation>
        </message>
        <message>
            <source>Hash</source>
            <translation>Hash</translation>
        </message>
        <message>
            <source>Hay archivos en conflicto. Resolvé cada conflicto, prepará esos archivos y volvé a confirmar.</source>
            <translation>Ci sono file in conflitto. Risolvi ogni conflitto, prepara quei file e conferma di nuovo.</translation>
        </message>
        <message>
            <source>Hay archivos subiéndose a un servidor</source>
            <translation>Ci sono file in caricamento su un server</translation>
        </message>
        <message>
            <source>Hay caracteres que no existen en %1</source>
            <translation>Ci sono caratteri che non esistono in %1</translation>
        </message>
        <message>
            <source>Hay demasiados archivos abiertos.</source>
            <translation>Ci sono troppi file aperti.</translation>
        </message>
        <message>
            <source>Hay demasiados enlaces simbólicos en la ruta.</source>
            <translation>Troppi collegamenti simbolici nel percorso.</translation>
        </message>
        <message>
            <source>Herramientas</source>
            <translation>Strumenti</translation>
        </message>
        <message>
            <source>Hexadecimal → texto</source>
            <translation>Esadecimale → testo</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>Cronologia</translation>
        </message>
        <message>
            <source>Hubo un error de lectura o escritura en el disco (puede estar fallando o desconectado). Tu texto sigue en la pestaña: guardalo en otro lugar.</source>
            <translation>Si è verificato un errore di lettura o scrittura sul disco (potrebbe essere guasto o scollegato). Il tuo testo è ancora nella scheda: salvalo altrove.</translation>
        </message>
        <message>
            <source>Idioma</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <source>Ignorar</source>
            <translation>Ignora</translation>
        </message>
        <message>
            <source>Ignorar espacios</source>
            <translation>Ignora spazi</translation>
        </message>
        <message>
            <source>Importación terminada</source>
            <translation>Importazione completata</translation>
        </message>
        <message>
            <source>Importar</source>
            <translation>Importa</translation>
        </message>
        <message>
            <source>Importar de FileZilla…</source>
            <translation>Importa da FileZilla…</translation>
        </message>
        <message>
            <source>Importar de ~/.ssh/config</source>
            <translation>Importa da ~/.ssh/config</translation>
        </message>
        <message>
            <source>Imprimir…</source>
            <translation>Stampa…</translation>
        </message>
        <message>
            <source>Incluir (p. ej. *.php, *.js)</source>
            <translation>Includi (es. *.php, *.js)</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Inserisci</translation>
        </message>
        <message>
            <source>Insertar Lorem ipsum</source>
            <translation>Inserisci Lorem ipsum</translation>
        </message>
        <message>
            <source>Insertar UUID</source>
            <translation>Inserisci UUID</translation>
        </message>
        <message>
            <source>Insertar espacios al pulsar Tab</source>
            <translation>Inserisci spazi premendo Tab</translation>
        </message>
        <message>
            <source>Insertar fecha</source>
            <translation>Inserisci data</translation>
        </message>
        <message>
            <source>Insertar fecha y hora</source>
            <translation>Inserisci data e ora</translation>
        </message>
        <message>
            <source>Insertar marca Unix</source>
            <translation>Inserisci timestamp Unix</translation>
        </message>
        <message>
            <source>Instalá PHP (por ejemplo con apt: sudo apt install php-cli) o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>Installa PHP (per esempio con apt: sudo apt install php-cli) o indica il percorso in Impostazioni › Strumenti.</translation>
        </message>
        <message>
            <source>Interlineado: %1</source>
            <translation>Interlinea: %1</translation>
        </message>
        <message>
            <source>Invertir</source>
            <translation>Inverti</translation>
        </message>
        <message>
            <source>Invertir el orden de las líneas</source>
            <translation>Inverti l’ordine delle righe</translation>
        </message>
        <message>
            <source>Invertir mayúsculas</source>
            <translation>Inverti maiuscole</translation>
        </message>
        <message>
            <source>Invirtiendo…</source>
            <translation>Inversione in corso…</translation>
        </message>
        <message>
            <source>Invisibles</source>
            <translation>Invisibili</translation>
        </message>
        <message>
            <source>Ir a la definición</source>
            <translation>Vai alla definizione</translation>
        </message>
        <message>
            <source>Ir a la llave correspondiente</source>
            <translation>Vai alla parentesi corrispondente</translation>
        </message>
        <message>
            <source>Ir a la línea %1</source>
            <translation>Vai alla riga %1</translation>
        </message>
        <message>
            <source>Ir a la línea (%1)</source>
            <translation>Vai alla riga (%1)</translation>
        </message>
        <message>
            <source>Ir a la línea…</source>
            <translation>Vai alla riga…</translation>
        </message>
        <message>
            <source>Ir a la otra vista</source>
            <translation>Vai all’altra vista</translation>
        </message>
        <message>
            <source>Ir a un archivo del proyecto…  (escribí «:» para ir a una línea, «@» para símbolos)</source>
            <translation>Vai a un file del progetto…  (scrivi «:» per andare a una riga, «@» per i simboli)</translation>
        </message>
        <message>
            <source>Ir a un archivo…</source>
            <translation>Vai a un file…</translation>
        </message>
        <message>
            <source>Ir a un símbolo…</source>
            <translation>Vai a un simbolo…</translation>
        </message>
        <message>
            <source>Ir a una función, clase o sección…</source>
            <translation>Vai a una funzione, classe o sezione…</translation>
        </message>
        <message>
            <source>JSON no válido</source>
            <translation>JSON non valido</translation>
        </message>
        <message>
            <source>JSON: ordenar claves</source>
            <translation>JSON: ordina chiavi</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 1.000.000 de caracteres).</source>
            <translation>L’abbreviazione è troppo grande da espandere (più di 1.000.000 di caratteri).</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 10.000 elementos).</source>
            <translation>L’abbreviazione è troppo grande da espandere (più di 10.000 elementi).</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 100 niveles).</source>
            <translation>L’abbreviazione è troppo grande da espandere (più di 100 livelli).</translation>
        </message>
        <message>
            <source>La búsqueda falló en el servidor: </source>
            <translation>La ricerca non è riuscita sul server: </translation>
        </message>
        <message>
            <source>La carpeta abierta no es un repositorio Git.</source>
            <translation>La cartella aperta non è un repository Git.</translation>
        </message>
        <message>
            <source>La carpeta de %1 no existe</source>
            <translation>La cartella di %1 non esiste</translation>
        </message>
        <message>
            <source>La carpeta ya tiene un repositorio Git.</source>
            <translation>La cartella ha già un repository Git.</translation>
        </message>
        <message>
            <source>La comprobación no terminó en %1 s y se detuvo.</source>
            <translation>La verifica non ha terminato entro %1 s ed è stata fermata.</translation>
        </message>
        <message>
            <source>La configuración quedó guardada en «%1».</source>
            <translation>Le impostazioni sono state salvate in «%1».</translation>
        </message>
        <message>
            <source>La contraseña se guardó solo para esta sesión.</source>
            <translation>La password è stata salvata solo per questa sessione.</translation>
        </message>
        <message>
            <source>La contraseña tiene caracteres no válidos.</source>
            <translation>La password contiene caratteri non validi.</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» (%2) no se pudo leer. Quedó en su lugar y se volverá a intentar la próxima vez que abras ZudeZAR.</source>
            <translation>Impossibile leggere la copia di backup di «%1» (%2). È rimasta al suo posto e si riproverà la prossima volta che apri ZudeZAR.</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» no es texto UTF-8 válido; quedó guardada aparte en %2.</source>
            <translation>La copia di backup di «%1» non è testo UTF-8 valido; è stata messa da parte in %2.</translation>
        </message>
        <message>
            <source>La dirección no nombra un repositorio.</source>
            <translation>L’indirizzo non indica un repository.</translation>
        </message>
        <message>
            <source>La expresión regular tarda demasiado</source>
            <translation>L’espressione regolare impiega troppo tempo</translation>
        </message>
        <message>
            <source>La huella del servidor %1 cambió respecto de la guardada en ~/.ssh/known_hosts. Si es un cambio legítimo, quitá la línea vieja con: ssh-keygen -R %2</source>
            <translation>L’impronta del server %1 è cambiata rispetto a quella salvata in ~/.ssh/known_hosts. Se il cambiamento è legittimo, rimuovi la riga vecchia con: ssh-keygen -R %2</translation>
        </message>
        <message>
            <source>La huella del servidor %1 no está en ~/.ssh/known_hosts y la configuración de ssh pide conocerla de antemano. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>L'impronta del server %1 non è in ~/.ssh/known_hosts e la configurazione di ssh richiede di conoscerla in anticipo. Connettiti una volta con ssh in un terminale per verificarla e accettarla.</translation>
        </message>
        <message>
            <source>La lista de sitios quedó guardada en «%1».</source>
            <translation>L’elenco dei siti è stato salvato in «%1».</translation>
        </message>
        <message>
            <source>La operación no es válida para este ítem.</source>
            <translation>L’operazione non è valida per questo elemento.</translation>
        </message>
        <message>
            <source>La pestaña tiene el texto nuevo, sin guardar.</source>
            <translation>La scheda ha il nuovo testo, non salvato.</translation>
        </message>
        <message>
            <source>La rama %1 tiene commits sin enviar</source>
            <translation>Il branch %1 ha commit non inviati</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es JSON válido (%1).</source>
            <translation>La risposta di GitHub non è JSON valido (%1).</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta la lista de repositorios.</source>
            <translation>La risposta di GitHub non è quella attesa: manca l’elenco dei repository.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta un objeto de repositorio.</source>
            <translation>La risposta di GitHub non è quella attesa: manca un oggetto repository.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: «%1» falta o no tiene el tipo correcto.</source>
            <translation>La risposta di GitHub non è quella attesa: «%1» manca o non ha il tipo corretto.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub pasó de %1 y se descartó. Probá de nuevo más tarde.</source>
            <translation>La risposta di GitHub ha superato %1 ed è stata scartata. Riprova più tardi.</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres de control.</source>
            <translation>Il percorso contiene caratteri di controllo.</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres no válidos (saltos de línea o caracteres nulos).</source>
            <translation>Il percorso contiene caratteri non validi (a capo o caratteri nulli).</translation>
        </message>
        <message>
            <source>La transferencia quedó incompleta.</source>
            <translation>Il trasferimento è rimasto incompleto.</translation>
        </message>
        <message>
            <source>La versión de libcurl instalada no admite FTP o FTPS.</source>
            <translation>La versione di libcurl installata non supporta FTP o FTPS.</translation>
        </message>
        <message>
            <source>La vista previa no muestra tus últimos cambios: con un documento tan grande no se actualiza mientras escribís. Tocá «Actualizar» para verlos.</source>
            <translation>L’anteprima non mostra le tue ultime modifiche: con un documento così grande non si aggiorna mentre scrivi. Tocca «Aggiorna» per vederle.</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el proceso que dibujaba la página llegó a su límite y se cerró.</source>
            <translation>L’anteprima ha esaurito la memoria: il processo che disegnava la pagina ha raggiunto il suo limite e si è chiuso.</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el sistema cerró el proceso que dibujaba la página.</source>
            <translation>L’anteprima ha esaurito la memoria: il sistema ha chiuso il processo che disegnava la pagina.</translation>
        </message>
        <message>
            <source>Las copias de seguridad y la sesión están al día de nuevo.</source>
            <translation>Le copie di sicurezza e la sessione sono di nuovo aggiornate.</translation>
        </message>
        <message>
            <source>Las macros guardadas no se pudieron leer ni apartar; «%1» no se modificará: %2.</source>
            <translation>Le macro salvate non si sono potute leggere né mettere da parte; «%1» non verrà modificato: %2.</translation>
        </message>
        <message>
            <source>Las macros quedaron guardadas.</source>
            <translation>Le macro sono state salvate.</translation>
        </message>
        <message>
            <source>Lenguaje</source>
            <translation>Linguaggio</translation>
        </message>
        <message>
            <source>Letra</source>
            <translation>Carattere</translation>
        </message>
        <message>
            <source>Limpiar</source>
            <translation>Pulisci</translation>
        </message>
        <message>
            <source>Lista de funciones</source>
            <translation>Elenco delle funzioni</translation>
        </message>
        <message>
            <source>Lista de pestañas</source>
            <translation>Elenco delle schede</translation>
        </message>
        <message>
            <source>Lo que respondió git:</source>
            <translation>La risposta di git:</translation>
        </message>
        <message>
            <source>Los archivos abiertos se modifican en el editor (se puede deshacer); los demás se guardan directamente en disco.</source>
            <translation>I file aperti vengono modificati nell’editor (si può annullare); gli altri vengono salvati direttamente su disco.</translation>
        </message>
        <message>
            <source>Los archivos con BOM o UTF-8 válido se detectan solos. Los sitios PHP antiguos suelen estar en Windows-1252 o ISO-8859-1.</source>
            <translation>I file con BOM o UTF-8 valido vengono riconosciuti da soli. I vecchi siti PHP sono spesso in Windows-1252 o ISO-8859-1.</translation>
        </message>
        <message>
            <source>Los cambios del stash chocan con los del árbol de trabajo. Resolvé los conflictos; el stash se conserva hasta que lo borres.</source>
            <translation>Le modifiche dello stash si scontrano con quelle dell’albero di lavoro. Risolvi i conflitti; lo stash resta finché non lo cancelli.</translation>
        </message>
        <message>
            <source>Los cambios no se pueden guardar</source>
            <translation>Impossibile salvare le modifiche</translation>
        </message>
        <message>
            <source>Los permisos se escriben en octal, con cifras del 0 al 7 (hasta 7777).</source>
            <translation>I permessi si scrivono in ottale, con cifre da 0 a 7 (fino a 7777).</translation>
        </message>
        <message>
            <source>Los textos son idénticos</source>
            <translation>I testi sono identici</translation>
        </message>
        <message>
            <source>Lín %1, Col %2</source>
            <translation>Riga %1, Col %2</translation>
        </message>
        <message>
            <source>Línea %1: sin confirmar todavía</source>
            <translation>Riga %1: non ancora confermata</translation>
        </message>
        <message>
            <source>Línea (1–</source>
            <translation>Riga (1–</translation>
        </message>
        <message>
            <source>Línea añadida</source>
            <translation>Riga aggiunta</translation>
        </message>
        <message>
            <source>Línea eliminada</source>
            <translation>Riga eliminata</translation>
        </message>
        <message>
            <source>Línea modificada</source>
            <translation>Riga modificata</translation>
        </message>
        <message>
            <source>MAYÚSCULAS</source>
            <translation>MAIUSCOLO</translation>
        </message>
        <message>
            <source>Mac clásico (CR)</source>
            <translation>Mac classico (CR)</translation>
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
            <translation>Macro registrata: %1 passi</translation>
        </message>
        <message>
            <source>Macros guardadas</source>
            <translation>Macro salvate</translation>
        </message>
        <message>
            <source>Mapa del documento</source>
            <translation>Mappa del documento</translation>
        </message>
        <message>
            <source>Mapa del documento (minimapa)</source>
            <translation>Mappa del documento (minimappa)</translation>
        </message>
        <message>
            <source>Marcador anterior</source>
            <translation>Segnalibro precedente</translation>
        </message>
        <message>
            <source>Marcador siguiente</source>
            <translation>Segnalibro successivo</translation>
        </message>
        <message>
            <source>Marcadores</source>
            <translation>Segnalibri</translation>
        </message>
        <message>
            <source>Marcar en el margen las líneas cambiadas respecto de Git</source>
            <translation>Segna a margine le righe modificate rispetto a Git</translation>
        </message>
        <message>
            <source>Marcar todas</source>
            <translation>Evidenzia tutte</translation>
        </message>
        <message>
            <source>Marcar todas las coincidencias</source>
            <translation>Segna tutte le corrispondenze</translation>
        </message>
        <message>
            <source>Mayúsculas</source>
            <translation>Maiuscolo</translation>
        </message>
        <message>
            <source>Mensaje del commit (Ctrl+↩ para confirmar)</source>
            <translation>Messaggio del commit (Ctrl+↩ per confermare)</translation>
        </message>
        <message>
            <source>Mezclando…</source>
            <translation>Mescolamento in corso…</translation>
        </message>
        <message>
            <source>Mezclar</source>
            <translation>Mescola</translation>
        </message>
        <message>
            <source>Mezclar líneas</source>
            <translation>Mescola righe</translation>
        </message>
        <message>
            <source>Minimizar</source>
            <translation>Riduci a icona</translation>
        </message>
        <message>
            <source>Minúsculas</source>
            <translation>Minuscolo</translation>
        </message>
        <message>
            <source>Modificado</source>
            <translation>Modificato</translation>
        </message>
        <message>
            <source>Modificado: </source>
            <translation>Modificato: </translation>
        </message>
        <message>
            <source>Modo extendido (\n, \t, \0)</source>
            <translation>Modalità estesa (\n, \t, \0)</translation>
        </message>
        <message>
            <source>Modo pasivo</source>
            <translation>Modalità passiva</translation>
        </message>
        <message>
            <source>Mostrar archivos ocultos en el explorador</source>
            <translation>Mostra i file nascosti nell’esplora risorse</translation>
        </message>
        <message>
            <source>Mostrar en el explorador</source>
            <translation>Mostra nell’esplora risorse</translation>
        </message>
        <message>
            <source>Mostrar en el gestor de archivos</source>
            <translation>Mostra nel gestore file</translation>
        </message>
        <message>
            <source>Mostrar espacios y tabulaciones</source>
            <translation>Mostra spazi e tabulazioni</translation>
        </message>
        <message>
            <source>Mostrar espacios, tabulaciones y saltos</source>
            <translation>Mostra spazi, tabulazioni e a capo</translation>
        </message>
        <message>
            <source>Mostrar la carpeta de datos de ZudeZAR</source>
            <translation>Mostra la cartella dati di ZudeZAR</translation>
        </message>
        <message>
            <source>Mostrar reemplazar</source>
            <translation>Mostra sostituisci</translation>
        </message>
        <message>
            <source>Mostrar u ocultar la barra lateral</source>
            <translation>Mostra o nascondi la barra laterale</translation>
        </message>
        <message>
            <source>Mover a la otra vista</source>
            <translation>Sposta nell’altra vista</translation>
        </message>
        <message>
            <source>Mover a la papelera</source>
            <translation>Sposta nel cestino</translation>
        </message>
        <message>
            <source>Mover a la papelera…</source>
            <translation>Sposta nel cestino…</translation>
        </message>
        <message>
            <source>Mover líneas</source>
            <translation>Sposta righe</translation>
        </message>
        <message>
            <source>Mover líneas abajo</source>
            <translation>Sposta righe in basso</translation>
        </message>
        <message>
            <source>Mover líneas arriba</source>
            <translation>Sposta righe in alto</translation>
        </message>
        <message>
            <source>Más</source>
            <translation>Altro</translation>
        </message>
        <message>
            <source>Más tarde</source>
            <translation>Più tardi</translation>
        </message>
        <message>
            <source>Método</source>
            <translation>Metodo</translation>
        </message>
        <message>
            <source>Nada todavía</source>
            <translation>Ancora niente</translation>
        </message>
        <message>
            <source>Navegador</source>
            <translation>Browser</translation>
        </message>
        <message>
            <source>Ninguna aplicación del escritorio abre:

%1

Copiá la ruta para abrirla de otro modo.</source>
            <translation>Nessuna applicazione del desktop apre:

%1

Copia il percorso per aprirlo in altro modo.</translation>
        </message>
        <message>
            <source>No</source>
            <translation>No</translation>
        </message>
        <message>
            <source>No encontrado — por ejemplo /usr/bin/php</source>
            <translation>Non trovato — per esempio /usr/bin/php</translation>
        </message>
        <message>
            <source>No es un archivo común: es una tubería, un dispositivo o un socket.</source>
            <translation>Non è un file normale: è una pipe, un dispositivo o un socket.</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta</source>
            <translation>Il file o la cartella non esiste</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta.</source>
            <translation>Il file o la cartella non esiste.</translation>
        </message>
        <message>
            <source>No guardar</source>
            <translation>Non salvare</translation>
        </message>
        <message>
            <source>No había cambiado ningún archivo todavía.</source>
            <translation>Nessun file era ancora stato modificato.</translation>
        </message>
        <message>
            <source>No había hosts nuevos.</source>
            <translation>Non c’erano host nuovi.</translation>
        </message>
        <message>
            <source>No hay cambios</source>
            <translation>Nessuna modifica</translation>
        </message>
        <message>
            <source>No hay cambios guardados en el stash. Guardá cambios con «Guardar cambios en stash» para recuperarlos después.</source>
            <translation>Non ci sono modifiche salvate nello stash. Salva le modifiche con «Salva modifiche nello stash» per recuperarle più tardi.</translation>
        </message>
        <message>
            <source>No hay cambios preparados</source>
            <translation>Nessuna modifica preparata</translation>
        </message>
        <message>
            <source>No hay conexión SFTP abierta.</source>
            <translation>Nessuna connessione SFTP aperta.</translation>
        </message>
        <message>
            <source>No hay conexión con el servidor.</source>
            <translation>Non c’è connessione con il server.</translation>
        </message>
        <message>
            <source>No hay conexión disponible con %1.</source>
            <translation>Nessuna connessione disponibile con %1.</translation>
        </message>
        <message>
            <source>No hay formateador para %1</source>
            <translation>Nessun formattatore per %1</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera de %1 al lado del original: el disco está lleno.</source>
            <translation>Sul server non c’è spazio per una copia intera di %1 accanto all’originale: il disco è pieno.</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera del archivo al lado del original: el disco o la cuota están llenos.</source>
            <translation>Sul server non c’è spazio per una copia intera del file accanto all’originale: il disco o la quota sono pieni.</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco está lleno (%1).</source>
            <translation>Sul server non c’è spazio: il disco è pieno (%1).</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco o la cuota están llenos.</source>
            <translation>Sul server non c’è spazio: il disco o la quota sono pieni.</translation>
        </message>
        <message>
            <source>No hay macros guardadas</source>
            <translation>Nessuna macro salvata</translation>
        </message>
        <message>
            <source>No hay memoria suficiente para la transferencia.</source>
            <translation>Memoria insufficiente per il trasferimento.</translation>
        </message>
        <message>
            <source>No hay memoria suficiente.</source>
            <translation>Memoria insufficiente.</translation>
        </message>
        <message>
            <source>No hay nada en el stash</source>
            <translation>Non c’è niente nello stash</translation>
        </message>
        <message>
            <source>No hay nada para confirmar.</source>
            <translation>Non c’è niente da confermare.</translation>
        </message>
        <message>
            <source>No hay ninguna carpeta abierta.</source>
            <translation>Nessuna cartella aperta.</translation>
        </message>
        <message>
            <source>No hay ningún servidor configurado con ese identificador.</source>
            <translation>Nessun server configurato con quell’identificatore.</translation>
        </message>
        <message>
            <source>No hay repositorio</source>
            <translation>Nessun repository</translation>
        </message>
        <message>
            <source>No hay ruta hasta %1. Revisá la red o la VPN.</source>
            <translation>Nessun percorso verso %1. Controlla la rete o la VPN.</translation>
        </message>
        <message>
            <source>No hay transferencias. Arrastrá archivos al explorador del servidor para subirlos.</source>
            <translation>Nessun trasferimento. Trascina i file nell’esplora server per caricarli.</translation>
        </message>
        <message>
            <source>No hay un navegador instalado que abra esta dirección:

%1

Copiala para abrirla en otro navegador, o instalá uno.</source>
            <translation>Nessun browser installato apre questo indirizzo:

%1

Copialo per aprirlo in un altro browser, oppure installane uno.</translation>
        </message>
        <message>
            <source>No hay una papelera disponible para este ítem.</source>
            <translation>Nessun cestino disponibile per questo elemento.</translation>
        </message>
        <message>
            <source>No hay ~/.ssh/config</source>
            <translation>Non c’è ~/.ssh/config</translation>
        </message>
        <message>
            <source>No hubo lugar en el disco para el historial para deshacer de «%1»: se descartaron sus pasos para no llenar la memoria.</source>
            <translation>Sul disco non c’era spazio per la cronologia di annullamento di «%1»: i suoi passi sono stati scartati per non riempire la memoria.</translation>
        </message>
        <message>
            <source>No lo pide el servidor de «%1» sino otro paso de la conexión (un servidor intermedio o un programa de la configuración de ssh): la contraseña guardada del sitio no se le envía.</source>
            <translation>Non lo chiede il server di «%1» ma un altro passaggio della connessione (un server intermedio o un programma della configurazione di ssh): la password salvata del sito non gli viene inviata.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Spazio esaurito sul disco di %1. Per salvare %2 scrivendo nello stesso file (ha altri collegamenti, o la sua cartella non accetta nuovi file), ZudeZAR tiene prima una copia del suo contenuto precedente accanto al file, in %1, e non ci sta. Il file non è stato modificato: libera spazio su quel disco e salva di nuovo, oppure salvalo altrove.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Non resta spazio sul disco della cartella dei dati di ZudeZAR (%1). Per salvare %2 scrivendo nello stesso file (ha altri collegamenti, o la sua cartella non accetta file nuovi), ZudeZAR vi tiene prima una copia del contenuto precedente, e non ci sta. Il file non è stato modificato: libera spazio su quel disco e salva di nuovo, oppure salvalo altrove.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco para guardar %1</source>
            <translation>Spazio su disco esaurito per salvare %1</translation>
        </message>
        <message>
            <source>No queda espacio en el disco.</source>
            <translation>Spazio su disco esaurito.</translation>
        </message>
        <message>
            <source>No se aceptó la huella de un servidor de la conexión, que no está en ~/.ssh/known_hosts. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>Non è stata accettata l'impronta di un server della connessione, che non è in ~/.ssh/known_hosts. Connettiti una volta con ssh in un terminale per verificarla e accettarla.</translation>
        </message>
        <message>
            <source>No se aplicó el formato: el documento cambió mientras se formateaba.</source>
            <translation>La formattazione non è stata applicata: il documento è cambiato durante la formattazione.</translation>
        </message>
        <message>
            <source>No se aplicó «%1»: el documento cambió mientras tanto.</source>
            <translation>«%1» non è stato applicato: il documento è cambiato nel frattempo.</translation>
        </message>
        <message>
            <source>No se convirtió a %1: el documento cambió mientras se comprobaba.</source>
            <translation>Non convertito in %1: il documento è cambiato durante la verifica.</translation>
        </message>
        <message>
            <source>No se encontraron funciones.</source>
            <translation>Nessuna funzione trovata.</translation>
        </message>
        <message>
            <source>No se encontró PHP. Instalalo (por ejemplo con «sudo apt install php-cli») o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>PHP non trovato. Installalo (per esempio con «sudo apt install php-cli») o indica il percorso in Impostazioni › Strumenti.</translation>
        </message>
        <message>
            <source>No se encontró el archivo</source>
            <translation>File non trovato</translation>
        </message>
        <message>
            <source>No se encontró el archivo de configuración de SSH.</source>
            <translation>File di configurazione SSH non trovato.</translation>
        </message>
        <message>
            <source>No se encontró git. Instalalo con «sudo apt install git».</source>
            <translation>git non trovato. Installalo con «sudo apt install git».</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1.</source>
            <translation>Server %1 non trovato.</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1. Revisá el nombre.</source>
            <translation>Server %1 non trovato. Controlla il nome.</translation>
        </message>
        <message>
            <source>No se escribió en %1</source>
            <translation>Non è stato scritto nulla in %1</translation>
        </message>
        <message>
            <source>No se escribió encima directamente: un corte lo dejaría incompleto.</source>
            <translation>Non è stato sovrascritto direttamente: un’interruzione lo lascerebbe incompleto.</translation>
        </message>
        <message>
            <source>No se guardaron los cambios de los sitios: «%1» pasaría de %2, más de lo que el programa puede volver a leer. El archivo conserva la lista anterior.</source>
            <translation>Le modifiche dei siti non sono state salvate: «%1» supererebbe %2, più di quanto il programma possa rileggere. Il file conserva l’elenco precedente.</translation>
        </message>
        <message>
            <source>No se pudieron guardar las copias de seguridad de %1 — %2</source>
            <translation>Impossibile salvare le copie di backup di %1 — %2</translation>
        </message>
        <message>
            <source>No se pudieron guardar las macros: %1.</source>
            <translation>Impossibile salvare le macro: %1.</translation>
        </message>
        <message>
            <source>No se pudieron leer los certificados de confianza del sistema.</source>
            <translation>Impossibile leggere i certificati attendibili del sistema.</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados en «%1» ni apartarlos; no se escribirá sobre ellos.</source>
            <translation>I siti salvati in «%1» non si sono potuti leggere né mettere da parte; non verranno sovrascritti.</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados; quedaron aparte en «%1».</source>
            <translation>Impossibile leggere i siti salvati; sono stati messi da parte in «%1».</translation>
        </message>
        <message>
            <source>No se pudo abrir %1</source>
            <translation>Impossibile aprire %1</translation>
        </message>
        <message>
            <source>No se pudo abrir con otra aplicación</source>
            <translation>Impossibile aprire con un’altra applicazione</translation>
        </message>
        <message>
            <source>No se pudo abrir el navegador</source>
            <translation>Impossibile aprire il browser</translation>
        </message>
        <message>
            <source>No se pudo arreglar %1</source>
            <translation>Impossibile sistemare %1</translation>
        </message>
        <message>
            <source>No se pudo cambiar los permisos</source>
            <translation>Impossibile cambiare i permessi</translation>
        </message>
        <message>
            <source>No se pudo cargar la página de la vista previa.</source>
            <translation>Impossibile caricare la pagina dell’anteprima.</translation>
        </message>
        <message>
            <source>No se pudo cargar la vista previa: %1</source>
            <translation>Impossibile caricare l’anteprima: %1</translation>
        </message>
        <message>
            <source>No se pudo clonar</source>
            <translation>Impossibile clonare</translation>
        </message>
        <message>
            <source>No se pudo compactar</source>
            <translation>Impossibile compattare</translation>
        </message>
        <message>
            <source>No se pudo comparar con HEAD</source>
            <translation>Impossibile confrontare con HEAD</translation>
        </message>
        <message>
            <source>No se pudo conectar a través del proxy (variables ftp_proxy o all_proxy).</source>
            <translation>Impossibile connettersi tramite il proxy (variabili ftp_proxy o all_proxy).</translation>
        </message>
        <message>
            <source>No se pudo conectar con %1:%2.</source>
            <translation>Impossibile connettersi a %1:%2.</translation>
        </message>
        <message>
            <source>No se pudo conectar con GitHub. Revisá tu conexión a internet.</source>
            <translation>Impossibile connettersi a GitHub. Controlla la connessione a internet.</translation>
        </message>
        <message>
            <source>No se pudo copiar %1</source>
            <translation>Impossibile copiare %1</translation>
        </message>
        <message>
            <source>No se pudo crear el archivo</source>
            <translation>Impossibile creare il file</translation>
        </message>
        <message>
            <source>No se pudo crear el gist</source>
            <translation>Impossibile creare il gist</translation>
        </message>
        <message>
            <source>No se pudo crear el repositorio</source>
            <translation>Impossibile creare il repository</translation>
        </message>
        <message>
            <source>No se pudo crear la carpeta</source>
            <translation>Impossibile creare la cartella</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1. Revisá el espacio libre y los permisos.</source>
            <translation>Impossibile creare un file temporaneo in %1. Controlla lo spazio libero e i permessi.</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1: la ruta de esa carpeta no deja lugar para el nombre de un archivo. Elegí en TMPDIR una carpeta de ruta más corta.</source>
            <translation>Impossibile creare un file temporaneo in %1: il percorso di quella cartella non lascia spazio per il nome di un file. Scegli in TMPDIR una cartella con un percorso più corto.</translation>
        </message>
        <message>
            <source>No se pudo decodificar</source>
            <translation>Impossibile decodificare</translation>
        </message>
        <message>
            <source>No se pudo descargar</source>
            <translation>Impossibile scaricare</translation>
        </message>
        <message>
            <source>No se pudo duplicar</source>
            <translation>Impossibile duplicare</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: </source>
            <translation>Impossibile eseguire %1: </translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: %2</source>
            <translation>Impossibile eseguire %1: %2</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: no está instalado. Instalalo con «sudo apt install openssh-client».</source>
            <translation>Impossibile eseguire %1: non è installato. Installalo con «sudo apt install openssh-client».</translation>
        </message>
        <message>
            <source>No se pudo ejecutar PHP: </source>
            <translation>Impossibile eseguire PHP: </translation>
        </message>
        <message>
            <source>No se pudo eliminar</source>
            <translation>Impossibile eliminare</translation>
        </message>
        <message>
            <source>No se pudo escribir el texto editado en %1 para preguntarle a Git. Revisá el espacio libre y los permisos.</source>
            <translation>Impossibile scrivere il testo modificato in %1 per interrogare Git. Controlla lo spazio libero e i permessi.</translation>
        </message>
        <message>
            <source>No se pudo formatear</source>
            <translation>Impossibile formattare</translation>
        </message>
        <message>
            <source>No se pudo guardar</source>
            <translation>Impossibile salvare</translation>
        </message>
        <message>
            <source>No se pudo guardar </source>
            <translation>Impossibile salvare </translation>
        </message>
        <message>
            <source>No se pudo guardar %1</source>
            <translation>Impossibile salvare %1</translation>
        </message>
        <message>
            <source>No se pudo guardar %1 a través de un archivo temporal</source>
            <translation>Impossibile salvare %1 tramite un file temporaneo</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 en la carpeta de datos de ZudeZAR (%2): %3 El archivo no se modificó.</source>
            <translation>Impossibile tenere prima una copia del contenuto precedente di %1 nella cartella dei dati di ZudeZAR (%2): %3 Il file non è stato modificato.</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 junto al archivo, en %2: %3 El archivo no se modificó.</source>
            <translation>Impossibile tenere prima una copia del contenuto precedente di %1 accanto al file, in %2: %3 Il file non è stato modificato.</translation>
        </message>
        <message>
            <source>No se pudo guardar la configuración en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>Impossibile salvare le impostazioni in «%1» — %2 ZudeZAR riprova da solo.</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia</source>
            <translation>Impossibile salvare la copia</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia de seguridad de %1 — %2</source>
            <translation>Impossibile salvare la copia di backup di %1 — %2</translation>
        </message>
        <message>
            <source>No se pudo guardar la lista de sitios en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>Impossibile salvare l’elenco dei siti in «%1» — %2 ZudeZAR riprova da solo.</translation>
        </message>
        <message>
            <source>No se pudo guardar la sesión — %1</source>
            <translation>Impossibile salvare la sessione — %1</translation>
        </message>
        <message>
            <source>No se pudo iniciar JavaScriptCore</source>
            <translation>Impossibile avviare JavaScriptCore</translation>
        </message>
        <message>
            <source>No se pudo iniciar el servidor PHP</source>
            <translation>Impossibile avviare il server PHP</translation>
        </message>
        <message>
            <source>No se pudo iniciar libcurl</source>
            <translation>Impossibile avviare libcurl</translation>
        </message>
        <message>
            <source>No se pudo leer %1.</source>
            <translation>Impossibile leggere %1.</translation>
        </message>
        <message>
            <source>No se pudo leer del disco el historial para deshacer de «%1»: se descartó, y el texto quedó como estaba.</source>
            <translation>Impossibile leggere dal disco la cronologia di annullamento di «%1»: è stata scartata e il testo è rimasto com’era.</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo</source>
            <translation>Impossibile leggere il file</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo.</source>
            <translation>Impossibile leggere il file.</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo: </source>
            <translation>Impossibile leggere il file: </translation>
        </message>
        <message>
            <source>No se pudo leer la configuración «%1» ni apartarla; los cambios de esta sesión no se guardarán.</source>
            <translation>La configurazione «%1» non si è potuta leggere né mettere da parte; le modifiche di questa sessione non verranno salvate.</translation>
        </message>
        <message>
            <source>No se pudo leer la configuración; quedó guardada aparte en «%1».</source>
            <translation>Impossibile leggere la configurazione; è stata messa da parte in «%1».</translation>
        </message>
        <message>
            <source>No se pudo leer la copia local del archivo.</source>
            <translation>Impossibile leggere la copia locale del file.</translation>
        </message>
        <message>
            <source>No se pudo leer la sesión anterior; quedó guardada aparte.</source>
            <translation>Impossibile leggere la sessione precedente; è stata messa da parte.</translation>
        </message>
        <message>
            <source>No se pudo mover a la papelera</source>
            <translation>Impossibile spostare nel cestino</translation>
        </message>
        <message>
            <source>No se pudo publicar en GitHub</source>
            <translation>Impossibile pubblicare su GitHub</translation>
        </message>
        <message>
            <source>No se pudo recuperar texto sin guardar</source>
            <translation>Impossibile recuperare il testo non salvato</translation>
        </message>
        <message>
            <source>No se pudo renombrar</source>
            <translation>Impossibile rinominare</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a %2: %3</source>
            <translation>Impossibile caricare %1 su %2: %3</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a través de un archivo temporal</source>
            <translation>Impossibile caricare %1 tramite un file temporaneo</translation>
        </message>
        <message>
            <source>No se pudo subir «%1»</source>
            <translation>Impossibile caricare «%1»</translation>
        </message>
        <message>
            <source>No se pudo volver a enviar el archivo desde el principio.</source>
            <translation>Impossibile inviare di nuovo il file dall’inizio.</translation>
        </message>
        <message>
            <source>No se puede abrir</source>
            <translation>Impossibile aprire</translation>
        </message>
        <message>
            <source>No se puede abrir la carpeta</source>
            <translation>Impossibile aprire la cartella</translation>
        </message>
        <message>
            <source>No se puede copiar una carpeta dentro de sí misma.</source>
            <translation>Impossibile copiare una cartella dentro se stessa.</translation>
        </message>
        <message>
            <source>No se puede ejecutar el archivo</source>
            <translation>Impossibile eseguire il file</translation>
        </message>
        <message>
            <source>No se puede guardar en %1</source>
            <translation>Impossibile salvare in %1</translation>
        </message>
        <message>
            <source>No se puede guardar: «%1» no es un archivo común.</source>
            <translation>Impossibile salvare: «%1» non è un file normale.</translation>
        </message>
        <message>
            <source>No se puede mover entre discos distintos.</source>
            <translation>Impossibile spostare tra dischi diversi.</translation>
        </message>
        <message>
            <source>No se recargó %1: lo que escribiste mientras se leía sigue ahí. Para descartarlo, elegí «Recargar» otra vez.</source>
            <translation>%1 non è stato ricaricato: ciò che hai scritto mentre veniva letto è ancora lì. Per scartarlo, scegli di nuovo «Ricarica».</translation>
        </message>
        <message>
            <source>No se reemplazó nada: el documento cambió mientras se buscaba.</source>
            <translation>Non è stato sostituito nulla: il documento è cambiato durante la ricerca.</translation>
        </message>
        <message>
            <source>No se terminó de guardar %1</source>
            <translation>Il salvataggio di %1 non è terminato</translation>
        </message>
        <message>
            <source>No sé cómo ejecutar </source>
            <translation>Non so come eseguire </translation>
        </message>
        <message>
            <source>No tenés permiso para escribir %1</source>
            <translation>Non hai il permesso di scrivere %1</translation>
        </message>
        <message>
            <source>No tenés permiso para ver lo que hay en la carpeta %1: no se abre como carpeta de proyecto.</source>
            <translation>Non hai il permesso di vedere cosa c’è nella cartella %1: non viene aperta come cartella di progetto.</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Nombre de archivo no válido en el servidor: «%1»</source>
            <translation>Nome di file non valido sul server: «%1»</translation>
        </message>
        <message>
            <source>Nombre de la carpeta en %1:</source>
            <translation>Nome della cartella in %1:</translation>
        </message>
        <message>
            <source>Nombre de la rama (se crea desde %1):</source>
            <translation>Nome del branch (creato da %1):</translation>
        </message>
        <message>
            <source>Nombre del archivo</source>
            <translation>Nome del file</translation>
        </message>
        <message>
            <source>Nombre del archivo en %1:</source>
            <translation>Nome del file in %1:</translation>
        </message>
        <message>
            <source>Nombre del repositorio</source>
            <translation>Nome del repository</translation>
        </message>
        <message>
            <source>Nombre:</source>
            <translation>Nome:</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Note</translation>
        </message>
        <message>
            <source>Nueva carpeta</source>
            <translation>Nuova cartella</translation>
        </message>
        <message>
            <source>Nueva carpeta…</source>
            <translation>Nuova cartella…</translation>
        </message>
        <message>
            <source>Nueva pestaña (%1)</source>
            <translation>Nuova scheda (%1)</translation>
        </message>
        <message>
            <source>Nueva rama</source>
            <translation>Nuovo branch</translation>
        </message>
        <message>
            <source>Nueva rama…</source>
            <translation>Nuovo branch…</translation>
        </message>
        <message>
            <source>Nueva terminal</source>
            <translation>Nuovo terminale</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nuovo</translation>
        </message>
        <message>
            <source>Nuevo archivo</source>
            <translation>Nuovo file</translation>
        </message>
        <message>
            <source>Nuevo archivo…</source>
            <translation>Nuovo file…</translation>
        </message>
        <message>
            <source>Nuevo nombre:</source>
            <translation>Nuovo nome:</translation>
        </message>
        <message>
            <source>Nuevo servidor</source>
            <translation>Nuovo server</translation>
        </message>
        <message>
            <source>Numerando…</source>
            <translation>Numerazione in corso…</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Numera</translation>
        </message>
        <message>
            <source>Numerar líneas</source>
            <translation>Numera righe</translation>
        </message>
        <message>
            <source>Números de línea</source>
            <translation>Numeri di riga</translation>
        </message>
        <message>
            <source>Ocultar ZudeZAR</source>
            <translation>Nascondi ZudeZAR</translation>
        </message>
        <message>
            <source>Ordenando…</source>
            <translation>Ordinamento in corso…</translation>
        </message>
        <message>
            <source>Ordenar</source>
            <translation>Ordina</translation>
        </message>
        <message>
            <source>Ordenar claves</source>
            <translation>Ordina chiavi</translation>
        </message>
        <message>
            <source>Ordenar líneas (A→Z)</source>
            <translation>Ordina righe (A→Z)</translation>
        </message>
        <message>
            <source>Ordenar líneas (Z→A)</source>
            <translation>Ordina righe (Z→A)</translation>
        </message>
        <message>
            <source>Ordenar numéricamente</source>
            <translation>Ordina numericamente</translation>
        </message>
        <message>
            <source>Ordenar por longitud</source>
            <translation>Ordina per lunghezza</translation>
        </message>
        <message>
            <source>Ordenar sin distinguir mayúsculas</source>
            <translation>Ordina senza distinguere maiuscole</translation>
        </message>
        <message>
            <source>Oscuro</source>
            <translation>Scuro</translation>
        </message>
        <message>
            <source>Otra carpeta…</source>
            <translation>Altra cartella…</translation>
        </message>
        <message>
            <source>Otro ZudeZAR de esta computadora usa %1 y no respondió: no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>Un altro ZudeZAR di questo computer usa %1 e non ha risposto: non è stato possibile passargli i file. Usa quello o chiudilo prima di aprirne un altro.</translation>
        </message>
        <message>
            <source>Otro ZudeZAR usa %1 (en otra sesión o en otro equipo) y no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>Un altro ZudeZAR usa %1 (in un’altra sessione o su un altro computer) e non è stato possibile passargli i file. Usa quello o chiudilo prima di aprirne un altro.</translation>
        </message>
        <message>
            <source>Otro programa escribió en el archivo mientras tanto.</source>
            <translation>Nel frattempo un altro programma ha scritto nel file.</translation>
        </message>
        <message>
            <source>Otro programa lo modificó después de que lo abriste. Si lo sobrescribís, se perderá lo que ese programa escribió.</source>
            <translation>Un altro programma l’ha modificato dopo che l’hai aperto. Se lo sovrascrivi, ciò che quel programma ha scritto andrà perso.</translation>
        </message>
        <message>
            <source>Otro programa manda un texto sin decir cuánto mide: ya van %1, y puede seguir hasta el límite de %3. Tomarlo ocupa por lo menos %2 de memoria</source>
            <translation>Un altro programma invia un testo senza dire quanto è grande: finora %1, e può continuare fino al limite di %3. Prenderlo occupa almeno %2 di memoria</translation>
        </message>
        <message>
            <source>Otro programa modificó %1 mientras se preguntaba.</source>
            <translation>Un altro programma ha modificato %1 durante la domanda.</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de %1 o más. Tomarlo ocupa unos %2 de memoria</source>
            <translation>Un altro programma offre un testo di %1 o più. Prenderlo occupa circa %2 di memoria</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR pega textos de hasta %1.</source>
            <translation>Un altro programma offre un testo di più di %1. ZudeZAR incolla testi fino a %1.</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR toma textos soltados de hasta %1.</source>
            <translation>Un altro programma offre un testo di più di %1. ZudeZAR accetta testi trascinati fino a %1.</translation>
        </message>
        <message>
            <source>PHP</source>
            <translation>PHP</translation>
        </message>
        <message>
            <source>PHP escribió más de %1, demasiado para la vista previa, que muestra páginas de hasta %1.</source>
            <translation>PHP ha scritto più di %1, troppo per l’anteprima, che mostra pagine fino a %1.</translation>
        </message>
        <message>
            <source>PHP no está instalado</source>
            <translation>PHP non è installato</translation>
        </message>
        <message>
            <source>Palabra completa</source>
            <translation>Parola intera</translation>
        </message>
        <message>
            <source>Paleta de comandos…</source>
            <translation>Tavolozza dei comandi…</translation>
        </message>
        <message>
            <source>Pantalla completa</source>
            <translation>Schermo intero</translation>
        </message>
        <message>
            <source>Para usarla de nuevo, hacé que sea solo tuya, con permisos 0700 (o un enlace tuyo a una carpeta así), o borrala o movela, y volvé a abrir ZudeZAR; también podés elegir otra con XDG_DATA_HOME o XDG_CACHE_HOME.</source>
            <translation>Per usarla di nuovo, rendila solo tua, con permessi 0700 (o un tuo collegamento a una cartella così), oppure cancellala o spostala, e riapri ZudeZAR; puoi anche sceglierne un’altra con XDG_DATA_HOME o XDG_CACHE_HOME.</translation>
        </message>
        <message>
            <source>Para ver PHP hace falta tener PHP instalado (sudo apt install php-cli).</source>
            <translation>Per vedere PHP serve avere PHP installato (sudo apt install php-cli).</translation>
        </message>
        <message>
            <source>PascalCase</source>
            <translation>PascalCase</translation>
        </message>
        <message>
            <source>Pegar</source>
            <translation>Incolla</translation>
        </message>
        <message>
            <source>Pegar igual</source>
            <translation>Incolla comunque</translation>
        </message>
        <message>
            <source>Perl ejecuta los bloques BEGIN y las instrucciones use del archivo al comprobarlo. Seguí solo si confiás en su contenido.</source>
            <translation>Perl esegue i blocchi BEGIN e le istruzioni use del file durante il controllo. Continua solo se ti fidi del suo contenuto.</translation>
        </message>
        <message>
            <source>Permiso denegado</source>
            <translation>Permesso negato</translation>
        </message>
        <message>
            <source>Permiso denegado.</source>
            <translation>Permesso negato.</translation>
        </message>
        <message>
            <source>Permisos (chmod)…</source>
            <translation>Permessi (chmod)…</translation>
        </message>
        <message>
            <source>Permisos en octal (por ejemplo 644 para archivos, 755 para carpetas):</source>
            <translation>Permessi in ottale (per esempio 644 per i file, 755 per le cartelle):</translation>
        </message>
        <message>
            <source>Permisos: </source>
            <translation>Permessi: </translation>
        </message>
        <message>
            <source>Permitir desplazarse más allá del final</source>
            <translation>Consenti di scorrere oltre la fine</translation>
        </message>
        <message>
            <source>Permitir edición</source>
            <translation>Consenti modifica</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas</source>
            <translation>Personalizza barra degli strumenti</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas…</source>
            <translation>Personalizza barra degli strumenti…</translation>
        </message>
        <message>
            <source>Pestaña anterior</source>
            <translation>Scheda precedente</translation>
        </message>
        <message>
            <source>Pestaña siguiente</source>
            <translation>Scheda successiva</translation>
        </message>
        <message>
            <source>Plegado</source>
            <translation>Ripiegamento</translation>
        </message>
        <message>
            <source>Plegado de código</source>
            <translation>Ripiegamento del codice</translation>
        </message>
        <message>
            <source>Plegar bloque</source>
            <translation>Ripiega blocco</translation>
        </message>
        <message>
            <source>Plegar nivel 2</source>
            <translation>Ripiega livello 2</translation>
        </message>
        <message>
            <source>Plegar nivel 3</source>
            <translation>Ripiega livello 3</translation>
        </message>
        <message>
            <source>Plegar resultados</source>
            <translation>Comprimi risultati</translation>
        </message>
        <message>
            <source>Plegar todo</source>
            <translation>Ripiega tutto</translation>
        </message>
        <message>
            <source>Podés recuperarlo desde la papelera.</source>
            <translation>Puoi recuperarlo dal cestino.</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>Puoi ripristinare il contenuto precedente, aprire entrambi per confrontarli o decidere al prossimo avvio.</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, quedarte con el texto nuevo, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>Puoi ripristinare il contenuto precedente, tenere il nuovo testo, aprire entrambi per confrontarli o decidere al prossimo avvio.</translation>
        </message>
        <message>
            <source>Poner / quitar marcador</source>
            <translation>Aggiungi / rimuovi segnalibro</translation>
        </message>
        <message>
            <source>Portapapeles</source>
            <translation>Appunti</translation>
        </message>
        <message>
            <source>Preparados (%1)</source>
            <translation>Preparati (%1)</translation>
        </message>
        <message>
            <source>Preparando el texto…</source>
            <translation>Preparazione del testo…</translation>
        </message>
        <message>
            <source>Preparar (stage)</source>
            <translation>Prepara (stage)</translation>
        </message>
        <message>
            <source>Preparar todo y confirmar</source>
            <translation>Prepara tutto e conferma</translation>
        </message>
        <message>
            <source>Preparar todos</source>
            <translation>Prepara tutti</translation>
        </message>
        <message>
            <source>Primer commit</source>
            <translation>Primo commit</translation>
        </message>
        <message>
            <source>Primero conectá tu cuenta de GitHub.</source>
            <translation>Prima collega il tuo account GitHub.</translation>
        </message>
        <message>
            <source>Privado</source>
            <translation>Privato</translation>
        </message>
        <message>
            <source>Probar conexión</source>
            <translation>Prova connessione</translation>
        </message>
        <message>
            <source>Protocolo</source>
            <translation>Protocollo</translation>
        </message>
        <message>
            <source>Publicar</source>
            <translation>Pubblica</translation>
        </message>
        <message>
            <source>Publicar en GitHub</source>
            <translation>Pubblica su GitHub</translation>
        </message>
        <message>
            <source>Publicar en GitHub…</source>
            <translation>Pubblica su GitHub…</translation>
        </message>
        <message>
            <source>Puede que otro programa la haya borrado o movido. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a crear la carpeta y guardá de nuevo.</source>
            <translation>Forse un altro programma l’ha eliminata o spostata. Il tuo testo è ancora nella scheda: salvalo altrove, oppure ricrea la cartella e salva di nuovo.</translation>
        </message>
        <message>
            <source>Puerto</source>
            <translation>Porta</translation>
        </message>
        <message>
            <source>Pull</source>
            <translation>Pull</translation>
        </message>
        <message>
            <source>Pull completado</source>
            <translation>Pull completato</translation>
        </message>
        <message>
            <source>Push</source>
            <translation>Push</translation>
        </message>
        <message>
            <source>Push completado</source>
            <translation>Push completato</translation>
        </message>
        <message>
            <source>Push y continuar</source>
            <translation>Push e continua</translation>
        </message>
        <message>
            <source>Público</source>
            <translation>Pubblico</translation>
        </message>
        <message>
            <source>Quedó en el servidor una copia de lo que se estaba guardando, en %1 (un archivo oculto), porque no se pudo borrar: podés borrarla a mano.</source>
            <translation>Sul server è rimasta una copia di ciò che si stava salvando, in %1 (un file nascosto), perché non è stato possibile cancellarla: puoi cancellarla a mano.</translation>
        </message>
        <message>
            <source>Quitando duplicadas…</source>
            <translation>Rimozione dei duplicati…</translation>
        </message>
        <message>
            <source>Quitando espacios finales…</source>
            <translation>Rimozione degli spazi finali…</translation>
        </message>
        <message>
            <source>Quitando espacios…</source>
            <translation>Rimozione degli spazi…</translation>
        </message>
        <message>
            <source>Quitando vacías…</source>
            <translation>Rimozione delle righe vuote…</translation>
        </message>
        <message>
            <source>Quitar</source>
            <translation>Rimuovi</translation>
        </message>
        <message>
            <source>Quitar del índice</source>
            <translation>Rimuovi dall’indice</translation>
        </message>
        <message>
            <source>Quitar duplicadas</source>
            <translation>Rimuovi duplicati</translation>
        </message>
        <message>
            <source>Quitar duplicadas consecutivas</source>
            <translation>Rimuovi duplicate consecutive</translation>
        </message>
        <message>
            <source>Quitar escapes</source>
            <translation>Rimuovi escape</translation>
        </message>
        <message>
            <source>Quitar escapes de cadena</source>
            <translation>Rimuovi escape dalla stringa</translation>
        </message>
        <message>
            <source>Quitar espacios</source>
            <translation>Rimuovi spazi</translation>
        </message>
        <message>
            <source>Quitar espacios a ambos lados</source>
            <translation>Rimuovi spazi su entrambi i lati</translation>
        </message>
        <message>
            <source>Quitar espacios al final de las líneas</source>
            <translation>Rimuovi spazi a fine riga</translation>
        </message>
        <message>
            <source>Quitar espacios al inicio</source>
            <translation>Rimuovi spazi iniziali</translation>
        </message>
        <message>
            <source>Quitar espacios finales</source>
            <translation>Rimuovi spazi finali</translation>
        </message>
        <message>
            <source>Quitar etiquetas</source>
            <translation>Rimuovi tag</translation>
        </message>
        <message>
            <source>Quitar etiquetas HTML</source>
            <translation>Rimuovi tag HTML</translation>
        </message>
        <message>
            <source>Quitar la carpeta del proyecto</source>
            <translation>Rimuovi la cartella dal progetto</translation>
        </message>
        <message>
            <source>Quitar las terminadas</source>
            <translation>Rimuovi quelli completati</translation>
        </message>
        <message>
            <source>Quitar los espacios al final de las líneas</source>
            <translation>Rimuovi gli spazi a fine riga</translation>
        </message>
        <message>
            <source>Quitar líneas duplicadas</source>
            <translation>Rimuovi righe duplicate</translation>
        </message>
        <message>
            <source>Quitar líneas vacías</source>
            <translation>Rimuovi righe vuote</translation>
        </message>
        <message>
            <source>Quitar tildes</source>
            <translation>Rimuovi accenti</translation>
        </message>
        <message>
            <source>Quitar todos</source>
            <translation>Rimuovi tutti</translation>
        </message>
        <message>
            <source>Quitar todos los marcadores</source>
            <translation>Rimuovi tutti i segnalibri</translation>
        </message>
        <message>
            <source>Quitar vacías</source>
            <translation>Rimuovi righe vuote</translation>
        </message>
        <message>
            <source>Rama actual</source>
            <translation>Branch attuale</translation>
        </message>
        <message>
            <source>Reabrir pestaña cerrada</source>
            <translation>Riapri scheda chiusa</translation>
        </message>
        <message>
            <source>Recargar</source>
            <translation>Ricarica</translation>
        </message>
        <message>
            <source>Recargar sin preguntar los archivos que cambian en disco (si no tienen cambios sin guardar)</source>
            <translation>Ricarica senza chiedere i file che cambiano sul disco (se non hanno modifiche non salvate)</translation>
        </message>
        <message>
            <source>Recientes</source>
            <translation>Recenti</translation>
        </message>
        <message>
            <source>Recuperar stash</source>
            <translation>Recupera stash</translation>
        </message>
        <message>
            <source>Reducir sangría</source>
            <translation>Riduci rientro</translation>
        </message>
        <message>
            <source>Reducir texto</source>
            <translation>Rimpicciolisci testo</translation>
        </message>
        <message>
            <source>Reemplazado en %1 archivos</source>
            <translation>Sostituito in %1 file</translation>
        </message>
        <message>
            <source>Reemplazando…</source>
            <translation>Sostituzione in corso…</translation>
        </message>
        <message>
            <source>Reemplazar</source>
            <translation>Sostituisci</translation>
        </message>
        <message>
            <source>Reemplazar en archivos</source>
            <translation>Sostituisci nei file</translation>
        </message>
        <message>
            <source>Reemplazar en todos los archivos encontrados</source>
            <translation>Sostituisci in tutti i file trovati</translation>
        </message>
        <message>
            <source>Reemplazar todo</source>
            <translation>Sostituisci tutto</translation>
        </message>
        <message>
            <source>Reemplazar «origin»</source>
            <translation>Sostituisci «origin»</translation>
        </message>
        <message>
            <source>Reemplazar…</source>
            <translation>Sostituisci…</translation>
        </message>
        <message>
            <source>Refrescar</source>
            <translation>Aggiorna</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>Ripeti</translation>
        </message>
        <message>
            <source>Rehaciendo…</source>
            <translation>Ripristino…</translation>
        </message>
        <message>
            <source>Reiniciar ahora</source>
            <translation>Riavvia ora</translation>
        </message>
        <message>
            <source>Reintentar</source>
            <translation>Riprova</translation>
        </message>
        <message>
            <source>Renombrado</source>
            <translation>Rinominato</translation>
        </message>
        <message>
            <source>Renombrar</source>
            <translation>Rinomina</translation>
        </message>
        <message>
            <source>Renombrar archivo</source>
            <translation>Rinomina file</translation>
        </message>
        <message>
            <source>Renombrar archivo…</source>
            <translation>Rinomina file…</translation>
        </message>
        <message>
            <source>Renombrar…</source>
            <translation>Rinomina…</translation>
        </message>
        <message>
            <source>Reproducir</source>
            <translation>Riproduci</translation>
        </message>
        <message>
            <source>Reproducir hasta el final del archivo</source>
            <translation>Riproduci fino alla fine del file</translation>
        </message>
        <message>
            <source>Reproducir macro</source>
            <translation>Riproduci macro</translation>
        </message>
        <message>
            <source>Reproducir varias veces…</source>
            <translation>Riproduci più volte…</translation>
        </message>
        <message>
            <source>Resaltar la línea actual</source>
            <translation>Evidenzia la riga corrente</translation>
        </message>
        <message>
            <source>Resaltar las apariciones de la selección</source>
            <translation>Evidenzia le occorrenze della selezione</translation>
        </message>
        <message>
            <source>Respuesta SFTP incompleta</source>
            <translation>Risposta SFTP incompleta</translation>
        </message>
        <message>
            <source>Respuesta SFTP inesperada</source>
            <translation>Risposta SFTP inattesa</translation>
        </message>
        <message>
            <source>Restaurar el anterior</source>
            <translation>Ripristina il precedente</translation>
        </message>
        <message>
            <source>Restaurar predeterminados</source>
            <translation>Ripristina predefiniti</translation>
        </message>
        <message>
            <source>Resumen de </source>
            <translation>Riepilogo di </translation>
        </message>
        <message>
            <source>Resumen del documento…</source>
            <translation>Riepilogo del documento…</translation>
        </message>
        <message>
            <source>Revisá los permisos de %1.</source>
            <translation>Controlla i permessi di %1.</translation>
        </message>
        <message>
            <source>Ruta</source>
            <translation>Percorso</translation>
        </message>
        <message>
            <source>Ruta de php</source>
            <translation>Percorso di php</translation>
        </message>
        <message>
            <source>SFTP (SSH)</source>
            <translation>SFTP (SSH)</translation>
        </message>
        <message>
            <source>SHA-1 (copiar)</source>
            <translation>SHA-1 (copia)</translation>
        </message>
        <message>
            <source>SHA-256 (copiar)</source>
            <translation>SHA-256 (copia)</translation>
        </message>
        <message>
            <source>SHA-512 (copiar)</source>
            <translation>SHA-512 (copia)</translation>
        </message>
        <message>
            <source>Salida</source>
            <translation>Output</translation>
        </message>
        <message>
            <source>Salir de ZudeZAR</source>
            <translation>Esci da ZudeZAR</translation>
        </message>
        <message>
            <source>Salir igualmente</source>
            <translation>Esci comunque</translation>
        </message>
        <message>
            <source>Salir sin guardar</source>
            <translation>Esci senza salvare</translation>
        </message>
        <message>
            <source>Sangría</source>
            <translation>Rientro</translation>
        </message>
        <message>
            <source>Sangría automática al pulsar Intro</source>
            <translation>Rientro automatico premendo Invio</translation>
        </message>
        <message>
            <source>Se abren de a poco y podés seguir trabajando mientras tanto. El primero es «%1» y el último, «%2».</source>
            <translation>Si aprono poco a poco e intanto puoi continuare a lavorare. Il primo è «%1» e l’ultimo «%2».</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1</source>
            <translation>La tua quota di spazio sul disco di %1 è esaurita</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>La tua quota di spazio sul disco di %1 è esaurita. Per salvare %2 scrivendo nello stesso file (ha altri collegamenti, o la sua cartella non accetta nuovi file), ZudeZAR tiene prima una copia del suo contenuto precedente accanto al file, in %1, e non ci sta. Il file non è stato modificato: libera spazio su quel disco e salva di nuovo, oppure salvalo altrove.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>La tua quota di spazio sul disco della cartella dei dati di ZudeZAR (%1) è esaurita. Per salvare %2 scrivendo nello stesso file (ha altri collegamenti, o la sua cartella non accetta nuovi file), ZudeZAR vi tiene prima una copia del suo contenuto precedente, e non ci sta. Il file non è stato modificato: libera spazio su quel disco e salva di nuovo, oppure salvalo altrove.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco.</source>
            <translation>La tua quota di spazio su disco è esaurita.</translation>
        </message>
        <message>
            <source>Se añadieron %1 servidores desde ~/.ssh/config (se conectan con tu configuración y agente de SSH).</source>
            <translation>Sono stati aggiunti %1 server da ~/.ssh/config (si connettono con la tua configurazione e il tuo agente SSH).</translation>
        </message>
        <message>
            <source>Se borran también su contraseña guardada en el llavero.</source>
            <translation>Viene eliminata anche la password salvata nel portachiavi.</translation>
        </message>
        <message>
            <source>Se canceló el listado de %1.</source>
            <translation>L’elenco di %1 è stato annullato.</translation>
        </message>
        <message>
            <source>Se canceló la importación.</source>
            <translation>L’importazione è stata annullata.</translation>
        </message>
        <message>
            <source>Se canceló la subida de %1 a %2.</source>
            <translation>Il caricamento di %1 su %2 è stato annullato.</translation>
        </message>
        <message>
            <source>Se cerró la conexión SFTP con %1 (código %2).</source>
            <translation>La connessione SFTP con %1 è stata chiusa (codice %2).</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se enviaban datos.</source>
            <translation>La connessione con %1 si è interrotta durante l’invio di dati.</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se recibían datos.</source>
            <translation>La connessione con %1 si è interrotta durante la ricezione di dati.</translation>
        </message>
        <message>
            <source>Se crea el repositorio en tu cuenta, se añade como «origin» y se hace el primer push de %1.</source>
            <translation>Il repository viene creato nel tuo account, aggiunto come «origin» e viene fatto il primo push di %1.</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores (con sus contraseñas, si estaban guardadas).</source>
            <translation>Sono stati importati %1 server (con le password, se erano salvate).</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero %2 contraseñas no se guardaron: el llavero del sistema no las aceptó o no está disponible. Se van a pedir al conectar.</source>
            <translation>Sono stati importati %1 server, ma %2 password non sono state salvate: il portachiavi del sistema non le ha accettate o non è disponibile. Verranno chieste alla connessione.</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero 1 contraseña no se guardó: el llavero del sistema no la aceptó o no está disponible. Se va a pedir al conectar.</source>
            <translation>Sono stati importati %1 server, ma 1 password non è stata salvata: il portachiavi del sistema non l’ha accettata o non è disponibile. Verrà chiesta alla connessione.</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin confirmar.</source>
            <translation>Le modifiche non confermate andranno perse.</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin guardar.</source>
            <translation>Le modifiche non salvate andranno perse.</translation>
        </message>
        <message>
            <source>Se publica la carpeta del proyecto.</source>
            <translation>Viene pubblicata la cartella del progetto.</translation>
        </message>
        <message>
            <source>Se publica la selección (o el documento entero si no hay selección) y se copia la URL.</source>
            <translation>Viene pubblicata la selezione (o l’intero documento se non c’è selezione) e l’URL viene copiato.</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el archivo local no cambia). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>Si può scrivere direttamente sul file del server, ma se la connessione cade a metà, il file resta incompleto sul server (il file locale non cambia). Scrivere direttamente in %1 quando serve?</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el texto sigue en el editor). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>Si può scrivere direttamente sul file del server, ma se la connessione cade a metà, il file resta incompleto sul server (il testo resta nell’editor). Scrivere direttamente in %1 quando serve?</translation>
        </message>
        <message>
            <source>Se puede formatear HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL y los lenguajes con llaves (se re-sangran).</source>
            <translation>Si possono formattare HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL e i linguaggi con parentesi graffe (reindentati).</translation>
        </message>
        <message>
            <source>Se sube %1 a la carpeta abierta en el explorador del servidor.</source>
            <translation>%1 verrà caricato nella cartella aperta nell’esplora server.</translation>
        </message>
        <message>
            <source>Se usa para comprobar la sintaxis, la vista previa de PHP, «Ejecutar» y el servidor local (php -S).</source>
            <translation>Usato per il controllo della sintassi, l’anteprima PHP, «Esegui» e il server locale (php -S).</translation>
        </message>
        <message>
            <source>Se volverá a cargar la versión guardada en disco.</source>
            <translation>Verrà ricaricata la versione salvata su disco.</translation>
        </message>
        <message>
            <source>Se volverá a descargar del servidor.</source>
            <translation>Verrà scaricato di nuovo dal server.</translation>
        </message>
        <message>
            <source>Según el sistema</source>
            <translation>Come il sistema</translation>
        </message>
        <message>
            <source>Seleccionar hasta la llave</source>
            <translation>Seleziona fino alla parentesi</translation>
        </message>
        <message>
            <source>Seleccionar línea</source>
            <translation>Seleziona riga</translation>
        </message>
        <message>
            <source>Seleccionar todas (varios cursores)</source>
            <translation>Seleziona tutte (più cursori)</translation>
        </message>
        <message>
            <source>Seleccionar todas las apariciones</source>
            <translation>Seleziona tutte le occorrenze</translation>
        </message>
        <message>
            <source>Seleccionar todo</source>
            <translation>Seleziona tutto</translation>
        </message>
        <message>
            <source>Selección</source>
            <translation>Selezione</translation>
        </message>
        <message>
            <source>Servidor</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>Servidor PHP en %1 (raíz %2)</source>
            <translation>Server PHP su %1 (radice %2)</translation>
        </message>
        <message>
            <source>Servidor PHP integrado</source>
            <translation>Server PHP integrato</translation>
        </message>
        <message>
            <source>Servidor conectado (SFTP)</source>
            <translation>Server connesso (SFTP)</translation>
        </message>
        <message>
            <source>Servidores</source>
            <translation>Server</translation>
        </message>
        <message>
            <source>Sesión</source>
            <translation>Sessione</translation>
        </message>
        <message>
            <source>Si el archivo tenía otros nombres (enlaces), ZudeZAR no los encontró: siguen guardados a medias.</source>
            <translation>Se il file aveva altri nomi (collegamenti), ZudeZAR non li ha trovati: restano salvati solo in parte.</translation>
        </message>
        <message>
            <source>Si la clave tiene frase de contraseña, se pedirá al conectar (o la toma del agente SSH o del llavero del sistema).</source>
            <translation>Se la chiave ha una passphrase, verrà chiesta alla connessione (o presa dall’agente SSH o dal portachiavi di sistema).</translation>
        </message>
        <message>
            <source>Si lo editás y guardás podés dañarlo.</source>
            <translation>Se lo modifichi e lo salvi potresti danneggiarlo.</translation>
        </message>
        <message>
            <source>Si no es UTF-8, leer como</source>
            <translation>Se non è UTF-8, leggi come</translation>
        </message>
        <message>
            <source>Si no los guardás, se perderán.</source>
            <translation>Se non li salvi, andranno persi.</translation>
        </message>
        <message>
            <source>Si salís ahora puede que no terminen de subirse.</source>
            <translation>Se esci ora potrebbero non finire di caricarsi.</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>Successivo</translation>
        </message>
        <message>
            <source>Sin cambios</source>
            <translation>Nessuna modifica</translation>
        </message>
        <message>
            <source>Sin coincidencias</source>
            <translation>Nessuna corrispondenza</translation>
        </message>
        <message>
            <source>Sin comprobador para %1</source>
            <translation>Nessun verificatore per %1</translation>
        </message>
        <message>
            <source>Sin contar diferencias de espacios.</source>
            <translation>Senza contare le differenze di spazi.</translation>
        </message>
        <message>
            <source>Sin información de Git para esta línea</source>
            <translation>Nessuna informazione Git per questa riga</translation>
        </message>
        <message>
            <source>Sin lista de funciones para %1.</source>
            <translation>Nessun elenco di funzioni per %1.</translation>
        </message>
        <message>
            <source>Sin remoto</source>
            <translation>Nessun remoto</translation>
        </message>
        <message>
            <source>Sin resultados</source>
            <translation>Nessun risultato</translation>
        </message>
        <message>
            <source>Sin seguimiento</source>
            <translation>Non tracciato</translation>
        </message>
        <message>
            <source>Sin título</source>
            <translation>Senza titolo</translation>
        </message>
        <message>
            <source>Sin título %1</source>
            <translation>Senza titolo %1</translation>
        </message>
        <message>
            <source>Sin versión en Git</source>
            <translation>Nessuna versione in Git</translation>
        </message>
        <message>
            <source>Sin vista previa para </source>
            <translation>Nessuna anteprima per </translation>
        </message>
        <message>
            <source>Slug</source>
            <translation>Slug</translation>
        </message>
        <message>
            <source>Sobrescribir</source>
            <translation>Sovrascrivi</translation>
        </message>
        <message>
            <source>Solo lectura</source>
            <translation>Sola lettura</translation>
        </message>
        <message>
            <source>Soltar</source>
            <translation>Rilascia</translation>
        </message>
        <message>
            <source>Soltar igual</source>
            <translation>Rilascia comunque</translation>
        </message>
        <message>
            <source>Su pregunta quedó sin respuesta y se cerró.</source>
            <translation>La sua domanda è rimasta senza risposta ed è stata chiusa.</translation>
        </message>
        <message>
            <source>Subido %1 a %2</source>
            <translation>%1 caricato su %2</translation>
        </message>
        <message>
            <source>Subido %1 a %2 directamente, sin archivo temporal: %3</source>
            <translation>%1 caricato in %2 direttamente, senza file temporaneo: %3</translation>
        </message>
        <message>
            <source>Subido a %1</source>
            <translation>Caricato su %1</translation>
        </message>
        <message>
            <source>Subido a %1 directamente, sin archivo temporal:</source>
            <translation>Caricato in %1 direttamente, senza file temporaneo:</translation>
        </message>
        <message>
            <source>Subido a %1 sin archivo temporal</source>
            <translation>Caricato in %1 senza file temporaneo</translation>
        </message>
        <message>
            <source>Subiendo a %1…</source>
            <translation>Caricamento su %1…</translation>
        </message>
        <message>
            <source>Subir</source>
            <translation>Carica</translation>
        </message>
        <message>
            <source>Subir a servidor</source>
            <translation>Carica sul server</translation>
        </message>
        <message>
            <source>Subir al servidor al guardar archivos de la carpeta local</source>
            <translation>Carica sul server al salvataggio dei file della cartella locale</translation>
        </message>
        <message>
            <source>Subir archivos aquí…</source>
            <translation>Carica file qui…</translation>
        </message>
        <message>
            <source>Subir archivos…</source>
            <translation>Carica file…</translation>
        </message>
        <message>
            <source>Subir el archivo actual al servidor</source>
            <translation>Carica il file corrente sul server</translation>
        </message>
        <message>
            <source>Sí</source>
            <translation>Sì</translation>
        </message>
        <message>
            <source>Tabs a espacios</source>
            <translation>Tab in spazi</translation>
        </message>
        <message>
            <source>Tabulaciones</source>
            <translation>Tabulazioni</translation>
        </message>
        <message>
            <source>Tabulaciones → espacios</source>
            <translation>Tabulazioni → spazi</translation>
        </message>
        <message>
            <source>Tamaño de letra (%1 / %2)</source>
            <translation>Dimensione carattere (%1 / %2)</translation>
        </message>
        <message>
            <source>Tamaño de letra: %1 pt</source>
            <translation>Dimensione carattere: %1 pt</translation>
        </message>
        <message>
            <source>Tamaño de texto por omisión</source>
            <translation>Dimensione testo predefinita</translation>
        </message>
        <message>
            <source>Tamaño: %1 pt</source>
            <translation>Dimensione: %1 pt</translation>
        </message>
        <message>
            <source>También se borra la contraseña guardada.</source>
            <translation>Viene eliminata anche la password salvata.</translation>
        </message>
        <message>
            <source>Tema</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>Tema para la apariencia clara</source>
            <translation>Tema per l’aspetto chiaro</translation>
        </message>
        <message>
            <source>Tema para la apariencia oscura</source>
            <translation>Tema per l’aspetto scuro</translation>
        </message>
        <message>
            <source>Temas</source>
            <translation>Temi</translation>
        </message>
        <message>
            <source>Temas claros (en Ajustes)</source>
            <translation>Temi chiari (in Impostazioni)</translation>
        </message>
        <message>
            <source>Temas oscuros (en Ajustes)</source>
            <translation>Temi scuri (in Impostazioni)</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Terminale</translation>
        </message>
        <message>
            <source>Terminal (%1)</source>
            <translation>Terminale (%1)</translation>
        </message>
        <message>
            <source>Terminal local</source>
            <translation>Terminale locale</translation>
        </message>
        <message>
            <source>Terminar el archivo con un salto de línea</source>
            <translation>Termina il file con un a capo</translation>
        </message>
        <message>
            <source>Texto</source>
            <translation>Testo</translation>
        </message>
        <message>
            <source>Texto demasiado grande</source>
            <translation>Testo troppo grande</translation>
        </message>
        <message>
            <source>Texto nuevo</source>
            <translation>Nuovo testo</translation>
        </message>
        <message>
            <source>Texto → hexadecimal</source>
            <translation>Testo → esadecimale</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con %1.</source>
            <translation>Tempo scaduto durante la connessione a %1.</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con GitHub.</source>
            <translation>Tempo scaduto durante la connessione a GitHub.</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado con %1.</source>
            <translation>Tempo scaduto con %1.</translation>
        </message>
        <message>
            <source>Tipo Título</source>
            <translation>Maiuscole Iniziali</translation>
        </message>
        <message>
            <source>Tipo oración</source>
            <translation>Come una frase</translation>
        </message>
        <message>
            <source>Tipo título</source>
            <translation>Maiuscole iniziali</translation>
        </message>
        <message>
            <source>Tocá «Refrescar» para mostrarla de nuevo.</source>
            <translation>Tocca «Aggiorna» per mostrarla di nuovo.</translation>
        </message>
        <message>
            <source>Todavía no hay servidores</source>
            <translation>Ancora nessun server</translation>
        </message>
        <message>
            <source>Todo</source>
            <translation>Tutto</translation>
        </message>
        <message>
            <source>Traer (pull)</source>
            <translation>Scarica (pull)</translation>
        </message>
        <message>
            <source>Traer todo al frente</source>
            <translation>Porta tutto in primo piano</translation>
        </message>
        <message>
            <source>Transferencia cancelada.</source>
            <translation>Trasferimento annullato.</translation>
        </message>
        <message>
            <source>Transferencias</source>
            <translation>Trasferimenti</translation>
        </message>
        <message>
            <source>Tu rama y la remota tienen cada una commits que la otra no tiene, así que no se puede traer avanzando sin más (fast-forward). Uní las dos con un merge o poné tus commits encima de los remotos con un rebase; por ejemplo, desde la terminal: «git pull --no-rebase» o «git pull --rebase».</source>
            <translation>Il tuo branch e quello remoto hanno ciascuno commit che l’altro non ha, quindi non si può semplicemente avanzare (fast-forward). Uniscili con un merge o metti i tuoi commit sopra quelli remoti con un rebase; per esempio, dal terminale: «git pull --no-rebase» o «git pull --rebase».</translation>
        </message>
        <message>
            <source>Tus repositorios en GitHub</source>
            <translation>I tuoi repository su GitHub</translation>
        </message>
        <message>
            <source>URL del repositorio</source>
            <translation>URL del repository</translation>
        </message>
        <message>
            <source>URL pública</source>
            <translation>URL pubblico</translation>
        </message>
        <message>
            <source>URL: codificar</source>
            <translation>URL: codifica</translation>
        </message>
        <message>
            <source>URL: decodificar</source>
            <translation>URL: decodifica</translation>
        </message>
        <message>
            <source>Un archivo nuevo en su lugar cambiaría su dueño o su grupo (%1:%2 → %3:%4).</source>
            <translation>Un file nuovo al suo posto cambierebbe il proprietario o il gruppo (%1:%2 → %3:%4).</translation>
        </message>
        <message>
            <source>Un cursor por línea admite hasta %1 líneas.</source>
            <translation>Un cursore per riga accetta fino a %1 righe.</translation>
        </message>
        <message>
            <source>Un cursor por línea seleccionada</source>
            <translation>Un cursore per riga selezionata</translation>
        </message>
        <message>
            <source>Un reemplazo en archivos se interrumpió</source>
            <translation>Una sostituzione nei file è stata interrotta</translation>
        </message>
        <message>
            <source>Una parte de la ruta no es una carpeta.</source>
            <translation>Una parte del percorso non è una cartella.</translation>
        </message>
        <message>
            <source>Uniendo líneas…</source>
            <translation>Unione delle righe…</translation>
        </message>
        <message>
            <source>Unir líneas</source>
            <translation>Unisci righe</translation>
        </message>
        <message>
            <source>Unix / macOS (LF)</source>
            <translation>Unix / macOS (LF)</translation>
        </message>
        <message>
            <source>Usa tu configuración de SSH: ~/.ssh/config, el agente y las claves por omisión.</source>
            <translation>Usa la tua configurazione SSH: ~/.ssh/config, l’agente e le chiavi predefinite.</translation>
        </message>
        <message>
            <source>Usar %1</source>
            <translation>Usa %1</translation>
        </message>
        <message>
            <source>Usar la selección para buscar</source>
            <translation>Usa la selezione per cercare</translation>
        </message>
        <message>
            <source>Usar tabulaciones</source>
            <translation>Usa tabulazioni</translation>
        </message>
        <message>
            <source>Usuario</source>
            <translation>Utente</translation>
        </message>
        <message>
            <source>Usuario o contraseña incorrectos en %1.</source>
            <translation>Utente o password errati su %1.</translation>
        </message>
        <message>
            <source>Ventana</source>
            <translation>Finestra</translation>
        </message>
        <message>
            <source>Ver cambios (comparar con HEAD)</source>
            <translation>Vedi modifiche (confronta con HEAD)</translation>
        </message>
        <message>
            <source>Ver mensaje completo</source>
            <translation>Vedi il messaggio completo</translation>
        </message>
        <message>
            <source>Versión %1</source>
            <translation>Versione %1</translation>
        </message>
        <message>
            <source>Vista</source>
            <translation>Vista</translation>
        </message>
        <message>
            <source>Vista previa</source>
            <translation>Anteprima</translation>
        </message>
        <message>
            <source>Vista previa (HTML / Markdown / PHP)</source>
            <translation>Anteprima (HTML / Markdown / PHP)</translation>
        </message>
        <message>
            <source>Vista previa: </source>
            <translation>Anteprima: </translation>
        </message>
        <message>
            <source>Vista previa: la página pidió un diálogo (%1); la vista previa no muestra diálogos.</source>
            <translation>Anteprima: la pagina ha chiesto una finestra di dialogo (%1); l’anteprima non mostra finestre di dialogo.</translation>
        </message>
        <message>
            <source>Volver a abrir</source>
            <translation>Riapri</translation>
        </message>
        <message>
            <source>Volver a abrir con…</source>
            <translation>Riapri con…</translation>
        </message>
        <message>
            <source>Volver a descargar del servidor</source>
            <translation>Scarica di nuovo dal server</translation>
        </message>
        <message>
            <source>Volver a la lista de servidores</source>
            <translation>Torna all’elenco dei server</translation>
        </message>
        <message>
            <source>Volver a la versión guardada</source>
            <translation>Torna alla versione salvata</translation>
        </message>
        <message>
            <source>Volver al principio al llegar al final</source>
            <translation>Ricomincia dall’inizio alla fine</translation>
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
            <translation>XML non valido</translation>
        </message>
        <message>
            <source>Y %1 nombres más que tampoco se abren.</source>
            <translation>E altri %1 nomi che non si aprono nemmeno.</translation>
        </message>
        <message>
            <source>Ya estaba formateado</source>
            <translation>Era già formattato</translation>
        </message>
        <message>
            <source>Ya existe un archivo con ese nombre.</source>
            <translation>Esiste già un file con quel nome.</translation>
        </message>
        <message>
            <source>Ya existe un ítem con ese nombre.</source>
            <translation>Esiste già un elemento con quel nome.</translation>
        </message>
        <message>
            <source>Ya existe una rama con ese nombre. Elegí otro.</source>
            <translation>Esiste già un branch con quel nome. Scegline un altro.</translation>
        </message>
        <message>
            <source>Ya existe una rama «%1».</source>
            <translation>Esiste già un branch «%1».</translation>
        </message>
        <message>
            <source>Ya existe «%1» en esta carpeta.</source>
            <translation>«%1» esiste già in questa cartella.</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>ZudeZAR comprueba PHP, JavaScript, JSON, XML, Python, Shell, Ruby y Perl (usando los intérpretes instalados).</source>
            <translation>ZudeZAR verifica PHP, JavaScript, JSON, XML, Python, Shell, Ruby e Perl (con gli interpreti installati).</translation>
        </message>
        <message>
            <source>ZudeZAR dejó solo para vos (permisos 0700) la carpeta %1, a la que lleva tu enlace %2: ahí guarda el texto que no guardaste, y otros usuarios podían leerlo.</source>
            <translation>ZudeZAR ha reso solo tua (permessi 0700) la cartella %1, a cui porta il tuo collegamento %2: lì tiene il testo che non hai salvato, e altri utenti potevano leggerlo.</translation>
        </message>
        <message>
            <source>ZudeZAR guardó %1 entero mientras se preguntaba, así que no escribió nada más en él.</source>
            <translation>ZudeZAR ha salvato %1 per intero durante la domanda, quindi non vi ha scritto nient’altro.</translation>
        </message>
        <message>
            <source>ZudeZAR no escribió nada. Las copias siguen guardadas y se volverá a preguntar en el próximo inicio.</source>
            <translation>ZudeZAR non ha scritto nulla. Le copie restano salvate e te lo richiederemo al prossimo avvio.</translation>
        </message>
        <message>
            <source>ZudeZAR no lee los recursos de %1: %2</source>
            <translation>ZudeZAR non legge le risorse di %1: %2</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo traer lo que quedó sin guardar en %1, la carpeta provisoria de una sesión anterior (%2: %3). Queda ahí y lo vuelve a intentar en el próximo inicio.</source>
            <translation>ZudeZAR non è riuscito a riportare ciò che è rimasto non salvato in %1, la cartella provvisoria di una sessione precedente (%2: %3). Resta lì e ZudeZAR riprova al prossimo avvio.</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos</source>
            <translation>ZudeZAR non ha potuto usare la sua cartella dei dati</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos y en esta sesión guarda las copias de lo que no guardaste en %1, una carpeta provisoria. El próximo inicio las trae de vuelta, pero se pierden si antes se apaga la computadora o se cierra tu sesión.</source>
            <translation>ZudeZAR non ha potuto usare la sua cartella dei dati e in questa sessione conserva le copie di ciò che non hai salvato in %1, una cartella provvisoria. Il prossimo avvio le riporta, ma si perdono se prima il computer si spegne o la tua sessione si chiude.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. En esta sesión usa en su lugar %3, una carpeta privada provisoria: el próximo inicio trae de ahí el texto que no guardaste, pero se pierde si antes se apaga la computadora o se cierra tu sesión, así que guardá tus archivos antes de cerrar.</source>
            <translation>ZudeZAR non usa %1: %2. In questa sessione usa al suo posto %3, una cartella privata provvisoria: il prossimo avvio riporta da lì il testo che non hai salvato, ma si perde se prima il computer si spegne o la tua sessione si chiude, quindi salva i tuoi file prima di chiudere.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. Tampoco pudo crear una carpeta privada para usar en su lugar, así que no se abre.</source>
            <translation>ZudeZAR non usa %1: %2. Non è riuscito nemmeno a creare una cartella privata da usare al suo posto, quindi non si apre.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: el archivo que los nombra, %1, no es de confianza (%2).</source>
            <translation>ZudeZAR non usa le risorse di questa compilazione: il file che le indica, %1, non è affidabile (%2).</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: no pudo leer el archivo que los nombra, %1 (%2).</source>
            <translation>ZudeZAR non usa le risorse di questa compilazione: non è riuscito a leggere il file che le indica, %1 (%2).</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró antes de escribir %1: el archivo tiene su contenido anterior, entero.</source>
            <translation>ZudeZAR si è chiuso prima di scrivere %1: il file ha il suo contenuto precedente, intero.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras escribía el texto nuevo en %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR si è chiuso mentre scriveva il nuovo testo in %1: ciò che è rimasto sul disco mescola il nuovo testo con il precedente.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y después otro programa lo modificó. ZudeZAR no escribe sobre ese cambio.</source>
            <translation>ZudeZAR si è chiuso mentre salvava %1 scrivendo nello stesso file, e poi un altro programma lo ha modificato. ZudeZAR non scrive sopra quella modifica.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y el archivo ya no tiene su contenido anterior: puede haber quedado a medias.</source>
            <translation>ZudeZAR si è chiuso mentre salvava %1 scrivendo nello stesso file, e il file non ha più il suo contenuto precedente: potrebbe essere salvato solo in parte.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR si è chiuso mentre salvava %1 scrivendo nello stesso file: ciò che è rimasto sul disco mescola il nuovo testo con il precedente.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y el archivo ya no está en el disco.</source>
            <translation>ZudeZAR si è chiuso mentre salvava %1, e il file non è più sul disco.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y en su lugar ahora hay otro archivo, que queda como está.</source>
            <translation>ZudeZAR si è chiuso mentre salvava %1, e al suo posto ora c'è un altro file, che resta com'è.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras restauraba el contenido anterior de %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR si è chiuso mentre ripristinava il contenuto precedente di %1: ciò che è rimasto sul disco mescola il nuovo testo con il precedente.</translation>
        </message>
        <message>
            <source>ZudeZAR usa el token para listar y crear repositorios, publicar gists y hacer push/pull por HTTPS sin volver a pedir la contraseña. Se guarda en el llavero del sistema (el que desbloqueás al iniciar sesión).</source>
            <translation>ZudeZAR usa il token per elencare e creare repository, pubblicare gist e fare push/pull via HTTPS senza richiedere di nuovo la password. Viene salvato nel portachiavi di sistema (quello che sblocchi all’accesso).</translation>
        </message>
        <message>
            <source>ZudeZAR ya se está ejecutando para esta carpeta</source>
            <translation>ZudeZAR è già in esecuzione per questa cartella</translation>
        </message>
        <message>
            <source>al menos %1</source>
            <translation>almeno %1</translation>
        </message>
        <message>
            <source>archivo</source>
            <translation>file</translation>
        </message>
        <message>
            <source>copia</source>
            <translation>copia</translation>
        </message>
        <message>
            <source>código</source>
            <translation>codice</translation>
        </message>
        <message>
            <source>dejó como estaban %1</source>
            <translation>ha lasciato %1 com’erano</translation>
        </message>
        <message>
            <source>dejó como estaban en el servidor %1</source>
            <translation>ha lasciato %1 com’erano sul server</translation>
        </message>
        <message>
            <source>el documento cambió mientras se reemplazaba</source>
            <translation>il documento è cambiato durante la sostituzione</translation>
        </message>
        <message>
            <source>el documento es de solo lectura</source>
            <translation>il documento è di sola lettura</translation>
        </message>
        <message>
            <source>el servidor lista hasta %1 líneas de cada archivo</source>
            <translation>il server elenca fino a %1 righe di ogni file</translation>
        </message>
        <message>
            <source>en el futuro</source>
            <translation>nel futuro</translation>
        </message>
        <message>
            <source>es demasiado grande para abrirlo</source>
            <translation>è troppo grande da aprire</translation>
        </message>
        <message>
            <source>fecha desconocida</source>
            <translation>data sconosciuta</translation>
        </message>
        <message>
            <source>function </source>
            <translation>function </translation>
        </message>
        <message>
            <source>guardó aparte %1</source>
            <translation>ha messo da parte %1</translation>
        </message>
        <message>
            <source>hace %1</source>
            <translation>%1 fa</translation>
        </message>
        <message>
            <source>hace %1 y %2</source>
            <translation>%1 e %2 fa</translation>
        </message>
        <message>
            <source>https://example.com (para «Abrir en el navegador»)</source>
            <translation>https://example.com (per «Apri nel browser»)</translation>
        </message>
        <message>
            <source>iNVERTIR mAYÚSCULAS</source>
            <translation>iNVERTI mAIUSCOLE</translation>
        </message>
        <message>
            <source>la carpeta</source>
            <translation>la cartella</translation>
        </message>
        <message>
            <source>la carpeta %1 es de otro usuario</source>
            <translation>la cartella %1 appartiene a un altro utente</translation>
        </message>
        <message>
            <source>la expresión regular tarda demasiado</source>
            <translation>l’espressione regolare impiega troppo tempo</translation>
        </message>
        <message>
            <source>la lista del servidor se cortó en %1 líneas</source>
            <translation>l’elenco del server è stato troncato a %1 righe</translation>
        </message>
        <message>
            <source>la lista muestra las primeras %1 de cada archivo</source>
            <translation>l’elenco mostra le prime %1 corrispondenze di ogni file</translation>
        </message>
        <message>
            <source>la plantilla de reemplazo no es válida</source>
            <translation>il modello di sostituzione non è valido</translation>
        </message>
        <message>
            <source>la selección</source>
            <translation>la selezione</translation>
        </message>
        <message>
            <source>lleva fuera de las carpetas de la búsqueda</source>
            <translation>porta fuori dalle cartelle della ricerca</translation>
        </message>
        <message>
            <source>línea %1</source>
            <translation>riga %1</translation>
        </message>
        <message>
            <source>minúsculas</source>
            <translation>minuscolo</translation>
        </message>
        <message>
            <source>más de %1</source>
            <translation>più di %1</translation>
        </message>
        <message>
            <source>más de %1 niveles anidados</source>
            <translation>più di %1 livelli annidati</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede empezar con «.».</source>
            <translation>nessuna delle sue parti tra «/» può iniziare con «.».</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede terminar en «.lock».</source>
            <translation>nessuna delle sue parti tra «/» può finire con «.lock».</translation>
        </message>
        <message>
            <source>no es un archivo común</source>
            <translation>non è un file normale</translation>
        </message>
        <message>
            <source>no existe %1</source>
            <translation>%1 non esiste</translation>
        </message>
        <message>
            <source>no puede empezar con «-».</source>
            <translation>non può iniziare con «-».</translation>
        </message>
        <message>
            <source>no puede empezar ni terminar con «/», ni tener dos «/» seguidas.</source>
            <translation>non può iniziare né finire con «/», né avere due «/» di seguito.</translation>
        </message>
        <message>
            <source>no puede tener caracteres de control ni ninguno de estos: ~ ^ : ? * [ \</source>
            <translation>non può contenere caratteri di controllo né nessuno di questi: ~ ^ : ? * [ \</translation>
        </message>
        <message>
            <source>no puede tener dos puntos seguidos («..»).</source>
            <translation>non può avere due punti di seguito («..»).</translation>
        </message>
        <message>
            <source>no puede tener espacios (podés usar «-» o «_», como en «mi-rama»).</source>
            <translation>non può contenere spazi (puoi usare «-» o «_», come in «mio-branch»).</translation>
        </message>
        <message>
            <source>no puede tener «@{».</source>
            <translation>non può contenere «@{».</translation>
        </message>
        <message>
            <source>no puede terminar en «.».</source>
            <translation>non può finire con «.».</translation>
        </message>
        <message>
            <source>no se encontró %1 (buscado en %2)</source>
            <translation>%1 non trovato (cercato in %2)</translation>
        </message>
        <message>
            <source>no se pudo abrir el servidor local de sus páginas (%1)</source>
            <translation>non è stato possibile aprire il server locale delle sue pagine (%1)</translation>
        </message>
        <message>
            <source>no se pudo leer</source>
            <translation>impossibile leggere</translation>
        </message>
        <message>
            <source>otros usuarios pueden entrar en la carpeta %1</source>
            <translation>altri utenti possono entrare nella cartella %1</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar %1</source>
            <translation>altri utenti possono modificare %1</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar la carpeta %1</source>
            <translation>altri utenti possono modificare la cartella %1</translation>
        </message>
        <message>
            <source>parece un archivo binario</source>
            <translation>sembra un file binario</translation>
        </message>
        <message>
            <source>reemplazó %1</source>
            <translation>ha sostituito %1</translation>
        </message>
        <message>
            <source>reemplazó en el servidor %1</source>
            <translation>ha sostituito %1 sul server</translation>
        </message>
        <message>
            <source>remoto</source>
            <translation>remoto</translation>
        </message>
        <message>
            <source>salir de la página</source>
            <translation>lasciare la pagina</translation>
        </message>
        <message>
            <source>saludar</source>
            <translation>saluta</translation>
        </message>
        <message>
            <source>se detuvo antes de terminar</source>
            <translation>interrotto prima di finire</translation>
        </message>
        <message>
            <source>servidor.example.com o 192.168.1.10</source>
            <translation>server.example.com o 192.168.1.10</translation>
        </message>
        <message>
            <source>ssh pide un dato para conectar con %1</source>
            <translation>ssh chiede un dato per connettersi a %1</translation>
        </message>
        <message>
            <source>sus bytes no vuelven iguales al escribirlo (finales de línea mezclados o secuencias no válidas)</source>
            <translation>i suoi byte non restano uguali scrivendolo (fine riga miste o sequenze non valide)</translation>
        </message>
        <message>
            <source>y %1 más</source>
            <translation>e altri %1</translation>
        </message>
        <message>
            <source>}</source>
            <translation>}</translation>
        </message>
        <message>
            <source>«%1»</source>
            <translation>«%1»</translation>
        </message>
        <message>
            <source>«%1» es un archivo de un servidor: abrilo desde el menú Servidores (Conexión rápida… o el Gestor de servidores).</source>
            <translation>«%1» è un file di un server: aprilo dal menu Server (Connessione rapida… o il Gestore dei server).</translation>
        </message>
        <message>
            <source>«%1» es una dirección %2:, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>«%1» è un indirizzo %2:, non un file di questo computer: ZudeZAR non lo apre.</translation>
        </message>
        <message>
            <source>«%1» es una dirección web, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>«%1» è un indirizzo web, non un file di questo computer: ZudeZAR non lo apre.</translation>
        </message>
        <message>
            <source>«%1» no es un archivo de esta computadora.</source>
            <translation>«%1» non è un file di questo computer.</translation>
        </message>
        <message>
            <source>«%1» no se pudo leer ni apartar (%2)</source>
            <translation>«%1» non si è potuto leggere né mettere da parte (%2)</translation>
        </message>
        <message>
            <source>«%1» no sirve como nombre de rama: %2</source>
            <translation>«%1» non va bene come nome di branch: %2</translation>
        </message>
        <message>
            <source>«%1» ya está en %2 y no es el que viste allí</source>
            <translation>«%1» è già su %2 e non è quello che hai visto lì</translation>
        </message>
        <message>
            <source>«%1» ya existe en %2 y es distinto</source>
            <translation>«%1» esiste già in %2 ed è diverso</translation>
        </message>
        <message>
            <source>«Excluir» dejó fuera %1</source>
            <translation>«Escludi» ha lasciato fuori %1</translation>
        </message>
        <message>
            <source>«HEAD» es un nombre que git se reserva.</source>
            <translation>«HEAD» è un nome che git si riserva.</translation>
        </message>
        <message>
            <source>¿A qué servidor?</source>
            <translation>Su quale server?</translation>
        </message>
        <message>
            <source>¿Abrir %1 archivos?</source>
            <translation>Aprire %1 file?</translation>
        </message>
        <message>
            <source>¿Comprobar este archivo Perl?</source>
            <translation>Verificare questo file Perl?</translation>
        </message>
        <message>
            <source>¿Cuántas veces?</source>
            <translation>Quante volte?</translation>
        </message>
        <message>
            <source>¿Descargarlo para editar?</source>
            <translation>Scaricarlo per modificarlo?</translation>
        </message>
        <message>
            <source>¿Descartar los cambios de %1?</source>
            <translation>Scartare le modifiche di %1?</translation>
        </message>
        <message>
            <source>¿Eliminar del servidor la carpeta «%1» y todo su contenido?</source>
            <translation>Eliminare dal server la cartella «%1» e tutto il suo contenuto?</translation>
        </message>
        <message>
            <source>¿Eliminar el servidor «%1»?</source>
            <translation>Eliminare il server «%1»?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1» del servidor?</source>
            <translation>Eliminare «%1» dal server?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1»?</source>
            <translation>Eliminare «%1»?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios antes de salir?</source>
            <translation>Salvare le modifiche prima di uscire?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios de "%1"?</source>
            <translation>Salvare le modifiche di "%1"?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios del servidor?</source>
            <translation>Salvare le modifiche al server?</translation>
        </message>
        <message>
            <source>¿Guardar una copia en otro lugar?</source>
            <translation>Salvare una copia altrove?</translation>
        </message>
        <message>
            <source>¿Hacer push antes de abrir el pull request?</source>
            <translation>Fare push prima di aprire la pull request?</translation>
        </message>
        <message>
            <source>¿Mover «%1» a la papelera?</source>
            <translation>Spostare «%1» nel cestino?</translation>
        </message>
        <message>
            <source>¿Pegar %1 de texto?</source>
            <translation>Incollare %1 di testo?</translation>
        </message>
        <message>
            <source>¿Pegar un texto de tamaño todavía desconocido?</source>
            <translation>Incollare un testo di dimensione ancora sconosciuta?</translation>
        </message>
        <message>
            <source>¿Preparar todos los cambios y confirmarlos?</source>
            <translation>Preparare tutte le modifiche e confermarle?</translation>
        </message>
        <message>
            <source>¿Quién cambió esta línea? (blame)</source>
            <translation>Chi ha cambiato questa riga? (blame)</translation>
        </message>
        <message>
            <source>¿Reemplazar %1 coincidencias en %2 archivos?</source>
            <translation>Sostituire %1 corrispondenze in %2 file?</translation>
        </message>
        <message>
            <source>¿Soltar %1 de texto?</source>
            <translation>Rilasciare %1 di testo?</translation>
        </message>
        <message>
            <source>¿Soltar un texto de tamaño todavía desconocido?</source>
            <translation>Rilasciare un testo di dimensione ancora sconosciuta?</translation>
        </message>
        <message>
            <source>¿Usar un árbol de trabajo fuera de la carpeta abierta?</source>
            <translation>Usare un albero di lavoro fuori dalla cartella aperta?</translation>
        </message>
        <message>
            <source>¿Volver a abrir con %1?</source>
            <translation>Riaprire con %1?</translation>
        </message>
        <message>
            <source>…y %1 más (la lista completa está en el panel de salida).</source>
            <translation>…e altri %1 (l’elenco completo è nel pannello di output).</translation>
        </message>
        <message>
            <source>✓ Sin errores de sintaxis</source>
            <translation>✓ Nessun errore di sintassi</translation>
        </message>
    </context>
</TS>
