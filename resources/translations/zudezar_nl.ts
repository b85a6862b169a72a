<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="es">
    <context>
        <name>ZudeZAR</name>
        <message>
            <source>  // comentario</source>
            <translation>  // opmerking</translation>
        </message>
        <message>
            <source>  echo </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> (%1 sel.</source>
            <translation> (%1 gesel.</translation>
        </message>
        <message>
            <source> . </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> copia</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> parece un archivo binario</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> pesa </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> · %1 cursores</source>
            <translation> · %1 cursors</translation>
        </message>
        <message>
            <source> ¿Qué querés hacer?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>"Hola "</source>
            <translation>"Hallo "</translation>
        </message>
        <message>
            <source>$n</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 abre la paleta con todos los comandos · %2 va a cualquier archivo del proyecto</source>
            <translation>%1 opent het palet met alle opdrachten · %2 gaat naar elk bestand van het project</translation>
        </message>
        <message>
            <source>%1 cambió en disco.</source>
            <translation>%1 is op schijf gewijzigd.</translation>
        </message>
        <message>
            <source>%1 espacios</source>
            <translation>%1 spaties</translation>
        </message>
        <message>
            <source>%1 líneas</source>
            <translation>%1 regels</translation>
        </message>
        <message>
            <source>%1 no es un archivo común.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 pt</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 rechazó la conexión: el puerto no está abierto.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>%1 ya existe en esa carpeta.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>(eliminado)</source>
            <translation>(verwijderd)</translation>
        </message>
        <message>
            <source>) {</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>, %1 lín.</source>
            <translation>, %1 regels</translation>
        </message>
        <message>
            <source>. ZudeZAR abre archivos de hasta 200 MB.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>42</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>;</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&lt;?php </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ABIERTOS</source>
            <translation>GEOPEND</translation>
        </message>
        <message>
            <source>Abierto</source>
            <translation type="unfinished" />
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
            <source>Abrir con la app predeterminada</source>
            <translation>Openen met de standaardapp</translation>
        </message>
        <message>
            <source>Abrir en GitHub</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Abrir en el navegador</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Abrir en la otra vista</source>
            <translation>Openen in de andere weergave</translation>
        </message>
        <message>
            <source>Abrir igualmente</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Abrir reciente</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Abrir terminal SSH</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Abrir terminal aquí</source>
            <translation>Terminal hier openen</translation>
        </message>
        <message>
            <source>Abrirlo como texto puede mostrar caracteres extraños y, si lo guardás, dañarlo.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Abrir…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Abrí un archivo.</source>
            <translation>Open een bestand.</translation>
        </message>
        <message>
            <source>Abrí una carpeta (%1) para buscar entre sus archivos.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Abrí una carpeta primero</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Acceso denegado en %1. Revisá el usuario, la contraseña o la clave.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Aceptar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Acerca de ZudeZAR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Actual: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Actualizar</source>
            <translation>Vernieuwen</translation>
        </message>
        <message>
            <source>Actualizar (fetch)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Agente SSH / ~/.ssh/config</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Algunas macros guardadas no se pudieron leer; quedaron aparte en «%1».</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ancho de tabulación: %1</source>
            <translation>Tabbreedte: %1</translation>
        </message>
        <message>
            <source>Apariencia</source>
            <translation>Weergave</translation>
        </message>
        <message>
            <source>Archivo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Archivo demasiado grande</source>
            <translation type="unfinished" />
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
            <source>Atajos de teclado y comandos…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Aumentar sangría</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Aumentar texto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Autocompletar</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ayudas al escribir</source>
            <translation>Typhulpmiddelen</translation>
        </message>
        <message>
            <source>Añadido</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Añadir</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Añadir carpeta al proyecto</source>
            <translation>Map aan project toevoegen</translation>
        </message>
        <message>
            <source>Añadir cursor abajo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Añadir cursor arriba</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Añadir siguiente aparición</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Bajar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Barra de herramientas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Base64: codificar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Base64: decodificar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Borrar la lista</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Borrar marcas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Buscar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Buscar anterior</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Buscar en archivos</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Buscar en archivos…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Buscar en esta carpeta…</source>
            <translation>Zoeken in deze map…</translation>
        </message>
        <message>
            <source>Buscar la selección en archivos</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Buscar siguiente</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Buscar…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cambios externos</source>
            <translation>Externe wijzigingen</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Sluiten</translation>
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cerrar las guardadas</source>
            <translation>Opgeslagen sluiten</translation>
        </message>
        <message>
            <source>Cerrar paréntesis, corchetes y comillas</source>
            <translation>Haakjes en aanhalingstekens sluiten</translation>
        </message>
        <message>
            <source>Cerrar pestaña</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cerrar todas</source>
            <translation>Alles sluiten</translation>
        </message>
        <message>
            <source>Cerrar todas las pestañas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Claro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clave privada</source>
            <translation type="unfinished" />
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
            <source>Codificación</source>
            <translation>Codering</translation>
        </message>
        <message>
            <source>Codificación (convertir al guardar)</source>
            <translation>Codering (omzetten bij opslaan)</translation>
        </message>
        <message>
            <source>Codificar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Codificar / decodificar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Comandos</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Comentar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Comentar / descomentar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Compactar (minificar)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Comparar</source>
            <translation>Vergelijken</translation>
        </message>
        <message>
            <source>Comparar con Git (HEAD)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Comparar con HEAD</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Comparar con el portapapeles</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Comparar con la otra vista</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Comparar con la versión guardada</source>
            <translation>Vergelijken met de opgeslagen versie</translation>
        </message>
        <message>
            <source>Comprobar sintaxis</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Con esto activado podés salir sin guardar y, al volver, encontrás todo como lo dejaste.</source>
            <translation>Hiermee kun je stoppen zonder op te slaan en vind je alles terug zoals je het achterliet.</translation>
        </message>
        <message>
            <source>Conectar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Conectar a servidor</source>
            <translation>Verbinden met server</translation>
        </message>
        <message>
            <source>Conexión rápida…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Confirmar (commit)…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Conservar lo no guardado entre sesiones (copias de seguridad automáticas)</source>
            <translation>Niet-opgeslagen werk tussen sessies bewaren (automatische back-ups)</translation>
        </message>
        <message>
            <source>Contraseña</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Control de código</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Control de código (Git)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Convertir a…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Convertir en slug</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Convertir igualmente</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copia de %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copia local — volvé a cargar para ver la versión del servidor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copiado</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Copiar</source>
            <translation type="unfinished" />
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
            <source>Cortar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Crear gist con la selección…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Crear pull request…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Crear repositorio aquí</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cuenta de GitHub…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Datos</source>
            <translation>Gegevens</translation>
        </message>
        <message>
            <source>Descartar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Descartar cambios…</source>
            <translation>Wijzigingen verwerpen…</translation>
        </message>
        <message>
            <source>Desconectar todo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Deshacer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Desplegar bloque</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Desplegar todo</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Detener el servidor PHP</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Detener la grabación</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Disponibles</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dividir</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dividir el editor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Dividir en horizontal</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Duplicar</source>
            <translation>Dupliceren</translation>
        </message>
        <message>
            <source>Duplicar línea</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Duplicar línea o selección</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Edición</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ejecutar archivo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ejecutar la macro varias veces</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El archivo no es un XML válido (línea %1): %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El archivo o la carpeta no existe.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El archivo se moverá a la papelera.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El cambio se aplica al reiniciar ZudeZAR.</source>
            <translation>De wijziging geldt na het herstarten van ZudeZAR.</translation>
        </message>
        <message>
            <source>El disco es de solo lectura.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El nombre de usuario no es válido.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El nombre del servidor no es válido: usá letras, números, puntos y guiones, o una dirección IP.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El nombre es demasiado largo.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El nombre no puede contener «/» ni ser «.» o «..».</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El nombre «%1» no es texto UTF-8 válido: ZudeZAR no lo abre para no abrir otro archivo en su lugar.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El puerto tiene que estar entre 1 y 65535.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El repositorio no tiene un remoto «origin».</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El servidor envió un paquete SFTP demasiado grande.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El servidor no tiene habilitado SFTP.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El servidor rechazó la operación</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El texto tiene caracteres que no existen en la codificación %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>El ítem está en uso.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Elegí archivos para editar o una carpeta para abrirla como proyecto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Elegí una carpeta de proyecto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Eliminado</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Eliminar la última macro guardada</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Eliminar línea</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Emmet</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Empezar a grabar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>En conflicto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>En disco</source>
            <translation>Op schijf</translation>
        </message>
        <message>
            <source>En la barra de herramientas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enviar (push)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error de lectura o escritura del disco.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Error del sistema: %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Es una carpeta.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Escapar cadena (\n, \")</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Escribí un comando…  (Tip: «&gt;» no hace falta)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Escribí un mensaje para el commit.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Escritura</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Espacio fijo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Espacio flexible</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Espacios iniciales → tabulaciones</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Espacios: %1</source>
            <translation>Spaties: %1</translation>
        </message>
        <message>
            <source>Expandir abreviatura (Emmet)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Explorador</source>
            <translation>Verkenner</translation>
        </message>
        <message>
            <source>FTPS explícito (TLS)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>FTPS implícito</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Falta el mensaje</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filteren</translation>
        </message>
        <message>
            <source>Fin de archivo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fin de línea</source>
            <translation>Regeleinde</translation>
        </message>
        <message>
            <source>Formatear</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Formatear documento</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Formatear selección</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Formato</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fragmento</source>
            <translation type="unfinished" />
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
            <source>Gestor de servidores…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Git</source>
            <translation>Git</translation>
        </message>
        <message>
            <source>Git trabaja sobre una carpeta de proyecto.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Git: no se pudo actualizar (fetch)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Git: no se pudo cambiar de rama</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Git: no se pudo confirmar (commit)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Git: no se pudo crear la rama</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Git: no se pudo descartar los cambios</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Git: no se pudo enviar (push)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Git: no se pudo guardar en stash</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Git: no se pudo preparar los cambios</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Git: no se pudo quitar del índice</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Git: no se pudo recuperar el stash</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Git: no se pudo traer (pull)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>GitHub</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Grabando macro</source>
            <translation>Macro opnemen</translation>
        </message>
        <message>
            <source>Grabando macro… (%1 otra vez no; usá «Detener»)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Grabar macro</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Guardar como UTF-8</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Guardar como…</source>
            <translation>Opslaan als…</translation>
        </message>
        <message>
            <source>Guardar con pérdida</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Guardar la macro…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Guardar macro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Guardar todo</source>
            <translation>Alles opslaan</translation>
        </message>
        <message>
            <source>Guardar una copia…</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>HTML: decodificar entidades</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hash</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hay archivos subiéndose a un servidor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hay caracteres que no existen en %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hay demasiados archivos abiertos.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Hay demasiados enlaces simbólicos en la ruta.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Herramientas</source>
            <translation>Gereedschap</translation>
        </message>
        <message>
            <source>Hexadecimal → texto</source>
            <translation type="unfinished" />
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
            <source>Imprimir…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Insertar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Insertar Lorem ipsum</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Insertar UUID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Insertar espacios al pulsar Tab</source>
            <translation>Spaties invoegen bij Tab</translation>
        </message>
        <message>
            <source>Insertar fecha</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Insertar fecha y hora</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Insertar marca Unix</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Interlineado: %1</source>
            <translation>Regelafstand: %1</translation>
        </message>
        <message>
            <source>Invertir el orden de las líneas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Invisibles</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ir a la definición</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ir a la llave correspondiente</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ir a la línea %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ir a la línea (%1)</source>
            <translation>Ga naar regel (%1)</translation>
        </message>
        <message>
            <source>Ir a la línea…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ir a la otra vista</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ir a un archivo del proyecto…  (escribí «:» para ir a una línea, «@» para símbolos)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ir a un archivo…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ir a un símbolo…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ir a una función, clase o sección…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>JSON: ordenar claves</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 1.000.000 de caracteres).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 10.000 elementos).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 100 niveles).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>La dirección no nombra un repositorio.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>La huella del servidor %1 cambió respecto de la guardada en ~/.ssh/known_hosts. Si es un cambio legítimo, quitá la línea vieja con: ssh-keygen -R %2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>La operación no es válida para este ítem.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>La rama %1 tiene commits sin enviar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Las macros guardadas no se pudieron leer ni apartar; «%1» no se modificará: %2.</source>
            <translation type="unfinished" />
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
            <source>Lista de funciones</source>
            <translation>Functielijst</translation>
        </message>
        <message>
            <source>Lista de pestañas</source>
            <translation>Tabbladlijst</translation>
        </message>
        <message>
            <source>Los archivos con BOM o UTF-8 válido se detectan solos. Los sitios PHP antiguos suelen estar en Windows-1252 o ISO-8859-1.</source>
            <translation>Bestanden met een BOM of geldige UTF-8 worden vanzelf herkend. Oude PHP-sites staan vaak in Windows-1252 of ISO-8859-1.</translation>
        </message>
        <message>
            <source>Lín %1, Col %2</source>
            <translation>Rg %1, Kol %2</translation>
        </message>
        <message>
            <source>Línea %1: sin confirmar todavía</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>MAYÚSCULAS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mac clásico (CR)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Macro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Macro %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Macro grabada: %1 pasos</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Macros guardadas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mapa del documento</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mapa del documento (minimapa)</source>
            <translation>Documentoverzicht (minimap)</translation>
        </message>
        <message>
            <source>Marcador anterior</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Marcador siguiente</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Marcadores</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Marcar en el margen las líneas cambiadas respecto de Git</source>
            <translation>Ten opzichte van Git gewijzigde regels in de marge markeren</translation>
        </message>
        <message>
            <source>Marcar todas las coincidencias</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mayúsculas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mezclar líneas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Minimizar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Minúsculas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Modificado</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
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
            <source>Mostrar u ocultar la barra lateral</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mover a la otra vista</source>
            <translation>Verplaatsen naar de andere weergave</translation>
        </message>
        <message>
            <source>Mover a la papelera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mover a la papelera…</source>
            <translation>Naar prullenbak verplaatsen…</translation>
        </message>
        <message>
            <source>Mover líneas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mover líneas abajo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mover líneas arriba</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nada todavía</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Navegador</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No encontrado — por ejemplo /usr/bin/php</source>
            <translation>Niet gevonden — bijvoorbeeld /usr/bin/php</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No guardar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No hay cambios</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No hay cambios preparados</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No hay conexión SFTP abierta.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No hay macros guardadas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No hay nada para confirmar.</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>No hay ruta hasta %1. Revisá la red o la VPN.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No hay una papelera disponible para este ítem.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No queda espacio en el disco.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se encontraron funciones.</source>
            <translation>Geen functies gevonden.</translation>
        </message>
        <message>
            <source>No se encontró el archivo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se encontró git. Instalalo con «sudo apt install git».</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se encuentra el servidor %1. Revisá el nombre.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudieron guardar las macros: %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo clonar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo copiar %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo crear el archivo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo crear el repositorio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo crear la carpeta</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo duplicar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo ejecutar %1: </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo ejecutar %1: no está instalado. Instalalo con «sudo apt install openssh-client».</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo guardar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo guardar </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo guardar %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo guardar la copia</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo leer el archivo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo leer el archivo: </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo leer la sesión anterior; quedó guardada aparte.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo mover a la papelera</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo renombrar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se pudo subir «%1»</source>
            <translation>Kon ‘%1’ niet uploaden</translation>
        </message>
        <message>
            <source>No se puede abrir</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se puede copiar este tipo de ítem.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se puede copiar una carpeta dentro de sí misma.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se puede guardar en %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se puede guardar: «%1» no es un archivo común.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No se puede mover entre discos distintos.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No tenés permiso para escribir %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nombre de la carpeta en %1:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nombre de la rama (se crea desde %1):</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nombre del archivo en %1:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nombre:</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nueva rama…</source>
            <translation>Nieuwe branch…</translation>
        </message>
        <message>
            <source>Nueva terminal</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Nuevo servidor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Numerar líneas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Números de línea</source>
            <translation>Regelnummers</translation>
        </message>
        <message>
            <source>Ocultar ZudeZAR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ordenar líneas (A→Z)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ordenar líneas (Z→A)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ordenar numéricamente</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ordenar por longitud</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ordenar sin distinguir mayúsculas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Oscuro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PHP</source>
            <translation>PHP</translation>
        </message>
        <message>
            <source>Paleta de comandos…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pantalla completa</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>PascalCase</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pegar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Permiso denegado</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Permiso denegado.</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Personalizar barra de herramientas…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pestaña anterior</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pestaña siguiente</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plegado</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plegado de código</source>
            <translation>Code invouwen</translation>
        </message>
        <message>
            <source>Plegar bloque</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plegar nivel 2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plegar nivel 3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Plegar todo</source>
            <translation>Alles invouwen</translation>
        </message>
        <message>
            <source>Podés recuperarlo desde la papelera.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Poner / quitar marcador</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Preparar (stage)</source>
            <translation>Klaarzetten (stage)</translation>
        </message>
        <message>
            <source>Preparar todo y confirmar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Publicar en GitHub…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pull completado</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Push completado</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Push y continuar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quitar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quitar del índice</source>
            <translation>Uit de index halen</translation>
        </message>
        <message>
            <source>Quitar duplicadas consecutivas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quitar escapes de cadena</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quitar espacios a ambos lados</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quitar espacios al final de las líneas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quitar espacios al inicio</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quitar espacios finales</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quitar etiquetas HTML</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quitar la carpeta del proyecto</source>
            <translation>Map uit het project verwijderen</translation>
        </message>
        <message>
            <source>Quitar los espacios al final de las líneas</source>
            <translation>Spaties aan het regeleinde verwijderen</translation>
        </message>
        <message>
            <source>Quitar líneas duplicadas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quitar líneas vacías</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quitar tildes</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Quitar todos los marcadores</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Rama actual</source>
            <translation>Huidige branch</translation>
        </message>
        <message>
            <source>Reabrir pestaña cerrada</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reducir sangría</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reducir texto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reemplazar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reemplazar…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Refrescar</source>
            <translation>Vernieuwen</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reiniciar ahora</source>
            <translation>Nu herstarten</translation>
        </message>
        <message>
            <source>Renombrado</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Renombrar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Renombrar archivo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Renombrar archivo…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Renombrar…</source>
            <translation>Hernoemen…</translation>
        </message>
        <message>
            <source>Reproducir</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reproducir hasta el final del archivo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reproducir macro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reproducir varias veces…</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Respuesta SFTP inesperada</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Restaurar predeterminados</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Resumen del documento…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Revisá los permisos de %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ruta de php</source>
            <translation>Pad naar php</translation>
        </message>
        <message>
            <source>SFTP (SSH)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SHA-1 (copiar)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SHA-256 (copiar)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SHA-512 (copiar)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Salida</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Salir de ZudeZAR</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Salir igualmente</source>
            <translation type="unfinished" />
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
            <source>Se cerró la conexión SFTP con %1 (código %2).</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Se perderán los cambios sin confirmar.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Se perderán los cambios sin guardar.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Se usa para comprobar la sintaxis, la vista previa de PHP, «Ejecutar» y el servidor local (php -S).</source>
            <translation>Gebruikt voor de syntaxiscontrole, de PHP-voorvertoning, ‘Uitvoeren’ en de lokale server (php -S).</translation>
        </message>
        <message>
            <source>Se volverá a cargar la versión guardada en disco.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Se volverá a descargar del servidor.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Según el sistema</source>
            <translation>Zoals het systeem</translation>
        </message>
        <message>
            <source>Seleccionar hasta la llave</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Seleccionar línea</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Seleccionar todas las apariciones</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Seleccionar todo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Selección</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Servidor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Servidor PHP integrado</source>
            <translation>Ingebouwde PHP-server</translation>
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
            <source>Si no es UTF-8, leer como</source>
            <translation>Indien geen UTF-8, lezen als</translation>
        </message>
        <message>
            <source>Si no los guardás, se perderán.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Si salís ahora puede que no terminen de subirse.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sin lista de funciones para %1.</source>
            <translation>Geen functielijst voor %1.</translation>
        </message>
        <message>
            <source>Sin remoto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sin resultados</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sin seguimiento</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sin título</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Sin título %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Solo lectura</source>
            <translation>Alleen-lezen</translation>
        </message>
        <message>
            <source>Subir</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Subir a servidor</source>
            <translation>Uploaden naar server</translation>
        </message>
        <message>
            <source>Subir el archivo actual al servidor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tabulaciones</source>
            <translation>Tabs</translation>
        </message>
        <message>
            <source>Tabulaciones → espacios</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tamaño: %1 pt</source>
            <translation>Grootte: %1 pt</translation>
        </message>
        <message>
            <source>Tema</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Temas oscuros (en Ajustes)</source>
            <translation type="unfinished" />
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
            <source>Terminar el archivo con un salto de línea</source>
            <translation>Bestand afsluiten met een regeleinde</translation>
        </message>
        <message>
            <source>Texto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Texto → hexadecimal</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con %1.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tipo Título</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tipo oración</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Todavía no hay servidores</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Traer (pull)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Traer todo al frente</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Transferencias</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>URL: codificar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>URL: decodificar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Un cursor por línea seleccionada</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Una parte de la ruta no es una carpeta.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unir líneas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Unix / macOS (LF)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usar la selección para buscar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usar tabulaciones</source>
            <translation>Tabs gebruiken</translation>
        </message>
        <message>
            <source>Ventana</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ver cambios (comparar con HEAD)</source>
            <translation>Wijzigingen bekijken (vergelijken met HEAD)</translation>
        </message>
        <message>
            <source>Versión %1</source>
            <translation type="unfinished" />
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
            <translation type="unfinished" />
        </message>
        <message>
            <source>Volver a abrir</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Volver a abrir con…</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Volver a descargar del servidor</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Volver a la versión guardada</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Windows (CRLF)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ya existe</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ya existe un ítem con ese nombre.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Zoom</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>código</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>function </source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>iNVERTIR mAYÚSCULAS</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>línea %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>minúsculas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>remoto</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>saludar</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>}</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>«%1» no es un archivo de esta computadora.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>«%1» no se pudo leer ni apartar (%2)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>¿Cuántas veces?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>¿Descartar los cambios de %1?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>¿Guardar los cambios de "%1"?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>¿Guardar una copia en otro lugar?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>¿Hacer push antes de abrir el pull request?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>¿Mover «%1» a la papelera?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>¿Preparar todos los cambios y confirmarlos?</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>¿Quién cambió esta línea? (blame)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>¿Volver a abrir con %1?</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
