<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="es">
    <context>
        <name>ZudeZAR</name>
        <message>
            <source>

Selección: </source>
            <translation>

Sélection : </translation>
        </message>
        <message>
            <source>
Codificación: </source>
            <translation>
Encodage : </translation>
        </message>
        <message>
            <source>
Líneas: </source>
            <translation>
Lignes : </translation>
        </message>
        <message>
            <source>
Palabras: </source>
            <translation>
Mots : </translation>
        </message>
        <message>
            <source>
Párrafos: </source>
            <translation>
Paragraphes : </translation>
        </message>
        <message>
            <source>
Sin espacios: </source>
            <translation>
Sans espaces : </translation>
        </message>
        <message>
            <source>
Tamaño UTF-8: </source>
            <translation>
Taille UTF-8 : </translation>
        </message>
        <message>
            <source>  ($1, $2… para grupos)</source>
            <translation>  ($1, $2… pour les groupes)</translation>
        </message>
        <message>
            <source>  // comentario</source>
            <translation>  // commentaire</translation>
        </message>
        <message>
            <source>  echo </source>
            <translation>  echo </translation>
        </message>
        <message>
            <source> (%1 junto con el archivo que se está abriendo)</source>
            <translation> (%1 avec le fichier en cours d’ouverture)</translation>
        </message>
        <message>
            <source> (%1 junto con los %2 archivos que se están abriendo)</source>
            <translation> (%1 avec les %2 fichiers en cours d’ouverture)</translation>
        </message>
        <message>
            <source> (%1 sel.</source>
            <translation> (%1 sél.</translation>
        </message>
        <message>
            <source> (HEAD)</source>
            <translation> (HEAD)</translation>
        </message>
        <message>
            <source> (con errores: </source>
            <translation> (avec des erreurs : </translation>
        </message>
        <message>
            <source> (editor)</source>
            <translation> (éditeur)</translation>
        </message>
        <message>
            <source> (en disco)</source>
            <translation> (sur le disque)</translation>
        </message>
        <message>
            <source> (servidor)</source>
            <translation> (serveur)</translation>
        </message>
        <message>
            <source> . </source>
            <translation> . </translation>
        </message>
        <message>
            <source> Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas.</source>
            <translation> Si la mémoire vient à manquer, le système peut devenir très lent ou fermer des programmes.</translation>
        </message>
        <message>
            <source> También podés guardar la copia junto al archivo, en %1, hasta que termine de escribirse.</source>
            <translation> Vous pouvez aussi garder la copie à côté du fichier, dans %1, jusqu’à la fin de l’écriture.</translation>
        </message>
        <message>
            <source> caracteres, </source>
            <translation> caractères, </translation>
        </message>
        <message>
            <source> copia</source>
            <translation> copie</translation>
        </message>
        <message>
            <source> de </source>
            <translation> sur </translation>
        </message>
        <message>
            <source> líneas</source>
            <translation> lignes</translation>
        </message>
        <message>
            <source> palabras, </source>
            <translation> mots, </translation>
        </message>
        <message>
            <source> parece un archivo binario</source>
            <translation> semble être un fichier binaire</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR abre archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> pèse %1. ZudeZAR ouvre les fichiers jusqu’à %2 (%3 en UTF-16).</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR compara archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> pèse %1. ZudeZAR compare les fichiers jusqu’à %2 (%3 en UTF-16).</translation>
        </message>
        <message>
            <source> resultados</source>
            <translation> résultats</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles.</source>
            <translation> et la machine dispose de %1.</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles. Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas. Podés cerrar documentos u otros programas antes de abrirlo.</source>
            <translation> et la machine dispose de %1. Si la mémoire vient à manquer, le système peut devenir très lent ou fermer des programmes. Vous pouvez fermer des documents ou d’autres programmes avant de l’ouvrir.</translation>
        </message>
        <message>
            <source> · %1 cursores</source>
            <translation> · %1 curseurs</translation>
        </message>
        <message>
            <source> ¿Qué querés hacer?</source>
            <translation> Que veux-tu faire ?</translation>
        </message>
        <message>
            <source>"Hola "</source>
            <translation>"Salut "</translation>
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
            <translation>%1 Les copies restent conservées et la question sera reposée au prochain démarrage.</translation>
        </message>
        <message>
            <source>%1 abre la paleta con todos los comandos · %2 va a cualquier archivo del proyecto</source>
            <translation>%1 ouvre la palette de toutes les commandes · %2 va à n’importe quel fichier du projet</translation>
        </message>
        <message>
            <source>%1 archivos</source>
            <translation>%1 fichiers</translation>
        </message>
        <message>
            <source>%1 archivos no coinciden con «Incluir»</source>
            <translation>%1 fichiers ne correspondent pas à « Inclure »</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (binarios)</source>
            <translation>%1 fichiers ignorés (binaires)</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (la expresión regular tarda demasiado)</source>
            <translation>%1 fichiers ignorés (l’expression régulière prend trop de temps)</translation>
        </message>
        <message>
            <source>%1 cambió después de un guardado interrumpido</source>
            <translation>%1 a changé après un enregistrement interrompu</translation>
        </message>
        <message>
            <source>%1 cambió en disco</source>
            <translation>%1 a changé sur le disque</translation>
        </message>
        <message>
            <source>%1 cambió en disco.</source>
            <translation>%1 a changé sur le disque.</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor</source>
            <translation>%1 a changé sur le serveur</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor mientras se subía; no se reemplazó.</source>
            <translation>%1 a changé sur le serveur pendant l’envoi ; il n’a pas été remplacé.</translation>
        </message>
        <message>
            <source>%1 cambió mientras se leía: otro programa lo está escribiendo. Volvé a abrirlo en un momento.</source>
            <translation>%1 a changé pendant sa lecture : un autre programme est en train de l’écrire. Rouvre-le dans un instant.</translation>
        </message>
        <message>
            <source>%1 carpetas</source>
            <translation>%1 dossiers</translation>
        </message>
        <message>
            <source>%1 cerró la conexión sin responder.</source>
            <translation>%1 a fermé la connexion sans répondre.</translation>
        </message>
        <message>
            <source>%1 copiado: %2…</source>
            <translation>%1 copié : %2…</translation>
        </message>
        <message>
            <source>%1 de %2</source>
            <translation>%1 sur %2</translation>
        </message>
        <message>
            <source>%1 de %2: %3</source>
            <translation>%1 de %2 : %3</translation>
        </message>
        <message>
            <source>%1 es de otra versión del programa</source>
            <translation>%1 provient d’une autre version du programme</translation>
        </message>
        <message>
            <source>%1 es de otro usuario</source>
            <translation>%1 appartient à un autre utilisateur</translation>
        </message>
        <message>
            <source>%1 es un archivo especial del sistema, sin un tamaño fijo (se arma al leerlo): ZudeZAR no lo abre.</source>
            <translation>%1 est un fichier spécial du système, sans taille fixe (il est construit à la lecture) : ZudeZAR ne l’ouvre pas.</translation>
        </message>
        <message>
            <source>%1 es un enlace a %2, que no existe (¿está conectado ese disco?)</source>
            <translation>%1 est un lien vers %2, qui n’existe pas (ce disque est-il connecté ?)</translation>
        </message>
        <message>
            <source>%1 es un enlace de otro usuario</source>
            <translation>%1 est un lien d’un autre utilisateur</translation>
        </message>
        <message>
            <source>%1 es una cadena de enlaces sin fin</source>
            <translation>%1 est une chaîne de liens sans fin</translation>
        </message>
        <message>
            <source>%1 espacios</source>
            <translation>%1 espaces</translation>
        </message>
        <message>
            <source>%1 está dentro de la carpeta %2, en la que no tenés permiso para entrar.</source>
            <translation>%1 se trouve dans le dossier %2, dans lequel tu n’as pas le droit d’entrer.</translation>
        </message>
        <message>
            <source>%1 está en un disco de solo lectura</source>
            <translation>%1 est sur un disque en lecture seule</translation>
        </message>
        <message>
            <source>%1 líneas</source>
            <translation>%1 lignes</translation>
        </message>
        <message>
            <source>%1 no dio su motor web</source>
            <translation>%1 n’a pas fourni son moteur web</translation>
        </message>
        <message>
            <source>%1 no es un archivo común</source>
            <translation>%1 n’est pas un fichier ordinaire</translation>
        </message>
        <message>
            <source>%1 no es un archivo común.</source>
            <translation>%1 n’est pas un fichier ordinaire.</translation>
        </message>
        <message>
            <source>%1 no es una carpeta</source>
            <translation>%1 n’est pas un dossier</translation>
        </message>
        <message>
            <source>%1 pasa por enlaces simbólicos que forman un ciclo (o son demasiados).</source>
            <translation>%1 passe par des liens symboliques qui forment une boucle (ou sont trop nombreux).</translation>
        </message>
        <message>
            <source>%1 pesa más de %2.</source>
            <translation>%1 pèse plus de %2.</translation>
        </message>
        <message>
            <source>%1 pt</source>
            <translation>%1 pt</translation>
        </message>
        <message>
            <source>%1 puede haber quedado guardado a medias</source>
            <translation>%1 n’a peut-être été enregistré qu’en partie</translation>
        </message>
        <message>
            <source>%1 quedó guardado a medias</source>
            <translation>%1 n’a été enregistré qu’en partie</translation>
        </message>
        <message>
            <source>%1 rechazó la conexión: el puerto no está abierto.</source>
            <translation>%1 a refusé la connexion : le port n’est pas ouvert.</translation>
        </message>
        <message>
            <source>%1 se reemplazó por otro archivo mientras se preguntaba.</source>
            <translation>%1 a été remplacé par un autre fichier pendant la question.</translation>
        </message>
        <message>
            <source>%1 y %2</source>
            <translation>%1 et %2</translation>
        </message>
        <message>
            <source>%1 ya está guardado</source>
            <translation>%1 est déjà enregistré</translation>
        </message>
        <message>
            <source>%1 ya existe en esa carpeta.</source>
            <translation>%1 existe déjà dans ce dossier.</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco.</source>
            <translation>%1 n’est plus sur le disque.</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco: se borró o se movió mientras se preguntaba.</source>
            <translation>%1 n’est plus sur le disque : il a été supprimé ou déplacé pendant la question.</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%3 archivos omitidos (más de %1, o de %2 en UTF-16: demasiado grandes para abrirlos)</source>
            <translation>%3 fichiers ignorés (plus de %1, ou de %2 en UTF-16 : trop volumineux pour être ouverts)</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>(eliminado)</source>
            <translation>(supprimé)</translation>
        </message>
        <message>
            <source>(y %1 más)</source>
            <translation>(et %1 de plus)</translation>
        </message>
        <message>
            <source>) {</source>
            <translation>) {</translation>
        </message>
        <message>
            <source>), o línea:columna</source>
            <translation>), ou ligne:colonne</translation>
        </message>
        <message>
            <source>, %1 lín.</source>
            <translation>, %1 lig.</translation>
        </message>
        <message>
            <source>. Usá +10 / -10 para moverte relativo.</source>
            <translation>. Utilise +10 / -10 pour un déplacement relatif.</translation>
        </message>
        <message>
            <source>/var/www/html  (vacío = carpeta del usuario)</source>
            <translation>/var/www/html  (vide = dossier de l’utilisateur)</translation>
        </message>
        <message>
            <source>1 archivo</source>
            <translation>1 fichier</translation>
        </message>
        <message>
            <source>1 archivo no coincide con «Incluir»</source>
            <translation>1 fichier ne correspond pas à « Inclure »</translation>
        </message>
        <message>
            <source>1 archivo omitido (binario)</source>
            <translation>1 fichier ignoré (binaire)</translation>
        </message>
        <message>
            <source>1 archivo omitido (la expresión regular tarda demasiado)</source>
            <translation>1 fichier ignoré (l’expression régulière prend trop de temps)</translation>
        </message>
        <message>
            <source>1 archivo omitido (más de %1, o de %2 en UTF-16: demasiado grande para abrirlo)</source>
            <translation>1 fichier ignoré (plus de %1, ou de %2 en UTF-16 : trop volumineux pour être ouvert)</translation>
        </message>
        <message>
            <source>1 carpeta</source>
            <translation>1 dossier</translation>
        </message>
        <message>
            <source>42</source>
            <translation>42</translation>
        </message>
        <message>
            <source>: sin errores de sintaxis</source>
            <translation> : aucune erreur de syntaxe</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
        <message>
            <source>; %1 sin cambiar</source>
            <translation> ; %1 inchangés</translation>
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
            <translation>OUVERTS</translation>
        </message>
        <message>
            <source>Abierto</source>
            <translation>Ouvert</translation>
        </message>
        <message>
            <source>Abreviaturas Emmet con Tab (HTML y CSS)</source>
            <translation>Abréviations Emmet avec Tab (HTML et CSS)</translation>
        </message>
        <message>
            <source>Abrir</source>
            <translation>Ouvrir</translation>
        </message>
        <message>
            <source>Abrir %1 puede agotar la memoria</source>
            <translation>Ouvrir %1 peut épuiser la mémoire</translation>
        </message>
        <message>
            <source>Abrir archivo</source>
            <translation>Ouvrir un fichier</translation>
        </message>
        <message>
            <source>Abrir carpeta</source>
            <translation>Ouvrir un dossier</translation>
        </message>
        <message>
            <source>Abrir carpeta…</source>
            <translation>Ouvrir un dossier…</translation>
        </message>
        <message>
            <source>Abrir como raíz</source>
            <translation>Ouvrir comme racine</translation>
        </message>
        <message>
            <source>Abrir con la app predeterminada</source>
            <translation>Ouvrir avec l’application par défaut</translation>
        </message>
        <message>
            <source>Abrir en GitHub</source>
            <translation>Ouvrir sur GitHub</translation>
        </message>
        <message>
            <source>Abrir en el navegador</source>
            <translation>Ouvrir dans le navigateur</translation>
        </message>
        <message>
            <source>Abrir en la otra vista</source>
            <translation>Ouvrir dans l’autre vue</translation>
        </message>
        <message>
            <source>Abrir igual</source>
            <translation>Ouvrir quand même</translation>
        </message>
        <message>
            <source>Abrir igualmente</source>
            <translation>Ouvrir quand même</translation>
        </message>
        <message>
            <source>Abrir los dos</source>
            <translation>Ouvrir les deux</translation>
        </message>
        <message>
            <source>Abrir reciente</source>
            <translation>Ouvrir récent</translation>
        </message>
        <message>
            <source>Abrir sitio web</source>
            <translation>Ouvrir le site web</translation>
        </message>
        <message>
            <source>Abrir terminal SSH</source>
            <translation>Ouvrir un terminal SSH</translation>
        </message>
        <message>
            <source>Abrir terminal SSH aquí</source>
            <translation>Ouvrir un terminal SSH ici</translation>
        </message>
        <message>
            <source>Abrir terminal aquí</source>
            <translation>Ouvrir un terminal ici</translation>
        </message>
        <message>
            <source>Abrir una terminal</source>
            <translation>Ouvrir un terminal</translation>
        </message>
        <message>
            <source>Abrirlo como texto puede mostrar caracteres extraños y, si lo guardás, dañarlo.</source>
            <translation>L’ouvrir comme texte peut afficher des caractères étranges et, si tu l’enregistres, l’abîmer.</translation>
        </message>
        <message>
            <source>Abrirlo ocupa unos %1 de memoria</source>
            <translation>L’ouvrir occupe environ %1 de mémoire</translation>
        </message>
        <message>
            <source>Abrir…</source>
            <translation>Ouvrir…</translation>
        </message>
        <message>
            <source>Abrí un archivo.</source>
            <translation>Ouvre un fichier.</translation>
        </message>
        <message>
            <source>Abrí una carpeta (%1) para buscar entre sus archivos.</source>
            <translation>Ouvre un dossier (%1) pour chercher parmi ses fichiers.</translation>
        </message>
        <message>
            <source>Abrí una carpeta de proyecto o elegí otra carpeta.</source>
            <translation>Ouvre un dossier de projet ou choisis un autre dossier.</translation>
        </message>
        <message>
            <source>Abrí una carpeta para usar Git.</source>
            <translation>Ouvre un dossier pour utiliser Git.</translation>
        </message>
        <message>
            <source>Abrí una carpeta primero</source>
            <translation>Ouvre d’abord un dossier</translation>
        </message>
        <message>
            <source>Abrí una terminal (%1) para ejecutarlo a mano.</source>
            <translation>Ouvre un terminal (%1) pour l’exécuter à la main.</translation>
        </message>
        <message>
            <source>Acceso denegado en %1. Revisá el usuario, la contraseña o la clave.</source>
            <translation>Accès refusé sur %1. Vérifie l’utilisateur, le mot de passe ou la clé.</translation>
        </message>
        <message>
            <source>Acceso denegado.</source>
            <translation>Accès refusé.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Aceptar certificados TLS no válidos o autofirmados</source>
            <translation>Accepter les certificats TLS non valides ou auto-signés</translation>
        </message>
        <message>
            <source>Acerca de ZudeZAR</source>
            <translation>À propos de ZudeZAR</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>Actuel : %1</translation>
        </message>
        <message>
            <source>Actual: línea </source>
            <translation>Actuelle : ligne </translation>
        </message>
        <message>
            <source>Actualizar</source>
            <translation>Actualiser</translation>
        </message>
        <message>
            <source>Actualizar (fetch)</source>
            <translation>Récupérer (fetch)</translation>
        </message>
        <message>
            <source>Agente SSH / ~/.ssh/config</source>
            <translation>Agent SSH / ~/.ssh/config</translation>
        </message>
        <message>
            <source>Ajuste de línea</source>
            <translation>Retour à la ligne</translation>
        </message>
        <message>
            <source>Ajustes</source>
            <translation>Réglages</translation>
        </message>
        <message>
            <source>Ajustes (%1)</source>
            <translation>Réglages (%1)</translation>
        </message>
        <message>
            <source>Ajustes…</source>
            <translation>Réglages…</translation>
        </message>
        <message>
            <source>Al abrir</source>
            <translation>À l’ouverture</translation>
        </message>
        <message>
            <source>Al abrir, restaurar las pestañas y carpetas de la última vez</source>
            <translation>Au lancement, restaurer les onglets et dossiers de la dernière fois</translation>
        </message>
        <message>
            <source>Al guardar</source>
            <translation>À l’enregistrement</translation>
        </message>
        <message>
            <source>Al guardar se reemplazarán por "?".</source>
            <translation>À l’enregistrement, ils seront remplacés par "?".</translation>
        </message>
        <message>
            <source>Alguien lo modificó después de que lo abriste (%1). ¿Qué querés hacer?</source>
            <translation>Quelqu’un l’a modifié après que tu l’as ouvert (%1). Que veux-tu faire ?</translation>
        </message>
        <message>
            <source>Alguien lo modificó mientras se guardaba (%1); tu versión no lo reemplazó. ¿Qué querés hacer?</source>
            <translation>Quelqu’un l’a modifié pendant l’enregistrement (%1) ; votre version ne l’a pas remplacé. Que voulez-vous faire ?</translation>
        </message>
        <message>
            <source>Algunas macros guardadas no se pudieron leer; quedaron aparte en «%1».</source>
            <translation>Certaines macros enregistrées n’ont pas pu être lues ; elles ont été mises de côté dans « %1 ».</translation>
        </message>
        <message>
            <source>Algunos elementos no se transfirieron; el resto sí:</source>
            <translation>Certains éléments n’ont pas été transférés ; les autres l’ont été :</translation>
        </message>
        <message>
            <source>Ancho de tabulación: %1</source>
            <translation>Largeur de tabulation : %1</translation>
        </message>
        <message>
            <source>Anterior</source>
            <translation>Précédent</translation>
        </message>
        <message>
            <source>Antes de guardar</source>
            <translation>Avant d’enregistrer</translation>
        </message>
        <message>
            <source>Apariencia</source>
            <translation>Apparence</translation>
        </message>
        <message>
            <source>Apunta a %1. Si seguís, se reemplaza por el repositorio nuevo de GitHub.</source>
            <translation>Il pointe vers %1. Si tu continues, il sera remplacé par le nouveau dépôt GitHub.</translation>
        </message>
        <message>
            <source>Archivo</source>
            <translation>Fichier</translation>
        </message>
        <message>
            <source>Archivo demasiado grande</source>
            <translation>Fichier trop volumineux</translation>
        </message>
        <message>
            <source>Archivos</source>
            <translation>Fichiers</translation>
        </message>
        <message>
            <source>Archivos nuevos</source>
            <translation>Nouveaux fichiers</translation>
        </message>
        <message>
            <source>Archivos ya cambiados:</source>
            <translation>Fichiers déjà modifiés :</translation>
        </message>
        <message>
            <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
            <translation>Veux-tu vraiment quitter cette page ? Les modifications que tu as faites pourraient ne pas être enregistrées.</translation>
        </message>
        <message>
            <source>Atajos de teclado y comandos…</source>
            <translation>Raccourcis clavier et commandes…</translation>
        </message>
        <message>
            <source>Aumentar sangría</source>
            <translation>Augmenter l’indentation</translation>
        </message>
        <message>
            <source>Aumentar texto</source>
            <translation>Agrandir le texte</translation>
        </message>
        <message>
            <source>Autenticación</source>
            <translation>Authentification</translation>
        </message>
        <message>
            <source>Autocompletar</source>
            <translation>Compléter</translation>
        </message>
        <message>
            <source>Autocompletar palabras y funciones</source>
            <translation>Compléter automatiquement les mots et fonctions</translation>
        </message>
        <message>
            <source>Avisar si el archivo cambió en el servidor antes de sobrescribirlo</source>
            <translation>Avertir si le fichier a changé sur le serveur avant de l’écraser</translation>
        </message>
        <message>
            <source>Ayuda</source>
            <translation>Aide</translation>
        </message>
        <message>
            <source>Ayudas al escribir</source>
            <translation>Aides à la saisie</translation>
        </message>
        <message>
            <source>Añadido</source>
            <translation>Ajouté</translation>
        </message>
        <message>
            <source>Añadir</source>
            <translation>Ajouter</translation>
        </message>
        <message>
            <source>Añadir carpeta al proyecto</source>
            <translation>Ajouter un dossier au projet</translation>
        </message>
        <message>
            <source>Añadir cursor abajo</source>
            <translation>Ajouter un curseur en dessous</translation>
        </message>
        <message>
            <source>Añadir cursor arriba</source>
            <translation>Ajouter un curseur au-dessus</translation>
        </message>
        <message>
            <source>Añadir servidor…</source>
            <translation>Ajouter un serveur…</translation>
        </message>
        <message>
            <source>Añadir siguiente aparición</source>
            <translation>Ajouter l’occurrence suivante</translation>
        </message>
        <message>
            <source>Bajar</source>
            <translation>Télécharger</translation>
        </message>
        <message>
            <source>Barra de herramientas</source>
            <translation>Barre d’outils</translation>
        </message>
        <message>
            <source>Base64: codificar</source>
            <translation>Base64 : encoder</translation>
        </message>
        <message>
            <source>Base64: decodificar</source>
            <translation>Base64 : décoder</translation>
        </message>
        <message>
            <source>Borrar la lista</source>
            <translation>Effacer la liste</translation>
        </message>
        <message>
            <source>Borrar marcas</source>
            <translation>Effacer les marques</translation>
        </message>
        <message>
            <source>Buscando…</source>
            <translation>Recherche…</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Rechercher</translation>
        </message>
        <message>
            <source>Buscar anterior</source>
            <translation>Rechercher le précédent</translation>
        </message>
        <message>
            <source>Buscar aquí</source>
            <translation>Rechercher ici</translation>
        </message>
        <message>
            <source>Buscar en archivos</source>
            <translation>Rechercher dans les fichiers</translation>
        </message>
        <message>
            <source>Buscar en archivos…</source>
            <translation>Rechercher dans les fichiers…</translation>
        </message>
        <message>
            <source>Buscar en el servidor…</source>
            <translation>Rechercher sur le serveur…</translation>
        </message>
        <message>
            <source>Buscar en esta carpeta…</source>
            <translation>Rechercher dans ce dossier…</translation>
        </message>
        <message>
            <source>Buscar la selección en archivos</source>
            <translation>Rechercher la sélection dans les fichiers</translation>
        </message>
        <message>
            <source>Buscar siguiente</source>
            <translation>Rechercher le suivant</translation>
        </message>
        <message>
            <source>Buscar solo en la selección</source>
            <translation>Rechercher uniquement dans la sélection</translation>
        </message>
        <message>
            <source>Buscar…</source>
            <translation>Rechercher…</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el final</source>
            <translation>Recherche reprise depuis la fin</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el principio</source>
            <translation>Recherche reprise depuis le début</translation>
        </message>
        <message>
            <source>Búsquedas recientes</source>
            <translation>Recherches récentes</translation>
        </message>
        <message>
            <source>CONSTANTE</source>
            <translation>CONSTANTE</translation>
        </message>
        <message>
            <source>Cada parte del nombre entre «/» tiene que tener algo, y no puede ser «.» ni «..».</source>
            <translation>Chaque partie du nom entre « / » doit contenir quelque chose, et ne peut pas être « . » ni « .. ».</translation>
        </message>
        <message>
            <source>Calculando el resumen…</source>
            <translation>Calcul de l’empreinte…</translation>
        </message>
        <message>
            <source>Cambiando la sangría…</source>
            <translation>Modification de l’indentation…</translation>
        </message>
        <message>
            <source>Cambiar de rama</source>
            <translation>Changer de branche</translation>
        </message>
        <message>
            <source>Cambiar de rama…</source>
            <translation>Changer de branche…</translation>
        </message>
        <message>
            <source>Cambios (%1)</source>
            <translation>Modifications (%1)</translation>
        </message>
        <message>
            <source>Cambios externos</source>
            <translation>Modifications externes</translation>
        </message>
        <message>
            <source>Cancelado</source>
            <translation>Annulé</translation>
        </message>
        <message>
            <source>Cancelado.</source>
            <translation>Annulé.</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Caracteres: </source>
            <translation>Caractères : </translation>
        </message>
        <message>
            <source>Carpeta local (opcional)</source>
            <translation>Dossier local (facultatif)</translation>
        </message>
        <message>
            <source>Carpeta remota inicial</source>
            <translation>Dossier distant initial</translation>
        </message>
        <message>
            <source>Carpeta superior</source>
            <translation>Dossier parent</translation>
        </message>
        <message>
            <source>Carpetas</source>
            <translation>Dossiers</translation>
        </message>
        <message>
            <source>Carpetas del proyecto</source>
            <translation>Dossiers du projet</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Fermer</translation>
        </message>
        <message>
            <source>Cerrar (Esc)</source>
            <translation>Fermer (Échap)</translation>
        </message>
        <message>
            <source>Cerrar etiquetas HTML/XML</source>
            <translation>Fermer les balises HTML/XML</translation>
        </message>
        <message>
            <source>Cerrar las de la derecha</source>
            <translation>Fermer ceux de droite</translation>
        </message>
        <message>
            <source>Cerrar las demás</source>
            <translation>Fermer les autres</translation>
        </message>
        <message>
            <source>Cerrar las demás pestañas</source>
            <translation>Fermer les autres onglets</translation>
        </message>
        <message>
            <source>Cerrar las guardadas</source>
            <translation>Fermer les enregistrés</translation>
        </message>
        <message>
            <source>Cerrar panel</source>
            <translation>Fermer le panneau</translation>
        </message>
        <message>
            <source>Cerrar paréntesis, corchetes y comillas</source>
            <translation>Fermer parenthèses, crochets et guillemets</translation>
        </message>
        <message>
            <source>Cerrar pestaña</source>
            <translation>Fermer l’onglet</translation>
        </message>
        <message>
            <source>Cerrar sesión</source>
            <translation>Se déconnecter</translation>
        </message>
        <message>
            <source>Cerrar todas</source>
            <translation>Tout fermer</translation>
        </message>
        <message>
            <source>Cerrar todas las pestañas</source>
            <translation>Fermer tous les onglets</translation>
        </message>
        <message>
            <source>Claro</source>
            <translation>Clair</translation>
        </message>
        <message>
            <source>Clave privada</source>
            <translation>Clé privée</translation>
        </message>
        <message>
            <source>Clic para escribir una ruta</source>
            <translation>Clique pour saisir un chemin</translation>
        </message>
        <message>
            <source>Clientes, Producción…</source>
            <translation>Clients, Production…</translation>
        </message>
        <message>
            <source>Clonar</source>
            <translation>Cloner</translation>
        </message>
        <message>
            <source>Clonar aquí</source>
            <translation>Cloner ici</translation>
        </message>
        <message>
            <source>Clonar en la otra vista</source>
            <translation>Cloner dans l’autre vue</translation>
        </message>
        <message>
            <source>Clonar repositorio</source>
            <translation>Cloner un dépôt</translation>
        </message>
        <message>
            <source>Clonar repositorio…</source>
            <translation>Cloner un dépôt…</translation>
        </message>
        <message>
            <source>Clonar…</source>
            <translation>Cloner…</translation>
        </message>
        <message>
            <source>Codificación</source>
            <translation>Encodage</translation>
        </message>
        <message>
            <source>Codificación (convertir al guardar)</source>
            <translation>Encodage (convertir à l’enregistrement)</translation>
        </message>
        <message>
            <source>Codificar</source>
            <translation>Encoder</translation>
        </message>
        <message>
            <source>Codificar / decodificar</source>
            <translation>Encoder / décoder</translation>
        </message>
        <message>
            <source>Comandos</source>
            <translation>Commandes</translation>
        </message>
        <message>
            <source>Comentando…</source>
            <translation>Mise en commentaire…</translation>
        </message>
        <message>
            <source>Comentar</source>
            <translation>Commenter</translation>
        </message>
        <message>
            <source>Comentar / descomentar</source>
            <translation>Commenter / décommenter</translation>
        </message>
        <message>
            <source>Compactar</source>
            <translation>Compacter</translation>
        </message>
        <message>
            <source>Compactar (minificar)</source>
            <translation>Compacter (minifier)</translation>
        </message>
        <message>
            <source>Compactar no está disponible para %1. Funciona con JSON, XML, CSS y HTML.</source>
            <translation>Compacter n’est pas disponible pour %1. Cela fonctionne avec JSON, XML, CSS et HTML.</translation>
        </message>
        <message>
            <source>Comparación aproximada: hay demasiadas diferencias.</source>
            <translation>Comparaison approximative : il y a trop de différences.</translation>
        </message>
        <message>
            <source>Comparar</source>
            <translation>Comparer</translation>
        </message>
        <message>
            <source>Comparar con Git (HEAD)</source>
            <translation>Comparer avec Git (HEAD)</translation>
        </message>
        <message>
            <source>Comparar con HEAD</source>
            <translation>Comparer avec HEAD</translation>
        </message>
        <message>
            <source>Comparar con el portapapeles</source>
            <translation>Comparer avec le presse-papiers</translation>
        </message>
        <message>
            <source>Comparar con la otra vista</source>
            <translation>Comparer avec l’autre vue</translation>
        </message>
        <message>
            <source>Comparar con la versión guardada</source>
            <translation>Comparer avec la version enregistrée</translation>
        </message>
        <message>
            <source>Completado</source>
            <translation>Terminé</translation>
        </message>
        <message>
            <source>Comprobando la codificación…</source>
            <translation>Vérification de l’encodage…</translation>
        </message>
        <message>
            <source>Comprobar</source>
            <translation>Vérifier</translation>
        </message>
        <message>
            <source>Comprobar sintaxis</source>
            <translation>Vérifier la syntaxe</translation>
        </message>
        <message>
            <source>Con esto activado podés salir sin guardar y, al volver, encontrás todo como lo dejaste.</source>
            <translation>Avec cette option, tu peux quitter sans enregistrer et tout retrouver tel quel à ton retour.</translation>
        </message>
        <message>
            <source>Con estos %1 servidores la lista de sitios pasaría de %2, más de lo que el programa puede guardar; no se importó ninguno.</source>
            <translation>Avec ces %1 serveurs, la liste des sites dépasserait %2, plus que ce que le programme peut enregistrer ; aucun n’a été importé.</translation>
        </message>
        <message>
            <source>Conectado a %1 (%2, %3)</source>
            <translation>Connecté à %1 (%2, %3)</translation>
        </message>
        <message>
            <source>Conectando con %1…</source>
            <translation>Connexion à %1…</translation>
        </message>
        <message>
            <source>Conectar</source>
            <translation>Se connecter</translation>
        </message>
        <message>
            <source>Conectar a servidor</source>
            <translation>Se connecter à un serveur</translation>
        </message>
        <message>
            <source>Conectar…</source>
            <translation>Se connecter…</translation>
        </message>
        <message>
            <source>Conectate a un servidor SFTP en la pestaña Servidores para buscar allí.</source>
            <translation>Connecte-toi à un serveur SFTP dans l’onglet Serveurs pour y rechercher.</translation>
        </message>
        <message>
            <source>Conectá tu cuenta con un token personal</source>
            <translation>Connecte ton compte avec un jeton personnel</translation>
        </message>
        <message>
            <source>Conectá tu cuenta de GitHub para ver tus repositorios.</source>
            <translation>Connecte ton compte GitHub pour voir tes dépôts.</translation>
        </message>
        <message>
            <source>Conexión cancelada.</source>
            <translation>Connexion annulée.</translation>
        </message>
        <message>
            <source>Conexión correcta. %1 tiene %2 elementos.</source>
            <translation>Connexion réussie. %1 contient %2 éléments.</translation>
        </message>
        <message>
            <source>Conexión rápida</source>
            <translation>Connexion rapide</translation>
        </message>
        <message>
            <source>Conexión rápida…</source>
            <translation>Connexion rapide…</translation>
        </message>
        <message>
            <source>Confirmar</source>
            <translation>Valider</translation>
        </message>
        <message>
            <source>Confirmar (commit)…</source>
            <translation>Valider (commit)…</translation>
        </message>
        <message>
            <source>Confirmar y enviar (push)</source>
            <translation>Valider et pousser (push)</translation>
        </message>
        <message>
            <source>Conflictos (%1)</source>
            <translation>Conflits (%1)</translation>
        </message>
        <message>
            <source>Conservar ambos</source>
            <translation>Conserver les deux</translation>
        </message>
        <message>
            <source>Conservar el del servidor</source>
            <translation>Conserver celui du serveur</translation>
        </message>
        <message>
            <source>Conservar el local</source>
            <translation>Conserver le fichier local</translation>
        </message>
        <message>
            <source>Conservar el nuevo</source>
            <translation>Garder le nouveau</translation>
        </message>
        <message>
            <source>Conservar lo no guardado entre sesiones (copias de seguridad automáticas)</source>
            <translation>Conserver le travail non enregistré entre les sessions (sauvegardes automatiques)</translation>
        </message>
        <message>
            <source>Contando…</source>
            <translation>Comptage…</translation>
        </message>
        <message>
            <source>Contraseña</source>
            <translation>Mot de passe</translation>
        </message>
        <message>
            <source>Contraseña de %1</source>
            <translation>Mot de passe de %1</translation>
        </message>
        <message>
            <source>Control de código</source>
            <translation>Gestion du code source</translation>
        </message>
        <message>
            <source>Control de código (Git)</source>
            <translation>Gestion du code source (Git)</translation>
        </message>
        <message>
            <source>Convertir a…</source>
            <translation>Convertir en…</translation>
        </message>
        <message>
            <source>Convertir en slug</source>
            <translation>Convertir en slug</translation>
        </message>
        <message>
            <source>Convertir igualmente</source>
            <translation>Convertir quand même</translation>
        </message>
        <message>
            <source>Convirtiendo…</source>
            <translation>Conversion…</translation>
        </message>
        <message>
            <source>Copia de %1</source>
            <translation>Copie de %1</translation>
        </message>
        <message>
            <source>Copia local del sitio</source>
            <translation>Copie locale du site</translation>
        </message>
        <message>
            <source>Copia local — volvé a cargar para ver la versión del servidor</source>
            <translation>Copie locale — recharge pour voir la version du serveur</translation>
        </message>
        <message>
            <source>Copiado</source>
            <translation>Copié</translation>
        </message>
        <message>
            <source>Copiando…</source>
            <translation>Copie…</translation>
        </message>
        <message>
            <source>Copiar</source>
            <translation>Copier</translation>
        </message>
        <message>
            <source>Copiar hash</source>
            <translation>Copier le hash</translation>
        </message>
        <message>
            <source>Copiar la dirección</source>
            <translation>Copier l’adresse</translation>
        </message>
        <message>
            <source>Copiar la ruta</source>
            <translation>Copier le chemin</translation>
        </message>
        <message>
            <source>Copiar ruta</source>
            <translation>Copier le chemin</translation>
        </message>
        <message>
            <source>Copiar ruta relativa</source>
            <translation>Copier le chemin relatif</translation>
        </message>
        <message>
            <source>Corregir el último commit (amend)</source>
            <translation>Corriger le dernier commit (amend)</translation>
        </message>
        <message>
            <source>Cortar</source>
            <translation>Couper</translation>
        </message>
        <message>
            <source>Crear gist</source>
            <translation>Créer un gist</translation>
        </message>
        <message>
            <source>Crear gist con la selección…</source>
            <translation>Créer un gist avec la sélection…</translation>
        </message>
        <message>
            <source>Crear pull request…</source>
            <translation>Créer une pull request…</translation>
        </message>
        <message>
            <source>Crear repositorio</source>
            <translation>Créer un dépôt</translation>
        </message>
        <message>
            <source>Crear repositorio aquí</source>
            <translation>Créer un dépôt ici</translation>
        </message>
        <message>
            <source>Crear un token en GitHub (permisos «repo» y «gist»)</source>
            <translation>Créer un jeton sur GitHub (autorisations « repo » et « gist »)</translation>
        </message>
        <message>
            <source>Cuenta de GitHub</source>
            <translation>Compte GitHub</translation>
        </message>
        <message>
            <source>Cuenta de GitHub…</source>
            <translation>Compte GitHub…</translation>
        </message>
        <message>
            <source>Datos</source>
            <translation>Données</translation>
        </message>
        <message>
            <source>Decodificando…</source>
            <translation>Décodage…</translation>
        </message>
        <message>
            <source>Del texto nuevo no quedó copia.</source>
            <translation>Il ne reste aucune copie du nouveau texte.</translation>
        </message>
        <message>
            <source>Descargando %1…</source>
            <translation>Téléchargement de %1…</translation>
        </message>
        <message>
            <source>Descargando…</source>
            <translation>Téléchargement…</translation>
        </message>
        <message>
            <source>Descargar</source>
            <translation>Télécharger</translation>
        </message>
        <message>
            <source>Descargar aquí</source>
            <translation>Télécharger ici</translation>
        </message>
        <message>
            <source>Descargar…</source>
            <translation>Télécharger…</translation>
        </message>
        <message>
            <source>Descartar</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Descartar cambios</source>
            <translation>Annuler les modifications</translation>
        </message>
        <message>
            <source>Descartar cambios…</source>
            <translation>Annuler les modifications…</translation>
        </message>
        <message>
            <source>Desconectar</source>
            <translation>Se déconnecter</translation>
        </message>
        <message>
            <source>Desconectar todo</source>
            <translation>Tout déconnecter</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>Annuler</translation>
        </message>
        <message>
            <source>Deshaciendo…</source>
            <translation>Annulation…</translation>
        </message>
        <message>
            <source>Desplegar bloque</source>
            <translation>Déplier le bloc</translation>
        </message>
        <message>
            <source>Desplegar todo</source>
            <translation>Tout déplier</translation>
        </message>
        <message>
            <source>Despliegue</source>
            <translation>Déploiement</translation>
        </message>
        <message>
            <source>Detectar a partir del contenido</source>
            <translation>Détecter d’après le contenu</translation>
        </message>
        <message>
            <source>Detectar la sangría de cada archivo</source>
            <translation>Détecter l’indentation de chaque fichier</translation>
        </message>
        <message>
            <source>Detectar sangría</source>
            <translation>Détecter l’indentation</translation>
        </message>
        <message>
            <source>Detener</source>
            <translation>Arrêter</translation>
        </message>
        <message>
            <source>Detener el servidor PHP</source>
            <translation>Arrêter le serveur PHP</translation>
        </message>
        <message>
            <source>Detener la grabación</source>
            <translation>Arrêter l’enregistrement</translation>
        </message>
        <message>
            <source>Diferencia anterior</source>
            <translation>Différence précédente</translation>
        </message>
        <message>
            <source>Diferencia siguiente</source>
            <translation>Différence suivante</translation>
        </message>
        <message>
            <source>Dirección no válida</source>
            <translation>Adresse non valide</translation>
        </message>
        <message>
            <source>Disponibles</source>
            <translation>Disponibles</translation>
        </message>
        <message>
            <source>Distinguir mayúsculas</source>
            <translation>Respecter la casse</translation>
        </message>
        <message>
            <source>Dividir</source>
            <translation>Diviser</translation>
        </message>
        <message>
            <source>Dividir el editor</source>
            <translation>Diviser l’éditeur</translation>
        </message>
        <message>
            <source>Dividir en horizontal</source>
            <translation>Diviser horizontalement</translation>
        </message>
        <message>
            <source>Documento formateado</source>
            <translation>Document mis en forme</translation>
        </message>
        <message>
            <source>Documento grande: la vista previa no se actualiza mientras escribís. Tocá «Actualizar» cuando quieras verla al día.</source>
            <translation>Document volumineux : l’aperçu ne se met pas à jour pendant la frappe. Cliquez sur « Actualiser » quand vous voulez le mettre à jour.</translation>
        </message>
        <message>
            <source>Documentos abiertos</source>
            <translation>Documents ouverts</translation>
        </message>
        <message>
            <source>Duplicar</source>
            <translation>Dupliquer</translation>
        </message>
        <message>
            <source>Duplicar línea</source>
            <translation>Dupliquer la ligne</translation>
        </message>
        <message>
            <source>Duplicar línea o selección</source>
            <translation>Dupliquer la ligne ou la sélection</translation>
        </message>
        <message>
            <source>Dónde buscar</source>
            <translation>Où rechercher</translation>
        </message>
        <message>
            <source>Edición</source>
            <translation>Édition</translation>
        </message>
        <message>
            <source>Editar servidor…</source>
            <translation>Modifier le serveur…</translation>
        </message>
        <message>
            <source>Editar…</source>
            <translation>Modifier…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Éditeur</translation>
        </message>
        <message>
            <source>Editor de código para archivos locales y servidores</source>
            <translation>Éditeur de code pour fichiers locaux et serveurs</translation>
        </message>
        <message>
            <source>Ejecutar</source>
            <translation>Exécuter</translation>
        </message>
        <message>
            <source>Ejecutar archivo</source>
            <translation>Exécuter le fichier</translation>
        </message>
        <message>
            <source>Ejecutar la macro varias veces</source>
            <translation>Exécuter la macro plusieurs fois</translation>
        </message>
        <message>
            <source>El archivo anida más de %1 elementos (línea %2); no se importa un archivo así.</source>
            <translation>Le fichier imbrique plus de %1 éléments (ligne %2) ; un tel fichier n’est pas importé.</translation>
        </message>
        <message>
            <source>El archivo declara entidades XML (línea %1); no se importa un archivo así.</source>
            <translation>Le fichier déclare des entités XML (ligne %1) ; un tel fichier n’est pas importé.</translation>
        </message>
        <message>
            <source>El archivo del servidor cambió desde que se listó su carpeta, o no se había listado. «Conservar ambos» sube el tuyo como «%1».</source>
            <translation>Le fichier du serveur a changé depuis que son dossier a été listé, ou il ne l’avait pas été. « Conserver les deux » envoie le vôtre sous le nom « %1 ».</translation>
        </message>
        <message>
            <source>El archivo es un programa que se está ejecutando.</source>
            <translation>Le fichier est un programme en cours d’exécution.</translation>
        </message>
        <message>
            <source>El archivo local no es igual al que se descarga. «Conservar ambos» guarda el del servidor como «%1».</source>
            <translation>Le fichier local n’est pas identique à celui qui est téléchargé. « Conserver les deux » enregistre celui du serveur sous le nom « %1 ».</translation>
        </message>
        <message>
            <source>El archivo no es un XML válido (línea %1): %2</source>
            <translation>Le fichier n’est pas un XML valide (ligne %1) : %2</translation>
        </message>
        <message>
            <source>El archivo no está en el último commit (HEAD) o no hay repositorio.</source>
            <translation>Le fichier n’est pas dans le dernier commit (HEAD) ou il n’y a pas de dépôt.</translation>
        </message>
        <message>
            <source>El archivo o la carpeta no existe.</source>
            <translation>Le fichier ou le dossier n’existe pas.</translation>
        </message>
        <message>
            <source>El archivo que se estaba guardando sigue en %1.</source>
            <translation>Le fichier en cours d’enregistrement est toujours là : %1.</translation>
        </message>
        <message>
            <source>El archivo quedó como estaba. Liberá espacio en ese disco y volvé a guardar, o guardá una copia en otro lugar.</source>
            <translation>Le fichier est resté tel quel. Libère de l’espace sur ce disque et enregistre à nouveau, ou enregistre une copie ailleurs.</translation>
        </message>
        <message>
            <source>El archivo se moverá a la papelera.</source>
            <translation>Le fichier sera mis à la corbeille.</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite el servidor.</source>
            <translation>Le fichier dépasse la taille acceptée par le serveur.</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite su disco.</source>
            <translation>Le fichier dépasse la taille que son disque accepte.</translation>
        </message>
        <message>
            <source>El archivo tiene otros nombres en el servidor (enlaces duros): un archivo nuevo en su lugar los separaría.</source>
            <translation>Le fichier a d’autres noms sur le serveur (liens physiques) : un nouveau fichier à sa place les séparerait.</translation>
        </message>
        <message>
            <source>El archivo tiene un texto demasiado largo en «%1» (línea %2): pasa de %3 caracteres.</source>
            <translation>Le fichier contient un texte trop long dans « %1 » (ligne %2) : il dépasse %3 caractères.</translation>
        </message>
        <message>
            <source>El archivo ya no está disponible (se reemplazó, o el disco de red lo perdió).</source>
            <translation>Le fichier n’est plus disponible (il a été remplacé, ou le disque réseau l’a perdu).</translation>
        </message>
        <message>
            <source>El cambio se aplica al reiniciar ZudeZAR.</source>
            <translation>Le changement s’applique au redémarrage de ZudeZAR.</translation>
        </message>
        <message>
            <source>El certificado TLS de %1 no es válido. Si confiás en el servidor, activá «Aceptar certificados no válidos».</source>
            <translation>Le certificat TLS de %1 n’est pas valide. Si tu fais confiance au serveur, active « Accepter les certificats non valides ».</translation>
        </message>
        <message>
            <source>El contenido anterior y el nuevo siguen guardados aparte: podés abrirlos para compararlos, o decidir en el próximo inicio.</source>
            <translation>Le contenu précédent et le nouveau restent gardés à part : tu peux les ouvrir pour les comparer, ou décider au prochain démarrage.</translation>
        </message>
        <message>
            <source>El disco de %1 dio un error</source>
            <translation>Le disque de %1 a signalé une erreur</translation>
        </message>
        <message>
            <source>El disco de %1 no está conectado</source>
            <translation>Le disque de %1 n’est pas connecté</translation>
        </message>
        <message>
            <source>El disco de red o el programa que lo montaba (como sshfs) se desconectó. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a conectar el disco y guardá de nuevo.</source>
            <translation>Le disque réseau ou le programme qui le montait (comme sshfs) s’est déconnecté. Ton texte est toujours dans l’onglet : enregistre-le ailleurs, ou reconnecte le disque et enregistre à nouveau.</translation>
        </message>
        <message>
            <source>El disco de red ya no encuentra %1</source>
            <translation>Le disque réseau ne trouve plus %1</translation>
        </message>
        <message>
            <source>El disco es de solo lectura.</source>
            <translation>Le disque est en lecture seule.</translation>
        </message>
        <message>
            <source>El disco no está conectado (se desconectó el disco de red o el programa que lo montaba).</source>
            <translation>Le disque n’est pas connecté (le disque réseau ou le programme qui le montait s’est déconnecté).</translation>
        </message>
        <message>
            <source>El disco no respondió a tiempo.</source>
            <translation>Le disque n’a pas répondu à temps.</translation>
        </message>
        <message>
            <source>El dispositivo no está disponible.</source>
            <translation>Le périphérique n’est pas disponible.</translation>
        </message>
        <message>
            <source>El enlace lleva fuera de la carpeta que se sube.</source>
            <translation>Le lien mène hors du dossier en cours d’envoi.</translation>
        </message>
        <message>
            <source>El enlace no lleva a ningún archivo: su destino no existe o forma un ciclo.</source>
            <translation>Le lien ne mène à aucun fichier : sa cible n’existe pas ou forme une boucle.</translation>
        </message>
        <message>
            <source>El formateador no devolvió nada.</source>
            <translation>Le formateur n’a rien renvoyé.</translation>
        </message>
        <message>
            <source>El formateador no terminó en %1 s y se detuvo.</source>
            <translation>Le formateur n’a pas terminé en %1 s et a été arrêté.</translation>
        </message>
        <message>
            <source>El historial para deshacer de «%1» llegó a su límite en el disco: se descartaron los pasos más antiguos.</source>
            <translation>L’historique d’annulation de « %1 » a atteint sa limite sur le disque : les étapes les plus anciennes ont été supprimées.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: el servidor envió una entrada de más de %2 KiB.</source>
            <translation>Le listage de %1 a été arrêté : le serveur a envoyé une entrée de plus de %2 Kio.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: supera los %2.</source>
            <translation>Le listage de %1 a été arrêté : il dépasse %2.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: tiene más de %2 elementos.</source>
            <translation>Le listage de %1 a été arrêté : il contient plus de %2 éléments.</translation>
        </message>
        <message>
            <source>El llavero del sistema no está disponible</source>
            <translation>Le trousseau du système n’est pas disponible</translation>
        </message>
        <message>
            <source>El nombre de usuario no es válido.</source>
            <translation>Le nom d’utilisateur n’est pas valide.</translation>
        </message>
        <message>
            <source>El nombre del servidor no es válido: usá letras, números, puntos y guiones, o una dirección IP.</source>
            <translation>Le nom du serveur n’est pas valide : utilise des lettres, des chiffres, des points et des tirets, ou une adresse IP.</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo para el disco local.</source>
            <translation>Le nom est trop long pour le disque local.</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo.</source>
            <translation>Le nom est trop long.</translation>
        </message>
        <message>
            <source>El nombre no puede contener el carácter nulo.</source>
            <translation>Le nom ne peut pas contenir le caractère nul.</translation>
        </message>
        <message>
            <source>El nombre no puede contener «/» ni ser «.» o «..».</source>
            <translation>Le nom ne peut pas contenir « / » ni être « . » ou « .. ».</translation>
        </message>
        <message>
            <source>El nombre tiene caracteres de control, que FTP no puede transferir.</source>
            <translation>Le nom contient des caractères de contrôle, que FTP ne peut pas transférer.</translation>
        </message>
        <message>
            <source>El nombre «%1» es demasiado largo para ser el de un archivo: ZudeZAR no lo abre.</source>
            <translation>Le nom « %1 » est trop long pour être celui d’un fichier : ZudeZAR ne l’ouvre pas.</translation>
        </message>
        <message>
            <source>El nombre «%1» no es texto UTF-8 válido: ZudeZAR no lo abre para no abrir otro archivo en su lugar.</source>
            <translation>Le nom « %1 » n’est pas du texte UTF-8 valide : ZudeZAR ne l’ouvre pas pour ne pas ouvrir un autre fichier à sa place.</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa falló (señal %1).</source>
            <translation>Le processus qui dessinait l’aperçu a planté (signal %1).</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa fue cerrado desde afuera (señal %1).</source>
            <translation>Le processus qui dessinait l’aperçu a été fermé de l’extérieur (signal %1).</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó con el código %1.</source>
            <translation>Le processus qui dessinait l’aperçu s’est terminé avec le code %1.</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó.</source>
            <translation>Le processus qui dessinait l’aperçu s’est terminé.</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre las direcciones (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiala para abrirla en un navegador.</source>
            <translation>Le programme du bureau qui ouvre les adresses (xdg-open) s’est terminé avec une erreur (code %1) et n’a pas ouvert :

%2

Copie-la pour l’ouvrir dans un navigateur.</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre los archivos (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiá la ruta para abrirla de otro modo.</source>
            <translation>Le programme du bureau qui ouvre les fichiers (xdg-open) s’est terminé avec une erreur (code %1) et n’a pas ouvert :

%2

Copie le chemin pour l’ouvrir autrement.</translation>
        </message>
        <message>
            <source>El puerto tiene que estar entre 1 y 65535.</source>
            <translation>Le port doit être compris entre 1 et 65535.</translation>
        </message>
        <message>
            <source>El repositorio de %1 pertenece a otro usuario y git no lo abre (dubious ownership). Si confiás en esta carpeta, agregala como segura con el comando que indica git:</source>
            <translation>Le dépôt de %1 appartient à un autre utilisateur et git ne l’ouvre pas (dubious ownership). Si vous faites confiance à ce dossier, ajoutez-le comme sûr avec la commande indiquée par git :</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2, fuera de la carpeta abierta. ZudeZAR no lo usa.</source>
            <translation>Le dépôt de %1 a son arbre de travail dans %2, hors du dossier ouvert. ZudeZAR ne l’utilise pas.</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2. ZudeZAR leerá y vigilará esa carpeta.</source>
            <translation>Le dépôt de %1 a son arbre de travail dans %2. ZudeZAR lira et surveillera ce dossier.</translation>
        </message>
        <message>
            <source>El repositorio de %1 toma %2 como su árbol de trabajo. ZudeZAR no usa la raíz del sistema ni la carpeta personal como repositorio.</source>
            <translation>Le dépôt de %1 prend %2 comme arbre de travail. ZudeZAR n’utilise ni la racine du système ni le dossier personnel comme dépôt.</translation>
        </message>
        <message>
            <source>El repositorio no tiene un remoto «origin».</source>
            <translation>Le dépôt n’a pas de dépôt distant « origin ».</translation>
        </message>
        <message>
            <source>El repositorio ya tiene un remoto «origin»</source>
            <translation>Le dépôt a déjà un dépôt distant « origin »</translation>
        </message>
        <message>
            <source>El resultado ocuparía más de %1 MB.</source>
            <translation>Le résultat dépasserait %1 Mo.</translation>
        </message>
        <message>
            <source>El servidor dejó de enviar el listado; su conexión pasó a otra transferencia.</source>
            <translation>Le serveur a cessé d’envoyer la liste ; sa connexion est passée à un autre transfert.</translation>
        </message>
        <message>
            <source>El servidor del disco de red ya no reconoce el archivo o su carpeta (se borró, se reemplazó o el servidor se reinició). Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a montar el disco y guardá de nuevo.</source>
            <translation>Le serveur du disque réseau ne reconnaît plus le fichier ou son dossier (il a été supprimé, remplacé, ou le serveur a redémarré). Ton texte est toujours dans l’onglet : enregistre-le ailleurs, ou remonte le disque et enregistre à nouveau.</translation>
        </message>
        <message>
            <source>El servidor envió un paquete SFTP demasiado grande.</source>
            <translation>Le serveur a envoyé un paquet SFTP trop volumineux.</translation>
        </message>
        <message>
            <source>El servidor no aceptó el modo binario.</source>
            <translation>Le serveur n’a pas accepté le mode binaire.</translation>
        </message>
        <message>
            <source>El servidor no admite FTPS (TLS). Probá con FTP simple.</source>
            <translation>Le serveur ne prend pas en charge FTPS (TLS). Essaie le FTP simple.</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto a %1.</source>
            <translation>Le serveur ne permet pas de créer un fichier temporaire à côté de %1.</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto al archivo.</source>
            <translation>Le serveur ne permet pas de créer un fichier temporaire à côté du fichier.</translation>
        </message>
        <message>
            <source>El servidor no deja dar a un archivo nuevo el dueño de %1.</source>
            <translation>Le serveur ne permet pas de donner à un nouveau fichier le propriétaire de %1.</translation>
        </message>
        <message>
            <source>El servidor no deja dar al archivo temporal los permisos del archivo (%1): reemplazarlo lo dejaría a la vista de más usuarios.</source>
            <translation>Le serveur ne permet pas de donner au fichier temporaire les permissions du fichier (%1) : le remplacer le laisserait visible à plus d’utilisateurs.</translation>
        </message>
        <message>
            <source>El servidor no deja reemplazar archivos en esta carpeta a través de un archivo temporal.</source>
            <translation>Le serveur ne permet pas de remplacer des fichiers dans ce dossier au moyen d’un fichier temporaire.</translation>
        </message>
        <message>
            <source>El servidor no deja renombrar un archivo temporal sobre el archivo.</source>
            <translation>Le serveur ne permet pas de renommer un fichier temporaire par-dessus le fichier.</translation>
        </message>
        <message>
            <source>El servidor no entregó el archivo.</source>
            <translation>Le serveur n’a pas fourni le fichier.</translation>
        </message>
        <message>
            <source>El servidor no muestra el dueño ni el grupo de los archivos: un archivo nuevo en su lugar podría cambiarlos sin que se note.</source>
            <translation>Le serveur n’affiche ni le propriétaire ni le groupe des fichiers : un nouveau fichier à sa place pourrait les changer sans qu’on le remarque.</translation>
        </message>
        <message>
            <source>El servidor no permite retomar una transferencia.</source>
            <translation>Le serveur ne permet pas de reprendre un transfert.</translation>
        </message>
        <message>
            <source>El servidor no sabe reemplazar %1 de una vez.</source>
            <translation>Le serveur ne sait pas remplacer %1 en une seule fois.</translation>
        </message>
        <message>
            <source>El servidor no tiene espacio libre.</source>
            <translation>Le serveur n’a plus d’espace libre.</translation>
        </message>
        <message>
            <source>El servidor no tiene habilitado SFTP.</source>
            <translation>Le serveur n’a pas activé SFTP.</translation>
        </message>
        <message>
            <source>El servidor rechazó la operación</source>
            <translation>Le serveur a refusé l’opération</translation>
        </message>
        <message>
            <source>El servidor rechazó la orden.</source>
            <translation>Le serveur a refusé la commande.</translation>
        </message>
        <message>
            <source>El servidor respondió algo inesperado.</source>
            <translation>Le serveur a envoyé une réponse inattendue.</translation>
        </message>
        <message>
            <source>El servidor ya no existe.</source>
            <translation>Le serveur n’existe plus.</translation>
        </message>
        <message>
            <source>El texto es demasiado largo para el formateador (hasta %1 millones de caracteres).</source>
            <translation>Le texte est trop long pour le formateur (jusqu’à %1 millions de caractères).</translation>
        </message>
        <message>
            <source>El texto no es %1 válido.</source>
            <translation>Le texte n’est pas du %1 valide.</translation>
        </message>
        <message>
            <source>El texto nuevo quedó a salvo aparte.</source>
            <translation>Le nouveau texte a été mis en sécurité à part.</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que UTF-8 no puede guardar.</source>
            <translation>Le texte contient des caractères que l’UTF-8 ne peut pas enregistrer.</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que no existen en la codificación %1.</source>
            <translation>Le texte contient des caractères qui n’existent pas dans l’encodage %1.</translation>
        </message>
        <message>
            <source>El token de GitHub no es válido o expiró.</source>
            <translation>Le jeton GitHub n’est pas valide ou a expiré.</translation>
        </message>
        <message>
            <source>El token de GitHub se guardó solo para esta sesión.</source>
            <translation>Le jeton GitHub a été enregistré pour cette session seulement.</translation>
        </message>
        <message>
            <source>El ítem está en uso.</source>
            <translation>L’élément est en cours d’utilisation.</translation>
        </message>
        <message>
            <source>El último guardado de este archivo no terminó y el archivo del servidor ya no es el que se leyó (%1): puede haber quedado a medias. ¿Qué querés hacer?</source>
            <translation>Le dernier enregistrement de ce fichier ne s’est pas terminé et le fichier du serveur n’est plus celui qui avait été lu (%1) : il est peut-être écrit en partie seulement. Que voulez-vous faire ?</translation>
        </message>
        <message>
            <source>Elegir…</source>
            <translation>Choisir…</translation>
        </message>
        <message>
            <source>Elegí archivos o carpetas para subir a %1</source>
            <translation>Choisis des fichiers ou dossiers à envoyer vers %1</translation>
        </message>
        <message>
            <source>Elegí archivos para editar o una carpeta para abrirla como proyecto</source>
            <translation>Choisis des fichiers à modifier ou un dossier à ouvrir comme projet</translation>
        </message>
        <message>
            <source>Elegí dónde guardar «%1»</source>
            <translation>Choisis où enregistrer « %1 »</translation>
        </message>
        <message>
            <source>Elegí la carpeta donde crear el repositorio</source>
            <translation>Choisis le dossier où créer le dépôt</translation>
        </message>
        <message>
            <source>Elegí sitemanager.xml (en ~/.config/filezilla/ o exportado desde FileZilla › Archivo › Exportar)</source>
            <translation>Choisis sitemanager.xml (dans ~/.config/filezilla/ ou exporté depuis FileZilla › Fichier › Exporter)</translation>
        </message>
        <message>
            <source>Elegí una carpeta de proyecto</source>
            <translation>Choisis un dossier de projet</translation>
        </message>
        <message>
            <source>Eliminado</source>
            <translation>Supprimé</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Supprimer</translation>
        </message>
        <message>
            <source>Eliminar la última macro guardada</source>
            <translation>Supprimer la dernière macro enregistrée</translation>
        </message>
        <message>
            <source>Eliminar línea</source>
            <translation>Supprimer la ligne</translation>
        </message>
        <message>
            <source>Eliminar…</source>
            <translation>Supprimer…</translation>
        </message>
        <message>
            <source>Emmet</source>
            <translation>Emmet</translation>
        </message>
        <message>
            <source>Empezar a grabar</source>
            <translation>Commencer l’enregistrement</translation>
        </message>
        <message>
            <source>En %1 ahora hay otro archivo, que queda como está.</source>
            <translation>À %1 se trouve maintenant un autre fichier, qui reste tel quel.</translation>
        </message>
        <message>
            <source>En conflicto</source>
            <translation>En conflit</translation>
        </message>
        <message>
            <source>En disco</source>
            <translation>Sur le disque</translation>
        </message>
        <message>
            <source>En la barra de herramientas</source>
            <translation>Dans la barre d’outils</translation>
        </message>
        <message>
            <source>En la carpeta local hay un enlace o un archivo con ese nombre: se dejó como estaba.</source>
            <translation>Dans le dossier local, il y a un lien ou un fichier portant ce nom : il a été laissé tel quel.</translation>
        </message>
        <message>
            <source>Entidades</source>
            <translation>Entités</translation>
        </message>
        <message>
            <source>Enviar (push)</source>
            <translation>Pousser (push)</translation>
        </message>
        <message>
            <source>Error al subir %1: %2</source>
            <translation>Erreur lors de l’envoi de %1 : %2</translation>
        </message>
        <message>
            <source>Error al subir: %1</source>
            <translation>Erreur lors de l’envoi : %1</translation>
        </message>
        <message>
            <source>Error de JavaScript</source>
            <translation>Erreur JavaScript</translation>
        </message>
        <message>
            <source>Error de lectura o escritura del disco.</source>
            <translation>Erreur de lecture ou d’écriture du disque.</translation>
        </message>
        <message>
            <source>Error de sintaxis</source>
            <translation>Erreur de syntaxe</translation>
        </message>
        <message>
            <source>Error del sistema: %1.</source>
            <translation>Erreur système : %1.</translation>
        </message>
        <message>
            <source>Es una carpeta.</source>
            <translation>C’est un dossier.</translation>
        </message>
        <message>
            <source>Escapar</source>
            <translation>Échapper</translation>
        </message>
        <message>
            <source>Escapar cadena (\n, \")</source>
            <translation>Échapper la chaîne (\n, \")</translation>
        </message>
        <message>
            <source>Escribir directamente</source>
            <translation>Écrire directement</translation>
        </message>
        <message>
            <source>Escribí un comando…  (Tip: «&gt;» no hace falta)</source>
            <translation>Tape une commande…  (Astuce : « &gt; » est inutile)</translation>
        </message>
        <message>
            <source>Escribí un mensaje para el commit.</source>
            <translation>Écrivez un message pour le commit.</translation>
        </message>
        <message>
            <source>Escritura</source>
            <translation>Écriture</translation>
        </message>
        <message>
            <source>Espacio fijo</source>
            <translation>Espace fixe</translation>
        </message>
        <message>
            <source>Espacio flexible</source>
            <translation>Espace flexible</translation>
        </message>
        <message>
            <source>Espacios a tabs</source>
            <translation>Espaces en tabulations</translation>
        </message>
        <message>
            <source>Espacios iniciales → tabulaciones</source>
            <translation>Espaces initiaux → tabulations</translation>
        </message>
        <message>
            <source>Espacios: %1</source>
            <translation>Espaces : %1</translation>
        </message>
        <message>
            <source>Esperando el texto de otro programa, que todavía no lo entregó. Esc cancela.</source>
            <translation>En attente du texte d’un autre programme, qui ne l’a pas encore fourni. Échap annule.</translation>
        </message>
        <message>
            <source>Esta acción no se puede deshacer.</source>
            <translation>Cette action est irréversible.</translation>
        </message>
        <message>
            <source>Esta operación no se admite para este ítem o en este disco.</source>
            <translation>Cette opération n’est pas prise en charge pour cet élément ou sur ce disque.</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, que cuentan como %2 (las imágenes incrustadas, los scripts y los trazados cuentan un octavo), y la vista previa muestra documentos de hasta %3.</source>
            <translation>Ce document est trop volumineux pour l’aperçu : il pèse %1, qui comptent comme %2 (les images incorporées, les scripts et les tracés comptent pour un huitième), et l’aperçu affiche les documents jusqu’à %3.</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, y la vista previa muestra documentos de hasta %2.</source>
            <translation>Ce document est trop volumineux pour l’aperçu : il pèse %1, et l’aperçu affiche les documents jusqu’à %2.</translation>
        </message>
        <message>
            <source>Estos archivos ya tenían el reemplazo; los demás quedaron como estaban:</source>
            <translation>Ces fichiers avaient déjà le remplacement ; les autres sont restés tels quels :</translation>
        </message>
        <message>
            <source>Excluir</source>
            <translation>Exclure</translation>
        </message>
        <message>
            <source>Expandir abreviatura (Emmet)</source>
            <translation>Développer l’abréviation (Emmet)</translation>
        </message>
        <message>
            <source>Explorador</source>
            <translation>Explorateur</translation>
        </message>
        <message>
            <source>Expresión regular</source>
            <translation>Expression régulière</translation>
        </message>
        <message>
            <source>Expresión regular no válida</source>
            <translation>Expression régulière non valide</translation>
        </message>
        <message>
            <source>FTP envía la contraseña sin cifrar. Si el servidor lo admite, usá FTPS o SFTP.</source>
            <translation>FTP envoie le mot de passe en clair. Si le serveur le permet, utilise FTPS ou SFTP.</translation>
        </message>
        <message>
            <source>FTPS explícito (TLS)</source>
            <translation>FTPS explicite (TLS)</translation>
        </message>
        <message>
            <source>FTPS implícito</source>
            <translation>FTPS implicite</translation>
        </message>
        <message>
            <source>Falló el modo activo. Probá activar «Modo pasivo» en el sitio.</source>
            <translation>Le mode actif a échoué. Essaie d’activer « Mode passif » pour le site.</translation>
        </message>
        <message>
            <source>Falló el modo pasivo. Probá desactivar «Modo pasivo» en el sitio.</source>
            <translation>Le mode passif a échoué. Essaie de désactiver « Mode passif » pour le site.</translation>
        </message>
        <message>
            <source>Falló la conexión segura (TLS) con GitHub.</source>
            <translation>La connexion sécurisée (TLS) avec GitHub a échoué.</translation>
        </message>
        <message>
            <source>Falló la negociación TLS con %1.</source>
            <translation>La négociation TLS avec %1 a échoué.</translation>
        </message>
        <message>
            <source>Falló la subida.</source>
            <translation>L’envoi a échoué.</translation>
        </message>
        <message>
            <source>Falló la subida: el servidor guardó %1 de %2 bytes.</source>
            <translation>Échec de l’envoi : le serveur a enregistré %1 octets sur %2.</translation>
        </message>
        <message>
            <source>Falló la transferencia (error %1 de libcurl).</source>
            <translation>Le transfert a échoué (erreur libcurl %1).</translation>
        </message>
        <message>
            <source>Falta completar el campo «Servidor».</source>
            <translation>Le champ « Serveur » doit être rempli.</translation>
        </message>
        <message>
            <source>Falta el mensaje</source>
            <translation>Message manquant</translation>
        </message>
        <message>
            <source>Falta el token de GitHub</source>
            <translation>Le jeton GitHub manque</translation>
        </message>
        <message>
            <source>Falta la biblioteca de formato (%1).</source>
            <translation>La bibliothèque de mise en forme manque (%1).</translation>
        </message>
        <message>
            <source>Falta marked.js</source>
            <translation>marked.js manque</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filtrer</translation>
        </message>
        <message>
            <source>Filtrar ramas</source>
            <translation>Filtrer les branches</translation>
        </message>
        <message>
            <source>Filtrar repositorios</source>
            <translation>Filtrer les dépôts</translation>
        </message>
        <message>
            <source>Fin de archivo</source>
            <translation>Fin de fichier</translation>
        </message>
        <message>
            <source>Fin de línea</source>
            <translation>Fin de ligne</translation>
        </message>
        <message>
            <source>Formateando…</source>
            <translation>Mise en forme…</translation>
        </message>
        <message>
            <source>Formatear</source>
            <translation>Mettre en forme</translation>
        </message>
        <message>
            <source>Formatear documento</source>
            <translation>Mettre en forme le document</translation>
        </message>
        <message>
            <source>Formatear selección</source>
            <translation>Mettre en forme la sélection</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>Format</translation>
        </message>
        <message>
            <source>Fragmento</source>
            <translation>Extrait</translation>
        </message>
        <message>
            <source>Fuente</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message>
            <source>Gestor de servidores</source>
            <translation>Gestionnaire de serveurs</translation>
        </message>
        <message>
            <source>Gestor de servidores…</source>
            <translation>Gestionnaire de serveurs…</translation>
        </message>
        <message>
            <source>Gist creado — URL copiada</source>
            <translation>Gist créé — URL copiée</translation>
        </message>
        <message>
            <source>Git</source>
            <translation>Git</translation>
        </message>
        <message>
            <source>Git no acepta ese nombre de rama. Un nombre de rama no puede tener espacios, caracteres de control ni ~ ^ : ? * [ \, ni «..» o «@{», ni empezar con «-» o «.», ni terminar en «/», «.» o «.lock».</source>
            <translation>Git n’accepte pas ce nom de branche. Un nom de branche ne peut pas contenir d’espaces, de caractères de contrôle ni ~ ^ : ? * [ \, ni « .. » ou « @{ », ni commencer par « - » ou « . », ni se terminer par « / », « . » ou « .lock ».</translation>
        </message>
        <message>
            <source>Git no pudo leer el estado del repositorio.</source>
            <translation>Git n’a pas pu lire l’état du dépôt.</translation>
        </message>
        <message>
            <source>Git no puede usar el repositorio de %1:</source>
            <translation>Git ne peut pas utiliser le dépôt de %1 :</translation>
        </message>
        <message>
            <source>Git no respondió en %1 s y se detuvo. Puede que un archivo que git lee (.gitignore, .git/HEAD o uno que incluya la configuración) no sea un archivo común.</source>
            <translation>Git n’a pas répondu en %1 s et a été arrêté. Un fichier que git lit (.gitignore, .git/HEAD ou un fichier inclus par la configuration) n’est peut-être pas un fichier ordinaire.</translation>
        </message>
        <message>
            <source>Git no sabe quién firma el commit. Poné tu nombre y tu correo, por ejemplo desde la terminal: «git config --global user.name "Tu Nombre"» y «git config --global user.email tu@correo»; después volvé a confirmar.</source>
            <translation>Git ne sait pas qui signe le commit. Indique ton nom et ton e-mail, par exemple depuis le terminal : « git config --global user.name "Tu Nombre" » et « git config --global user.email tu@correo » ; puis valide de nouveau.</translation>
        </message>
        <message>
            <source>Git toma el nombre «-» como la rama anterior; no se puede cambiar a una rama que se llame así.</source>
            <translation>Git comprend le nom « - » comme la branche précédente ; impossible de passer à une branche portant ce nom.</translation>
        </message>
        <message>
            <source>Git trabaja sobre una carpeta de proyecto.</source>
            <translation>Git travaille sur un dossier de projet.</translation>
        </message>
        <message>
            <source>Git: no se pudo actualizar (fetch)</source>
            <translation>Git : échec du fetch</translation>
        </message>
        <message>
            <source>Git: no se pudo cambiar de rama</source>
            <translation>Git : impossible de changer de branche</translation>
        </message>
        <message>
            <source>Git: no se pudo confirmar (commit)</source>
            <translation>Git : échec du commit</translation>
        </message>
        <message>
            <source>Git: no se pudo descartar los cambios</source>
            <translation>Git : impossible d’annuler les modifications</translation>
        </message>
        <message>
            <source>Git: no se pudo enviar (push)</source>
            <translation>Git : échec du push</translation>
        </message>
        <message>
            <source>Git: no se pudo guardar en stash</source>
            <translation>Git : impossible de remiser (stash)</translation>
        </message>
        <message>
            <source>Git: no se pudo preparar los cambios</source>
            <translation>Git : impossible d’indexer les modifications</translation>
        </message>
        <message>
            <source>Git: no se pudo quitar del índice</source>
            <translation>Git : impossible de retirer de l’index</translation>
        </message>
        <message>
            <source>Git: no se pudo recuperar el stash</source>
            <translation>Git : impossible de récupérer la remise</translation>
        </message>
        <message>
            <source>Git: no se pudo traer (pull)</source>
            <translation>Git : échec du pull</translation>
        </message>
        <message>
            <source>GitHub</source>
            <translation>GitHub</translation>
        </message>
        <message>
            <source>GitHub respondió una dirección para clonar que no es de %1: «%2». No se usó: no se envió ni se guardó nada.</source>
            <translation>GitHub a répondu une adresse de clonage qui n’est pas celle de %1 : « %2 ». Elle n’a pas été utilisée : rien n’a été envoyé ni enregistré.</translation>
        </message>
        <message>
            <source>Grabando macro</source>
            <translation>Enregistrement de la macro</translation>
        </message>
        <message>
            <source>Grabando macro… (%1 otra vez no; usá «Detener»)</source>
            <translation>Enregistrement de la macro… (pas %1 à nouveau ; utilise « Arrêter »)</translation>
        </message>
        <message>
            <source>Grabar macro</source>
            <translation>Enregistrer une macro</translation>
        </message>
        <message>
            <source>Grupo (opcional)</source>
            <translation>Groupe (facultatif)</translation>
        </message>
        <message>
            <source>Guardado interrumpido: %1</source>
            <translation>Enregistrement interrompu : %1</translation>
        </message>
        <message>
            <source>Guardando…</source>
            <translation>Enregistrement…</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Enregistrer</translation>
        </message>
        <message>
            <source>Guardar automáticamente los archivos locales al dejar de escribir</source>
            <translation>Enregistrer automatiquement les fichiers locaux quand tu arrêtes de taper</translation>
        </message>
        <message>
            <source>Guardar cambios en stash</source>
            <translation>Remiser les modifications (stash)</translation>
        </message>
        <message>
            <source>Guardar como UTF-8</source>
            <translation>Enregistrer en UTF-8</translation>
        </message>
        <message>
            <source>Guardar como…</source>
            <translation>Enregistrer sous…</translation>
        </message>
        <message>
            <source>Guardar con la copia junto al archivo</source>
            <translation>Enregistrer avec la copie à côté du fichier</translation>
        </message>
        <message>
            <source>Guardar con pérdida</source>
            <translation>Enregistrer avec perte</translation>
        </message>
        <message>
            <source>Guardar la contraseña en el llavero</source>
            <translation>Enregistrer le mot de passe dans le trousseau</translation>
        </message>
        <message>
            <source>Guardar la macro…</source>
            <translation>Enregistrer la macro…</translation>
        </message>
        <message>
            <source>Guardar macro</source>
            <translation>Enregistrer la macro</translation>
        </message>
        <message>
            <source>Guardar todo</source>
            <translation>Tout enregistrer</translation>
        </message>
        <message>
            <source>Guardar una copia…</source>
            <translation>Enregistrer une copie…</translation>
        </message>
        <message>
            <source>Guardar…</source>
            <translation>Enregistrer…</translation>
        </message>
        <message>
            <source>Guardá tus servidores SFTP, FTP o FTPS para editar sus archivos directamente.</source>
            <translation>Enregistre tes serveurs SFTP, FTP ou FTPS pour modifier leurs fichiers directement.</translation>
        </message>
        <message>
            <source>Guía de columna: %1</source>
            <translation>Repère de colonne : %1</translation>
        </message>
        <message>
            <source>Guía de columna: no</source>
            <translation>Repère de colonne : non</translation>
        </message>
        <message>
            <source>Guías de sangría</source>
            <translation>Repères d’indentation</translation>
        </message>
        <message>
            <source>HTML: codificar entidades</source>
            <translation>HTML : encoder les entités</translation>
        </message>
        <message>
            <source>HTML: decodificar entidades</source>
            <translation>HTML : décoder les entités</translation>
        </message>
        <message>
            <source>Hacer lo mismo con los demás</source>
            <translation>Faire de même pour les autres</translation>
        </message>
        <message>
            <source>Hash</source>
            <translation>Hachage</translation>
        </message>
        <message>
            <source>Hay archivos en conflicto. Resolvé cada conflicto, prepará esos archivos y volvé a confirmar.</source>
            <translation>Des fichiers sont en conflit. Résolvez chaque conflit, indexez ces fichiers et validez de nouveau.</translation>
        </message>
        <message>
            <source>Hay archivos subiéndose a un servidor</source>
            <translation>Des fichiers sont en cours d’envoi vers un serveur</translation>
        </message>
        <message>
            <source>Hay caracteres que no existen en %1</source>
            <translation>Certains caractères n’existent pas en %1</translation>
        </message>
        <message>
            <source>Hay demasiados archivos abiertos.</source>
            <translation>Trop de fichiers sont ouverts.</translation>
        </message>
        <message>
            <source>Hay demasiados enlaces simbólicos en la ruta.</source>
            <translation>Trop de liens symboliques dans le chemin.</translation>
        </message>
        <message>
            <source>Herramientas</source>
            <translation>Outils</translation>
        </message>
        <message>
            <source>Hexadecimal → texto</source>
            <translation>Hexadécimal → texte</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>Historique</translation>
        </message>
        <message>
            <source>Hubo un error de lectura o escritura en el disco (puede estar fallando o desconectado). Tu texto sigue en la pestaña: guardalo en otro lugar.</source>
            <translation>Une erreur de lecture ou d’écriture s’est produite sur le disque (il est peut-être défaillant ou déconnecté). Ton texte est toujours dans l’onglet : enregistre-le ailleurs.</translation>
        </message>
        <message>
            <source>Idioma</source>
            <translation>Langue</translation>
        </message>
        <message>
            <source>Ignorar</source>
            <translation>Ignorer</translation>
        </message>
        <message>
            <source>Ignorar espacios</source>
            <translation>Ignorer les espaces</translation>
        </message>
        <message>
            <source>Importación terminada</source>
            <translation>Importation terminée</translation>
        </message>
        <message>
            <source>Importar</source>
            <translation>Importer</translation>
        </message>
        <message>
            <source>Importar de FileZilla…</source>
            <translation>Importer depuis FileZilla…</translation>
        </message>
        <message>
            <source>Importar de ~/.ssh/config</source>
            <translation>Importer depuis ~/.ssh/config</translation>
        </message>
        <message>
            <source>Imprimir…</source>
            <translation>Imprimer…</translation>
        </message>
        <message>
            <source>Incluir (p. ej. *.php, *.js)</source>
            <translation>Inclure (p. ex. *.php, *.js)</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Insérer</translation>
        </message>
        <message>
            <source>Insertar Lorem ipsum</source>
            <translation>Insérer du Lorem ipsum</translation>
        </message>
        <message>
            <source>Insertar UUID</source>
            <translation>Insérer un UUID</translation>
        </message>
        <message>
            <source>Insertar espacios al pulsar Tab</source>
            <translation>Insérer des espaces avec Tab</translation>
        </message>
        <message>
            <source>Insertar fecha</source>
            <translation>Insérer la date</translation>
        </message>
        <message>
            <source>Insertar fecha y hora</source>
            <translation>Insérer la date et l’heure</translation>
        </message>
        <message>
            <source>Insertar marca Unix</source>
            <translation>Insérer un horodatage Unix</translation>
        </message>
        <message>
            <source>Instalá PHP (por ejemplo con apt: sudo apt install php-cli) o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>Installe PHP (par exemple avec apt : sudo apt install php-cli) ou indique son chemin dans Réglages › Outils.</translation>
        </message>
        <message>
            <source>Interlineado: %1</source>
            <translation>Interligne : %1</translation>
        </message>
        <message>
            <source>Invertir</source>
            <translation>Inverser</translation>
        </message>
        <message>
            <source>Invertir el orden de las líneas</source>
            <translation>Inverser l’ordre des lignes</translation>
        </message>
        <message>
            <source>Invertir mayúsculas</source>
            <translation>Inverser la casse</translation>
        </message>
        <message>
            <source>Invirtiendo…</source>
            <translation>Inversion…</translation>
        </message>
        <message>
            <source>Invisibles</source>
            <translation>Caractères invisibles</translation>
        </message>
        <message>
            <source>Ir a la definición</source>
            <translation>Aller à la définition</translation>
        </message>
        <message>
            <source>Ir a la llave correspondiente</source>
            <translation>Aller à l’accolade correspondante</translation>
        </message>
        <message>
            <source>Ir a la línea %1</source>
            <translation>Aller à la ligne %1</translation>
        </message>
        <message>
            <source>Ir a la línea (%1)</source>
            <translation>Aller à la ligne (%1)</translation>
        </message>
        <message>
            <source>Ir a la línea…</source>
            <translation>Aller à la ligne…</translation>
        </message>
        <message>
            <source>Ir a la otra vista</source>
            <translation>Aller à l’autre vue</translation>
        </message>
        <message>
            <source>Ir a un archivo del proyecto…  (escribí «:» para ir a una línea, «@» para símbolos)</source>
            <translation>Aller à un fichier du projet…  (tape « : » pour aller à une ligne, « @ » pour les symboles)</translation>
        </message>
        <message>
            <source>Ir a un archivo…</source>
            <translation>Aller à un fichier…</translation>
        </message>
        <message>
            <source>Ir a un símbolo…</source>
            <translation>Aller à un symbole…</translation>
        </message>
        <message>
            <source>Ir a una función, clase o sección…</source>
            <translation>Aller à une fonction, classe ou section…</translation>
        </message>
        <message>
            <source>JSON no válido</source>
            <translation>JSON non valide</translation>
        </message>
        <message>
            <source>JSON: ordenar claves</source>
            <translation>JSON : trier les clés</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 1.000.000 de caracteres).</source>
            <translation>L’abréviation est trop grande pour être développée (plus de 1 000 000 caractères).</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 10.000 elementos).</source>
            <translation>L’abréviation est trop grande pour être développée (plus de 10 000 éléments).</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 100 niveles).</source>
            <translation>L’abréviation est trop grande pour être développée (plus de 100 niveaux).</translation>
        </message>
        <message>
            <source>La búsqueda falló en el servidor: </source>
            <translation>La recherche a échoué sur le serveur : </translation>
        </message>
        <message>
            <source>La carpeta abierta no es un repositorio Git.</source>
            <translation>Le dossier ouvert n’est pas un dépôt Git.</translation>
        </message>
        <message>
            <source>La carpeta de %1 no existe</source>
            <translation>Le dossier de %1 n’existe pas</translation>
        </message>
        <message>
            <source>La carpeta ya tiene un repositorio Git.</source>
            <translation>Le dossier a déjà un dépôt Git.</translation>
        </message>
        <message>
            <source>La comprobación no terminó en %1 s y se detuvo.</source>
            <translation>La vérification n’a pas terminé en %1 s et a été arrêtée.</translation>
        </message>
        <message>
            <source>La configuración quedó guardada en «%1».</source>
            <translation>Les réglages ont été enregistrés dans « %1 ».</translation>
        </message>
        <message>
            <source>La contraseña se guardó solo para esta sesión.</source>
            <translation>Le mot de passe a été enregistré pour cette session seulement.</translation>
        </message>
        <message>
            <source>La contraseña tiene caracteres no válidos.</source>
            <translation>Le mot de passe contient des caractères non valides.</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» (%2) no se pudo leer. Quedó en su lugar y se volverá a intentar la próxima vez que abras ZudeZAR.</source>
            <translation>La copie de sauvegarde de « %1 » (%2) n’a pas pu être lue. Elle est restée en place et une nouvelle tentative aura lieu à la prochaine ouverture de ZudeZAR.</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» no es texto UTF-8 válido; quedó guardada aparte en %2.</source>
            <translation>La copie de sauvegarde de « %1 » n’est pas du texte UTF-8 valide ; elle a été mise de côté dans %2.</translation>
        </message>
        <message>
            <source>La dirección no nombra un repositorio.</source>
            <translation>L’adresse ne désigne pas un dépôt.</translation>
        </message>
        <message>
            <source>La expresión regular tarda demasiado</source>
            <translation>L’expression régulière prend trop de temps</translation>
        </message>
        <message>
            <source>La huella del servidor %1 cambió respecto de la guardada en ~/.ssh/known_hosts. Si es un cambio legítimo, quitá la línea vieja con: ssh-keygen -R %2</source>
            <translation>L’empreinte du serveur %1 a changé par rapport à celle enregistrée dans ~/.ssh/known_hosts. Si le changement est légitime, supprime l’ancienne ligne avec : ssh-keygen -R %2</translation>
        </message>
        <message>
            <source>La huella del servidor %1 no está en ~/.ssh/known_hosts y la configuración de ssh pide conocerla de antemano. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>L’empreinte du serveur %1 n’est pas dans ~/.ssh/known_hosts et la configuration de ssh exige de la connaître d’avance. Connecte-toi une fois avec ssh dans un terminal pour la vérifier et l’accepter.</translation>
        </message>
        <message>
            <source>La lista de sitios quedó guardada en «%1».</source>
            <translation>La liste des sites a été enregistrée dans « %1 ».</translation>
        </message>
        <message>
            <source>La operación no es válida para este ítem.</source>
            <translation>L’opération n’est pas valide pour cet élément.</translation>
        </message>
        <message>
            <source>La pestaña tiene el texto nuevo, sin guardar.</source>
            <translation>L’onglet contient le nouveau texte, non enregistré.</translation>
        </message>
        <message>
            <source>La rama %1 tiene commits sin enviar</source>
            <translation>La branche %1 a des commits non poussés</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es JSON válido (%1).</source>
            <translation>La réponse de GitHub n’est pas du JSON valide (%1).</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta la lista de repositorios.</source>
            <translation>La réponse de GitHub n’est pas celle attendue : la liste des dépôts manque.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta un objeto de repositorio.</source>
            <translation>La réponse de GitHub n’est pas celle attendue : un objet dépôt manque.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: «%1» falta o no tiene el tipo correcto.</source>
            <translation>La réponse de GitHub n’est pas celle attendue : « %1 » manque ou n’a pas le bon type.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub pasó de %1 y se descartó. Probá de nuevo más tarde.</source>
            <translation>La réponse de GitHub a dépassé %1 et a été ignorée. Réessaie plus tard.</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres de control.</source>
            <translation>Le chemin contient des caractères de contrôle.</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres no válidos (saltos de línea o caracteres nulos).</source>
            <translation>Le chemin contient des caractères non valides (sauts de ligne ou caractères nuls).</translation>
        </message>
        <message>
            <source>La transferencia quedó incompleta.</source>
            <translation>Le transfert est resté incomplet.</translation>
        </message>
        <message>
            <source>La versión de libcurl instalada no admite FTP o FTPS.</source>
            <translation>La version de libcurl installée ne prend en charge ni FTP ni FTPS.</translation>
        </message>
        <message>
            <source>La vista previa no muestra tus últimos cambios: con un documento tan grande no se actualiza mientras escribís. Tocá «Actualizar» para verlos.</source>
            <translation>L’aperçu ne montre pas vos dernières modifications : avec un document aussi volumineux, il ne se met pas à jour pendant la frappe. Cliquez sur « Actualiser » pour les voir.</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el proceso que dibujaba la página llegó a su límite y se cerró.</source>
            <translation>L’aperçu a manqué de mémoire : le processus qui dessinait la page a atteint sa limite et s’est fermé.</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el sistema cerró el proceso que dibujaba la página.</source>
            <translation>L’aperçu a manqué de mémoire : le système a fermé le processus qui dessinait la page.</translation>
        </message>
        <message>
            <source>Las copias de seguridad y la sesión están al día de nuevo.</source>
            <translation>Les copies de sauvegarde et la session sont de nouveau à jour.</translation>
        </message>
        <message>
            <source>Las macros guardadas no se pudieron leer ni apartar; «%1» no se modificará: %2.</source>
            <translation>Les macros enregistrées n’ont pu être ni lues ni mises de côté ; « %1 » ne sera pas modifié : %2.</translation>
        </message>
        <message>
            <source>Las macros quedaron guardadas.</source>
            <translation>Les macros ont été enregistrées.</translation>
        </message>
        <message>
            <source>Lenguaje</source>
            <translation>Langage</translation>
        </message>
        <message>
            <source>Letra</source>
            <translation>Police</translation>
        </message>
        <message>
            <source>Limpiar</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Lista de funciones</source>
            <translation>Liste des fonctions</translation>
        </message>
        <message>
            <source>Lista de pestañas</source>
            <translation>Liste des onglets</translation>
        </message>
        <message>
            <source>Lo que respondió git:</source>
            <translation>Réponse de git :</translation>
        </message>
        <message>
            <source>Los archivos abiertos se modifican en el editor (se puede deshacer); los demás se guardan directamente en disco.</source>
            <translation>Les fichiers ouverts sont modifiés dans l’éditeur (annulable) ; les autres sont enregistrés directement sur le disque.</translation>
        </message>
        <message>
            <source>Los archivos con BOM o UTF-8 válido se detectan solos. Los sitios PHP antiguos suelen estar en Windows-1252 o ISO-8859-1.</source>
            <translation>Les fichiers avec BOM ou en UTF-8 valide sont détectés automatiquement. Les anciens sites PHP sont souvent en Windows-1252 ou ISO-8859-1.</translation>
        </message>
        <message>
            <source>Los cambios del stash chocan con los del árbol de trabajo. Resolvé los conflictos; el stash se conserva hasta que lo borres.</source>
            <translation>Les modifications du stash entrent en conflit avec celles de l’arbre de travail. Résolvez les conflits ; le stash est conservé jusqu’à ce que vous le supprimiez.</translation>
        </message>
        <message>
            <source>Los cambios no se pueden guardar</source>
            <translation>Impossible d’enregistrer les modifications</translation>
        </message>
        <message>
            <source>Los permisos se escriben en octal, con cifras del 0 al 7 (hasta 7777).</source>
            <translation>Les autorisations s’écrivent en octal, avec des chiffres de 0 à 7 (jusqu’à 7777).</translation>
        </message>
        <message>
            <source>Los textos son idénticos</source>
            <translation>Les textes sont identiques</translation>
        </message>
        <message>
            <source>Lín %1, Col %2</source>
            <translation>Lig %1, Col %2</translation>
        </message>
        <message>
            <source>Línea %1: sin confirmar todavía</source>
            <translation>Ligne %1 : pas encore validée</translation>
        </message>
        <message>
            <source>Línea (1–</source>
            <translation>Ligne (1–</translation>
        </message>
        <message>
            <source>Línea añadida</source>
            <translation>Ligne ajoutée</translation>
        </message>
        <message>
            <source>Línea eliminada</source>
            <translation>Ligne supprimée</translation>
        </message>
        <message>
            <source>Línea modificada</source>
            <translation>Ligne modifiée</translation>
        </message>
        <message>
            <source>MAYÚSCULAS</source>
            <translation>MAJUSCULES</translation>
        </message>
        <message>
            <source>Mac clásico (CR)</source>
            <translation>Mac classique (CR)</translation>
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
            <translation>Macro enregistrée : %1 étapes</translation>
        </message>
        <message>
            <source>Macros guardadas</source>
            <translation>Macros enregistrées</translation>
        </message>
        <message>
            <source>Mapa del documento</source>
            <translation>Carte du document</translation>
        </message>
        <message>
            <source>Mapa del documento (minimapa)</source>
            <translation>Carte du document (minimap)</translation>
        </message>
        <message>
            <source>Marcador anterior</source>
            <translation>Signet précédent</translation>
        </message>
        <message>
            <source>Marcador siguiente</source>
            <translation>Signet suivant</translation>
        </message>
        <message>
            <source>Marcadores</source>
            <translation>Signets</translation>
        </message>
        <message>
            <source>Marcar en el margen las líneas cambiadas respecto de Git</source>
            <translation>Marquer dans la marge les lignes modifiées par rapport à Git</translation>
        </message>
        <message>
            <source>Marcar todas</source>
            <translation>Tout marquer</translation>
        </message>
        <message>
            <source>Marcar todas las coincidencias</source>
            <translation>Marquer toutes les correspondances</translation>
        </message>
        <message>
            <source>Mayúsculas</source>
            <translation>Majuscules</translation>
        </message>
        <message>
            <source>Mensaje del commit (Ctrl+↩ para confirmar)</source>
            <translation>Message du commit (Ctrl+↩ pour valider)</translation>
        </message>
        <message>
            <source>Mezclando…</source>
            <translation>Mélange…</translation>
        </message>
        <message>
            <source>Mezclar</source>
            <translation>Mélanger</translation>
        </message>
        <message>
            <source>Mezclar líneas</source>
            <translation>Mélanger les lignes</translation>
        </message>
        <message>
            <source>Minimizar</source>
            <translation>Réduire</translation>
        </message>
        <message>
            <source>Minúsculas</source>
            <translation>Minuscules</translation>
        </message>
        <message>
            <source>Modificado</source>
            <translation>Modifié</translation>
        </message>
        <message>
            <source>Modificado: </source>
            <translation>Modifié : </translation>
        </message>
        <message>
            <source>Modo extendido (\n, \t, \0)</source>
            <translation>Mode étendu (\n, \t, \0)</translation>
        </message>
        <message>
            <source>Modo pasivo</source>
            <translation>Mode passif</translation>
        </message>
        <message>
            <source>Mostrar archivos ocultos en el explorador</source>
            <translation>Afficher les fichiers cachés dans l’explorateur</translation>
        </message>
        <message>
            <source>Mostrar en el explorador</source>
            <translation>Afficher dans l’explorateur</translation>
        </message>
        <message>
            <source>Mostrar en el gestor de archivos</source>
            <translation>Afficher dans le gestionnaire de fichiers</translation>
        </message>
        <message>
            <source>Mostrar espacios y tabulaciones</source>
            <translation>Afficher espaces et tabulations</translation>
        </message>
        <message>
            <source>Mostrar espacios, tabulaciones y saltos</source>
            <translation>Afficher espaces, tabulations et sauts de ligne</translation>
        </message>
        <message>
            <source>Mostrar la carpeta de datos de ZudeZAR</source>
            <translation>Afficher le dossier de données de ZudeZAR</translation>
        </message>
        <message>
            <source>Mostrar reemplazar</source>
            <translation>Afficher le remplacement</translation>
        </message>
        <message>
            <source>Mostrar u ocultar la barra lateral</source>
            <translation>Afficher ou masquer la barre latérale</translation>
        </message>
        <message>
            <source>Mover a la otra vista</source>
            <translation>Déplacer vers l’autre vue</translation>
        </message>
        <message>
            <source>Mover a la papelera</source>
            <translation>Mettre à la corbeille</translation>
        </message>
        <message>
            <source>Mover a la papelera…</source>
            <translation>Mettre à la corbeille…</translation>
        </message>
        <message>
            <source>Mover líneas</source>
            <translation>Déplacer les lignes</translation>
        </message>
        <message>
            <source>Mover líneas abajo</source>
            <translation>Déplacer les lignes vers le bas</translation>
        </message>
        <message>
            <source>Mover líneas arriba</source>
            <translation>Déplacer les lignes vers le haut</translation>
        </message>
        <message>
            <source>Más</source>
            <translation>Plus</translation>
        </message>
        <message>
            <source>Más tarde</source>
            <translation>Plus tard</translation>
        </message>
        <message>
            <source>Método</source>
            <translation>Méthode</translation>
        </message>
        <message>
            <source>Nada todavía</source>
            <translation>Rien pour l’instant</translation>
        </message>
        <message>
            <source>Navegador</source>
            <translation>Navigateur</translation>
        </message>
        <message>
            <source>Ninguna aplicación del escritorio abre:

%1

Copiá la ruta para abrirla de otro modo.</source>
            <translation>Aucune application du bureau n’ouvre :

%1

Copiez le chemin pour l’ouvrir autrement.</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Non</translation>
        </message>
        <message>
            <source>No encontrado — por ejemplo /usr/bin/php</source>
            <translation>Introuvable — par exemple /usr/bin/php</translation>
        </message>
        <message>
            <source>No es un archivo común: es una tubería, un dispositivo o un socket.</source>
            <translation>Ce n’est pas un fichier ordinaire : c’est un tube, un périphérique ou un socket.</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta</source>
            <translation>Le fichier ou le dossier n’existe pas</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta.</source>
            <translation>Le fichier ou le dossier n’existe pas.</translation>
        </message>
        <message>
            <source>No guardar</source>
            <translation>Ne pas enregistrer</translation>
        </message>
        <message>
            <source>No había cambiado ningún archivo todavía.</source>
            <translation>Aucun fichier n’avait encore été modifié.</translation>
        </message>
        <message>
            <source>No había hosts nuevos.</source>
            <translation>Il n’y avait aucun nouvel hôte.</translation>
        </message>
        <message>
            <source>No hay cambios</source>
            <translation>Aucune modification</translation>
        </message>
        <message>
            <source>No hay cambios guardados en el stash. Guardá cambios con «Guardar cambios en stash» para recuperarlos después.</source>
            <translation>Aucune modification n’est enregistrée dans le stash. Enregistrez des modifications avec « Remiser les modifications (stash) » pour les récupérer plus tard.</translation>
        </message>
        <message>
            <source>No hay cambios preparados</source>
            <translation>Aucune modification indexée</translation>
        </message>
        <message>
            <source>No hay conexión SFTP abierta.</source>
            <translation>Aucune connexion SFTP n’est ouverte.</translation>
        </message>
        <message>
            <source>No hay conexión con el servidor.</source>
            <translation>Il n’y a pas de connexion au serveur.</translation>
        </message>
        <message>
            <source>No hay conexión disponible con %1.</source>
            <translation>Aucune connexion disponible avec %1.</translation>
        </message>
        <message>
            <source>No hay formateador para %1</source>
            <translation>Aucun formateur pour %1</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera de %1 al lado del original: el disco está lleno.</source>
            <translation>Il n’y a pas de place sur le serveur pour une copie entière de %1 à côté de l’original : le disque est plein.</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera del archivo al lado del original: el disco o la cuota están llenos.</source>
            <translation>Il n’y a pas de place sur le serveur pour une copie entière du fichier à côté de l’original : le disque ou le quota est plein.</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco está lleno (%1).</source>
            <translation>Il n’y a pas de place sur le serveur : le disque est plein (%1).</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco o la cuota están llenos.</source>
            <translation>Il n’y a pas de place sur le serveur : le disque ou le quota est plein.</translation>
        </message>
        <message>
            <source>No hay macros guardadas</source>
            <translation>Aucune macro enregistrée</translation>
        </message>
        <message>
            <source>No hay memoria suficiente para la transferencia.</source>
            <translation>Mémoire insuffisante pour le transfert.</translation>
        </message>
        <message>
            <source>No hay memoria suficiente.</source>
            <translation>Il n’y a pas assez de mémoire.</translation>
        </message>
        <message>
            <source>No hay nada en el stash</source>
            <translation>Rien dans le stash</translation>
        </message>
        <message>
            <source>No hay nada para confirmar.</source>
            <translation>Il n’y a rien à valider.</translation>
        </message>
        <message>
            <source>No hay ninguna carpeta abierta.</source>
            <translation>Aucun dossier n’est ouvert.</translation>
        </message>
        <message>
            <source>No hay ningún servidor configurado con ese identificador.</source>
            <translation>Aucun serveur n’est configuré avec cet identifiant.</translation>
        </message>
        <message>
            <source>No hay repositorio</source>
            <translation>Aucun dépôt</translation>
        </message>
        <message>
            <source>No hay ruta hasta %1. Revisá la red o la VPN.</source>
            <translation>Aucune route vers %1. Vérifie le réseau ou le VPN.</translation>
        </message>
        <message>
            <source>No hay transferencias. Arrastrá archivos al explorador del servidor para subirlos.</source>
            <translation>Aucun transfert. Fais glisser des fichiers dans l’explorateur du serveur pour les envoyer.</translation>
        </message>
        <message>
            <source>No hay un navegador instalado que abra esta dirección:

%1

Copiala para abrirla en otro navegador, o instalá uno.</source>
            <translation>Aucun navigateur installé n’ouvre cette adresse :

%1

Copiez-la pour l’ouvrir dans un autre navigateur, ou installez-en un.</translation>
        </message>
        <message>
            <source>No hay una papelera disponible para este ítem.</source>
            <translation>Aucune corbeille n’est disponible pour cet élément.</translation>
        </message>
        <message>
            <source>No hay ~/.ssh/config</source>
            <translation>Il n’y a pas de ~/.ssh/config</translation>
        </message>
        <message>
            <source>No hubo lugar en el disco para el historial para deshacer de «%1»: se descartaron sus pasos para no llenar la memoria.</source>
            <translation>Il n’y avait pas de place sur le disque pour l’historique d’annulation de « %1 » : ses étapes ont été supprimées pour ne pas remplir la mémoire.</translation>
        </message>
        <message>
            <source>No lo pide el servidor de «%1» sino otro paso de la conexión (un servidor intermedio o un programa de la configuración de ssh): la contraseña guardada del sitio no se le envía.</source>
            <translation>Ce n’est pas le serveur de « %1 » qui le demande, mais une autre étape de la connexion (un serveur intermédiaire ou un programme de la configuration de ssh) : le mot de passe enregistré du site ne lui est pas envoyé.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Il ne reste plus d’espace sur le disque de %1. Pour enregistrer %2 en écrivant dans le même fichier (il a d’autres liens, ou son dossier n’accepte pas de nouveaux fichiers), ZudeZAR garde d’abord une copie de son contenu précédent à côté du fichier, dans %1, et elle ne tient pas. Le fichier n’a pas été modifié : libère de l’espace sur ce disque et enregistre à nouveau, ou enregistre-le ailleurs.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Il ne reste plus d’espace sur le disque du dossier de données de ZudeZAR (%1). Pour enregistrer %2 en écrivant dans le même fichier (il a d’autres liens, ou son dossier n’accepte pas de nouveaux fichiers), ZudeZAR y garde d’abord une copie de son contenu précédent, et elle ne tient pas. Le fichier n’a pas été modifié : libérez de l’espace sur ce disque et enregistrez de nouveau, ou enregistrez-le ailleurs.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco para guardar %1</source>
            <translation>Il ne reste plus d’espace sur le disque pour enregistrer %1</translation>
        </message>
        <message>
            <source>No queda espacio en el disco.</source>
            <translation>Il n’y a plus d’espace sur le disque.</translation>
        </message>
        <message>
            <source>No se aceptó la huella de un servidor de la conexión, que no está en ~/.ssh/known_hosts. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>L’empreinte d’un serveur de la connexion, absente de ~/.ssh/known_hosts, n’a pas été acceptée. Connecte-toi une fois avec ssh dans un terminal pour la vérifier et l’accepter.</translation>
        </message>
        <message>
            <source>No se aplicó el formato: el documento cambió mientras se formateaba.</source>
            <translation>La mise en forme n’a pas été appliquée : le document a changé pendant la mise en forme.</translation>
        </message>
        <message>
            <source>No se aplicó «%1»: el documento cambió mientras tanto.</source>
            <translation>« %1 » n’a pas été appliqué : le document a changé entre-temps.</translation>
        </message>
        <message>
            <source>No se convirtió a %1: el documento cambió mientras se comprobaba.</source>
            <translation>Non converti en %1 : le document a changé pendant la vérification.</translation>
        </message>
        <message>
            <source>No se encontraron funciones.</source>
            <translation>Aucune fonction trouvée.</translation>
        </message>
        <message>
            <source>No se encontró PHP. Instalalo (por ejemplo con «sudo apt install php-cli») o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>PHP est introuvable. Installe-le (par exemple avec « sudo apt install php-cli ») ou indique son chemin dans Réglages › Outils.</translation>
        </message>
        <message>
            <source>No se encontró el archivo</source>
            <translation>Fichier introuvable</translation>
        </message>
        <message>
            <source>No se encontró el archivo de configuración de SSH.</source>
            <translation>Le fichier de configuration SSH est introuvable.</translation>
        </message>
        <message>
            <source>No se encontró git. Instalalo con «sudo apt install git».</source>
            <translation>git est introuvable. Installe-le avec « sudo apt install git ».</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1.</source>
            <translation>Le serveur %1 est introuvable.</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1. Revisá el nombre.</source>
            <translation>Le serveur %1 est introuvable. Vérifie le nom.</translation>
        </message>
        <message>
            <source>No se escribió en %1</source>
            <translation>Rien n’a été écrit dans %1</translation>
        </message>
        <message>
            <source>No se escribió encima directamente: un corte lo dejaría incompleto.</source>
            <translation>Il n’a pas été écrasé directement : une interruption le laisserait incomplet.</translation>
        </message>
        <message>
            <source>No se guardaron los cambios de los sitios: «%1» pasaría de %2, más de lo que el programa puede volver a leer. El archivo conserva la lista anterior.</source>
            <translation>Les modifications des sites n’ont pas été enregistrées : « %1 » dépasserait %2, plus que ce que le programme peut relire. Le fichier conserve la liste précédente.</translation>
        </message>
        <message>
            <source>No se pudieron guardar las copias de seguridad de %1 — %2</source>
            <translation>Impossible d’enregistrer les copies de sauvegarde de %1 — %2</translation>
        </message>
        <message>
            <source>No se pudieron guardar las macros: %1.</source>
            <translation>Impossible d’enregistrer les macros : %1.</translation>
        </message>
        <message>
            <source>No se pudieron leer los certificados de confianza del sistema.</source>
            <translation>Impossible de lire les certificats de confiance du système.</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados en «%1» ni apartarlos; no se escribirá sobre ellos.</source>
            <translation>Les sites enregistrés dans « %1 » n’ont pu être ni lus ni mis de côté ; ils ne seront pas écrasés.</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados; quedaron aparte en «%1».</source>
            <translation>Les sites enregistrés n’ont pas pu être lus ; ils ont été mis de côté dans « %1 ».</translation>
        </message>
        <message>
            <source>No se pudo abrir %1</source>
            <translation>Impossible d’ouvrir %1</translation>
        </message>
        <message>
            <source>No se pudo abrir con otra aplicación</source>
            <translation>Impossible d’ouvrir avec une autre application</translation>
        </message>
        <message>
            <source>No se pudo abrir el navegador</source>
            <translation>Impossible d’ouvrir le navigateur</translation>
        </message>
        <message>
            <source>No se pudo arreglar %1</source>
            <translation>Impossible de réparer %1</translation>
        </message>
        <message>
            <source>No se pudo cambiar los permisos</source>
            <translation>Impossible de modifier les autorisations</translation>
        </message>
        <message>
            <source>No se pudo cargar la página de la vista previa.</source>
            <translation>Impossible de charger la page de l’aperçu.</translation>
        </message>
        <message>
            <source>No se pudo cargar la vista previa: %1</source>
            <translation>Impossible de charger l’aperçu : %1</translation>
        </message>
        <message>
            <source>No se pudo clonar</source>
            <translation>Clonage impossible</translation>
        </message>
        <message>
            <source>No se pudo compactar</source>
            <translation>Impossible de compacter</translation>
        </message>
        <message>
            <source>No se pudo comparar con HEAD</source>
            <translation>Impossible de comparer avec HEAD</translation>
        </message>
        <message>
            <source>No se pudo conectar a través del proxy (variables ftp_proxy o all_proxy).</source>
            <translation>Impossible de se connecter via le proxy (variables ftp_proxy ou all_proxy).</translation>
        </message>
        <message>
            <source>No se pudo conectar con %1:%2.</source>
            <translation>Impossible de se connecter à %1:%2.</translation>
        </message>
        <message>
            <source>No se pudo conectar con GitHub. Revisá tu conexión a internet.</source>
            <translation>Impossible de se connecter à GitHub. Vérifie ta connexion Internet.</translation>
        </message>
        <message>
            <source>No se pudo copiar %1</source>
            <translation>Impossible de copier %1</translation>
        </message>
        <message>
            <source>No se pudo crear el archivo</source>
            <translation>Impossible de créer le fichier</translation>
        </message>
        <message>
            <source>No se pudo crear el gist</source>
            <translation>Impossible de créer le gist</translation>
        </message>
        <message>
            <source>No se pudo crear el repositorio</source>
            <translation>Impossible de créer le dépôt</translation>
        </message>
        <message>
            <source>No se pudo crear la carpeta</source>
            <translation>Impossible de créer le dossier</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1. Revisá el espacio libre y los permisos.</source>
            <translation>Impossible de créer un fichier temporaire dans %1. Vérifiez l’espace libre et les autorisations.</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1: la ruta de esa carpeta no deja lugar para el nombre de un archivo. Elegí en TMPDIR una carpeta de ruta más corta.</source>
            <translation>Impossible de créer un fichier temporaire dans %1 : le chemin de ce dossier ne laisse pas de place pour un nom de fichier. Choisissez dans TMPDIR un dossier au chemin plus court.</translation>
        </message>
        <message>
            <source>No se pudo decodificar</source>
            <translation>Impossible de décoder</translation>
        </message>
        <message>
            <source>No se pudo descargar</source>
            <translation>Téléchargement impossible</translation>
        </message>
        <message>
            <source>No se pudo duplicar</source>
            <translation>Duplication impossible</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: </source>
            <translation>Impossible d’exécuter %1 : </translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: %2</source>
            <translation>Impossible d’exécuter %1 : %2</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: no está instalado. Instalalo con «sudo apt install openssh-client».</source>
            <translation>Impossible d’exécuter %1 : il n’est pas installé. Installe-le avec « sudo apt install openssh-client ».</translation>
        </message>
        <message>
            <source>No se pudo ejecutar PHP: </source>
            <translation>Impossible d’exécuter PHP : </translation>
        </message>
        <message>
            <source>No se pudo eliminar</source>
            <translation>Impossible de supprimer</translation>
        </message>
        <message>
            <source>No se pudo escribir el texto editado en %1 para preguntarle a Git. Revisá el espacio libre y los permisos.</source>
            <translation>Impossible d'écrire le texte modifié dans %1 pour interroger Git. Vérifiez l'espace libre et les permissions.</translation>
        </message>
        <message>
            <source>No se pudo formatear</source>
            <translation>Impossible de mettre en forme</translation>
        </message>
        <message>
            <source>No se pudo guardar</source>
            <translation>Enregistrement impossible</translation>
        </message>
        <message>
            <source>No se pudo guardar </source>
            <translation>Impossible d’enregistrer </translation>
        </message>
        <message>
            <source>No se pudo guardar %1</source>
            <translation>Impossible d’enregistrer %1</translation>
        </message>
        <message>
            <source>No se pudo guardar %1 a través de un archivo temporal</source>
            <translation>Impossible d’enregistrer %1 au moyen d’un fichier temporaire</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 en la carpeta de datos de ZudeZAR (%2): %3 El archivo no se modificó.</source>
            <translation>Impossible de garder d’abord une copie du contenu précédent de %1 dans le dossier de données de ZudeZAR (%2) : %3 Le fichier n’a pas été modifié.</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 junto al archivo, en %2: %3 El archivo no se modificó.</source>
            <translation>Impossible de garder d’abord une copie du contenu précédent de %1 à côté du fichier, dans %2 : %3 Le fichier n’a pas été modifié.</translation>
        </message>
        <message>
            <source>No se pudo guardar la configuración en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>Impossible d’enregistrer les réglages dans « %1 » — %2 ZudeZAR réessaie de lui-même.</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia</source>
            <translation>Impossible d’enregistrer la copie</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia de seguridad de %1 — %2</source>
            <translation>Impossible d’enregistrer la copie de sauvegarde de %1 — %2</translation>
        </message>
        <message>
            <source>No se pudo guardar la lista de sitios en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>Impossible d’enregistrer la liste des sites dans « %1 » — %2 ZudeZAR réessaie de lui-même.</translation>
        </message>
        <message>
            <source>No se pudo guardar la sesión — %1</source>
            <translation>Impossible d’enregistrer la session — %1</translation>
        </message>
        <message>
            <source>No se pudo iniciar JavaScriptCore</source>
            <translation>Impossible de démarrer JavaScriptCore</translation>
        </message>
        <message>
            <source>No se pudo iniciar el servidor PHP</source>
            <translation>Impossible de démarrer le serveur PHP</translation>
        </message>
        <message>
            <source>No se pudo iniciar libcurl</source>
            <translation>Impossible de démarrer libcurl</translation>
        </message>
        <message>
            <source>No se pudo leer %1.</source>
            <translation>Impossible de lire %1.</translation>
        </message>
        <message>
            <source>No se pudo leer del disco el historial para deshacer de «%1»: se descartó, y el texto quedó como estaba.</source>
            <translation>Impossible de lire sur le disque l’historique d’annulation de « %1 » : il a été supprimé, et le texte est resté tel quel.</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo</source>
            <translation>Impossible de lire le fichier</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo.</source>
            <translation>Impossible de lire le fichier.</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo: </source>
            <translation>Impossible de lire le fichier : </translation>
        </message>
        <message>
            <source>No se pudo leer la configuración «%1» ni apartarla; los cambios de esta sesión no se guardarán.</source>
            <translation>La configuration « %1 » n’a pu être ni lue ni mise de côté ; les modifications de cette session ne seront pas enregistrées.</translation>
        </message>
        <message>
            <source>No se pudo leer la configuración; quedó guardada aparte en «%1».</source>
            <translation>La configuration n’a pas pu être lue ; elle a été mise de côté dans « %1 ».</translation>
        </message>
        <message>
            <source>No se pudo leer la copia local del archivo.</source>
            <translation>Impossible de lire la copie locale du fichier.</translation>
        </message>
        <message>
            <source>No se pudo leer la sesión anterior; quedó guardada aparte.</source>
            <translation>Impossible de lire la session précédente ; elle a été mise de côté.</translation>
        </message>
        <message>
            <source>No se pudo mover a la papelera</source>
            <translation>Impossible de mettre à la corbeille</translation>
        </message>
        <message>
            <source>No se pudo publicar en GitHub</source>
            <translation>Impossible de publier sur GitHub</translation>
        </message>
        <message>
            <source>No se pudo recuperar texto sin guardar</source>
            <translation>Impossible de récupérer le texte non enregistré</translation>
        </message>
        <message>
            <source>No se pudo renombrar</source>
            <translation>Impossible de renommer</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a %2: %3</source>
            <translation>Impossible d’envoyer %1 vers %2 : %3</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a través de un archivo temporal</source>
            <translation>Impossible d’envoyer %1 au moyen d’un fichier temporaire</translation>
        </message>
        <message>
            <source>No se pudo subir «%1»</source>
            <translation>Impossible d’envoyer « %1 »</translation>
        </message>
        <message>
            <source>No se pudo volver a enviar el archivo desde el principio.</source>
            <translation>Impossible de renvoyer le fichier depuis le début.</translation>
        </message>
        <message>
            <source>No se puede abrir</source>
            <translation>Impossible d’ouvrir</translation>
        </message>
        <message>
            <source>No se puede abrir la carpeta</source>
            <translation>Impossible d’ouvrir le dossier</translation>
        </message>
        <message>
            <source>No se puede copiar una carpeta dentro de sí misma.</source>
            <translation>Impossible de copier un dossier dans lui-même.</translation>
        </message>
        <message>
            <source>No se puede ejecutar el archivo</source>
            <translation>Impossible d’exécuter le fichier</translation>
        </message>
        <message>
            <source>No se puede guardar en %1</source>
            <translation>Impossible d’enregistrer dans %1</translation>
        </message>
        <message>
            <source>No se puede guardar: «%1» no es un archivo común.</source>
            <translation>Impossible d’enregistrer : « %1 » n’est pas un fichier ordinaire.</translation>
        </message>
        <message>
            <source>No se puede mover entre discos distintos.</source>
            <translation>Impossible de déplacer entre des disques différents.</translation>
        </message>
        <message>
            <source>No se recargó %1: lo que escribiste mientras se leía sigue ahí. Para descartarlo, elegí «Recargar» otra vez.</source>
            <translation>%1 n’a pas été rechargé : ce que vous avez tapé pendant la lecture est toujours là. Pour l’abandonner, choisissez de nouveau « Recharger ».</translation>
        </message>
        <message>
            <source>No se reemplazó nada: el documento cambió mientras se buscaba.</source>
            <translation>Rien n’a été remplacé : le document a changé pendant la recherche.</translation>
        </message>
        <message>
            <source>No se terminó de guardar %1</source>
            <translation>L’enregistrement de %1 ne s’est pas terminé</translation>
        </message>
        <message>
            <source>No sé cómo ejecutar </source>
            <translation>Je ne sais pas exécuter </translation>
        </message>
        <message>
            <source>No tenés permiso para escribir %1</source>
            <translation>Tu n’as pas l’autorisation d’écrire %1</translation>
        </message>
        <message>
            <source>No tenés permiso para ver lo que hay en la carpeta %1: no se abre como carpeta de proyecto.</source>
            <translation>Tu n’as pas le droit de voir ce que contient le dossier %1 : il n’est pas ouvert comme dossier de projet.</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Nombre de archivo no válido en el servidor: «%1»</source>
            <translation>Nom de fichier non valide sur le serveur : « %1 »</translation>
        </message>
        <message>
            <source>Nombre de la carpeta en %1:</source>
            <translation>Nom du dossier dans %1 :</translation>
        </message>
        <message>
            <source>Nombre de la rama (se crea desde %1):</source>
            <translation>Nom de la branche (créée depuis %1) :</translation>
        </message>
        <message>
            <source>Nombre del archivo</source>
            <translation>Nom du fichier</translation>
        </message>
        <message>
            <source>Nombre del archivo en %1:</source>
            <translation>Nom du fichier dans %1 :</translation>
        </message>
        <message>
            <source>Nombre del repositorio</source>
            <translation>Nom du dépôt</translation>
        </message>
        <message>
            <source>Nombre:</source>
            <translation>Nom :</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notes</translation>
        </message>
        <message>
            <source>Nueva carpeta</source>
            <translation>Nouveau dossier</translation>
        </message>
        <message>
            <source>Nueva carpeta…</source>
            <translation>Nouveau dossier…</translation>
        </message>
        <message>
            <source>Nueva pestaña (%1)</source>
            <translation>Nouvel onglet (%1)</translation>
        </message>
        <message>
            <source>Nueva rama</source>
            <translation>Nouvelle branche</translation>
        </message>
        <message>
            <source>Nueva rama…</source>
            <translation>Nouvelle branche…</translation>
        </message>
        <message>
            <source>Nueva terminal</source>
            <translation>Nouveau terminal</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Nouveau</translation>
        </message>
        <message>
            <source>Nuevo archivo</source>
            <translation>Nouveau fichier</translation>
        </message>
        <message>
            <source>Nuevo archivo…</source>
            <translation>Nouveau fichier…</translation>
        </message>
        <message>
            <source>Nuevo nombre:</source>
            <translation>Nouveau nom :</translation>
        </message>
        <message>
            <source>Nuevo servidor</source>
            <translation>Nouveau serveur</translation>
        </message>
        <message>
            <source>Numerando…</source>
            <translation>Numérotation…</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Numéroter</translation>
        </message>
        <message>
            <source>Numerar líneas</source>
            <translation>Numéroter les lignes</translation>
        </message>
        <message>
            <source>Números de línea</source>
            <translation>Numéros de ligne</translation>
        </message>
        <message>
            <source>Ocultar ZudeZAR</source>
            <translation>Masquer ZudeZAR</translation>
        </message>
        <message>
            <source>Ordenando…</source>
            <translation>Tri…</translation>
        </message>
        <message>
            <source>Ordenar</source>
            <translation>Trier</translation>
        </message>
        <message>
            <source>Ordenar claves</source>
            <translation>Trier les clés</translation>
        </message>
        <message>
            <source>Ordenar líneas (A→Z)</source>
            <translation>Trier les lignes (A→Z)</translation>
        </message>
        <message>
            <source>Ordenar líneas (Z→A)</source>
            <translation>Trier les lignes (Z→A)</translation>
        </message>
        <message>
            <source>Ordenar numéricamente</source>
            <translation>Trier numériquement</translation>
        </message>
        <message>
            <source>Ordenar por longitud</source>
            <translation>Trier par longueur</translation>
        </message>
        <message>
            <source>Ordenar sin distinguir mayúsculas</source>
            <translation>Trier sans tenir compte de la casse</translation>
        </message>
        <message>
            <source>Oscuro</source>
            <translation>Sombre</translation>
        </message>
        <message>
            <source>Otra carpeta…</source>
            <translation>Autre dossier…</translation>
        </message>
        <message>
            <source>Otro ZudeZAR de esta computadora usa %1 y no respondió: no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>Un autre ZudeZAR de cet ordinateur utilise %1 et n’a pas répondu : les fichiers n’ont pas pu lui être transmis. Utilisez celui-là ou fermez-le avant d’en ouvrir un autre.</translation>
        </message>
        <message>
            <source>Otro ZudeZAR usa %1 (en otra sesión o en otro equipo) y no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>Un autre ZudeZAR utilise %1 (dans une autre session ou sur un autre ordinateur) et les fichiers n’ont pas pu lui être transmis. Utilise celui-là ou ferme-le avant d’en ouvrir un autre.</translation>
        </message>
        <message>
            <source>Otro programa escribió en el archivo mientras tanto.</source>
            <translation>Un autre programme a écrit dans le fichier entre-temps.</translation>
        </message>
        <message>
            <source>Otro programa lo modificó después de que lo abriste. Si lo sobrescribís, se perderá lo que ese programa escribió.</source>
            <translation>Un autre programme l’a modifié après que tu l’as ouvert. Si tu l’écrases, ce que ce programme a écrit sera perdu.</translation>
        </message>
        <message>
            <source>Otro programa manda un texto sin decir cuánto mide: ya van %1, y puede seguir hasta el límite de %3. Tomarlo ocupa por lo menos %2 de memoria</source>
            <translation>Un autre programme envoie un texte sans dire sa taille : déjà %1, et cela peut continuer jusqu’à la limite de %3. Le prendre occupe au moins %2 de mémoire</translation>
        </message>
        <message>
            <source>Otro programa modificó %1 mientras se preguntaba.</source>
            <translation>Un autre programme a modifié %1 pendant la question.</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de %1 o más. Tomarlo ocupa unos %2 de memoria</source>
            <translation>Un autre programme propose un texte de %1 ou plus. Le prendre occupe environ %2 de mémoire</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR pega textos de hasta %1.</source>
            <translation>Un autre programme propose un texte de plus de %1. ZudeZAR colle des textes jusqu’à %1.</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR toma textos soltados de hasta %1.</source>
            <translation>Un autre programme propose un texte de plus de %1. ZudeZAR accepte des textes déposés jusqu’à %1.</translation>
        </message>
        <message>
            <source>PHP</source>
            <translation>PHP</translation>
        </message>
        <message>
            <source>PHP escribió más de %1, demasiado para la vista previa, que muestra páginas de hasta %1.</source>
            <translation>PHP a écrit plus de %1, trop pour l’aperçu, qui affiche les pages jusqu’à %1.</translation>
        </message>
        <message>
            <source>PHP no está instalado</source>
            <translation>PHP n’est pas installé</translation>
        </message>
        <message>
            <source>Palabra completa</source>
            <translation>Mot entier</translation>
        </message>
        <message>
            <source>Paleta de comandos…</source>
            <translation>Palette de commandes…</translation>
        </message>
        <message>
            <source>Pantalla completa</source>
            <translation>Plein écran</translation>
        </message>
        <message>
            <source>Para usarla de nuevo, hacé que sea solo tuya, con permisos 0700 (o un enlace tuyo a una carpeta así), o borrala o movela, y volvé a abrir ZudeZAR; también podés elegir otra con XDG_DATA_HOME o XDG_CACHE_HOME.</source>
            <translation>Pour l’utiliser de nouveau, rendez-le à vous seul, avec les permissions 0700 (ou un lien à vous vers un tel dossier), ou supprimez-le ou déplacez-le, et rouvrez ZudeZAR ; vous pouvez aussi en choisir un autre avec XDG_DATA_HOME ou XDG_CACHE_HOME.</translation>
        </message>
        <message>
            <source>Para ver PHP hace falta tener PHP instalado (sudo apt install php-cli).</source>
            <translation>Pour afficher du PHP, PHP doit être installé (sudo apt install php-cli).</translation>
        </message>
        <message>
            <source>PascalCase</source>
            <translation>PascalCase</translation>
        </message>
        <message>
            <source>Pegar</source>
            <translation>Coller</translation>
        </message>
        <message>
            <source>Pegar igual</source>
            <translation>Coller quand même</translation>
        </message>
        <message>
            <source>Perl ejecuta los bloques BEGIN y las instrucciones use del archivo al comprobarlo. Seguí solo si confiás en su contenido.</source>
            <translation>Perl exécute les blocs BEGIN et les instructions use du fichier lors de la vérification. Ne continue que si tu fais confiance à son contenu.</translation>
        </message>
        <message>
            <source>Permiso denegado</source>
            <translation>Autorisation refusée</translation>
        </message>
        <message>
            <source>Permiso denegado.</source>
            <translation>Autorisation refusée.</translation>
        </message>
        <message>
            <source>Permisos (chmod)…</source>
            <translation>Autorisations (chmod)…</translation>
        </message>
        <message>
            <source>Permisos en octal (por ejemplo 644 para archivos, 755 para carpetas):</source>
            <translation>Autorisations en octal (par exemple 644 pour les fichiers, 755 pour les dossiers) :</translation>
        </message>
        <message>
            <source>Permisos: </source>
            <translation>Autorisations : </translation>
        </message>
        <message>
            <source>Permitir desplazarse más allá del final</source>
            <translation>Permettre de défiler au-delà de la fin</translation>
        </message>
        <message>
            <source>Permitir edición</source>
            <translation>Autoriser la modification</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas</source>
            <translation>Personnaliser la barre d’outils</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas…</source>
            <translation>Personnaliser la barre d’outils…</translation>
        </message>
        <message>
            <source>Pestaña anterior</source>
            <translation>Onglet précédent</translation>
        </message>
        <message>
            <source>Pestaña siguiente</source>
            <translation>Onglet suivant</translation>
        </message>
        <message>
            <source>Plegado</source>
            <translation>Repli</translation>
        </message>
        <message>
            <source>Plegado de código</source>
            <translation>Repli du code</translation>
        </message>
        <message>
            <source>Plegar bloque</source>
            <translation>Replier le bloc</translation>
        </message>
        <message>
            <source>Plegar nivel 2</source>
            <translation>Replier le niveau 2</translation>
        </message>
        <message>
            <source>Plegar nivel 3</source>
            <translation>Replier le niveau 3</translation>
        </message>
        <message>
            <source>Plegar resultados</source>
            <translation>Replier les résultats</translation>
        </message>
        <message>
            <source>Plegar todo</source>
            <translation>Tout replier</translation>
        </message>
        <message>
            <source>Podés recuperarlo desde la papelera.</source>
            <translation>Tu peux le récupérer dans la corbeille.</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>Tu peux restaurer le contenu précédent, ouvrir les deux pour les comparer ou décider au prochain démarrage.</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, quedarte con el texto nuevo, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>Tu peux restaurer le contenu précédent, garder le nouveau texte, ouvrir les deux pour les comparer ou décider au prochain démarrage.</translation>
        </message>
        <message>
            <source>Poner / quitar marcador</source>
            <translation>Ajouter / retirer un signet</translation>
        </message>
        <message>
            <source>Portapapeles</source>
            <translation>Presse-papiers</translation>
        </message>
        <message>
            <source>Preparados (%1)</source>
            <translation>Indexés (%1)</translation>
        </message>
        <message>
            <source>Preparando el texto…</source>
            <translation>Préparation du texte…</translation>
        </message>
        <message>
            <source>Preparar (stage)</source>
            <translation>Indexer (stage)</translation>
        </message>
        <message>
            <source>Preparar todo y confirmar</source>
            <translation>Tout indexer et valider</translation>
        </message>
        <message>
            <source>Preparar todos</source>
            <translation>Tout indexer</translation>
        </message>
        <message>
            <source>Primer commit</source>
            <translation>Premier commit</translation>
        </message>
        <message>
            <source>Primero conectá tu cuenta de GitHub.</source>
            <translation>Connecte d’abord ton compte GitHub.</translation>
        </message>
        <message>
            <source>Privado</source>
            <translation>Privé</translation>
        </message>
        <message>
            <source>Probar conexión</source>
            <translation>Tester la connexion</translation>
        </message>
        <message>
            <source>Protocolo</source>
            <translation>Protocole</translation>
        </message>
        <message>
            <source>Publicar</source>
            <translation>Publier</translation>
        </message>
        <message>
            <source>Publicar en GitHub</source>
            <translation>Publier sur GitHub</translation>
        </message>
        <message>
            <source>Publicar en GitHub…</source>
            <translation>Publier sur GitHub…</translation>
        </message>
        <message>
            <source>Puede que otro programa la haya borrado o movido. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a crear la carpeta y guardá de nuevo.</source>
            <translation>Un autre programme l’a peut-être supprimé ou déplacé. Ton texte est toujours dans l’onglet : enregistre-le ailleurs, ou recrée le dossier et enregistre à nouveau.</translation>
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
            <translation>Pull terminé</translation>
        </message>
        <message>
            <source>Push</source>
            <translation>Push</translation>
        </message>
        <message>
            <source>Push completado</source>
            <translation>Push terminé</translation>
        </message>
        <message>
            <source>Push y continuar</source>
            <translation>Pousser et continuer</translation>
        </message>
        <message>
            <source>Público</source>
            <translation>Public</translation>
        </message>
        <message>
            <source>Quedó en el servidor una copia de lo que se estaba guardando, en %1 (un archivo oculto), porque no se pudo borrar: podés borrarla a mano.</source>
            <translation>Une copie de ce qui était enregistré est restée sur le serveur, dans %1 (un fichier caché), car elle n’a pas pu être supprimée : vous pouvez la supprimer à la main.</translation>
        </message>
        <message>
            <source>Quitando duplicadas…</source>
            <translation>Suppression des doublons…</translation>
        </message>
        <message>
            <source>Quitando espacios finales…</source>
            <translation>Suppression des espaces finaux…</translation>
        </message>
        <message>
            <source>Quitando espacios…</source>
            <translation>Suppression des espaces…</translation>
        </message>
        <message>
            <source>Quitando vacías…</source>
            <translation>Suppression des lignes vides…</translation>
        </message>
        <message>
            <source>Quitar</source>
            <translation>Retirer</translation>
        </message>
        <message>
            <source>Quitar del índice</source>
            <translation>Retirer de l’index</translation>
        </message>
        <message>
            <source>Quitar duplicadas</source>
            <translation>Supprimer les doublons</translation>
        </message>
        <message>
            <source>Quitar duplicadas consecutivas</source>
            <translation>Supprimer les doublons consécutifs</translation>
        </message>
        <message>
            <source>Quitar escapes</source>
            <translation>Supprimer l’échappement</translation>
        </message>
        <message>
            <source>Quitar escapes de cadena</source>
            <translation>Retirer l’échappement de la chaîne</translation>
        </message>
        <message>
            <source>Quitar espacios</source>
            <translation>Supprimer les espaces</translation>
        </message>
        <message>
            <source>Quitar espacios a ambos lados</source>
            <translation>Supprimer les espaces aux deux bouts</translation>
        </message>
        <message>
            <source>Quitar espacios al final de las líneas</source>
            <translation>Supprimer les espaces en fin de ligne</translation>
        </message>
        <message>
            <source>Quitar espacios al inicio</source>
            <translation>Supprimer les espaces en début de ligne</translation>
        </message>
        <message>
            <source>Quitar espacios finales</source>
            <translation>Supprimer les espaces finaux</translation>
        </message>
        <message>
            <source>Quitar etiquetas</source>
            <translation>Supprimer les balises</translation>
        </message>
        <message>
            <source>Quitar etiquetas HTML</source>
            <translation>Supprimer les balises HTML</translation>
        </message>
        <message>
            <source>Quitar la carpeta del proyecto</source>
            <translation>Retirer le dossier du projet</translation>
        </message>
        <message>
            <source>Quitar las terminadas</source>
            <translation>Retirer les terminés</translation>
        </message>
        <message>
            <source>Quitar los espacios al final de las líneas</source>
            <translation>Supprimer les espaces en fin de ligne</translation>
        </message>
        <message>
            <source>Quitar líneas duplicadas</source>
            <translation>Supprimer les lignes en double</translation>
        </message>
        <message>
            <source>Quitar líneas vacías</source>
            <translation>Supprimer les lignes vides</translation>
        </message>
        <message>
            <source>Quitar tildes</source>
            <translation>Supprimer les accents</translation>
        </message>
        <message>
            <source>Quitar todos</source>
            <translation>Tout désindexer</translation>
        </message>
        <message>
            <source>Quitar todos los marcadores</source>
            <translation>Supprimer tous les signets</translation>
        </message>
        <message>
            <source>Quitar vacías</source>
            <translation>Supprimer les lignes vides</translation>
        </message>
        <message>
            <source>Rama actual</source>
            <translation>Branche actuelle</translation>
        </message>
        <message>
            <source>Reabrir pestaña cerrada</source>
            <translation>Rouvrir l’onglet fermé</translation>
        </message>
        <message>
            <source>Recargar</source>
            <translation>Recharger</translation>
        </message>
        <message>
            <source>Recargar sin preguntar los archivos que cambian en disco (si no tienen cambios sin guardar)</source>
            <translation>Recharger sans demander les fichiers modifiés sur le disque (s’ils n’ont pas de modifications non enregistrées)</translation>
        </message>
        <message>
            <source>Recientes</source>
            <translation>Récents</translation>
        </message>
        <message>
            <source>Recuperar stash</source>
            <translation>Récupérer la remise</translation>
        </message>
        <message>
            <source>Reducir sangría</source>
            <translation>Réduire l’indentation</translation>
        </message>
        <message>
            <source>Reducir texto</source>
            <translation>Réduire le texte</translation>
        </message>
        <message>
            <source>Reemplazado en %1 archivos</source>
            <translation>Remplacé dans %1 fichiers</translation>
        </message>
        <message>
            <source>Reemplazando…</source>
            <translation>Remplacement…</translation>
        </message>
        <message>
            <source>Reemplazar</source>
            <translation>Remplacer</translation>
        </message>
        <message>
            <source>Reemplazar en archivos</source>
            <translation>Remplacer dans les fichiers</translation>
        </message>
        <message>
            <source>Reemplazar en todos los archivos encontrados</source>
            <translation>Remplacer dans tous les fichiers trouvés</translation>
        </message>
        <message>
            <source>Reemplazar todo</source>
            <translation>Tout remplacer</translation>
        </message>
        <message>
            <source>Reemplazar «origin»</source>
            <translation>Remplacer « origin »</translation>
        </message>
        <message>
            <source>Reemplazar…</source>
            <translation>Remplacer…</translation>
        </message>
        <message>
            <source>Refrescar</source>
            <translation>Actualiser</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>Rétablir</translation>
        </message>
        <message>
            <source>Rehaciendo…</source>
            <translation>Rétablissement…</translation>
        </message>
        <message>
            <source>Reiniciar ahora</source>
            <translation>Redémarrer maintenant</translation>
        </message>
        <message>
            <source>Reintentar</source>
            <translation>Réessayer</translation>
        </message>
        <message>
            <source>Renombrado</source>
            <translation>Renommé</translation>
        </message>
        <message>
            <source>Renombrar</source>
            <translation>Renommer</translation>
        </message>
        <message>
            <source>Renombrar archivo</source>
            <translation>Renommer le fichier</translation>
        </message>
        <message>
            <source>Renombrar archivo…</source>
            <translation>Renommer le fichier…</translation>
        </message>
        <message>
            <source>Renombrar…</source>
            <translation>Renommer…</translation>
        </message>
        <message>
            <source>Reproducir</source>
            <translation>Lire</translation>
        </message>
        <message>
            <source>Reproducir hasta el final del archivo</source>
            <translation>Lire jusqu’à la fin du fichier</translation>
        </message>
        <message>
            <source>Reproducir macro</source>
            <translation>Lire la macro</translation>
        </message>
        <message>
            <source>Reproducir varias veces…</source>
            <translation>Lire plusieurs fois…</translation>
        </message>
        <message>
            <source>Resaltar la línea actual</source>
            <translation>Surligner la ligne actuelle</translation>
        </message>
        <message>
            <source>Resaltar las apariciones de la selección</source>
            <translation>Surligner les occurrences de la sélection</translation>
        </message>
        <message>
            <source>Respuesta SFTP incompleta</source>
            <translation>Réponse SFTP incomplète</translation>
        </message>
        <message>
            <source>Respuesta SFTP inesperada</source>
            <translation>Réponse SFTP inattendue</translation>
        </message>
        <message>
            <source>Restaurar el anterior</source>
            <translation>Restaurer le précédent</translation>
        </message>
        <message>
            <source>Restaurar predeterminados</source>
            <translation>Rétablir les valeurs par défaut</translation>
        </message>
        <message>
            <source>Resumen de </source>
            <translation>Résumé de </translation>
        </message>
        <message>
            <source>Resumen del documento…</source>
            <translation>Résumé du document…</translation>
        </message>
        <message>
            <source>Revisá los permisos de %1.</source>
            <translation>Vérifie les autorisations de %1.</translation>
        </message>
        <message>
            <source>Ruta</source>
            <translation>Chemin</translation>
        </message>
        <message>
            <source>Ruta de php</source>
            <translation>Chemin de php</translation>
        </message>
        <message>
            <source>SFTP (SSH)</source>
            <translation>SFTP (SSH)</translation>
        </message>
        <message>
            <source>SHA-1 (copiar)</source>
            <translation>SHA-1 (copier)</translation>
        </message>
        <message>
            <source>SHA-256 (copiar)</source>
            <translation>SHA-256 (copier)</translation>
        </message>
        <message>
            <source>SHA-512 (copiar)</source>
            <translation>SHA-512 (copier)</translation>
        </message>
        <message>
            <source>Salida</source>
            <translation>Sortie</translation>
        </message>
        <message>
            <source>Salir de ZudeZAR</source>
            <translation>Quitter ZudeZAR</translation>
        </message>
        <message>
            <source>Salir igualmente</source>
            <translation>Quitter quand même</translation>
        </message>
        <message>
            <source>Salir sin guardar</source>
            <translation>Quitter sans enregistrer</translation>
        </message>
        <message>
            <source>Sangría</source>
            <translation>Indentation</translation>
        </message>
        <message>
            <source>Sangría automática al pulsar Intro</source>
            <translation>Indentation automatique avec Entrée</translation>
        </message>
        <message>
            <source>Se abren de a poco y podés seguir trabajando mientras tanto. El primero es «%1» y el último, «%2».</source>
            <translation>Ils s’ouvrent peu à peu et vous pouvez continuer à travailler pendant ce temps. Le premier est « %1 » et le dernier, « %2 ».</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1</source>
            <translation>Ton quota d’espace est épuisé sur le disque de %1</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Ton quota d’espace est épuisé sur le disque de %1. Pour enregistrer %2 en écrivant dans le même fichier (il a d’autres liens, ou son dossier n’accepte pas de nouveaux fichiers), ZudeZAR garde d’abord une copie de son contenu précédent à côté du fichier, dans %1, et elle ne tient pas. Le fichier n’a pas été modifié : libère de l’espace sur ce disque et enregistre à nouveau, ou enregistre-le ailleurs.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Ton quota d’espace est épuisé sur le disque du dossier de données de ZudeZAR (%1). Pour enregistrer %2 en écrivant dans le même fichier (il a d’autres liens, ou son dossier n’accepte pas de nouveaux fichiers), ZudeZAR y garde d’abord une copie de son contenu précédent, et elle ne tient pas. Le fichier n’a pas été modifié : libère de l’espace sur ce disque et enregistre à nouveau, ou enregistre-le ailleurs.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco.</source>
            <translation>Ton quota d’espace disque est épuisé.</translation>
        </message>
        <message>
            <source>Se añadieron %1 servidores desde ~/.ssh/config (se conectan con tu configuración y agente de SSH).</source>
            <translation>%1 serveurs ont été ajoutés depuis ~/.ssh/config (ils se connectent avec ta configuration et ton agent SSH).</translation>
        </message>
        <message>
            <source>Se borran también su contraseña guardada en el llavero.</source>
            <translation>Son mot de passe enregistré dans le trousseau est aussi supprimé.</translation>
        </message>
        <message>
            <source>Se canceló el listado de %1.</source>
            <translation>La liste de %1 a été annulée.</translation>
        </message>
        <message>
            <source>Se canceló la importación.</source>
            <translation>L’importation a été annulée.</translation>
        </message>
        <message>
            <source>Se canceló la subida de %1 a %2.</source>
            <translation>L’envoi de %1 vers %2 a été annulé.</translation>
        </message>
        <message>
            <source>Se cerró la conexión SFTP con %1 (código %2).</source>
            <translation>La connexion SFTP avec %1 a été fermée (code %2).</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se enviaban datos.</source>
            <translation>La connexion avec %1 a été coupée pendant l’envoi de données.</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se recibían datos.</source>
            <translation>La connexion avec %1 a été coupée pendant la réception de données.</translation>
        </message>
        <message>
            <source>Se crea el repositorio en tu cuenta, se añade como «origin» y se hace el primer push de %1.</source>
            <translation>Le dépôt est créé dans ton compte, ajouté comme « origin », et %1 est poussé une première fois.</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores (con sus contraseñas, si estaban guardadas).</source>
            <translation>%1 serveurs ont été importés (avec leurs mots de passe, s’ils étaient enregistrés).</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero %2 contraseñas no se guardaron: el llavero del sistema no las aceptó o no está disponible. Se van a pedir al conectar.</source>
            <translation>%1 serveurs ont été importés, mais %2 mots de passe n’ont pas été enregistrés : le trousseau du système ne les a pas acceptés ou n’est pas disponible. Ils seront demandés à la connexion.</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero 1 contraseña no se guardó: el llavero del sistema no la aceptó o no está disponible. Se va a pedir al conectar.</source>
            <translation>%1 serveurs ont été importés, mais 1 mot de passe n’a pas été enregistré : le trousseau du système ne l’a pas accepté ou n’est pas disponible. Il sera demandé à la connexion.</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin confirmar.</source>
            <translation>Les modifications non validées seront perdues.</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin guardar.</source>
            <translation>Les modifications non enregistrées seront perdues.</translation>
        </message>
        <message>
            <source>Se publica la carpeta del proyecto.</source>
            <translation>Le dossier du projet est publié.</translation>
        </message>
        <message>
            <source>Se publica la selección (o el documento entero si no hay selección) y se copia la URL.</source>
            <translation>La sélection (ou le document entier s’il n’y a pas de sélection) est publiée et l’URL copiée.</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el archivo local no cambia). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>On peut écrire directement sur le fichier du serveur, mais si la connexion se coupe en cours de route, le fichier reste incomplet sur le serveur (le fichier local ne change pas). Écrire directement dans %1 si nécessaire ?</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el texto sigue en el editor). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>On peut écrire directement sur le fichier du serveur, mais si la connexion se coupe en cours de route, le fichier reste incomplet sur le serveur (le texte reste dans l’éditeur). Écrire directement dans %1 si nécessaire ?</translation>
        </message>
        <message>
            <source>Se puede formatear HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL y los lenguajes con llaves (se re-sangran).</source>
            <translation>On peut mettre en forme HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL et les langages à accolades (réindentés).</translation>
        </message>
        <message>
            <source>Se sube %1 a la carpeta abierta en el explorador del servidor.</source>
            <translation>%1 sera envoyé dans le dossier ouvert dans l’explorateur du serveur.</translation>
        </message>
        <message>
            <source>Se usa para comprobar la sintaxis, la vista previa de PHP, «Ejecutar» y el servidor local (php -S).</source>
            <translation>Utilisé pour la vérification de la syntaxe, l’aperçu PHP, « Exécuter » et le serveur local (php -S).</translation>
        </message>
        <message>
            <source>Se volverá a cargar la versión guardada en disco.</source>
            <translation>La version enregistrée sur le disque sera rechargée.</translation>
        </message>
        <message>
            <source>Se volverá a descargar del servidor.</source>
            <translation>Il sera à nouveau téléchargé depuis le serveur.</translation>
        </message>
        <message>
            <source>Según el sistema</source>
            <translation>Selon le système</translation>
        </message>
        <message>
            <source>Seleccionar hasta la llave</source>
            <translation>Sélectionner jusqu’à l’accolade</translation>
        </message>
        <message>
            <source>Seleccionar línea</source>
            <translation>Sélectionner la ligne</translation>
        </message>
        <message>
            <source>Seleccionar todas (varios cursores)</source>
            <translation>Tout sélectionner (plusieurs curseurs)</translation>
        </message>
        <message>
            <source>Seleccionar todas las apariciones</source>
            <translation>Sélectionner toutes les occurrences</translation>
        </message>
        <message>
            <source>Seleccionar todo</source>
            <translation>Tout sélectionner</translation>
        </message>
        <message>
            <source>Selección</source>
            <translation>Sélection</translation>
        </message>
        <message>
            <source>Servidor</source>
            <translation>Serveur</translation>
        </message>
        <message>
            <source>Servidor PHP en %1 (raíz %2)</source>
            <translation>Serveur PHP sur %1 (racine %2)</translation>
        </message>
        <message>
            <source>Servidor PHP integrado</source>
            <translation>Serveur PHP intégré</translation>
        </message>
        <message>
            <source>Servidor conectado (SFTP)</source>
            <translation>Serveur connecté (SFTP)</translation>
        </message>
        <message>
            <source>Servidores</source>
            <translation>Serveurs</translation>
        </message>
        <message>
            <source>Sesión</source>
            <translation>Session</translation>
        </message>
        <message>
            <source>Si el archivo tenía otros nombres (enlaces), ZudeZAR no los encontró: siguen guardados a medias.</source>
            <translation>Si le fichier avait d’autres noms (liens), ZudeZAR ne les a pas trouvés : ils restent enregistrés en partie seulement.</translation>
        </message>
        <message>
            <source>Si la clave tiene frase de contraseña, se pedirá al conectar (o la toma del agente SSH o del llavero del sistema).</source>
            <translation>Si la clé a une phrase secrète, elle sera demandée à la connexion (ou prise dans l’agent SSH ou le trousseau du système).</translation>
        </message>
        <message>
            <source>Si lo editás y guardás podés dañarlo.</source>
            <translation>Si tu le modifies et l’enregistres, tu risques de l’endommager.</translation>
        </message>
        <message>
            <source>Si no es UTF-8, leer como</source>
            <translation>Si ce n’est pas de l’UTF-8, lire comme</translation>
        </message>
        <message>
            <source>Si no los guardás, se perderán.</source>
            <translation>Si tu ne les enregistres pas, ils seront perdus.</translation>
        </message>
        <message>
            <source>Si salís ahora puede que no terminen de subirse.</source>
            <translation>Si tu quittes maintenant, ils risquent de ne pas finir d’être envoyés.</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>Suivant</translation>
        </message>
        <message>
            <source>Sin cambios</source>
            <translation>Aucune modification</translation>
        </message>
        <message>
            <source>Sin coincidencias</source>
            <translation>Aucune correspondance</translation>
        </message>
        <message>
            <source>Sin comprobador para %1</source>
            <translation>Aucun vérificateur pour %1</translation>
        </message>
        <message>
            <source>Sin contar diferencias de espacios.</source>
            <translation>Sans compter les différences d’espaces.</translation>
        </message>
        <message>
            <source>Sin información de Git para esta línea</source>
            <translation>Aucune information Git pour cette ligne</translation>
        </message>
        <message>
            <source>Sin lista de funciones para %1.</source>
            <translation>Pas de liste de fonctions pour %1.</translation>
        </message>
        <message>
            <source>Sin remoto</source>
            <translation>Pas de dépôt distant</translation>
        </message>
        <message>
            <source>Sin resultados</source>
            <translation>Aucun résultat</translation>
        </message>
        <message>
            <source>Sin seguimiento</source>
            <translation>Non suivi</translation>
        </message>
        <message>
            <source>Sin título</source>
            <translation>Sans titre</translation>
        </message>
        <message>
            <source>Sin título %1</source>
            <translation>Sans titre %1</translation>
        </message>
        <message>
            <source>Sin versión en Git</source>
            <translation>Aucune version dans Git</translation>
        </message>
        <message>
            <source>Sin vista previa para </source>
            <translation>Aucun aperçu pour </translation>
        </message>
        <message>
            <source>Slug</source>
            <translation>Slug</translation>
        </message>
        <message>
            <source>Sobrescribir</source>
            <translation>Écraser</translation>
        </message>
        <message>
            <source>Solo lectura</source>
            <translation>Lecture seule</translation>
        </message>
        <message>
            <source>Soltar</source>
            <translation>Déposer</translation>
        </message>
        <message>
            <source>Soltar igual</source>
            <translation>Déposer quand même</translation>
        </message>
        <message>
            <source>Su pregunta quedó sin respuesta y se cerró.</source>
            <translation>Sa question est restée sans réponse et a été fermée.</translation>
        </message>
        <message>
            <source>Subido %1 a %2</source>
            <translation>%1 envoyé vers %2</translation>
        </message>
        <message>
            <source>Subido %1 a %2 directamente, sin archivo temporal: %3</source>
            <translation>%1 envoyé vers %2 directement, sans fichier temporaire : %3</translation>
        </message>
        <message>
            <source>Subido a %1</source>
            <translation>Envoyé vers %1</translation>
        </message>
        <message>
            <source>Subido a %1 directamente, sin archivo temporal:</source>
            <translation>Envoyé vers %1 directement, sans fichier temporaire :</translation>
        </message>
        <message>
            <source>Subido a %1 sin archivo temporal</source>
            <translation>Envoyé vers %1 sans fichier temporaire</translation>
        </message>
        <message>
            <source>Subiendo a %1…</source>
            <translation>Envoi vers %1…</translation>
        </message>
        <message>
            <source>Subir</source>
            <translation>Envoyer</translation>
        </message>
        <message>
            <source>Subir a servidor</source>
            <translation>Envoyer sur le serveur</translation>
        </message>
        <message>
            <source>Subir al servidor al guardar archivos de la carpeta local</source>
            <translation>Envoyer sur le serveur à l’enregistrement des fichiers du dossier local</translation>
        </message>
        <message>
            <source>Subir archivos aquí…</source>
            <translation>Envoyer des fichiers ici…</translation>
        </message>
        <message>
            <source>Subir archivos…</source>
            <translation>Envoyer des fichiers…</translation>
        </message>
        <message>
            <source>Subir el archivo actual al servidor</source>
            <translation>Envoyer le fichier actuel sur le serveur</translation>
        </message>
        <message>
            <source>Sí</source>
            <translation>Oui</translation>
        </message>
        <message>
            <source>Tabs a espacios</source>
            <translation>Tabulations en espaces</translation>
        </message>
        <message>
            <source>Tabulaciones</source>
            <translation>Tabulations</translation>
        </message>
        <message>
            <source>Tabulaciones → espacios</source>
            <translation>Tabulations → espaces</translation>
        </message>
        <message>
            <source>Tamaño de letra (%1 / %2)</source>
            <translation>Taille de police (%1 / %2)</translation>
        </message>
        <message>
            <source>Tamaño de letra: %1 pt</source>
            <translation>Taille de police : %1 pt</translation>
        </message>
        <message>
            <source>Tamaño de texto por omisión</source>
            <translation>Taille de texte par défaut</translation>
        </message>
        <message>
            <source>Tamaño: %1 pt</source>
            <translation>Taille : %1 pt</translation>
        </message>
        <message>
            <source>También se borra la contraseña guardada.</source>
            <translation>Le mot de passe enregistré est aussi supprimé.</translation>
        </message>
        <message>
            <source>Tema</source>
            <translation>Thème</translation>
        </message>
        <message>
            <source>Tema para la apariencia clara</source>
            <translation>Thème pour l’apparence claire</translation>
        </message>
        <message>
            <source>Tema para la apariencia oscura</source>
            <translation>Thème pour l’apparence sombre</translation>
        </message>
        <message>
            <source>Temas</source>
            <translation>Thèmes</translation>
        </message>
        <message>
            <source>Temas claros (en Ajustes)</source>
            <translation>Thèmes clairs (dans Réglages)</translation>
        </message>
        <message>
            <source>Temas oscuros (en Ajustes)</source>
            <translation>Thèmes sombres (dans Réglages)</translation>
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
            <translation>Terminal local</translation>
        </message>
        <message>
            <source>Terminar el archivo con un salto de línea</source>
            <translation>Terminer le fichier par un saut de ligne</translation>
        </message>
        <message>
            <source>Texto</source>
            <translation>Texte</translation>
        </message>
        <message>
            <source>Texto demasiado grande</source>
            <translation>Texte trop volumineux</translation>
        </message>
        <message>
            <source>Texto nuevo</source>
            <translation>Nouveau texte</translation>
        </message>
        <message>
            <source>Texto → hexadecimal</source>
            <translation>Texte → hexadécimal</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con %1.</source>
            <translation>Délai dépassé lors de la connexion à %1.</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con GitHub.</source>
            <translation>Délai dépassé lors de la connexion à GitHub.</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado con %1.</source>
            <translation>Délai dépassé avec %1.</translation>
        </message>
        <message>
            <source>Tipo Título</source>
            <translation>Casse De Titre</translation>
        </message>
        <message>
            <source>Tipo oración</source>
            <translation>Casse de phrase</translation>
        </message>
        <message>
            <source>Tipo título</source>
            <translation>Casse de titre</translation>
        </message>
        <message>
            <source>Tocá «Refrescar» para mostrarla de nuevo.</source>
            <translation>Cliquez sur « Actualiser » pour l’afficher de nouveau.</translation>
        </message>
        <message>
            <source>Todavía no hay servidores</source>
            <translation>Pas encore de serveurs</translation>
        </message>
        <message>
            <source>Todo</source>
            <translation>Tout</translation>
        </message>
        <message>
            <source>Traer (pull)</source>
            <translation>Tirer (pull)</translation>
        </message>
        <message>
            <source>Traer todo al frente</source>
            <translation>Tout ramener au premier plan</translation>
        </message>
        <message>
            <source>Transferencia cancelada.</source>
            <translation>Transfert annulé.</translation>
        </message>
        <message>
            <source>Transferencias</source>
            <translation>Transferts</translation>
        </message>
        <message>
            <source>Tu rama y la remota tienen cada una commits que la otra no tiene, así que no se puede traer avanzando sin más (fast-forward). Uní las dos con un merge o poné tus commits encima de los remotos con un rebase; por ejemplo, desde la terminal: «git pull --no-rebase» o «git pull --rebase».</source>
            <translation>Votre branche et la branche distante ont chacune des commits que l’autre n’a pas : on ne peut donc pas simplement avancer (fast-forward). Réunissez-les avec un merge ou placez vos commits au-dessus des distants avec un rebase ; par exemple, depuis le terminal : « git pull --no-rebase » ou « git pull --rebase ».</translation>
        </message>
        <message>
            <source>Tus repositorios en GitHub</source>
            <translation>Tes dépôts sur GitHub</translation>
        </message>
        <message>
            <source>URL del repositorio</source>
            <translation>URL du dépôt</translation>
        </message>
        <message>
            <source>URL pública</source>
            <translation>URL publique</translation>
        </message>
        <message>
            <source>URL: codificar</source>
            <translation>URL : encoder</translation>
        </message>
        <message>
            <source>URL: decodificar</source>
            <translation>URL : décoder</translation>
        </message>
        <message>
            <source>Un archivo nuevo en su lugar cambiaría su dueño o su grupo (%1:%2 → %3:%4).</source>
            <translation>Un nouveau fichier à sa place changerait son propriétaire ou son groupe (%1:%2 → %3:%4).</translation>
        </message>
        <message>
            <source>Un cursor por línea admite hasta %1 líneas.</source>
            <translation>Un curseur par ligne accepte jusqu’à %1 lignes.</translation>
        </message>
        <message>
            <source>Un cursor por línea seleccionada</source>
            <translation>Un curseur par ligne sélectionnée</translation>
        </message>
        <message>
            <source>Un reemplazo en archivos se interrumpió</source>
            <translation>Un remplacement dans les fichiers a été interrompu</translation>
        </message>
        <message>
            <source>Una parte de la ruta no es una carpeta.</source>
            <translation>Une partie du chemin n’est pas un dossier.</translation>
        </message>
        <message>
            <source>Uniendo líneas…</source>
            <translation>Jonction des lignes…</translation>
        </message>
        <message>
            <source>Unir líneas</source>
            <translation>Joindre les lignes</translation>
        </message>
        <message>
            <source>Unix / macOS (LF)</source>
            <translation>Unix / macOS (LF)</translation>
        </message>
        <message>
            <source>Usa tu configuración de SSH: ~/.ssh/config, el agente y las claves por omisión.</source>
            <translation>Utilise ta configuration SSH : ~/.ssh/config, l’agent et les clés par défaut.</translation>
        </message>
        <message>
            <source>Usar %1</source>
            <translation>Utiliser %1</translation>
        </message>
        <message>
            <source>Usar la selección para buscar</source>
            <translation>Utiliser la sélection pour rechercher</translation>
        </message>
        <message>
            <source>Usar tabulaciones</source>
            <translation>Utiliser des tabulations</translation>
        </message>
        <message>
            <source>Usuario</source>
            <translation>Utilisateur</translation>
        </message>
        <message>
            <source>Usuario o contraseña incorrectos en %1.</source>
            <translation>Utilisateur ou mot de passe incorrect sur %1.</translation>
        </message>
        <message>
            <source>Ventana</source>
            <translation>Fenêtre</translation>
        </message>
        <message>
            <source>Ver cambios (comparar con HEAD)</source>
            <translation>Voir les modifications (comparer avec HEAD)</translation>
        </message>
        <message>
            <source>Ver mensaje completo</source>
            <translation>Voir le message complet</translation>
        </message>
        <message>
            <source>Versión %1</source>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>Vista</source>
            <translation>Affichage</translation>
        </message>
        <message>
            <source>Vista previa</source>
            <translation>Aperçu</translation>
        </message>
        <message>
            <source>Vista previa (HTML / Markdown / PHP)</source>
            <translation>Aperçu (HTML / Markdown / PHP)</translation>
        </message>
        <message>
            <source>Vista previa: </source>
            <translation>Aperçu : </translation>
        </message>
        <message>
            <source>Vista previa: la página pidió un diálogo (%1); la vista previa no muestra diálogos.</source>
            <translation>Aperçu : la page a demandé une boîte de dialogue (%1) ; l’aperçu n’affiche pas de boîtes de dialogue.</translation>
        </message>
        <message>
            <source>Volver a abrir</source>
            <translation>Rouvrir</translation>
        </message>
        <message>
            <source>Volver a abrir con…</source>
            <translation>Rouvrir avec…</translation>
        </message>
        <message>
            <source>Volver a descargar del servidor</source>
            <translation>Retélécharger depuis le serveur</translation>
        </message>
        <message>
            <source>Volver a la lista de servidores</source>
            <translation>Retour à la liste des serveurs</translation>
        </message>
        <message>
            <source>Volver a la versión guardada</source>
            <translation>Revenir à la version enregistrée</translation>
        </message>
        <message>
            <source>Volver al principio al llegar al final</source>
            <translation>Reprendre au début une fois à la fin</translation>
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
            <translation>XML non valide</translation>
        </message>
        <message>
            <source>Y %1 nombres más que tampoco se abren.</source>
            <translation>Et %1 autres noms qui ne s’ouvrent pas non plus.</translation>
        </message>
        <message>
            <source>Ya estaba formateado</source>
            <translation>C’était déjà mis en forme</translation>
        </message>
        <message>
            <source>Ya existe un archivo con ese nombre.</source>
            <translation>Un fichier portant ce nom existe déjà.</translation>
        </message>
        <message>
            <source>Ya existe un ítem con ese nombre.</source>
            <translation>Un élément portant ce nom existe déjà.</translation>
        </message>
        <message>
            <source>Ya existe una rama con ese nombre. Elegí otro.</source>
            <translation>Une branche portant ce nom existe déjà. Choisissez-en un autre.</translation>
        </message>
        <message>
            <source>Ya existe una rama «%1».</source>
            <translation>Une branche « %1 » existe déjà.</translation>
        </message>
        <message>
            <source>Ya existe «%1» en esta carpeta.</source>
            <translation>« %1 » existe déjà dans ce dossier.</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>ZudeZAR comprueba PHP, JavaScript, JSON, XML, Python, Shell, Ruby y Perl (usando los intérpretes instalados).</source>
            <translation>ZudeZAR vérifie PHP, JavaScript, JSON, XML, Python, Shell, Ruby et Perl (avec les interpréteurs installés).</translation>
        </message>
        <message>
            <source>ZudeZAR dejó solo para vos (permisos 0700) la carpeta %1, a la que lleva tu enlace %2: ahí guarda el texto que no guardaste, y otros usuarios podían leerlo.</source>
            <translation>ZudeZAR a rendu le dossier %1, vers lequel mène ton lien %2, accessible à toi seul (permissions 0700) : il y garde le texte que tu n’as pas enregistré, et d’autres utilisateurs pouvaient le lire.</translation>
        </message>
        <message>
            <source>ZudeZAR guardó %1 entero mientras se preguntaba, así que no escribió nada más en él.</source>
            <translation>ZudeZAR a enregistré %1 en entier pendant la question, il n’y a donc rien écrit de plus.</translation>
        </message>
        <message>
            <source>ZudeZAR no escribió nada. Las copias siguen guardadas y se volverá a preguntar en el próximo inicio.</source>
            <translation>ZudeZAR n’a rien écrit. Les copies restent conservées et la question sera reposée au prochain démarrage.</translation>
        </message>
        <message>
            <source>ZudeZAR no lee los recursos de %1: %2</source>
            <translation>ZudeZAR ne lit pas les ressources de %1 : %2</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo traer lo que quedó sin guardar en %1, la carpeta provisoria de una sesión anterior (%2: %3). Queda ahí y lo vuelve a intentar en el próximo inicio.</source>
            <translation>ZudeZAR n’a pas pu rapporter ce qui est resté non enregistré dans %1, le dossier provisoire d’une session précédente (%2 : %3). Cela reste là et ZudeZAR réessaie au prochain démarrage.</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos</source>
            <translation>ZudeZAR n’a pas pu utiliser son dossier de données</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos y en esta sesión guarda las copias de lo que no guardaste en %1, una carpeta provisoria. El próximo inicio las trae de vuelta, pero se pierden si antes se apaga la computadora o se cierra tu sesión.</source>
            <translation>ZudeZAR n’a pas pu utiliser son dossier de données et, pendant cette session, garde les copies de ce que vous n’avez pas enregistré dans %1, un dossier provisoire. Le prochain démarrage les rapporte, mais elles sont perdues si l’ordinateur s’éteint ou si votre session se ferme avant.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. En esta sesión usa en su lugar %3, una carpeta privada provisoria: el próximo inicio trae de ahí el texto que no guardaste, pero se pierde si antes se apaga la computadora o se cierra tu sesión, así que guardá tus archivos antes de cerrar.</source>
            <translation>ZudeZAR n’utilise pas %1 : %2. Pendant cette session il utilise à la place %3, un dossier privé provisoire : le prochain démarrage en rapporte le texte que vous n’avez pas enregistré, mais il est perdu si l’ordinateur s’éteint ou si votre session se ferme avant, alors enregistrez vos fichiers avant de fermer.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. Tampoco pudo crear una carpeta privada para usar en su lugar, así que no se abre.</source>
            <translation>ZudeZAR n’utilise pas %1 : %2. Il n’a pas non plus pu créer un dossier privé à utiliser à la place, il ne s’ouvre donc pas.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: el archivo que los nombra, %1, no es de confianza (%2).</source>
            <translation>ZudeZAR n’utilise pas les ressources de cette compilation : le fichier qui les nomme, %1, n’est pas digne de confiance (%2).</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: no pudo leer el archivo que los nombra, %1 (%2).</source>
            <translation>ZudeZAR n’utilise pas les ressources de cette compilation : il n’a pas pu lire le fichier qui les nomme, %1 (%2).</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró antes de escribir %1: el archivo tiene su contenido anterior, entero.</source>
            <translation>ZudeZAR s’est fermé avant d’écrire %1 : le fichier a son contenu précédent, entier.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras escribía el texto nuevo en %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR s’est fermé pendant qu’il écrivait le nouveau texte dans %1 : ce qui reste sur le disque mélange le nouveau texte et le précédent.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y después otro programa lo modificó. ZudeZAR no escribe sobre ese cambio.</source>
            <translation>ZudeZAR s’est fermé pendant qu’il enregistrait %1 en écrivant dans le même fichier, puis un autre programme l’a modifié. ZudeZAR n’écrit pas par-dessus cette modification.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y el archivo ya no tiene su contenido anterior: puede haber quedado a medias.</source>
            <translation>ZudeZAR s’est fermé pendant qu’il enregistrait %1 en écrivant dans le même fichier, et le fichier n’a plus son contenu précédent : il n’est peut-être enregistré qu’en partie.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR s’est fermé pendant qu’il enregistrait %1 en écrivant dans le même fichier : ce qui reste sur le disque mélange le nouveau texte et le précédent.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y el archivo ya no está en el disco.</source>
            <translation>ZudeZAR s’est fermé pendant qu’il enregistrait %1, et le fichier n’est plus sur le disque.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y en su lugar ahora hay otro archivo, que queda como está.</source>
            <translation>ZudeZAR s’est fermé pendant qu’il enregistrait %1, et à sa place se trouve maintenant un autre fichier, qui reste tel quel.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras restauraba el contenido anterior de %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR s’est fermé pendant qu’il restaurait le contenu précédent de %1 : ce qui reste sur le disque mélange le nouveau texte et le précédent.</translation>
        </message>
        <message>
            <source>ZudeZAR usa el token para listar y crear repositorios, publicar gists y hacer push/pull por HTTPS sin volver a pedir la contraseña. Se guarda en el llavero del sistema (el que desbloqueás al iniciar sesión).</source>
            <translation>ZudeZAR utilise le jeton pour lister et créer des dépôts, publier des gists et faire push/pull en HTTPS sans redemander le mot de passe. Il est conservé dans le trousseau du système (celui que tu déverrouilles à l’ouverture de session).</translation>
        </message>
        <message>
            <source>ZudeZAR ya se está ejecutando para esta carpeta</source>
            <translation>ZudeZAR est déjà en cours d’exécution pour ce dossier</translation>
        </message>
        <message>
            <source>al menos %1</source>
            <translation>au moins %1</translation>
        </message>
        <message>
            <source>archivo</source>
            <translation>fichier</translation>
        </message>
        <message>
            <source>copia</source>
            <translation>copie</translation>
        </message>
        <message>
            <source>código</source>
            <translation>code</translation>
        </message>
        <message>
            <source>dejó como estaban %1</source>
            <translation>a laissé %1 tels quels</translation>
        </message>
        <message>
            <source>dejó como estaban en el servidor %1</source>
            <translation>a laissé %1 tels quels sur le serveur</translation>
        </message>
        <message>
            <source>el documento cambió mientras se reemplazaba</source>
            <translation>le document a changé pendant le remplacement</translation>
        </message>
        <message>
            <source>el documento es de solo lectura</source>
            <translation>le document est en lecture seule</translation>
        </message>
        <message>
            <source>el servidor lista hasta %1 líneas de cada archivo</source>
            <translation>le serveur liste jusqu’à %1 lignes de chaque fichier</translation>
        </message>
        <message>
            <source>en el futuro</source>
            <translation>dans le futur</translation>
        </message>
        <message>
            <source>es demasiado grande para abrirlo</source>
            <translation>est trop volumineux pour être ouvert</translation>
        </message>
        <message>
            <source>fecha desconocida</source>
            <translation>date inconnue</translation>
        </message>
        <message>
            <source>function </source>
            <translation>function </translation>
        </message>
        <message>
            <source>guardó aparte %1</source>
            <translation>a mis de côté %1</translation>
        </message>
        <message>
            <source>hace %1</source>
            <translation>il y a %1</translation>
        </message>
        <message>
            <source>hace %1 y %2</source>
            <translation>il y a %1 et %2</translation>
        </message>
        <message>
            <source>https://example.com (para «Abrir en el navegador»)</source>
            <translation>https://example.com (pour « Ouvrir dans le navigateur »)</translation>
        </message>
        <message>
            <source>iNVERTIR mAYÚSCULAS</source>
            <translation>iNVERSER lA cASSE</translation>
        </message>
        <message>
            <source>la carpeta</source>
            <translation>le dossier</translation>
        </message>
        <message>
            <source>la carpeta %1 es de otro usuario</source>
            <translation>le dossier %1 appartient à un autre utilisateur</translation>
        </message>
        <message>
            <source>la expresión regular tarda demasiado</source>
            <translation>l’expression régulière prend trop de temps</translation>
        </message>
        <message>
            <source>la lista del servidor se cortó en %1 líneas</source>
            <translation>la liste du serveur a été coupée à %1 lignes</translation>
        </message>
        <message>
            <source>la lista muestra las primeras %1 de cada archivo</source>
            <translation>la liste montre les %1 premières correspondances de chaque fichier</translation>
        </message>
        <message>
            <source>la plantilla de reemplazo no es válida</source>
            <translation>le modèle de remplacement n’est pas valide</translation>
        </message>
        <message>
            <source>la selección</source>
            <translation>la sélection</translation>
        </message>
        <message>
            <source>lleva fuera de las carpetas de la búsqueda</source>
            <translation>mène hors des dossiers de la recherche</translation>
        </message>
        <message>
            <source>línea %1</source>
            <translation>ligne %1</translation>
        </message>
        <message>
            <source>minúsculas</source>
            <translation>minuscules</translation>
        </message>
        <message>
            <source>más de %1</source>
            <translation>plus de %1</translation>
        </message>
        <message>
            <source>más de %1 niveles anidados</source>
            <translation>plus de %1 niveaux imbriqués</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede empezar con «.».</source>
            <translation>aucune de ses parties entre « / » ne peut commencer par « . ».</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede terminar en «.lock».</source>
            <translation>aucune de ses parties entre « / » ne peut se terminer par « .lock ».</translation>
        </message>
        <message>
            <source>no es un archivo común</source>
            <translation>n’est pas un fichier ordinaire</translation>
        </message>
        <message>
            <source>no existe %1</source>
            <translation>%1 n’existe pas</translation>
        </message>
        <message>
            <source>no puede empezar con «-».</source>
            <translation>il ne peut pas commencer par « - ».</translation>
        </message>
        <message>
            <source>no puede empezar ni terminar con «/», ni tener dos «/» seguidas.</source>
            <translation>il ne peut ni commencer ni se terminer par « / », ni contenir deux « / » à la suite.</translation>
        </message>
        <message>
            <source>no puede tener caracteres de control ni ninguno de estos: ~ ^ : ? * [ \</source>
            <translation>il ne peut contenir ni caractères de contrôle ni aucun de ceux-ci : ~ ^ : ? * [ \</translation>
        </message>
        <message>
            <source>no puede tener dos puntos seguidos («..»).</source>
            <translation>il ne peut pas contenir deux points à la suite (« .. »).</translation>
        </message>
        <message>
            <source>no puede tener espacios (podés usar «-» o «_», como en «mi-rama»).</source>
            <translation>il ne peut pas contenir d’espaces (vous pouvez utiliser « - » ou « _ », comme dans « ma-branche »).</translation>
        </message>
        <message>
            <source>no puede tener «@{».</source>
            <translation>il ne peut pas contenir « @{ ».</translation>
        </message>
        <message>
            <source>no puede terminar en «.».</source>
            <translation>il ne peut pas se terminer par « . ».</translation>
        </message>
        <message>
            <source>no se encontró %1 (buscado en %2)</source>
            <translation>%1 introuvable (cherché dans %2)</translation>
        </message>
        <message>
            <source>no se pudo abrir el servidor local de sus páginas (%1)</source>
            <translation>le serveur local de ses pages n'a pas pu être ouvert (%1)</translation>
        </message>
        <message>
            <source>no se pudo leer</source>
            <translation>lecture impossible</translation>
        </message>
        <message>
            <source>otros usuarios pueden entrar en la carpeta %1</source>
            <translation>d’autres utilisateurs peuvent entrer dans le dossier %1</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar %1</source>
            <translation>d’autres utilisateurs peuvent modifier %1</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar la carpeta %1</source>
            <translation>d’autres utilisateurs peuvent modifier le dossier %1</translation>
        </message>
        <message>
            <source>parece un archivo binario</source>
            <translation>semble être un fichier binaire</translation>
        </message>
        <message>
            <source>reemplazó %1</source>
            <translation>a remplacé %1</translation>
        </message>
        <message>
            <source>reemplazó en el servidor %1</source>
            <translation>a remplacé %1 sur le serveur</translation>
        </message>
        <message>
            <source>remoto</source>
            <translation>distant</translation>
        </message>
        <message>
            <source>salir de la página</source>
            <translation>quitter la page</translation>
        </message>
        <message>
            <source>saludar</source>
            <translation>saluer</translation>
        </message>
        <message>
            <source>se detuvo antes de terminar</source>
            <translation>arrêté avant la fin</translation>
        </message>
        <message>
            <source>servidor.example.com o 192.168.1.10</source>
            <translation>serveur.example.com ou 192.168.1.10</translation>
        </message>
        <message>
            <source>ssh pide un dato para conectar con %1</source>
            <translation>ssh demande une information pour se connecter à %1</translation>
        </message>
        <message>
            <source>sus bytes no vuelven iguales al escribirlo (finales de línea mezclados o secuencias no válidas)</source>
            <translation>ses octets ne restent pas identiques à l’écriture (fins de ligne mélangées ou séquences non valides)</translation>
        </message>
        <message>
            <source>y %1 más</source>
            <translation>et %1 de plus</translation>
        </message>
        <message>
            <source>}</source>
            <translation>}</translation>
        </message>
        <message>
            <source>«%1»</source>
            <translation>« %1 »</translation>
        </message>
        <message>
            <source>«%1» es un archivo de un servidor: abrilo desde el menú Servidores (Conexión rápida… o el Gestor de servidores).</source>
            <translation>« %1 » est un fichier d’un serveur : ouvre-le depuis le menu Serveurs (Connexion rapide… ou le Gestionnaire de serveurs).</translation>
        </message>
        <message>
            <source>«%1» es una dirección %2:, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>« %1 » est une adresse %2:, pas un fichier de cet ordinateur : ZudeZAR ne l’ouvre pas.</translation>
        </message>
        <message>
            <source>«%1» es una dirección web, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>« %1 » est une adresse web, pas un fichier de cet ordinateur : ZudeZAR ne l’ouvre pas.</translation>
        </message>
        <message>
            <source>«%1» no es un archivo de esta computadora.</source>
            <translation>« %1 » n’est pas un fichier de cet ordinateur.</translation>
        </message>
        <message>
            <source>«%1» no se pudo leer ni apartar (%2)</source>
            <translation>« %1 » n’a pu être ni lu ni mis de côté (%2)</translation>
        </message>
        <message>
            <source>«%1» no sirve como nombre de rama: %2</source>
            <translation>« %1 » ne convient pas comme nom de branche : %2</translation>
        </message>
        <message>
            <source>«%1» ya está en %2 y no es el que viste allí</source>
            <translation>« %1 » est déjà sur %2 et n’est pas celui que vous y avez vu</translation>
        </message>
        <message>
            <source>«%1» ya existe en %2 y es distinto</source>
            <translation>« %1 » existe déjà dans %2 et est différent</translation>
        </message>
        <message>
            <source>«Excluir» dejó fuera %1</source>
            <translation>« Exclure » a écarté %1</translation>
        </message>
        <message>
            <source>«HEAD» es un nombre que git se reserva.</source>
            <translation>« HEAD » est un nom que git se réserve.</translation>
        </message>
        <message>
            <source>¿A qué servidor?</source>
            <translation>Vers quel serveur ?</translation>
        </message>
        <message>
            <source>¿Abrir %1 archivos?</source>
            <translation>Ouvrir %1 fichiers ?</translation>
        </message>
        <message>
            <source>¿Comprobar este archivo Perl?</source>
            <translation>Vérifier ce fichier Perl ?</translation>
        </message>
        <message>
            <source>¿Cuántas veces?</source>
            <translation>Combien de fois ?</translation>
        </message>
        <message>
            <source>¿Descargarlo para editar?</source>
            <translation>Le télécharger pour le modifier ?</translation>
        </message>
        <message>
            <source>¿Descartar los cambios de %1?</source>
            <translation>Annuler les modifications de %1 ?</translation>
        </message>
        <message>
            <source>¿Eliminar del servidor la carpeta «%1» y todo su contenido?</source>
            <translation>Supprimer du serveur le dossier « %1 » et tout son contenu ?</translation>
        </message>
        <message>
            <source>¿Eliminar el servidor «%1»?</source>
            <translation>Supprimer le serveur « %1 » ?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1» del servidor?</source>
            <translation>Supprimer « %1 » du serveur ?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1»?</source>
            <translation>Supprimer « %1 » ?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios antes de salir?</source>
            <translation>Enregistrer les modifications avant de quitter ?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios de "%1"?</source>
            <translation>Enregistrer les modifications de "%1" ?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios del servidor?</source>
            <translation>Enregistrer les modifications du serveur ?</translation>
        </message>
        <message>
            <source>¿Guardar una copia en otro lugar?</source>
            <translation>Enregistrer une copie ailleurs ?</translation>
        </message>
        <message>
            <source>¿Hacer push antes de abrir el pull request?</source>
            <translation>Pousser avant d’ouvrir la pull request ?</translation>
        </message>
        <message>
            <source>¿Mover «%1» a la papelera?</source>
            <translation>Mettre « %1 » à la corbeille ?</translation>
        </message>
        <message>
            <source>¿Pegar %1 de texto?</source>
            <translation>Coller %1 de texte ?</translation>
        </message>
        <message>
            <source>¿Pegar un texto de tamaño todavía desconocido?</source>
            <translation>Coller un texte de taille encore inconnue ?</translation>
        </message>
        <message>
            <source>¿Preparar todos los cambios y confirmarlos?</source>
            <translation>Indexer toutes les modifications et les valider ?</translation>
        </message>
        <message>
            <source>¿Quién cambió esta línea? (blame)</source>
            <translation>Qui a modifié cette ligne ? (blame)</translation>
        </message>
        <message>
            <source>¿Reemplazar %1 coincidencias en %2 archivos?</source>
            <translation>Remplacer %1 correspondances dans %2 fichiers ?</translation>
        </message>
        <message>
            <source>¿Soltar %1 de texto?</source>
            <translation>Déposer %1 de texte ?</translation>
        </message>
        <message>
            <source>¿Soltar un texto de tamaño todavía desconocido?</source>
            <translation>Déposer un texte de taille encore inconnue ?</translation>
        </message>
        <message>
            <source>¿Usar un árbol de trabajo fuera de la carpeta abierta?</source>
            <translation>Utiliser un arbre de travail hors du dossier ouvert ?</translation>
        </message>
        <message>
            <source>¿Volver a abrir con %1?</source>
            <translation>Rouvrir avec %1 ?</translation>
        </message>
        <message>
            <source>…y %1 más (la lista completa está en el panel de salida).</source>
            <translation>…et %1 de plus (la liste complète est dans le panneau de sortie).</translation>
        </message>
        <message>
            <source>✓ Sin errores de sintaxis</source>
            <translation>✓ Aucune erreur de syntaxe</translation>
        </message>
    </context>
</TS>
