<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="es">
    <context>
        <name>ZudeZAR</name>
        <message>
            <source>

Selección: </source>
            <translation>

Seleção: </translation>
        </message>
        <message>
            <source>
Codificación: </source>
            <translation>
Codificação: </translation>
        </message>
        <message>
            <source>
Líneas: </source>
            <translation>
Linhas: </translation>
        </message>
        <message>
            <source>
Palabras: </source>
            <translation>
Palavras: </translation>
        </message>
        <message>
            <source>
Párrafos: </source>
            <translation>
Parágrafos: </translation>
        </message>
        <message>
            <source>
Sin espacios: </source>
            <translation>
Sem espaços: </translation>
        </message>
        <message>
            <source>
Tamaño UTF-8: </source>
            <translation>
Tamanho UTF-8: </translation>
        </message>
        <message>
            <source>  ($1, $2… para grupos)</source>
            <translation>  ($1, $2… para grupos)</translation>
        </message>
        <message>
            <source>  // comentario</source>
            <translation>  // comentário</translation>
        </message>
        <message>
            <source>  echo </source>
            <translation>  echo </translation>
        </message>
        <message>
            <source> (%1 junto con el archivo que se está abriendo)</source>
            <translation> (%1 junto com o arquivo que está sendo aberto)</translation>
        </message>
        <message>
            <source> (%1 junto con los %2 archivos que se están abriendo)</source>
            <translation> (%1 junto com os %2 arquivos que estão sendo abertos)</translation>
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
            <translation> (com erros: </translation>
        </message>
        <message>
            <source> (editor)</source>
            <translation> (editor)</translation>
        </message>
        <message>
            <source> (en disco)</source>
            <translation> (no disco)</translation>
        </message>
        <message>
            <source> (servidor)</source>
            <translation> (servidor)</translation>
        </message>
        <message>
            <source> . </source>
            <translation> . </translation>
        </message>
        <message>
            <source> Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas.</source>
            <translation> Se a memória acabar, o sistema pode ficar muito lento ou fechar programas.</translation>
        </message>
        <message>
            <source> También podés guardar la copia junto al archivo, en %1, hasta que termine de escribirse.</source>
            <translation> Você também pode guardar a cópia junto ao arquivo, em %1, até que termine de ser escrito.</translation>
        </message>
        <message>
            <source> caracteres, </source>
            <translation> caracteres, </translation>
        </message>
        <message>
            <source> copia</source>
            <translation> cópia</translation>
        </message>
        <message>
            <source> de </source>
            <translation> de </translation>
        </message>
        <message>
            <source> líneas</source>
            <translation> linhas</translation>
        </message>
        <message>
            <source> palabras, </source>
            <translation> palavras, </translation>
        </message>
        <message>
            <source> parece un archivo binario</source>
            <translation> parece um arquivo binário</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR abre archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> tem %1. O ZudeZAR abre arquivos de até %2 (%3 em UTF-16).</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR compara archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> tem %1. O ZudeZAR compara arquivos de até %2 (%3 em UTF-16).</translation>
        </message>
        <message>
            <source> resultados</source>
            <translation> resultados</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles.</source>
            <translation> e a máquina tem %1 disponíveis.</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles. Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas. Podés cerrar documentos u otros programas antes de abrirlo.</source>
            <translation> e a máquina tem %1 disponíveis. Se a memória acabar, o sistema pode ficar muito lento ou fechar programas. Você pode fechar documentos ou outros programas antes de abri-lo.</translation>
        </message>
        <message>
            <source> · %1 cursores</source>
            <translation> · %1 cursores</translation>
        </message>
        <message>
            <source> ¿Qué querés hacer?</source>
            <translation> O que você quer fazer?</translation>
        </message>
        <message>
            <source>"Hola "</source>
            <translation>"Olá "</translation>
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
            <translation>%1 As cópias continuam guardadas e a pergunta será feita de novo na próxima inicialização.</translation>
        </message>
        <message>
            <source>%1 abre la paleta con todos los comandos · %2 va a cualquier archivo del proyecto</source>
            <translation>%1 abre a paleta com todos os comandos · %2 vai para qualquer arquivo do projeto</translation>
        </message>
        <message>
            <source>%1 archivos</source>
            <translation>%1 arquivos</translation>
        </message>
        <message>
            <source>%1 archivos no coinciden con «Incluir»</source>
            <translation>%1 arquivos não correspondem a «Incluir»</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (binarios)</source>
            <translation>%1 arquivos ignorados (binários)</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (la expresión regular tarda demasiado)</source>
            <translation>%1 arquivos ignorados (a expressão regular demora demais)</translation>
        </message>
        <message>
            <source>%1 cambió después de un guardado interrumpido</source>
            <translation>%1 mudou depois de um salvamento interrompido</translation>
        </message>
        <message>
            <source>%1 cambió en disco</source>
            <translation>%1 mudou no disco</translation>
        </message>
        <message>
            <source>%1 cambió en disco.</source>
            <translation>%1 mudou no disco.</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor</source>
            <translation>%1 mudou no servidor</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor mientras se subía; no se reemplazó.</source>
            <translation>%1 mudou no servidor enquanto era enviado; não foi substituído.</translation>
        </message>
        <message>
            <source>%1 cambió mientras se leía: otro programa lo está escribiendo. Volvé a abrirlo en un momento.</source>
            <translation>%1 mudou enquanto era lido: outro programa está escrevendo nele. Abra-o de novo daqui a pouco.</translation>
        </message>
        <message>
            <source>%1 carpetas</source>
            <translation>%1 pastas</translation>
        </message>
        <message>
            <source>%1 cerró la conexión sin responder.</source>
            <translation>%1 fechou a conexão sem responder.</translation>
        </message>
        <message>
            <source>%1 copiado: %2…</source>
            <translation>%1 copiado: %2…</translation>
        </message>
        <message>
            <source>%1 de %2</source>
            <translation>%1 de %2</translation>
        </message>
        <message>
            <source>%1 de %2: %3</source>
            <translation>%1 de %2: %3</translation>
        </message>
        <message>
            <source>%1 es de otra versión del programa</source>
            <translation>%1 é de outra versão do programa</translation>
        </message>
        <message>
            <source>%1 es de otro usuario</source>
            <translation>%1 é de outro usuário</translation>
        </message>
        <message>
            <source>%1 es un archivo especial del sistema, sin un tamaño fijo (se arma al leerlo): ZudeZAR no lo abre.</source>
            <translation>%1 é um arquivo especial do sistema, sem tamanho fixo (é montado ao ser lido): o ZudeZAR não o abre.</translation>
        </message>
        <message>
            <source>%1 es un enlace a %2, que no existe (¿está conectado ese disco?)</source>
            <translation>%1 é um link para %2, que não existe (esse disco está conectado?)</translation>
        </message>
        <message>
            <source>%1 es un enlace de otro usuario</source>
            <translation>%1 é um link de outro usuário</translation>
        </message>
        <message>
            <source>%1 es una cadena de enlaces sin fin</source>
            <translation>%1 é uma cadeia de links sem fim</translation>
        </message>
        <message>
            <source>%1 espacios</source>
            <translation>%1 espaços</translation>
        </message>
        <message>
            <source>%1 está dentro de la carpeta %2, en la que no tenés permiso para entrar.</source>
            <translation>%1 está dentro da pasta %2, na qual você não tem permissão para entrar.</translation>
        </message>
        <message>
            <source>%1 está en un disco de solo lectura</source>
            <translation>%1 está num disco somente leitura</translation>
        </message>
        <message>
            <source>%1 líneas</source>
            <translation>%1 linhas</translation>
        </message>
        <message>
            <source>%1 no dio su motor web</source>
            <translation>%1 não forneceu o seu motor web</translation>
        </message>
        <message>
            <source>%1 no es un archivo común</source>
            <translation>%1 não é um arquivo comum</translation>
        </message>
        <message>
            <source>%1 no es un archivo común.</source>
            <translation>%1 não é um arquivo comum.</translation>
        </message>
        <message>
            <source>%1 no es una carpeta</source>
            <translation>%1 não é uma pasta</translation>
        </message>
        <message>
            <source>%1 pasa por enlaces simbólicos que forman un ciclo (o son demasiados).</source>
            <translation>%1 passa por links simbólicos que formam um ciclo (ou são demais).</translation>
        </message>
        <message>
            <source>%1 pesa más de %2.</source>
            <translation>%1 tem mais de %2.</translation>
        </message>
        <message>
            <source>%1 pt</source>
            <translation>%1 pt</translation>
        </message>
        <message>
            <source>%1 puede haber quedado guardado a medias</source>
            <translation>%1 pode ter sido salvo só em parte</translation>
        </message>
        <message>
            <source>%1 quedó guardado a medias</source>
            <translation>%1 foi salvo só em parte</translation>
        </message>
        <message>
            <source>%1 rechazó la conexión: el puerto no está abierto.</source>
            <translation>%1 recusou a conexão: a porta não está aberta.</translation>
        </message>
        <message>
            <source>%1 se reemplazó por otro archivo mientras se preguntaba.</source>
            <translation>%1 foi substituído por outro arquivo enquanto a pergunta era feita.</translation>
        </message>
        <message>
            <source>%1 y %2</source>
            <translation>%1 e %2</translation>
        </message>
        <message>
            <source>%1 ya está guardado</source>
            <translation>%1 já está salvo</translation>
        </message>
        <message>
            <source>%1 ya existe en esa carpeta.</source>
            <translation>%1 já existe nessa pasta.</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco.</source>
            <translation>%1 já não está no disco.</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco: se borró o se movió mientras se preguntaba.</source>
            <translation>%1 não está mais no disco: foi apagado ou movido enquanto a pergunta era feita.</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%3 archivos omitidos (más de %1, o de %2 en UTF-16: demasiado grandes para abrirlos)</source>
            <translation>%3 arquivos omitidos (mais de %1, ou de %2 em UTF-16: grandes demais para abrir)</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>(eliminado)</source>
            <translation>(excluído)</translation>
        </message>
        <message>
            <source>(y %1 más)</source>
            <translation>(e mais %1)</translation>
        </message>
        <message>
            <source>) {</source>
            <translation>) {</translation>
        </message>
        <message>
            <source>), o línea:columna</source>
            <translation>), ou linha:coluna</translation>
        </message>
        <message>
            <source>, %1 lín.</source>
            <translation>, %1 lin.</translation>
        </message>
        <message>
            <source>. Usá +10 / -10 para moverte relativo.</source>
            <translation>. Use +10 / -10 para se mover em relação a ela.</translation>
        </message>
        <message>
            <source>/var/www/html  (vacío = carpeta del usuario)</source>
            <translation>/var/www/html  (vazio = pasta do usuário)</translation>
        </message>
        <message>
            <source>1 archivo</source>
            <translation>1 arquivo</translation>
        </message>
        <message>
            <source>1 archivo no coincide con «Incluir»</source>
            <translation>1 arquivo não corresponde a «Incluir»</translation>
        </message>
        <message>
            <source>1 archivo omitido (binario)</source>
            <translation>1 arquivo ignorado (binário)</translation>
        </message>
        <message>
            <source>1 archivo omitido (la expresión regular tarda demasiado)</source>
            <translation>1 arquivo ignorado (a expressão regular demora demais)</translation>
        </message>
        <message>
            <source>1 archivo omitido (más de %1, o de %2 en UTF-16: demasiado grande para abrirlo)</source>
            <translation>1 arquivo omitido (mais de %1, ou de %2 em UTF-16: grande demais para abrir)</translation>
        </message>
        <message>
            <source>1 carpeta</source>
            <translation>1 pasta</translation>
        </message>
        <message>
            <source>42</source>
            <translation>42</translation>
        </message>
        <message>
            <source>: sin errores de sintaxis</source>
            <translation>: sem erros de sintaxe</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
        <message>
            <source>; %1 sin cambiar</source>
            <translation>; %1 sem alterar</translation>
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
            <translation>ABERTOS</translation>
        </message>
        <message>
            <source>Abierto</source>
            <translation>Aberto</translation>
        </message>
        <message>
            <source>Abreviaturas Emmet con Tab (HTML y CSS)</source>
            <translation>Abreviações Emmet com Tab (HTML e CSS)</translation>
        </message>
        <message>
            <source>Abrir</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Abrir %1 puede agotar la memoria</source>
            <translation>Abrir %1 pode esgotar a memória</translation>
        </message>
        <message>
            <source>Abrir archivo</source>
            <translation>Abrir arquivo</translation>
        </message>
        <message>
            <source>Abrir carpeta</source>
            <translation>Abrir pasta</translation>
        </message>
        <message>
            <source>Abrir carpeta…</source>
            <translation>Abrir pasta…</translation>
        </message>
        <message>
            <source>Abrir como raíz</source>
            <translation>Abrir como raiz</translation>
        </message>
        <message>
            <source>Abrir con la app predeterminada</source>
            <translation>Abrir com o app padrão</translation>
        </message>
        <message>
            <source>Abrir en GitHub</source>
            <translation>Abrir no GitHub</translation>
        </message>
        <message>
            <source>Abrir en el navegador</source>
            <translation>Abrir no navegador</translation>
        </message>
        <message>
            <source>Abrir en la otra vista</source>
            <translation>Abrir na outra vista</translation>
        </message>
        <message>
            <source>Abrir igual</source>
            <translation>Abrir mesmo assim</translation>
        </message>
        <message>
            <source>Abrir igualmente</source>
            <translation>Abrir mesmo assim</translation>
        </message>
        <message>
            <source>Abrir los dos</source>
            <translation>Abrir os dois</translation>
        </message>
        <message>
            <source>Abrir reciente</source>
            <translation>Abrir recente</translation>
        </message>
        <message>
            <source>Abrir sitio web</source>
            <translation>Abrir site</translation>
        </message>
        <message>
            <source>Abrir terminal SSH</source>
            <translation>Abrir terminal SSH</translation>
        </message>
        <message>
            <source>Abrir terminal SSH aquí</source>
            <translation>Abrir terminal SSH aqui</translation>
        </message>
        <message>
            <source>Abrir terminal aquí</source>
            <translation>Abrir terminal aqui</translation>
        </message>
        <message>
            <source>Abrir una terminal</source>
            <translation>Abrir um terminal</translation>
        </message>
        <message>
            <source>Abrirlo como texto puede mostrar caracteres extraños y, si lo guardás, dañarlo.</source>
            <translation>Abri-lo como texto pode mostrar caracteres estranhos e, se você salvá-lo, danificá-lo.</translation>
        </message>
        <message>
            <source>Abrirlo ocupa unos %1 de memoria</source>
            <translation>Abri-lo ocupa cerca de %1 de memória</translation>
        </message>
        <message>
            <source>Abrir…</source>
            <translation>Abrir…</translation>
        </message>
        <message>
            <source>Abrí un archivo.</source>
            <translation>Abra um arquivo.</translation>
        </message>
        <message>
            <source>Abrí una carpeta (%1) para buscar entre sus archivos.</source>
            <translation>Abra uma pasta (%1) para buscar entre seus arquivos.</translation>
        </message>
        <message>
            <source>Abrí una carpeta de proyecto o elegí otra carpeta.</source>
            <translation>Abra uma pasta de projeto ou escolha outra pasta.</translation>
        </message>
        <message>
            <source>Abrí una carpeta para usar Git.</source>
            <translation>Abra uma pasta para usar o Git.</translation>
        </message>
        <message>
            <source>Abrí una carpeta primero</source>
            <translation>Abra uma pasta primeiro</translation>
        </message>
        <message>
            <source>Abrí una terminal (%1) para ejecutarlo a mano.</source>
            <translation>Abra um terminal (%1) para executá-lo manualmente.</translation>
        </message>
        <message>
            <source>Acceso denegado en %1. Revisá el usuario, la contraseña o la clave.</source>
            <translation>Acesso negado em %1. Verifique o usuário, a senha ou a chave.</translation>
        </message>
        <message>
            <source>Acceso denegado.</source>
            <translation>Acesso negado.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Aceptar certificados TLS no válidos o autofirmados</source>
            <translation>Aceitar certificados TLS inválidos ou autoassinados</translation>
        </message>
        <message>
            <source>Acerca de ZudeZAR</source>
            <translation>Sobre o ZudeZAR</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>Atual: %1</translation>
        </message>
        <message>
            <source>Actual: línea </source>
            <translation>Atual: linha </translation>
        </message>
        <message>
            <source>Actualizar</source>
            <translation>Atualizar</translation>
        </message>
        <message>
            <source>Actualizar (fetch)</source>
            <translation>Atualizar (fetch)</translation>
        </message>
        <message>
            <source>Agente SSH / ~/.ssh/config</source>
            <translation>Agente SSH / ~/.ssh/config</translation>
        </message>
        <message>
            <source>Ajuste de línea</source>
            <translation>Quebra de linha</translation>
        </message>
        <message>
            <source>Ajustes</source>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Ajustes (%1)</source>
            <translation>Ajustes (%1)</translation>
        </message>
        <message>
            <source>Ajustes…</source>
            <translation>Ajustes…</translation>
        </message>
        <message>
            <source>Al abrir</source>
            <translation>Ao abrir</translation>
        </message>
        <message>
            <source>Al abrir, restaurar las pestañas y carpetas de la última vez</source>
            <translation>Ao abrir, restaurar as abas e pastas da última vez</translation>
        </message>
        <message>
            <source>Al guardar</source>
            <translation>Ao salvar</translation>
        </message>
        <message>
            <source>Al guardar se reemplazarán por "?".</source>
            <translation>Ao salvar serão substituídos por "?".</translation>
        </message>
        <message>
            <source>Alguien lo modificó después de que lo abriste (%1). ¿Qué querés hacer?</source>
            <translation>Alguém o modificou depois que você o abriu (%1). O que deseja fazer?</translation>
        </message>
        <message>
            <source>Alguien lo modificó mientras se guardaba (%1); tu versión no lo reemplazó. ¿Qué querés hacer?</source>
            <translation>Alguém o modificou enquanto era salvo (%1); sua versão não o substituiu. O que você quer fazer?</translation>
        </message>
        <message>
            <source>Algunas macros guardadas no se pudieron leer; quedaron aparte en «%1».</source>
            <translation>Algumas macros salvas não puderam ser lidas; ficaram à parte em «%1».</translation>
        </message>
        <message>
            <source>Algunos elementos no se transfirieron; el resto sí:</source>
            <translation>Alguns itens não foram transferidos; o resto sim:</translation>
        </message>
        <message>
            <source>Ancho de tabulación: %1</source>
            <translation>Largura da tabulação: %1</translation>
        </message>
        <message>
            <source>Anterior</source>
            <translation>Anterior</translation>
        </message>
        <message>
            <source>Antes de guardar</source>
            <translation>Antes de salvar</translation>
        </message>
        <message>
            <source>Apariencia</source>
            <translation>Aparência</translation>
        </message>
        <message>
            <source>Apunta a %1. Si seguís, se reemplaza por el repositorio nuevo de GitHub.</source>
            <translation>Ele aponta para %1. Se continuar, será substituído pelo novo repositório do GitHub.</translation>
        </message>
        <message>
            <source>Archivo</source>
            <translation>Arquivo</translation>
        </message>
        <message>
            <source>Archivo demasiado grande</source>
            <translation>Arquivo grande demais</translation>
        </message>
        <message>
            <source>Archivos</source>
            <translation>Arquivos</translation>
        </message>
        <message>
            <source>Archivos nuevos</source>
            <translation>Arquivos novos</translation>
        </message>
        <message>
            <source>Archivos ya cambiados:</source>
            <translation>Arquivos já alterados:</translation>
        </message>
        <message>
            <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
            <translation>Tem certeza de que quer sair desta página? As alterações que você fez podem não ser salvas.</translation>
        </message>
        <message>
            <source>Atajos de teclado y comandos…</source>
            <translation>Atalhos de teclado e comandos…</translation>
        </message>
        <message>
            <source>Aumentar sangría</source>
            <translation>Aumentar indentação</translation>
        </message>
        <message>
            <source>Aumentar texto</source>
            <translation>Aumentar texto</translation>
        </message>
        <message>
            <source>Autenticación</source>
            <translation>Autenticação</translation>
        </message>
        <message>
            <source>Autocompletar</source>
            <translation>Autocompletar</translation>
        </message>
        <message>
            <source>Autocompletar palabras y funciones</source>
            <translation>Autocompletar palavras e funções</translation>
        </message>
        <message>
            <source>Avisar si el archivo cambió en el servidor antes de sobrescribirlo</source>
            <translation>Avisar se o arquivo mudou no servidor antes de sobrescrevê-lo</translation>
        </message>
        <message>
            <source>Ayuda</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>Ayudas al escribir</source>
            <translation>Ajudas de digitação</translation>
        </message>
        <message>
            <source>Añadido</source>
            <translation>Adicionado</translation>
        </message>
        <message>
            <source>Añadir</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Añadir carpeta al proyecto</source>
            <translation>Adicionar pasta ao projeto</translation>
        </message>
        <message>
            <source>Añadir cursor abajo</source>
            <translation>Adicionar cursor abaixo</translation>
        </message>
        <message>
            <source>Añadir cursor arriba</source>
            <translation>Adicionar cursor acima</translation>
        </message>
        <message>
            <source>Añadir servidor…</source>
            <translation>Adicionar servidor…</translation>
        </message>
        <message>
            <source>Añadir siguiente aparición</source>
            <translation>Adicionar próxima ocorrência</translation>
        </message>
        <message>
            <source>Bajar</source>
            <translation>Baixar</translation>
        </message>
        <message>
            <source>Barra de herramientas</source>
            <translation>Barra de ferramentas</translation>
        </message>
        <message>
            <source>Base64: codificar</source>
            <translation>Base64: codificar</translation>
        </message>
        <message>
            <source>Base64: decodificar</source>
            <translation>Base64: decodificar</translation>
        </message>
        <message>
            <source>Borrar la lista</source>
            <translation>Limpar a lista</translation>
        </message>
        <message>
            <source>Borrar marcas</source>
            <translation>Limpar marcas</translation>
        </message>
        <message>
            <source>Buscando…</source>
            <translation>Buscando…</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Buscar anterior</source>
            <translation>Buscar anterior</translation>
        </message>
        <message>
            <source>Buscar aquí</source>
            <translation>Buscar aqui</translation>
        </message>
        <message>
            <source>Buscar en archivos</source>
            <translation>Buscar em arquivos</translation>
        </message>
        <message>
            <source>Buscar en archivos…</source>
            <translation>Buscar em arquivos…</translation>
        </message>
        <message>
            <source>Buscar en el servidor…</source>
            <translation>Buscar no servidor…</translation>
        </message>
        <message>
            <source>Buscar en esta carpeta…</source>
            <translation>Buscar nesta pasta…</translation>
        </message>
        <message>
            <source>Buscar la selección en archivos</source>
            <translation>Buscar a seleção em arquivos</translation>
        </message>
        <message>
            <source>Buscar siguiente</source>
            <translation>Buscar próximo</translation>
        </message>
        <message>
            <source>Buscar solo en la selección</source>
            <translation>Buscar apenas na seleção</translation>
        </message>
        <message>
            <source>Buscar…</source>
            <translation>Buscar…</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el final</source>
            <translation>Busca reiniciada a partir do fim</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el principio</source>
            <translation>Busca reiniciada a partir do início</translation>
        </message>
        <message>
            <source>Búsquedas recientes</source>
            <translation>Buscas recentes</translation>
        </message>
        <message>
            <source>CONSTANTE</source>
            <translation>CONSTANTE</translation>
        </message>
        <message>
            <source>Cada parte del nombre entre «/» tiene que tener algo, y no puede ser «.» ni «..».</source>
            <translation>Cada parte do nome entre «/» precisa ter algo, e não pode ser «.» nem «..».</translation>
        </message>
        <message>
            <source>Calculando el resumen…</source>
            <translation>Calculando o resumo…</translation>
        </message>
        <message>
            <source>Cambiando la sangría…</source>
            <translation>Alterando a indentação…</translation>
        </message>
        <message>
            <source>Cambiar de rama</source>
            <translation>Trocar de branch</translation>
        </message>
        <message>
            <source>Cambiar de rama…</source>
            <translation>Trocar de branch…</translation>
        </message>
        <message>
            <source>Cambios (%1)</source>
            <translation>Alterações (%1)</translation>
        </message>
        <message>
            <source>Cambios externos</source>
            <translation>Alterações externas</translation>
        </message>
        <message>
            <source>Cancelado</source>
            <translation>Cancelado</translation>
        </message>
        <message>
            <source>Cancelado.</source>
            <translation>Cancelado.</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Caracteres: </source>
            <translation>Caracteres: </translation>
        </message>
        <message>
            <source>Carpeta local (opcional)</source>
            <translation>Pasta local (opcional)</translation>
        </message>
        <message>
            <source>Carpeta remota inicial</source>
            <translation>Pasta remota inicial</translation>
        </message>
        <message>
            <source>Carpeta superior</source>
            <translation>Pasta superior</translation>
        </message>
        <message>
            <source>Carpetas</source>
            <translation>Pastas</translation>
        </message>
        <message>
            <source>Carpetas del proyecto</source>
            <translation>Pastas do projeto</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Fechar</translation>
        </message>
        <message>
            <source>Cerrar (Esc)</source>
            <translation>Fechar (Esc)</translation>
        </message>
        <message>
            <source>Cerrar etiquetas HTML/XML</source>
            <translation>Fechar tags HTML/XML</translation>
        </message>
        <message>
            <source>Cerrar las de la derecha</source>
            <translation>Fechar as da direita</translation>
        </message>
        <message>
            <source>Cerrar las demás</source>
            <translation>Fechar as outras</translation>
        </message>
        <message>
            <source>Cerrar las demás pestañas</source>
            <translation>Fechar as outras abas</translation>
        </message>
        <message>
            <source>Cerrar las guardadas</source>
            <translation>Fechar as salvas</translation>
        </message>
        <message>
            <source>Cerrar panel</source>
            <translation>Fechar painel</translation>
        </message>
        <message>
            <source>Cerrar paréntesis, corchetes y comillas</source>
            <translation>Fechar parênteses, colchetes e aspas</translation>
        </message>
        <message>
            <source>Cerrar pestaña</source>
            <translation>Fechar aba</translation>
        </message>
        <message>
            <source>Cerrar sesión</source>
            <translation>Sair</translation>
        </message>
        <message>
            <source>Cerrar todas</source>
            <translation>Fechar todas</translation>
        </message>
        <message>
            <source>Cerrar todas las pestañas</source>
            <translation>Fechar todas as abas</translation>
        </message>
        <message>
            <source>Claro</source>
            <translation>Claro</translation>
        </message>
        <message>
            <source>Clave privada</source>
            <translation>Chave privada</translation>
        </message>
        <message>
            <source>Clic para escribir una ruta</source>
            <translation>Clique para digitar um caminho</translation>
        </message>
        <message>
            <source>Clientes, Producción…</source>
            <translation>Clientes, Produção…</translation>
        </message>
        <message>
            <source>Clonar</source>
            <translation>Clonar</translation>
        </message>
        <message>
            <source>Clonar aquí</source>
            <translation>Clonar aqui</translation>
        </message>
        <message>
            <source>Clonar en la otra vista</source>
            <translation>Clonar na outra vista</translation>
        </message>
        <message>
            <source>Clonar repositorio</source>
            <translation>Clonar repositório</translation>
        </message>
        <message>
            <source>Clonar repositorio…</source>
            <translation>Clonar repositório…</translation>
        </message>
        <message>
            <source>Clonar…</source>
            <translation>Clonar…</translation>
        </message>
        <message>
            <source>Codificación</source>
            <translation>Codificação</translation>
        </message>
        <message>
            <source>Codificación (convertir al guardar)</source>
            <translation>Codificação (converter ao salvar)</translation>
        </message>
        <message>
            <source>Codificar</source>
            <translation>Codificar</translation>
        </message>
        <message>
            <source>Codificar / decodificar</source>
            <translation>Codificar / decodificar</translation>
        </message>
        <message>
            <source>Comandos</source>
            <translation>Comandos</translation>
        </message>
        <message>
            <source>Comentando…</source>
            <translation>Comentando…</translation>
        </message>
        <message>
            <source>Comentar</source>
            <translation>Comentar</translation>
        </message>
        <message>
            <source>Comentar / descomentar</source>
            <translation>Comentar / descomentar</translation>
        </message>
        <message>
            <source>Compactar</source>
            <translation>Compactar</translation>
        </message>
        <message>
            <source>Compactar (minificar)</source>
            <translation>Compactar (minificar)</translation>
        </message>
        <message>
            <source>Compactar no está disponible para %1. Funciona con JSON, XML, CSS y HTML.</source>
            <translation>Compactar não está disponível para %1. Funciona com JSON, XML, CSS e HTML.</translation>
        </message>
        <message>
            <source>Comparación aproximada: hay demasiadas diferencias.</source>
            <translation>Comparação aproximada: há diferenças demais.</translation>
        </message>
        <message>
            <source>Comparar</source>
            <translation>Comparar</translation>
        </message>
        <message>
            <source>Comparar con Git (HEAD)</source>
            <translation>Comparar com o Git (HEAD)</translation>
        </message>
        <message>
            <source>Comparar con HEAD</source>
            <translation>Comparar com HEAD</translation>
        </message>
        <message>
            <source>Comparar con el portapapeles</source>
            <translation>Comparar com a área de transferência</translation>
        </message>
        <message>
            <source>Comparar con la otra vista</source>
            <translation>Comparar com a outra vista</translation>
        </message>
        <message>
            <source>Comparar con la versión guardada</source>
            <translation>Comparar com a versão salva</translation>
        </message>
        <message>
            <source>Completado</source>
            <translation>Concluído</translation>
        </message>
        <message>
            <source>Comprobando la codificación…</source>
            <translation>Verificando a codificação…</translation>
        </message>
        <message>
            <source>Comprobar</source>
            <translation>Verificar</translation>
        </message>
        <message>
            <source>Comprobar sintaxis</source>
            <translation>Verificar sintaxe</translation>
        </message>
        <message>
            <source>Con esto activado podés salir sin guardar y, al volver, encontrás todo como lo dejaste.</source>
            <translation>Com isto ativado você pode sair sem salvar e, ao voltar, encontra tudo como deixou.</translation>
        </message>
        <message>
            <source>Con estos %1 servidores la lista de sitios pasaría de %2, más de lo que el programa puede guardar; no se importó ninguno.</source>
            <translation>Com estes %1 servidores a lista de sites passaria de %2, mais do que o programa consegue salvar; nenhum foi importado.</translation>
        </message>
        <message>
            <source>Conectado a %1 (%2, %3)</source>
            <translation>Conectado a %1 (%2, %3)</translation>
        </message>
        <message>
            <source>Conectando con %1…</source>
            <translation>Conectando a %1…</translation>
        </message>
        <message>
            <source>Conectar</source>
            <translation>Conectar</translation>
        </message>
        <message>
            <source>Conectar a servidor</source>
            <translation>Conectar ao servidor</translation>
        </message>
        <message>
            <source>Conectar…</source>
            <translation>Conectar…</translation>
        </message>
        <message>
            <source>Conectate a un servidor SFTP en la pestaña Servidores para buscar allí.</source>
            <translation>Conecte-se a um servidor SFTP na aba Servidores para buscar nele.</translation>
        </message>
        <message>
            <source>Conectá tu cuenta con un token personal</source>
            <translation>Conecte sua conta com um token pessoal</translation>
        </message>
        <message>
            <source>Conectá tu cuenta de GitHub para ver tus repositorios.</source>
            <translation>Conecte sua conta do GitHub para ver seus repositórios.</translation>
        </message>
        <message>
            <source>Conexión cancelada.</source>
            <translation>Conexão cancelada.</translation>
        </message>
        <message>
            <source>Conexión correcta. %1 tiene %2 elementos.</source>
            <translation>Conexão bem-sucedida. %1 tem %2 itens.</translation>
        </message>
        <message>
            <source>Conexión rápida</source>
            <translation>Conexão rápida</translation>
        </message>
        <message>
            <source>Conexión rápida…</source>
            <translation>Conexão rápida…</translation>
        </message>
        <message>
            <source>Confirmar</source>
            <translation>Confirmar</translation>
        </message>
        <message>
            <source>Confirmar (commit)…</source>
            <translation>Confirmar (commit)…</translation>
        </message>
        <message>
            <source>Confirmar y enviar (push)</source>
            <translation>Confirmar e enviar (push)</translation>
        </message>
        <message>
            <source>Conflictos (%1)</source>
            <translation>Conflitos (%1)</translation>
        </message>
        <message>
            <source>Conservar ambos</source>
            <translation>Manter ambos</translation>
        </message>
        <message>
            <source>Conservar el del servidor</source>
            <translation>Manter o do servidor</translation>
        </message>
        <message>
            <source>Conservar el local</source>
            <translation>Manter o local</translation>
        </message>
        <message>
            <source>Conservar el nuevo</source>
            <translation>Manter o novo</translation>
        </message>
        <message>
            <source>Conservar lo no guardado entre sesiones (copias de seguridad automáticas)</source>
            <translation>Manter o que não foi salvo entre sessões (cópias de segurança automáticas)</translation>
        </message>
        <message>
            <source>Contando…</source>
            <translation>Contando…</translation>
        </message>
        <message>
            <source>Contraseña</source>
            <translation>Senha</translation>
        </message>
        <message>
            <source>Contraseña de %1</source>
            <translation>Senha de %1</translation>
        </message>
        <message>
            <source>Control de código</source>
            <translation>Controle de código</translation>
        </message>
        <message>
            <source>Control de código (Git)</source>
            <translation>Controle de código (Git)</translation>
        </message>
        <message>
            <source>Convertir a…</source>
            <translation>Converter para…</translation>
        </message>
        <message>
            <source>Convertir en slug</source>
            <translation>Converter em slug</translation>
        </message>
        <message>
            <source>Convertir igualmente</source>
            <translation>Converter mesmo assim</translation>
        </message>
        <message>
            <source>Convirtiendo…</source>
            <translation>Convertendo…</translation>
        </message>
        <message>
            <source>Copia de %1</source>
            <translation>Cópia de %1</translation>
        </message>
        <message>
            <source>Copia local del sitio</source>
            <translation>Cópia local do site</translation>
        </message>
        <message>
            <source>Copia local — volvé a cargar para ver la versión del servidor</source>
            <translation>Cópia local — recarregue para ver a versão do servidor</translation>
        </message>
        <message>
            <source>Copiado</source>
            <translation>Copiado</translation>
        </message>
        <message>
            <source>Copiando…</source>
            <translation>Copiando…</translation>
        </message>
        <message>
            <source>Copiar</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Copiar hash</source>
            <translation>Copiar hash</translation>
        </message>
        <message>
            <source>Copiar la dirección</source>
            <translation>Copiar o endereço</translation>
        </message>
        <message>
            <source>Copiar la ruta</source>
            <translation>Copiar o caminho</translation>
        </message>
        <message>
            <source>Copiar ruta</source>
            <translation>Copiar caminho</translation>
        </message>
        <message>
            <source>Copiar ruta relativa</source>
            <translation>Copiar caminho relativo</translation>
        </message>
        <message>
            <source>Corregir el último commit (amend)</source>
            <translation>Corrigir o último commit (amend)</translation>
        </message>
        <message>
            <source>Cortar</source>
            <translation>Recortar</translation>
        </message>
        <message>
            <source>Crear gist</source>
            <translation>Criar gist</translation>
        </message>
        <message>
            <source>Crear gist con la selección…</source>
            <translation>Criar gist com a seleção…</translation>
        </message>
        <message>
            <source>Crear pull request…</source>
            <translation>Criar pull request…</translation>
        </message>
        <message>
            <source>Crear repositorio</source>
            <translation>Criar repositório</translation>
        </message>
        <message>
            <source>Crear repositorio aquí</source>
            <translation>Criar repositório aqui</translation>
        </message>
        <message>
            <source>Crear un token en GitHub (permisos «repo» y «gist»)</source>
            <translation>Criar um token no GitHub (permissões «repo» e «gist»)</translation>
        </message>
        <message>
            <source>Cuenta de GitHub</source>
            <translation>Conta do GitHub</translation>
        </message>
        <message>
            <source>Cuenta de GitHub…</source>
            <translation>Conta do GitHub…</translation>
        </message>
        <message>
            <source>Datos</source>
            <translation>Dados</translation>
        </message>
        <message>
            <source>Decodificando…</source>
            <translation>Decodificando…</translation>
        </message>
        <message>
            <source>Del texto nuevo no quedó copia.</source>
            <translation>Não ficou cópia do texto novo.</translation>
        </message>
        <message>
            <source>Descargando %1…</source>
            <translation>Baixando %1…</translation>
        </message>
        <message>
            <source>Descargando…</source>
            <translation>Baixando…</translation>
        </message>
        <message>
            <source>Descargar</source>
            <translation>Baixar</translation>
        </message>
        <message>
            <source>Descargar aquí</source>
            <translation>Baixar aqui</translation>
        </message>
        <message>
            <source>Descargar…</source>
            <translation>Baixar…</translation>
        </message>
        <message>
            <source>Descartar</source>
            <translation>Descartar</translation>
        </message>
        <message>
            <source>Descartar cambios</source>
            <translation>Descartar alterações</translation>
        </message>
        <message>
            <source>Descartar cambios…</source>
            <translation>Descartar alterações…</translation>
        </message>
        <message>
            <source>Desconectar</source>
            <translation>Desconectar</translation>
        </message>
        <message>
            <source>Desconectar todo</source>
            <translation>Desconectar tudo</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>Desfazer</translation>
        </message>
        <message>
            <source>Deshaciendo…</source>
            <translation>Desfazendo…</translation>
        </message>
        <message>
            <source>Desplegar bloque</source>
            <translation>Expandir bloco</translation>
        </message>
        <message>
            <source>Desplegar todo</source>
            <translation>Expandir tudo</translation>
        </message>
        <message>
            <source>Despliegue</source>
            <translation>Implantação</translation>
        </message>
        <message>
            <source>Detectar a partir del contenido</source>
            <translation>Detectar a partir do conteúdo</translation>
        </message>
        <message>
            <source>Detectar la sangría de cada archivo</source>
            <translation>Detectar a indentação de cada arquivo</translation>
        </message>
        <message>
            <source>Detectar sangría</source>
            <translation>Detectar indentação</translation>
        </message>
        <message>
            <source>Detener</source>
            <translation>Parar</translation>
        </message>
        <message>
            <source>Detener el servidor PHP</source>
            <translation>Parar o servidor PHP</translation>
        </message>
        <message>
            <source>Detener la grabación</source>
            <translation>Parar a gravação</translation>
        </message>
        <message>
            <source>Diferencia anterior</source>
            <translation>Diferença anterior</translation>
        </message>
        <message>
            <source>Diferencia siguiente</source>
            <translation>Próxima diferença</translation>
        </message>
        <message>
            <source>Dirección no válida</source>
            <translation>Endereço inválido</translation>
        </message>
        <message>
            <source>Disponibles</source>
            <translation>Disponíveis</translation>
        </message>
        <message>
            <source>Distinguir mayúsculas</source>
            <translation>Diferenciar maiúsculas</translation>
        </message>
        <message>
            <source>Dividir</source>
            <translation>Dividir</translation>
        </message>
        <message>
            <source>Dividir el editor</source>
            <translation>Dividir o editor</translation>
        </message>
        <message>
            <source>Dividir en horizontal</source>
            <translation>Dividir na horizontal</translation>
        </message>
        <message>
            <source>Documento formateado</source>
            <translation>Documento formatado</translation>
        </message>
        <message>
            <source>Documento grande: la vista previa no se actualiza mientras escribís. Tocá «Actualizar» cuando quieras verla al día.</source>
            <translation>Documento grande: a pré-visualização não se atualiza enquanto você digita. Clique em «Atualizar» quando quiser vê-la em dia.</translation>
        </message>
        <message>
            <source>Documentos abiertos</source>
            <translation>Documentos abertos</translation>
        </message>
        <message>
            <source>Duplicar</source>
            <translation>Duplicar</translation>
        </message>
        <message>
            <source>Duplicar línea</source>
            <translation>Duplicar linha</translation>
        </message>
        <message>
            <source>Duplicar línea o selección</source>
            <translation>Duplicar linha ou seleção</translation>
        </message>
        <message>
            <source>Dónde buscar</source>
            <translation>Onde buscar</translation>
        </message>
        <message>
            <source>Edición</source>
            <translation>Edição</translation>
        </message>
        <message>
            <source>Editar servidor…</source>
            <translation>Editar servidor…</translation>
        </message>
        <message>
            <source>Editar…</source>
            <translation>Editar…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Editor de código para archivos locales y servidores</source>
            <translation>Editor de código para arquivos locais e servidores</translation>
        </message>
        <message>
            <source>Ejecutar</source>
            <translation>Executar</translation>
        </message>
        <message>
            <source>Ejecutar archivo</source>
            <translation>Executar arquivo</translation>
        </message>
        <message>
            <source>Ejecutar la macro varias veces</source>
            <translation>Executar a macro várias vezes</translation>
        </message>
        <message>
            <source>El archivo anida más de %1 elementos (línea %2); no se importa un archivo así.</source>
            <translation>O arquivo aninha mais de %1 elementos (linha %2); um arquivo assim não é importado.</translation>
        </message>
        <message>
            <source>El archivo declara entidades XML (línea %1); no se importa un archivo así.</source>
            <translation>O arquivo declara entidades XML (linha %1); um arquivo assim não é importado.</translation>
        </message>
        <message>
            <source>El archivo del servidor cambió desde que se listó su carpeta, o no se había listado. «Conservar ambos» sube el tuyo como «%1».</source>
            <translation>O arquivo do servidor mudou desde que sua pasta foi listada, ou ela não tinha sido listada. «Manter ambos» envia o seu como «%1».</translation>
        </message>
        <message>
            <source>El archivo es un programa que se está ejecutando.</source>
            <translation>O arquivo é um programa em execução.</translation>
        </message>
        <message>
            <source>El archivo local no es igual al que se descarga. «Conservar ambos» guarda el del servidor como «%1».</source>
            <translation>O arquivo local não é igual ao que está sendo baixado. «Manter ambos» salva o do servidor como «%1».</translation>
        </message>
        <message>
            <source>El archivo no es un XML válido (línea %1): %2</source>
            <translation>O arquivo não é um XML válido (linha %1): %2</translation>
        </message>
        <message>
            <source>El archivo no está en el último commit (HEAD) o no hay repositorio.</source>
            <translation>O arquivo não está no último commit (HEAD) ou não há repositório.</translation>
        </message>
        <message>
            <source>El archivo o la carpeta no existe.</source>
            <translation>O arquivo ou a pasta não existe.</translation>
        </message>
        <message>
            <source>El archivo que se estaba guardando sigue en %1.</source>
            <translation>O arquivo que estava sendo salvo continua em %1.</translation>
        </message>
        <message>
            <source>El archivo quedó como estaba. Liberá espacio en ese disco y volvé a guardar, o guardá una copia en otro lugar.</source>
            <translation>O arquivo ficou como estava. Libere espaço nesse disco e salve de novo, ou salve uma cópia em outro lugar.</translation>
        </message>
        <message>
            <source>El archivo se moverá a la papelera.</source>
            <translation>O arquivo será movido para a lixeira.</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite el servidor.</source>
            <translation>O arquivo excede o tamanho que o servidor aceita.</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite su disco.</source>
            <translation>O arquivo é maior do que o seu disco permite.</translation>
        </message>
        <message>
            <source>El archivo tiene otros nombres en el servidor (enlaces duros): un archivo nuevo en su lugar los separaría.</source>
            <translation>O arquivo tem outros nomes no servidor (links físicos): um arquivo novo no lugar dele os separaria.</translation>
        </message>
        <message>
            <source>El archivo tiene un texto demasiado largo en «%1» (línea %2): pasa de %3 caracteres.</source>
            <translation>O arquivo tem um texto longo demais em «%1» (linha %2): passa de %3 caracteres.</translation>
        </message>
        <message>
            <source>El archivo ya no está disponible (se reemplazó, o el disco de red lo perdió).</source>
            <translation>O arquivo não está mais disponível (foi substituído, ou o disco de rede o perdeu).</translation>
        </message>
        <message>
            <source>El cambio se aplica al reiniciar ZudeZAR.</source>
            <translation>A alteração se aplica ao reiniciar o ZudeZAR.</translation>
        </message>
        <message>
            <source>El certificado TLS de %1 no es válido. Si confiás en el servidor, activá «Aceptar certificados no válidos».</source>
            <translation>O certificado TLS de %1 não é válido. Se você confia no servidor, ative «Aceitar certificados inválidos».</translation>
        </message>
        <message>
            <source>El contenido anterior y el nuevo siguen guardados aparte: podés abrirlos para compararlos, o decidir en el próximo inicio.</source>
            <translation>O conteúdo anterior e o novo continuam guardados à parte: você pode abri-los para compará-los, ou decidir na próxima inicialização.</translation>
        </message>
        <message>
            <source>El disco de %1 dio un error</source>
            <translation>O disco de %1 deu um erro</translation>
        </message>
        <message>
            <source>El disco de %1 no está conectado</source>
            <translation>O disco de %1 não está conectado</translation>
        </message>
        <message>
            <source>El disco de red o el programa que lo montaba (como sshfs) se desconectó. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a conectar el disco y guardá de nuevo.</source>
            <translation>O disco de rede ou o programa que o montava (como sshfs) se desconectou. Seu texto continua na aba: salve-o em outro lugar, ou conecte o disco de novo e salve de novo.</translation>
        </message>
        <message>
            <source>El disco de red ya no encuentra %1</source>
            <translation>O disco de rede não encontra mais %1</translation>
        </message>
        <message>
            <source>El disco es de solo lectura.</source>
            <translation>O disco é somente leitura.</translation>
        </message>
        <message>
            <source>El disco no está conectado (se desconectó el disco de red o el programa que lo montaba).</source>
            <translation>O disco não está conectado (o disco de rede ou o programa que o montava se desconectou).</translation>
        </message>
        <message>
            <source>El disco no respondió a tiempo.</source>
            <translation>O disco não respondeu a tempo.</translation>
        </message>
        <message>
            <source>El dispositivo no está disponible.</source>
            <translation>O dispositivo não está disponível.</translation>
        </message>
        <message>
            <source>El enlace lleva fuera de la carpeta que se sube.</source>
            <translation>O link leva para fora da pasta que está sendo enviada.</translation>
        </message>
        <message>
            <source>El enlace no lleva a ningún archivo: su destino no existe o forma un ciclo.</source>
            <translation>O link não leva a nenhum arquivo: o destino não existe ou forma um ciclo.</translation>
        </message>
        <message>
            <source>El formateador no devolvió nada.</source>
            <translation>O formatador não retornou nada.</translation>
        </message>
        <message>
            <source>El formateador no terminó en %1 s y se detuvo.</source>
            <translation>O formatador não terminou em %1 s e foi interrompido.</translation>
        </message>
        <message>
            <source>El historial para deshacer de «%1» llegó a su límite en el disco: se descartaron los pasos más antiguos.</source>
            <translation>O histórico de desfazer de «%1» chegou ao limite no disco: os passos mais antigos foram descartados.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: el servidor envió una entrada de más de %2 KiB.</source>
            <translation>A listagem de %1 foi interrompida: o servidor enviou uma entrada de mais de %2 KiB.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: supera los %2.</source>
            <translation>A listagem de %1 foi interrompida: passa de %2.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: tiene más de %2 elementos.</source>
            <translation>A listagem de %1 foi interrompida: ela tem mais de %2 itens.</translation>
        </message>
        <message>
            <source>El llavero del sistema no está disponible</source>
            <translation>O chaveiro do sistema não está disponível</translation>
        </message>
        <message>
            <source>El nombre de usuario no es válido.</source>
            <translation>O nome de usuário não é válido.</translation>
        </message>
        <message>
            <source>El nombre del servidor no es válido: usá letras, números, puntos y guiones, o una dirección IP.</source>
            <translation>O nome do servidor não é válido: use letras, números, pontos e hifens, ou um endereço IP.</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo para el disco local.</source>
            <translation>O nome é longo demais para o disco local.</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo.</source>
            <translation>O nome é longo demais.</translation>
        </message>
        <message>
            <source>El nombre no puede contener el carácter nulo.</source>
            <translation>O nome não pode conter o caractere nulo.</translation>
        </message>
        <message>
            <source>El nombre no puede contener «/» ni ser «.» o «..».</source>
            <translation>O nome não pode conter «/» nem ser «.» ou «..».</translation>
        </message>
        <message>
            <source>El nombre tiene caracteres de control, que FTP no puede transferir.</source>
            <translation>O nome tem caracteres de controle, que o FTP não consegue transferir.</translation>
        </message>
        <message>
            <source>El nombre «%1» es demasiado largo para ser el de un archivo: ZudeZAR no lo abre.</source>
            <translation>O nome «%1» é longo demais para ser o de um arquivo: o ZudeZAR não o abre.</translation>
        </message>
        <message>
            <source>El nombre «%1» no es texto UTF-8 válido: ZudeZAR no lo abre para no abrir otro archivo en su lugar.</source>
            <translation>O nome «%1» não é texto UTF-8 válido: o ZudeZAR não o abre para não abrir outro arquivo no lugar dele.</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa falló (señal %1).</source>
            <translation>O processo que desenhava a pré-visualização falhou (sinal %1).</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa fue cerrado desde afuera (señal %1).</source>
            <translation>O processo que desenhava a pré-visualização foi fechado de fora (sinal %1).</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó con el código %1.</source>
            <translation>O processo que desenhava a pré-visualização terminou com o código %1.</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó.</source>
            <translation>O processo que desenhava a pré-visualização terminou.</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre las direcciones (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiala para abrirla en un navegador.</source>
            <translation>O programa da área de trabalho que abre os endereços (xdg-open) terminou com um erro (código %1) e não abriu:

%2

Copie-o para abri-lo em um navegador.</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre los archivos (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiá la ruta para abrirla de otro modo.</source>
            <translation>O programa da área de trabalho que abre os arquivos (xdg-open) terminou com um erro (código %1) e não abriu:

%2

Copie o caminho para abri-lo de outro modo.</translation>
        </message>
        <message>
            <source>El puerto tiene que estar entre 1 y 65535.</source>
            <translation>A porta precisa estar entre 1 e 65535.</translation>
        </message>
        <message>
            <source>El repositorio de %1 pertenece a otro usuario y git no lo abre (dubious ownership). Si confiás en esta carpeta, agregala como segura con el comando que indica git:</source>
            <translation>O repositório de %1 pertence a outro usuário e o git não o abre (dubious ownership). Se você confia nesta pasta, adicione-a como segura com o comando indicado pelo git:</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2, fuera de la carpeta abierta. ZudeZAR no lo usa.</source>
            <translation>O repositório de %1 tem sua árvore de trabalho em %2, fora da pasta aberta. O ZudeZAR não o usa.</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2. ZudeZAR leerá y vigilará esa carpeta.</source>
            <translation>O repositório de %1 tem sua árvore de trabalho em %2. O ZudeZAR vai ler e vigiar essa pasta.</translation>
        </message>
        <message>
            <source>El repositorio de %1 toma %2 como su árbol de trabajo. ZudeZAR no usa la raíz del sistema ni la carpeta personal como repositorio.</source>
            <translation>O repositório de %1 toma %2 como sua árvore de trabalho. O ZudeZAR não usa a raiz do sistema nem a pasta pessoal como repositório.</translation>
        </message>
        <message>
            <source>El repositorio no tiene un remoto «origin».</source>
            <translation>O repositório não tem um remoto «origin».</translation>
        </message>
        <message>
            <source>El repositorio ya tiene un remoto «origin»</source>
            <translation>O repositório já tem um remoto «origin»</translation>
        </message>
        <message>
            <source>El resultado ocuparía más de %1 MB.</source>
            <translation>O resultado ocuparia mais de %1 MB.</translation>
        </message>
        <message>
            <source>El servidor dejó de enviar el listado; su conexión pasó a otra transferencia.</source>
            <translation>O servidor parou de enviar a listagem; a conexão passou para outra transferência.</translation>
        </message>
        <message>
            <source>El servidor del disco de red ya no reconoce el archivo o su carpeta (se borró, se reemplazó o el servidor se reinició). Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a montar el disco y guardá de nuevo.</source>
            <translation>O servidor do disco de rede não reconhece mais o arquivo ou sua pasta (foi apagado, substituído ou o servidor foi reiniciado). Seu texto continua na aba: salve-o em outro lugar, ou monte o disco de novo e salve de novo.</translation>
        </message>
        <message>
            <source>El servidor envió un paquete SFTP demasiado grande.</source>
            <translation>O servidor enviou um pacote SFTP grande demais.</translation>
        </message>
        <message>
            <source>El servidor no aceptó el modo binario.</source>
            <translation>O servidor não aceitou o modo binário.</translation>
        </message>
        <message>
            <source>El servidor no admite FTPS (TLS). Probá con FTP simple.</source>
            <translation>O servidor não aceita FTPS (TLS). Tente com FTP simples.</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto a %1.</source>
            <translation>O servidor não permite criar um arquivo temporário junto a %1.</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto al archivo.</source>
            <translation>O servidor não permite criar um arquivo temporário junto ao arquivo.</translation>
        </message>
        <message>
            <source>El servidor no deja dar a un archivo nuevo el dueño de %1.</source>
            <translation>O servidor não permite dar a um arquivo novo o dono de %1.</translation>
        </message>
        <message>
            <source>El servidor no deja dar al archivo temporal los permisos del archivo (%1): reemplazarlo lo dejaría a la vista de más usuarios.</source>
            <translation>O servidor não permite dar ao arquivo temporário as permissões do arquivo (%1): substituí-lo o deixaria visível a mais usuários.</translation>
        </message>
        <message>
            <source>El servidor no deja reemplazar archivos en esta carpeta a través de un archivo temporal.</source>
            <translation>O servidor não permite substituir arquivos nesta pasta por meio de um arquivo temporário.</translation>
        </message>
        <message>
            <source>El servidor no deja renombrar un archivo temporal sobre el archivo.</source>
            <translation>O servidor não permite renomear um arquivo temporário sobre o arquivo.</translation>
        </message>
        <message>
            <source>El servidor no entregó el archivo.</source>
            <translation>O servidor não entregou o arquivo.</translation>
        </message>
        <message>
            <source>El servidor no muestra el dueño ni el grupo de los archivos: un archivo nuevo en su lugar podría cambiarlos sin que se note.</source>
            <translation>O servidor não mostra o dono nem o grupo dos arquivos: um arquivo novo no lugar poderia mudá-los sem que se perceba.</translation>
        </message>
        <message>
            <source>El servidor no permite retomar una transferencia.</source>
            <translation>O servidor não permite retomar uma transferência.</translation>
        </message>
        <message>
            <source>El servidor no sabe reemplazar %1 de una vez.</source>
            <translation>O servidor não sabe substituir %1 de uma vez.</translation>
        </message>
        <message>
            <source>El servidor no tiene espacio libre.</source>
            <translation>O servidor não tem espaço livre.</translation>
        </message>
        <message>
            <source>El servidor no tiene habilitado SFTP.</source>
            <translation>O servidor não tem o SFTP habilitado.</translation>
        </message>
        <message>
            <source>El servidor rechazó la operación</source>
            <translation>O servidor recusou a operação</translation>
        </message>
        <message>
            <source>El servidor rechazó la orden.</source>
            <translation>O servidor recusou o comando.</translation>
        </message>
        <message>
            <source>El servidor respondió algo inesperado.</source>
            <translation>O servidor respondeu algo inesperado.</translation>
        </message>
        <message>
            <source>El servidor ya no existe.</source>
            <translation>O servidor não existe mais.</translation>
        </message>
        <message>
            <source>El texto es demasiado largo para el formateador (hasta %1 millones de caracteres).</source>
            <translation>O texto é longo demais para o formatador (até %1 milhões de caracteres).</translation>
        </message>
        <message>
            <source>El texto no es %1 válido.</source>
            <translation>O texto não é %1 válido.</translation>
        </message>
        <message>
            <source>El texto nuevo quedó a salvo aparte.</source>
            <translation>O texto novo ficou a salvo à parte.</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que UTF-8 no puede guardar.</source>
            <translation>O texto tem caracteres que o UTF-8 não consegue guardar.</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que no existen en la codificación %1.</source>
            <translation>O texto tem caracteres que não existem na codificação %1.</translation>
        </message>
        <message>
            <source>El token de GitHub no es válido o expiró.</source>
            <translation>O token do GitHub é inválido ou expirou.</translation>
        </message>
        <message>
            <source>El token de GitHub se guardó solo para esta sesión.</source>
            <translation>O token do GitHub foi salvo apenas para esta sessão.</translation>
        </message>
        <message>
            <source>El ítem está en uso.</source>
            <translation>O item está em uso.</translation>
        </message>
        <message>
            <source>El último guardado de este archivo no terminó y el archivo del servidor ya no es el que se leyó (%1): puede haber quedado a medias. ¿Qué querés hacer?</source>
            <translation>O último salvamento deste arquivo não terminou e o arquivo do servidor já não é o que foi lido (%1): pode ter ficado escrito só em parte. O que você quer fazer?</translation>
        </message>
        <message>
            <source>Elegir…</source>
            <translation>Escolher…</translation>
        </message>
        <message>
            <source>Elegí archivos o carpetas para subir a %1</source>
            <translation>Escolha arquivos ou pastas para enviar para %1</translation>
        </message>
        <message>
            <source>Elegí archivos para editar o una carpeta para abrirla como proyecto</source>
            <translation>Escolha arquivos para editar ou uma pasta para abrir como projeto</translation>
        </message>
        <message>
            <source>Elegí dónde guardar «%1»</source>
            <translation>Escolha onde salvar «%1»</translation>
        </message>
        <message>
            <source>Elegí la carpeta donde crear el repositorio</source>
            <translation>Escolha a pasta onde criar o repositório</translation>
        </message>
        <message>
            <source>Elegí sitemanager.xml (en ~/.config/filezilla/ o exportado desde FileZilla › Archivo › Exportar)</source>
            <translation>Escolha sitemanager.xml (em ~/.config/filezilla/ ou exportado pelo FileZilla › Arquivo › Exportar)</translation>
        </message>
        <message>
            <source>Elegí una carpeta de proyecto</source>
            <translation>Escolha uma pasta de projeto</translation>
        </message>
        <message>
            <source>Eliminado</source>
            <translation>Excluído</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Eliminar la última macro guardada</source>
            <translation>Excluir a última macro salva</translation>
        </message>
        <message>
            <source>Eliminar línea</source>
            <translation>Excluir linha</translation>
        </message>
        <message>
            <source>Eliminar…</source>
            <translation>Excluir…</translation>
        </message>
        <message>
            <source>Emmet</source>
            <translation>Emmet</translation>
        </message>
        <message>
            <source>Empezar a grabar</source>
            <translation>Começar a gravar</translation>
        </message>
        <message>
            <source>En %1 ahora hay otro archivo, que queda como está.</source>
            <translation>Em %1 agora há outro arquivo, que fica como está.</translation>
        </message>
        <message>
            <source>En conflicto</source>
            <translation>Em conflito</translation>
        </message>
        <message>
            <source>En disco</source>
            <translation>No disco</translation>
        </message>
        <message>
            <source>En la barra de herramientas</source>
            <translation>Na barra de ferramentas</translation>
        </message>
        <message>
            <source>En la carpeta local hay un enlace o un archivo con ese nombre: se dejó como estaba.</source>
            <translation>Na pasta local há um link ou um arquivo com esse nome: ele foi deixado como estava.</translation>
        </message>
        <message>
            <source>Entidades</source>
            <translation>Entidades</translation>
        </message>
        <message>
            <source>Enviar (push)</source>
            <translation>Enviar (push)</translation>
        </message>
        <message>
            <source>Error al subir %1: %2</source>
            <translation>Erro ao enviar %1: %2</translation>
        </message>
        <message>
            <source>Error al subir: %1</source>
            <translation>Erro ao enviar: %1</translation>
        </message>
        <message>
            <source>Error de JavaScript</source>
            <translation>Erro de JavaScript</translation>
        </message>
        <message>
            <source>Error de lectura o escritura del disco.</source>
            <translation>Erro de leitura ou gravação do disco.</translation>
        </message>
        <message>
            <source>Error de sintaxis</source>
            <translation>Erro de sintaxe</translation>
        </message>
        <message>
            <source>Error del sistema: %1.</source>
            <translation>Erro do sistema: %1.</translation>
        </message>
        <message>
            <source>Es una carpeta.</source>
            <translation>É uma pasta.</translation>
        </message>
        <message>
            <source>Escapar</source>
            <translation>Escapar</translation>
        </message>
        <message>
            <source>Escapar cadena (\n, \")</source>
            <translation>Escapar string (\n, \")</translation>
        </message>
        <message>
            <source>Escribir directamente</source>
            <translation>Escrever diretamente</translation>
        </message>
        <message>
            <source>Escribí un comando…  (Tip: «&gt;» no hace falta)</source>
            <translation>Digite um comando…  (Dica: «&gt;» não é necessário)</translation>
        </message>
        <message>
            <source>Escribí un mensaje para el commit.</source>
            <translation>Escreva uma mensagem para o commit.</translation>
        </message>
        <message>
            <source>Escritura</source>
            <translation>Escrita</translation>
        </message>
        <message>
            <source>Espacio fijo</source>
            <translation>Espaço fixo</translation>
        </message>
        <message>
            <source>Espacio flexible</source>
            <translation>Espaço flexível</translation>
        </message>
        <message>
            <source>Espacios a tabs</source>
            <translation>Espaços para tabs</translation>
        </message>
        <message>
            <source>Espacios iniciales → tabulaciones</source>
            <translation>Espaços iniciais → tabulações</translation>
        </message>
        <message>
            <source>Espacios: %1</source>
            <translation>Espaços: %1</translation>
        </message>
        <message>
            <source>Esperando el texto de otro programa, que todavía no lo entregó. Esc cancela.</source>
            <translation>Aguardando o texto de outro programa, que ainda não o entregou. Esc cancela.</translation>
        </message>
        <message>
            <source>Esta acción no se puede deshacer.</source>
            <translation>Esta ação não pode ser desfeita.</translation>
        </message>
        <message>
            <source>Esta operación no se admite para este ítem o en este disco.</source>
            <translation>Esta operação não é suportada para este item ou neste disco.</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, que cuentan como %2 (las imágenes incrustadas, los scripts y los trazados cuentan un octavo), y la vista previa muestra documentos de hasta %3.</source>
            <translation>Este documento é grande demais para a pré-visualização: tem %1, que contam como %2 (as imagens incorporadas, os scripts e os traçados contam um oitavo), e a pré-visualização mostra documentos de até %3.</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, y la vista previa muestra documentos de hasta %2.</source>
            <translation>Este documento é grande demais para a pré-visualização: tem %1, e a pré-visualização mostra documentos de até %2.</translation>
        </message>
        <message>
            <source>Estos archivos ya tenían el reemplazo; los demás quedaron como estaban:</source>
            <translation>Estes arquivos já tinham a substituição; os demais ficaram como estavam:</translation>
        </message>
        <message>
            <source>Excluir</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Expandir abreviatura (Emmet)</source>
            <translation>Expandir abreviação (Emmet)</translation>
        </message>
        <message>
            <source>Explorador</source>
            <translation>Explorador</translation>
        </message>
        <message>
            <source>Expresión regular</source>
            <translation>Expressão regular</translation>
        </message>
        <message>
            <source>Expresión regular no válida</source>
            <translation>Expressão regular inválida</translation>
        </message>
        <message>
            <source>FTP envía la contraseña sin cifrar. Si el servidor lo admite, usá FTPS o SFTP.</source>
            <translation>O FTP envia a senha sem criptografia. Se o servidor permitir, use FTPS ou SFTP.</translation>
        </message>
        <message>
            <source>FTPS explícito (TLS)</source>
            <translation>FTPS explícito (TLS)</translation>
        </message>
        <message>
            <source>FTPS implícito</source>
            <translation>FTPS implícito</translation>
        </message>
        <message>
            <source>Falló el modo activo. Probá activar «Modo pasivo» en el sitio.</source>
            <translation>O modo ativo falhou. Tente ativar «Modo passivo» no site.</translation>
        </message>
        <message>
            <source>Falló el modo pasivo. Probá desactivar «Modo pasivo» en el sitio.</source>
            <translation>O modo passivo falhou. Tente desativar «Modo passivo» no site.</translation>
        </message>
        <message>
            <source>Falló la conexión segura (TLS) con GitHub.</source>
            <translation>Falha na conexão segura (TLS) com o GitHub.</translation>
        </message>
        <message>
            <source>Falló la negociación TLS con %1.</source>
            <translation>A negociação TLS com %1 falhou.</translation>
        </message>
        <message>
            <source>Falló la subida.</source>
            <translation>O envio falhou.</translation>
        </message>
        <message>
            <source>Falló la subida: el servidor guardó %1 de %2 bytes.</source>
            <translation>Falha no envio: o servidor gravou %1 de %2 bytes.</translation>
        </message>
        <message>
            <source>Falló la transferencia (error %1 de libcurl).</source>
            <translation>A transferência falhou (erro %1 da libcurl).</translation>
        </message>
        <message>
            <source>Falta completar el campo «Servidor».</source>
            <translation>Preencha o campo «Servidor».</translation>
        </message>
        <message>
            <source>Falta el mensaje</source>
            <translation>Falta a mensagem</translation>
        </message>
        <message>
            <source>Falta el token de GitHub</source>
            <translation>Falta o token do GitHub</translation>
        </message>
        <message>
            <source>Falta la biblioteca de formato (%1).</source>
            <translation>Falta a biblioteca de formatação (%1).</translation>
        </message>
        <message>
            <source>Falta marked.js</source>
            <translation>Falta o marked.js</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Filtrar</translation>
        </message>
        <message>
            <source>Filtrar ramas</source>
            <translation>Filtrar branches</translation>
        </message>
        <message>
            <source>Filtrar repositorios</source>
            <translation>Filtrar repositórios</translation>
        </message>
        <message>
            <source>Fin de archivo</source>
            <translation>Fim do arquivo</translation>
        </message>
        <message>
            <source>Fin de línea</source>
            <translation>Fim de linha</translation>
        </message>
        <message>
            <source>Formateando…</source>
            <translation>Formatando…</translation>
        </message>
        <message>
            <source>Formatear</source>
            <translation>Formatar</translation>
        </message>
        <message>
            <source>Formatear documento</source>
            <translation>Formatar documento</translation>
        </message>
        <message>
            <source>Formatear selección</source>
            <translation>Formatar seleção</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>Formato</translation>
        </message>
        <message>
            <source>Fragmento</source>
            <translation>Fragmento</translation>
        </message>
        <message>
            <source>Fuente</source>
            <translation>Fonte</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Geral</translation>
        </message>
        <message>
            <source>Gestor de servidores</source>
            <translation>Gerenciador de servidores</translation>
        </message>
        <message>
            <source>Gestor de servidores…</source>
            <translation>Gerenciador de servidores…</translation>
        </message>
        <message>
            <source>Gist creado — URL copiada</source>
            <translation>Gist criado — URL copiada</translation>
        </message>
        <message>
            <source>Git</source>
            <translation>Git</translation>
        </message>
        <message>
            <source>Git no acepta ese nombre de rama. Un nombre de rama no puede tener espacios, caracteres de control ni ~ ^ : ? * [ \, ni «..» o «@{», ni empezar con «-» o «.», ni terminar en «/», «.» o «.lock».</source>
            <translation>O Git não aceita esse nome de branch. Um nome de branch não pode ter espaços, caracteres de controle nem ~ ^ : ? * [ \, nem «..» ou «@{», nem começar com «-» ou «.», nem terminar em «/», «.» ou «.lock».</translation>
        </message>
        <message>
            <source>Git no pudo leer el estado del repositorio.</source>
            <translation>O Git não conseguiu ler o estado do repositório.</translation>
        </message>
        <message>
            <source>Git no puede usar el repositorio de %1:</source>
            <translation>O Git não pode usar o repositório de %1:</translation>
        </message>
        <message>
            <source>Git no respondió en %1 s y se detuvo. Puede que un archivo que git lee (.gitignore, .git/HEAD o uno que incluya la configuración) no sea un archivo común.</source>
            <translation>O Git não respondeu em %1 s e foi parado. Talvez um arquivo que o git lê (.gitignore, .git/HEAD ou um incluído pela configuração) não seja um arquivo comum.</translation>
        </message>
        <message>
            <source>Git no sabe quién firma el commit. Poné tu nombre y tu correo, por ejemplo desde la terminal: «git config --global user.name "Tu Nombre"» y «git config --global user.email tu@correo»; después volvé a confirmar.</source>
            <translation>O Git não sabe quem assina o commit. Defina seu nome e seu e-mail, por exemplo pelo terminal: «git config --global user.name "Tu Nombre"» e «git config --global user.email tu@correo»; depois confirme de novo.</translation>
        </message>
        <message>
            <source>Git toma el nombre «-» como la rama anterior; no se puede cambiar a una rama que se llame así.</source>
            <translation>O Git entende o nome «-» como o branch anterior; não é possível trocar para um branch com esse nome.</translation>
        </message>
        <message>
            <source>Git trabaja sobre una carpeta de proyecto.</source>
            <translation>O Git trabalha sobre uma pasta de projeto.</translation>
        </message>
        <message>
            <source>Git: no se pudo actualizar (fetch)</source>
            <translation>Git: não foi possível atualizar (fetch)</translation>
        </message>
        <message>
            <source>Git: no se pudo cambiar de rama</source>
            <translation>Git: não foi possível trocar de branch</translation>
        </message>
        <message>
            <source>Git: no se pudo confirmar (commit)</source>
            <translation>Git: não foi possível confirmar (commit)</translation>
        </message>
        <message>
            <source>Git: no se pudo descartar los cambios</source>
            <translation>Git: não foi possível descartar as alterações</translation>
        </message>
        <message>
            <source>Git: no se pudo enviar (push)</source>
            <translation>Git: não foi possível enviar (push)</translation>
        </message>
        <message>
            <source>Git: no se pudo guardar en stash</source>
            <translation>Git: não foi possível guardar no stash</translation>
        </message>
        <message>
            <source>Git: no se pudo preparar los cambios</source>
            <translation>Git: não foi possível preparar as alterações</translation>
        </message>
        <message>
            <source>Git: no se pudo quitar del índice</source>
            <translation>Git: não foi possível remover do índice</translation>
        </message>
        <message>
            <source>Git: no se pudo recuperar el stash</source>
            <translation>Git: não foi possível recuperar o stash</translation>
        </message>
        <message>
            <source>Git: no se pudo traer (pull)</source>
            <translation>Git: não foi possível trazer (pull)</translation>
        </message>
        <message>
            <source>GitHub</source>
            <translation>GitHub</translation>
        </message>
        <message>
            <source>GitHub respondió una dirección para clonar que no es de %1: «%2». No se usó: no se envió ni se guardó nada.</source>
            <translation>O GitHub respondeu um endereço para clonar que não é de %1: «%2». Não foi usado: nada foi enviado nem salvo.</translation>
        </message>
        <message>
            <source>Grabando macro</source>
            <translation>Gravando macro</translation>
        </message>
        <message>
            <source>Grabando macro… (%1 otra vez no; usá «Detener»)</source>
            <translation>Gravando macro… (%1 de novo não; use «Parar»)</translation>
        </message>
        <message>
            <source>Grabar macro</source>
            <translation>Gravar macro</translation>
        </message>
        <message>
            <source>Grupo (opcional)</source>
            <translation>Grupo (opcional)</translation>
        </message>
        <message>
            <source>Guardado interrumpido: %1</source>
            <translation>Salvamento interrompido: %1</translation>
        </message>
        <message>
            <source>Guardando…</source>
            <translation>Salvando…</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Salvar</translation>
        </message>
        <message>
            <source>Guardar automáticamente los archivos locales al dejar de escribir</source>
            <translation>Salvar automaticamente os arquivos locais ao parar de digitar</translation>
        </message>
        <message>
            <source>Guardar cambios en stash</source>
            <translation>Guardar alterações no stash</translation>
        </message>
        <message>
            <source>Guardar como UTF-8</source>
            <translation>Salvar como UTF-8</translation>
        </message>
        <message>
            <source>Guardar como…</source>
            <translation>Salvar como…</translation>
        </message>
        <message>
            <source>Guardar con la copia junto al archivo</source>
            <translation>Salvar com a cópia junto ao arquivo</translation>
        </message>
        <message>
            <source>Guardar con pérdida</source>
            <translation>Salvar com perda</translation>
        </message>
        <message>
            <source>Guardar la contraseña en el llavero</source>
            <translation>Salvar a senha no chaveiro</translation>
        </message>
        <message>
            <source>Guardar la macro…</source>
            <translation>Salvar a macro…</translation>
        </message>
        <message>
            <source>Guardar macro</source>
            <translation>Salvar macro</translation>
        </message>
        <message>
            <source>Guardar todo</source>
            <translation>Salvar tudo</translation>
        </message>
        <message>
            <source>Guardar una copia…</source>
            <translation>Salvar uma cópia…</translation>
        </message>
        <message>
            <source>Guardar…</source>
            <translation>Salvar…</translation>
        </message>
        <message>
            <source>Guardá tus servidores SFTP, FTP o FTPS para editar sus archivos directamente.</source>
            <translation>Salve seus servidores SFTP, FTP ou FTPS para editar os arquivos diretamente.</translation>
        </message>
        <message>
            <source>Guía de columna: %1</source>
            <translation>Guia de coluna: %1</translation>
        </message>
        <message>
            <source>Guía de columna: no</source>
            <translation>Guia de coluna: não</translation>
        </message>
        <message>
            <source>Guías de sangría</source>
            <translation>Guias de indentação</translation>
        </message>
        <message>
            <source>HTML: codificar entidades</source>
            <translation>HTML: codificar entidades</translation>
        </message>
        <message>
            <source>HTML: decodificar entidades</source>
            <translation>HTML: decodificar entidades</translation>
        </message>
        <message>
            <source>Hacer lo mismo con los demás</source>
            <translation>Fazer o mesmo com os demais</translation>
        </message>
        <message>
            <source>Hash</source>
            <translation>Hash</translation>
        </message>
        <message>
            <source>Hay archivos en conflicto. Resolvé cada conflicto, prepará esos archivos y volvé a confirmar.</source>
            <translation>Há arquivos em conflito. Resolva cada conflito, prepare esses arquivos e confirme de novo.</translation>
        </message>
        <message>
            <source>Hay archivos subiéndose a un servidor</source>
            <translation>Há arquivos sendo enviados a um servidor</translation>
        </message>
        <message>
            <source>Hay caracteres que no existen en %1</source>
            <translation>Há caracteres que não existem em %1</translation>
        </message>
        <message>
            <source>Hay demasiados archivos abiertos.</source>
            <translation>Há arquivos abertos demais.</translation>
        </message>
        <message>
            <source>Hay demasiados enlaces simbólicos en la ruta.</source>
            <translation>Há links simbólicos demais no caminho.</translation>
        </message>
        <message>
            <source>Herramientas</source>
            <translation>Ferramentas</translation>
        </message>
        <message>
            <source>Hexadecimal → texto</source>
            <translation>Hexadecimal → texto</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>Histórico</translation>
        </message>
        <message>
            <source>Hubo un error de lectura o escritura en el disco (puede estar fallando o desconectado). Tu texto sigue en la pestaña: guardalo en otro lugar.</source>
            <translation>Houve um erro de leitura ou gravação no disco (ele pode estar falhando ou desconectado). Seu texto continua na aba: salve-o em outro lugar.</translation>
        </message>
        <message>
            <source>Idioma</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Ignorar</source>
            <translation>Ignorar</translation>
        </message>
        <message>
            <source>Ignorar espacios</source>
            <translation>Ignorar espaços</translation>
        </message>
        <message>
            <source>Importación terminada</source>
            <translation>Importação concluída</translation>
        </message>
        <message>
            <source>Importar</source>
            <translation>Importar</translation>
        </message>
        <message>
            <source>Importar de FileZilla…</source>
            <translation>Importar do FileZilla…</translation>
        </message>
        <message>
            <source>Importar de ~/.ssh/config</source>
            <translation>Importar de ~/.ssh/config</translation>
        </message>
        <message>
            <source>Imprimir…</source>
            <translation>Imprimir…</translation>
        </message>
        <message>
            <source>Incluir (p. ej. *.php, *.js)</source>
            <translation>Incluir (ex.: *.php, *.js)</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Inserir</translation>
        </message>
        <message>
            <source>Insertar Lorem ipsum</source>
            <translation>Inserir Lorem ipsum</translation>
        </message>
        <message>
            <source>Insertar UUID</source>
            <translation>Inserir UUID</translation>
        </message>
        <message>
            <source>Insertar espacios al pulsar Tab</source>
            <translation>Inserir espaços ao pressionar Tab</translation>
        </message>
        <message>
            <source>Insertar fecha</source>
            <translation>Inserir data</translation>
        </message>
        <message>
            <source>Insertar fecha y hora</source>
            <translation>Inserir data e hora</translation>
        </message>
        <message>
            <source>Insertar marca Unix</source>
            <translation>Inserir marca Unix</translation>
        </message>
        <message>
            <source>Instalá PHP (por ejemplo con apt: sudo apt install php-cli) o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>Instale o PHP (por exemplo com apt: sudo apt install php-cli) ou indique o caminho em Ajustes › Ferramentas.</translation>
        </message>
        <message>
            <source>Interlineado: %1</source>
            <translation>Entrelinha: %1</translation>
        </message>
        <message>
            <source>Invertir</source>
            <translation>Inverter</translation>
        </message>
        <message>
            <source>Invertir el orden de las líneas</source>
            <translation>Inverter a ordem das linhas</translation>
        </message>
        <message>
            <source>Invertir mayúsculas</source>
            <translation>Inverter maiúsculas</translation>
        </message>
        <message>
            <source>Invirtiendo…</source>
            <translation>Invertendo…</translation>
        </message>
        <message>
            <source>Invisibles</source>
            <translation>Invisíveis</translation>
        </message>
        <message>
            <source>Ir a la definición</source>
            <translation>Ir para a definição</translation>
        </message>
        <message>
            <source>Ir a la llave correspondiente</source>
            <translation>Ir para a chave correspondente</translation>
        </message>
        <message>
            <source>Ir a la línea %1</source>
            <translation>Ir para a linha %1</translation>
        </message>
        <message>
            <source>Ir a la línea (%1)</source>
            <translation>Ir para a linha (%1)</translation>
        </message>
        <message>
            <source>Ir a la línea…</source>
            <translation>Ir para a linha…</translation>
        </message>
        <message>
            <source>Ir a la otra vista</source>
            <translation>Ir para a outra vista</translation>
        </message>
        <message>
            <source>Ir a un archivo del proyecto…  (escribí «:» para ir a una línea, «@» para símbolos)</source>
            <translation>Ir para um arquivo do projeto…  (digite «:» para ir a uma linha, «@» para símbolos)</translation>
        </message>
        <message>
            <source>Ir a un archivo…</source>
            <translation>Ir para um arquivo…</translation>
        </message>
        <message>
            <source>Ir a un símbolo…</source>
            <translation>Ir para um símbolo…</translation>
        </message>
        <message>
            <source>Ir a una función, clase o sección…</source>
            <translation>Ir para uma função, classe ou seção…</translation>
        </message>
        <message>
            <source>JSON no válido</source>
            <translation>JSON inválido</translation>
        </message>
        <message>
            <source>JSON: ordenar claves</source>
            <translation>JSON: ordenar chaves</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 1.000.000 de caracteres).</source>
            <translation>A abreviação é grande demais para ser expandida (mais de 1.000.000 de caracteres).</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 10.000 elementos).</source>
            <translation>A abreviação é grande demais para ser expandida (mais de 10.000 elementos).</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 100 niveles).</source>
            <translation>A abreviação é grande demais para ser expandida (mais de 100 níveis).</translation>
        </message>
        <message>
            <source>La búsqueda falló en el servidor: </source>
            <translation>A busca falhou no servidor: </translation>
        </message>
        <message>
            <source>La carpeta abierta no es un repositorio Git.</source>
            <translation>A pasta aberta não é um repositório Git.</translation>
        </message>
        <message>
            <source>La carpeta de %1 no existe</source>
            <translation>A pasta de %1 não existe</translation>
        </message>
        <message>
            <source>La carpeta ya tiene un repositorio Git.</source>
            <translation>A pasta já tem um repositório Git.</translation>
        </message>
        <message>
            <source>La comprobación no terminó en %1 s y se detuvo.</source>
            <translation>A verificação não terminou em %1 s e foi interrompida.</translation>
        </message>
        <message>
            <source>La configuración quedó guardada en «%1».</source>
            <translation>As configurações foram salvas em «%1».</translation>
        </message>
        <message>
            <source>La contraseña se guardó solo para esta sesión.</source>
            <translation>A senha foi salva apenas para esta sessão.</translation>
        </message>
        <message>
            <source>La contraseña tiene caracteres no válidos.</source>
            <translation>A senha tem caracteres inválidos.</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» (%2) no se pudo leer. Quedó en su lugar y se volverá a intentar la próxima vez que abras ZudeZAR.</source>
            <translation>Não foi possível ler a cópia de segurança de «%1» (%2). Ela ficou no lugar e será tentada de novo na próxima vez que você abrir o ZudeZAR.</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» no es texto UTF-8 válido; quedó guardada aparte en %2.</source>
            <translation>A cópia de segurança de «%1» não é texto UTF-8 válido; ela foi guardada à parte em %2.</translation>
        </message>
        <message>
            <source>La dirección no nombra un repositorio.</source>
            <translation>O endereço não indica um repositório.</translation>
        </message>
        <message>
            <source>La expresión regular tarda demasiado</source>
            <translation>A expressão regular demora demais</translation>
        </message>
        <message>
            <source>La huella del servidor %1 cambió respecto de la guardada en ~/.ssh/known_hosts. Si es un cambio legítimo, quitá la línea vieja con: ssh-keygen -R %2</source>
            <translation>A impressão digital do servidor %1 mudou em relação à salva em ~/.ssh/known_hosts. Se a mudança for legítima, remova a linha antiga com: ssh-keygen -R %2</translation>
        </message>
        <message>
            <source>La huella del servidor %1 no está en ~/.ssh/known_hosts y la configuración de ssh pide conocerla de antemano. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>A impressão digital do servidor %1 não está em ~/.ssh/known_hosts e a configuração do ssh exige conhecê-la de antemão. Conecte uma vez com ssh num terminal para verificá-la e aceitá-la.</translation>
        </message>
        <message>
            <source>La lista de sitios quedó guardada en «%1».</source>
            <translation>A lista de sites foi salva em «%1».</translation>
        </message>
        <message>
            <source>La operación no es válida para este ítem.</source>
            <translation>A operação não é válida para este item.</translation>
        </message>
        <message>
            <source>La pestaña tiene el texto nuevo, sin guardar.</source>
            <translation>A aba tem o texto novo, sem salvar.</translation>
        </message>
        <message>
            <source>La rama %1 tiene commits sin enviar</source>
            <translation>O branch %1 tem commits não enviados</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es JSON válido (%1).</source>
            <translation>A resposta do GitHub não é JSON válido (%1).</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta la lista de repositorios.</source>
            <translation>A resposta do GitHub não é a esperada: falta a lista de repositórios.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta un objeto de repositorio.</source>
            <translation>A resposta do GitHub não é a esperada: falta um objeto de repositório.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: «%1» falta o no tiene el tipo correcto.</source>
            <translation>A resposta do GitHub não é a esperada: «%1» está faltando ou não tem o tipo correto.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub pasó de %1 y se descartó. Probá de nuevo más tarde.</source>
            <translation>A resposta do GitHub passou de %1 e foi descartada. Tente de novo mais tarde.</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres de control.</source>
            <translation>O caminho tem caracteres de controle.</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres no válidos (saltos de línea o caracteres nulos).</source>
            <translation>O caminho tem caracteres inválidos (quebras de linha ou caracteres nulos).</translation>
        </message>
        <message>
            <source>La transferencia quedó incompleta.</source>
            <translation>A transferência ficou incompleta.</translation>
        </message>
        <message>
            <source>La versión de libcurl instalada no admite FTP o FTPS.</source>
            <translation>A versão instalada da libcurl não aceita FTP nem FTPS.</translation>
        </message>
        <message>
            <source>La vista previa no muestra tus últimos cambios: con un documento tan grande no se actualiza mientras escribís. Tocá «Actualizar» para verlos.</source>
            <translation>A pré-visualização não mostra suas últimas alterações: com um documento tão grande ela não se atualiza enquanto você digita. Clique em «Atualizar» para vê-las.</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el proceso que dibujaba la página llegó a su límite y se cerró.</source>
            <translation>A pré-visualização ficou sem memória: o processo que desenhava a página chegou ao seu limite e foi fechado.</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el sistema cerró el proceso que dibujaba la página.</source>
            <translation>A pré-visualização ficou sem memória: o sistema fechou o processo que desenhava a página.</translation>
        </message>
        <message>
            <source>Las copias de seguridad y la sesión están al día de nuevo.</source>
            <translation>As cópias de segurança e a sessão estão em dia de novo.</translation>
        </message>
        <message>
            <source>Las macros guardadas no se pudieron leer ni apartar; «%1» no se modificará: %2.</source>
            <translation>As macros salvas não puderam ser lidas nem postas à parte; «%1» não será modificado: %2.</translation>
        </message>
        <message>
            <source>Las macros quedaron guardadas.</source>
            <translation>As macros foram salvas.</translation>
        </message>
        <message>
            <source>Lenguaje</source>
            <translation>Linguagem</translation>
        </message>
        <message>
            <source>Letra</source>
            <translation>Fonte</translation>
        </message>
        <message>
            <source>Limpiar</source>
            <translation>Limpar</translation>
        </message>
        <message>
            <source>Lista de funciones</source>
            <translation>Lista de funções</translation>
        </message>
        <message>
            <source>Lista de pestañas</source>
            <translation>Lista de abas</translation>
        </message>
        <message>
            <source>Lo que respondió git:</source>
            <translation>O que o git respondeu:</translation>
        </message>
        <message>
            <source>Los archivos abiertos se modifican en el editor (se puede deshacer); los demás se guardan directamente en disco.</source>
            <translation>Os arquivos abertos são alterados no editor (é possível desfazer); os demais são gravados diretamente no disco.</translation>
        </message>
        <message>
            <source>Los archivos con BOM o UTF-8 válido se detectan solos. Los sitios PHP antiguos suelen estar en Windows-1252 o ISO-8859-1.</source>
            <translation>Arquivos com BOM ou UTF-8 válido são detectados sozinhos. Sites PHP antigos costumam estar em Windows-1252 ou ISO-8859-1.</translation>
        </message>
        <message>
            <source>Los cambios del stash chocan con los del árbol de trabajo. Resolvé los conflictos; el stash se conserva hasta que lo borres.</source>
            <translation>As alterações do stash conflitam com as da árvore de trabalho. Resolva os conflitos; o stash é mantido até você apagá-lo.</translation>
        </message>
        <message>
            <source>Los cambios no se pueden guardar</source>
            <translation>Não é possível salvar as alterações</translation>
        </message>
        <message>
            <source>Los permisos se escriben en octal, con cifras del 0 al 7 (hasta 7777).</source>
            <translation>As permissões são escritas em octal, com algarismos de 0 a 7 (até 7777).</translation>
        </message>
        <message>
            <source>Los textos son idénticos</source>
            <translation>Os textos são idênticos</translation>
        </message>
        <message>
            <source>Lín %1, Col %2</source>
            <translation>Lin %1, Col %2</translation>
        </message>
        <message>
            <source>Línea %1: sin confirmar todavía</source>
            <translation>Linha %1: ainda não confirmada</translation>
        </message>
        <message>
            <source>Línea (1–</source>
            <translation>Linha (1–</translation>
        </message>
        <message>
            <source>Línea añadida</source>
            <translation>Linha adicionada</translation>
        </message>
        <message>
            <source>Línea eliminada</source>
            <translation>Linha removida</translation>
        </message>
        <message>
            <source>Línea modificada</source>
            <translation>Linha modificada</translation>
        </message>
        <message>
            <source>MAYÚSCULAS</source>
            <translation>MAIÚSCULAS</translation>
        </message>
        <message>
            <source>Mac clásico (CR)</source>
            <translation>Mac clássico (CR)</translation>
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
            <translation>Macro gravada: %1 passos</translation>
        </message>
        <message>
            <source>Macros guardadas</source>
            <translation>Macros salvas</translation>
        </message>
        <message>
            <source>Mapa del documento</source>
            <translation>Mapa do documento</translation>
        </message>
        <message>
            <source>Mapa del documento (minimapa)</source>
            <translation>Mapa do documento (minimapa)</translation>
        </message>
        <message>
            <source>Marcador anterior</source>
            <translation>Marcador anterior</translation>
        </message>
        <message>
            <source>Marcador siguiente</source>
            <translation>Próximo marcador</translation>
        </message>
        <message>
            <source>Marcadores</source>
            <translation>Marcadores</translation>
        </message>
        <message>
            <source>Marcar en el margen las líneas cambiadas respecto de Git</source>
            <translation>Marcar na margem as linhas alteradas em relação ao Git</translation>
        </message>
        <message>
            <source>Marcar todas</source>
            <translation>Marcar todas</translation>
        </message>
        <message>
            <source>Marcar todas las coincidencias</source>
            <translation>Marcar todas as ocorrências</translation>
        </message>
        <message>
            <source>Mayúsculas</source>
            <translation>Maiúsculas</translation>
        </message>
        <message>
            <source>Mensaje del commit (Ctrl+↩ para confirmar)</source>
            <translation>Mensagem do commit (Ctrl+↩ para confirmar)</translation>
        </message>
        <message>
            <source>Mezclando…</source>
            <translation>Embaralhando…</translation>
        </message>
        <message>
            <source>Mezclar</source>
            <translation>Embaralhar</translation>
        </message>
        <message>
            <source>Mezclar líneas</source>
            <translation>Embaralhar linhas</translation>
        </message>
        <message>
            <source>Minimizar</source>
            <translation>Minimizar</translation>
        </message>
        <message>
            <source>Minúsculas</source>
            <translation>Minúsculas</translation>
        </message>
        <message>
            <source>Modificado</source>
            <translation>Modificado</translation>
        </message>
        <message>
            <source>Modificado: </source>
            <translation>Modificado: </translation>
        </message>
        <message>
            <source>Modo extendido (\n, \t, \0)</source>
            <translation>Modo estendido (\n, \t, \0)</translation>
        </message>
        <message>
            <source>Modo pasivo</source>
            <translation>Modo passivo</translation>
        </message>
        <message>
            <source>Mostrar archivos ocultos en el explorador</source>
            <translation>Mostrar arquivos ocultos no explorador</translation>
        </message>
        <message>
            <source>Mostrar en el explorador</source>
            <translation>Mostrar no explorador</translation>
        </message>
        <message>
            <source>Mostrar en el gestor de archivos</source>
            <translation>Mostrar no gerenciador de arquivos</translation>
        </message>
        <message>
            <source>Mostrar espacios y tabulaciones</source>
            <translation>Mostrar espaços e tabulações</translation>
        </message>
        <message>
            <source>Mostrar espacios, tabulaciones y saltos</source>
            <translation>Mostrar espaços, tabulações e quebras</translation>
        </message>
        <message>
            <source>Mostrar la carpeta de datos de ZudeZAR</source>
            <translation>Mostrar a pasta de dados do ZudeZAR</translation>
        </message>
        <message>
            <source>Mostrar reemplazar</source>
            <translation>Mostrar substituir</translation>
        </message>
        <message>
            <source>Mostrar u ocultar la barra lateral</source>
            <translation>Mostrar ou ocultar a barra lateral</translation>
        </message>
        <message>
            <source>Mover a la otra vista</source>
            <translation>Mover para a outra vista</translation>
        </message>
        <message>
            <source>Mover a la papelera</source>
            <translation>Mover para a lixeira</translation>
        </message>
        <message>
            <source>Mover a la papelera…</source>
            <translation>Mover para a lixeira…</translation>
        </message>
        <message>
            <source>Mover líneas</source>
            <translation>Mover linhas</translation>
        </message>
        <message>
            <source>Mover líneas abajo</source>
            <translation>Mover linhas para baixo</translation>
        </message>
        <message>
            <source>Mover líneas arriba</source>
            <translation>Mover linhas para cima</translation>
        </message>
        <message>
            <source>Más</source>
            <translation>Mais</translation>
        </message>
        <message>
            <source>Más tarde</source>
            <translation>Mais tarde</translation>
        </message>
        <message>
            <source>Método</source>
            <translation>Método</translation>
        </message>
        <message>
            <source>Nada todavía</source>
            <translation>Nada ainda</translation>
        </message>
        <message>
            <source>Navegador</source>
            <translation>Navegador</translation>
        </message>
        <message>
            <source>Ninguna aplicación del escritorio abre:

%1

Copiá la ruta para abrirla de otro modo.</source>
            <translation>Nenhum aplicativo da área de trabalho abre:

%1

Copie o caminho para abri-lo de outro modo.</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Não</translation>
        </message>
        <message>
            <source>No encontrado — por ejemplo /usr/bin/php</source>
            <translation>Não encontrado — por exemplo /usr/bin/php</translation>
        </message>
        <message>
            <source>No es un archivo común: es una tubería, un dispositivo o un socket.</source>
            <translation>Não é um arquivo comum: é um pipe, um dispositivo ou um socket.</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta</source>
            <translation>O arquivo ou a pasta não existe</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta.</source>
            <translation>O arquivo ou a pasta não existe.</translation>
        </message>
        <message>
            <source>No guardar</source>
            <translation>Não salvar</translation>
        </message>
        <message>
            <source>No había cambiado ningún archivo todavía.</source>
            <translation>Nenhum arquivo tinha sido alterado ainda.</translation>
        </message>
        <message>
            <source>No había hosts nuevos.</source>
            <translation>Não havia hosts novos.</translation>
        </message>
        <message>
            <source>No hay cambios</source>
            <translation>Não há alterações</translation>
        </message>
        <message>
            <source>No hay cambios guardados en el stash. Guardá cambios con «Guardar cambios en stash» para recuperarlos después.</source>
            <translation>Não há alterações guardadas no stash. Guarde alterações com «Guardar alterações no stash» para recuperá-las depois.</translation>
        </message>
        <message>
            <source>No hay cambios preparados</source>
            <translation>Não há alterações preparadas</translation>
        </message>
        <message>
            <source>No hay conexión SFTP abierta.</source>
            <translation>Não há conexão SFTP aberta.</translation>
        </message>
        <message>
            <source>No hay conexión con el servidor.</source>
            <translation>Não há conexão com o servidor.</translation>
        </message>
        <message>
            <source>No hay conexión disponible con %1.</source>
            <translation>Não há conexão disponível com %1.</translation>
        </message>
        <message>
            <source>No hay formateador para %1</source>
            <translation>Não há formatador para %1</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera de %1 al lado del original: el disco está lleno.</source>
            <translation>Não há espaço no servidor para uma cópia inteira de %1 ao lado do original: o disco está cheio.</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera del archivo al lado del original: el disco o la cuota están llenos.</source>
            <translation>Não há espaço no servidor para uma cópia inteira do arquivo ao lado do original: o disco ou a cota estão cheios.</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco está lleno (%1).</source>
            <translation>Não há espaço no servidor: o disco está cheio (%1).</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco o la cuota están llenos.</source>
            <translation>Não há espaço no servidor: o disco ou a cota estão cheios.</translation>
        </message>
        <message>
            <source>No hay macros guardadas</source>
            <translation>Não há macros salvas</translation>
        </message>
        <message>
            <source>No hay memoria suficiente para la transferencia.</source>
            <translation>Não há memória suficiente para a transferência.</translation>
        </message>
        <message>
            <source>No hay memoria suficiente.</source>
            <translation>Não há memória suficiente.</translation>
        </message>
        <message>
            <source>No hay nada en el stash</source>
            <translation>Não há nada no stash</translation>
        </message>
        <message>
            <source>No hay nada para confirmar.</source>
            <translation>Não há nada para confirmar.</translation>
        </message>
        <message>
            <source>No hay ninguna carpeta abierta.</source>
            <translation>Nenhuma pasta aberta.</translation>
        </message>
        <message>
            <source>No hay ningún servidor configurado con ese identificador.</source>
            <translation>Nenhum servidor configurado com esse identificador.</translation>
        </message>
        <message>
            <source>No hay repositorio</source>
            <translation>Não há repositório</translation>
        </message>
        <message>
            <source>No hay ruta hasta %1. Revisá la red o la VPN.</source>
            <translation>Não há rota até %1. Verifique a rede ou a VPN.</translation>
        </message>
        <message>
            <source>No hay transferencias. Arrastrá archivos al explorador del servidor para subirlos.</source>
            <translation>Não há transferências. Arraste arquivos para o explorador do servidor para enviá-los.</translation>
        </message>
        <message>
            <source>No hay un navegador instalado que abra esta dirección:

%1

Copiala para abrirla en otro navegador, o instalá uno.</source>
            <translation>Nenhum navegador instalado abre este endereço:

%1

Copie-o para abri-lo em outro navegador, ou instale um.</translation>
        </message>
        <message>
            <source>No hay una papelera disponible para este ítem.</source>
            <translation>Não há lixeira disponível para este item.</translation>
        </message>
        <message>
            <source>No hay ~/.ssh/config</source>
            <translation>Não há ~/.ssh/config</translation>
        </message>
        <message>
            <source>No hubo lugar en el disco para el historial para deshacer de «%1»: se descartaron sus pasos para no llenar la memoria.</source>
            <translation>Não houve espaço no disco para o histórico de desfazer de «%1»: seus passos foram descartados para não encher a memória.</translation>
        </message>
        <message>
            <source>No lo pide el servidor de «%1» sino otro paso de la conexión (un servidor intermedio o un programa de la configuración de ssh): la contraseña guardada del sitio no se le envía.</source>
            <translation>Quem pede não é o servidor de «%1», mas outra etapa da conexão (um servidor intermediário ou um programa da configuração do ssh): a senha salva do site não é enviada a ele.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Não há mais espaço no disco de %1. Para salvar %2 gravando no mesmo arquivo (ele tem outros links, ou sua pasta não aceita arquivos novos), o ZudeZAR guarda antes uma cópia do seu conteúdo anterior ao lado do arquivo, em %1, e ela não cabe. O arquivo não foi modificado: libere espaço nesse disco e salve de novo, ou salve-o em outro lugar.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Não resta espaço no disco da pasta de dados do ZudeZAR (%1). Para salvar %2 escrevendo no mesmo arquivo (ele tem outros links, ou sua pasta não aceita arquivos novos), o ZudeZAR guarda antes ali uma cópia do conteúdo anterior, e ela não cabe. O arquivo não foi modificado: libere espaço nesse disco e salve de novo, ou salve-o em outro lugar.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco para guardar %1</source>
            <translation>Não há espaço no disco para salvar %1</translation>
        </message>
        <message>
            <source>No queda espacio en el disco.</source>
            <translation>Não há mais espaço no disco.</translation>
        </message>
        <message>
            <source>No se aceptó la huella de un servidor de la conexión, que no está en ~/.ssh/known_hosts. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>Não foi aceita a impressão digital de um servidor da conexão, que não está em ~/.ssh/known_hosts. Conecte uma vez com ssh num terminal para verificá-la e aceitá-la.</translation>
        </message>
        <message>
            <source>No se aplicó el formato: el documento cambió mientras se formateaba.</source>
            <translation>A formatação não foi aplicada: o documento mudou enquanto era formatado.</translation>
        </message>
        <message>
            <source>No se aplicó «%1»: el documento cambió mientras tanto.</source>
            <translation>«%1» não foi aplicado: o documento mudou nesse meio-tempo.</translation>
        </message>
        <message>
            <source>No se convirtió a %1: el documento cambió mientras se comprobaba.</source>
            <translation>Não convertido para %1: o documento mudou durante a verificação.</translation>
        </message>
        <message>
            <source>No se encontraron funciones.</source>
            <translation>Nenhuma função encontrada.</translation>
        </message>
        <message>
            <source>No se encontró PHP. Instalalo (por ejemplo con «sudo apt install php-cli») o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>O PHP não foi encontrado. Instale-o (por exemplo com «sudo apt install php-cli») ou indique o caminho em Ajustes › Ferramentas.</translation>
        </message>
        <message>
            <source>No se encontró el archivo</source>
            <translation>O arquivo não foi encontrado</translation>
        </message>
        <message>
            <source>No se encontró el archivo de configuración de SSH.</source>
            <translation>O arquivo de configuração do SSH não foi encontrado.</translation>
        </message>
        <message>
            <source>No se encontró git. Instalalo con «sudo apt install git».</source>
            <translation>O git não foi encontrado. Instale-o com «sudo apt install git».</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1.</source>
            <translation>O servidor %1 não foi encontrado.</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1. Revisá el nombre.</source>
            <translation>O servidor %1 não foi encontrado. Verifique o nome.</translation>
        </message>
        <message>
            <source>No se escribió en %1</source>
            <translation>Nada foi gravado em %1</translation>
        </message>
        <message>
            <source>No se escribió encima directamente: un corte lo dejaría incompleto.</source>
            <translation>Não foi escrito por cima diretamente: uma interrupção o deixaria incompleto.</translation>
        </message>
        <message>
            <source>No se guardaron los cambios de los sitios: «%1» pasaría de %2, más de lo que el programa puede volver a leer. El archivo conserva la lista anterior.</source>
            <translation>As alterações dos sites não foram salvas: «%1» passaria de %2, mais do que o programa consegue ler de volta. O arquivo mantém a lista anterior.</translation>
        </message>
        <message>
            <source>No se pudieron guardar las copias de seguridad de %1 — %2</source>
            <translation>Não foi possível salvar as cópias de segurança de %1 — %2</translation>
        </message>
        <message>
            <source>No se pudieron guardar las macros: %1.</source>
            <translation>Não foi possível salvar as macros: %1.</translation>
        </message>
        <message>
            <source>No se pudieron leer los certificados de confianza del sistema.</source>
            <translation>Não foi possível ler os certificados confiáveis do sistema.</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados en «%1» ni apartarlos; no se escribirá sobre ellos.</source>
            <translation>Os sites salvos em «%1» não puderam ser lidos nem postos à parte; eles não serão sobrescritos.</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados; quedaron aparte en «%1».</source>
            <translation>Não foi possível ler os sites salvos; eles ficaram à parte em «%1».</translation>
        </message>
        <message>
            <source>No se pudo abrir %1</source>
            <translation>Não foi possível abrir %1</translation>
        </message>
        <message>
            <source>No se pudo abrir con otra aplicación</source>
            <translation>Não foi possível abrir com outro aplicativo</translation>
        </message>
        <message>
            <source>No se pudo abrir el navegador</source>
            <translation>Não foi possível abrir o navegador</translation>
        </message>
        <message>
            <source>No se pudo arreglar %1</source>
            <translation>Não foi possível consertar %1</translation>
        </message>
        <message>
            <source>No se pudo cambiar los permisos</source>
            <translation>Não foi possível alterar as permissões</translation>
        </message>
        <message>
            <source>No se pudo cargar la página de la vista previa.</source>
            <translation>Não foi possível carregar a página da pré-visualização.</translation>
        </message>
        <message>
            <source>No se pudo cargar la vista previa: %1</source>
            <translation>Não foi possível carregar a pré-visualização: %1</translation>
        </message>
        <message>
            <source>No se pudo clonar</source>
            <translation>Não foi possível clonar</translation>
        </message>
        <message>
            <source>No se pudo compactar</source>
            <translation>Não foi possível compactar</translation>
        </message>
        <message>
            <source>No se pudo comparar con HEAD</source>
            <translation>Não foi possível comparar com HEAD</translation>
        </message>
        <message>
            <source>No se pudo conectar a través del proxy (variables ftp_proxy o all_proxy).</source>
            <translation>Não foi possível conectar pelo proxy (variáveis ftp_proxy ou all_proxy).</translation>
        </message>
        <message>
            <source>No se pudo conectar con %1:%2.</source>
            <translation>Não foi possível conectar a %1:%2.</translation>
        </message>
        <message>
            <source>No se pudo conectar con GitHub. Revisá tu conexión a internet.</source>
            <translation>Não foi possível conectar ao GitHub. Verifique sua conexão com a internet.</translation>
        </message>
        <message>
            <source>No se pudo copiar %1</source>
            <translation>Não foi possível copiar %1</translation>
        </message>
        <message>
            <source>No se pudo crear el archivo</source>
            <translation>Não foi possível criar o arquivo</translation>
        </message>
        <message>
            <source>No se pudo crear el gist</source>
            <translation>Não foi possível criar o gist</translation>
        </message>
        <message>
            <source>No se pudo crear el repositorio</source>
            <translation>Não foi possível criar o repositório</translation>
        </message>
        <message>
            <source>No se pudo crear la carpeta</source>
            <translation>Não foi possível criar a pasta</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1. Revisá el espacio libre y los permisos.</source>
            <translation>Não foi possível criar um arquivo temporário em %1. Verifique o espaço livre e as permissões.</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1: la ruta de esa carpeta no deja lugar para el nombre de un archivo. Elegí en TMPDIR una carpeta de ruta más corta.</source>
            <translation>Não foi possível criar um arquivo temporário em %1: o caminho dessa pasta não deixa espaço para o nome de um arquivo. Escolha em TMPDIR uma pasta com um caminho mais curto.</translation>
        </message>
        <message>
            <source>No se pudo decodificar</source>
            <translation>Não foi possível decodificar</translation>
        </message>
        <message>
            <source>No se pudo descargar</source>
            <translation>Não foi possível baixar</translation>
        </message>
        <message>
            <source>No se pudo duplicar</source>
            <translation>Não foi possível duplicar</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: </source>
            <translation>Não foi possível executar %1: </translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: %2</source>
            <translation>Não foi possível executar %1: %2</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: no está instalado. Instalalo con «sudo apt install openssh-client».</source>
            <translation>Não foi possível executar %1: não está instalado. Instale-o com «sudo apt install openssh-client».</translation>
        </message>
        <message>
            <source>No se pudo ejecutar PHP: </source>
            <translation>Não foi possível executar o PHP: </translation>
        </message>
        <message>
            <source>No se pudo eliminar</source>
            <translation>Não foi possível excluir</translation>
        </message>
        <message>
            <source>No se pudo escribir el texto editado en %1 para preguntarle a Git. Revisá el espacio libre y los permisos.</source>
            <translation>Não foi possível gravar o texto editado em %1 para perguntar ao Git. Verifique o espaço livre e as permissões.</translation>
        </message>
        <message>
            <source>No se pudo formatear</source>
            <translation>Não foi possível formatar</translation>
        </message>
        <message>
            <source>No se pudo guardar</source>
            <translation>Não foi possível salvar</translation>
        </message>
        <message>
            <source>No se pudo guardar </source>
            <translation>Não foi possível salvar </translation>
        </message>
        <message>
            <source>No se pudo guardar %1</source>
            <translation>Não foi possível salvar %1</translation>
        </message>
        <message>
            <source>No se pudo guardar %1 a través de un archivo temporal</source>
            <translation>Não foi possível salvar %1 por meio de um arquivo temporário</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 en la carpeta de datos de ZudeZAR (%2): %3 El archivo no se modificó.</source>
            <translation>Não foi possível guardar antes uma cópia do conteúdo anterior de %1 na pasta de dados do ZudeZAR (%2): %3 O arquivo não foi modificado.</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 junto al archivo, en %2: %3 El archivo no se modificó.</source>
            <translation>Não foi possível guardar antes uma cópia do conteúdo anterior de %1 ao lado do arquivo, em %2: %3 O arquivo não foi modificado.</translation>
        </message>
        <message>
            <source>No se pudo guardar la configuración en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>Não foi possível salvar as configurações em «%1» — %2 O ZudeZAR tenta de novo sozinho.</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia</source>
            <translation>Não foi possível salvar a cópia</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia de seguridad de %1 — %2</source>
            <translation>Não foi possível salvar a cópia de segurança de %1 — %2</translation>
        </message>
        <message>
            <source>No se pudo guardar la lista de sitios en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>Não foi possível salvar a lista de sites em «%1» — %2 O ZudeZAR tenta de novo sozinho.</translation>
        </message>
        <message>
            <source>No se pudo guardar la sesión — %1</source>
            <translation>Não foi possível salvar a sessão — %1</translation>
        </message>
        <message>
            <source>No se pudo iniciar JavaScriptCore</source>
            <translation>Não foi possível iniciar o JavaScriptCore</translation>
        </message>
        <message>
            <source>No se pudo iniciar el servidor PHP</source>
            <translation>Não foi possível iniciar o servidor PHP</translation>
        </message>
        <message>
            <source>No se pudo iniciar libcurl</source>
            <translation>Não foi possível iniciar a libcurl</translation>
        </message>
        <message>
            <source>No se pudo leer %1.</source>
            <translation>Não foi possível ler %1.</translation>
        </message>
        <message>
            <source>No se pudo leer del disco el historial para deshacer de «%1»: se descartó, y el texto quedó como estaba.</source>
            <translation>Não foi possível ler do disco o histórico de desfazer de «%1»: ele foi descartado, e o texto ficou como estava.</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo</source>
            <translation>Não foi possível ler o arquivo</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo.</source>
            <translation>Não foi possível ler o arquivo.</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo: </source>
            <translation>Não foi possível ler o arquivo: </translation>
        </message>
        <message>
            <source>No se pudo leer la configuración «%1» ni apartarla; los cambios de esta sesión no se guardarán.</source>
            <translation>A configuração «%1» não pôde ser lida nem posta à parte; as alterações desta sessão não serão salvas.</translation>
        </message>
        <message>
            <source>No se pudo leer la configuración; quedó guardada aparte en «%1».</source>
            <translation>Não foi possível ler a configuração; ela foi guardada à parte em «%1».</translation>
        </message>
        <message>
            <source>No se pudo leer la copia local del archivo.</source>
            <translation>Não foi possível ler a cópia local do arquivo.</translation>
        </message>
        <message>
            <source>No se pudo leer la sesión anterior; quedó guardada aparte.</source>
            <translation>Não foi possível ler a sessão anterior; ela foi guardada à parte.</translation>
        </message>
        <message>
            <source>No se pudo mover a la papelera</source>
            <translation>Não foi possível mover para a lixeira</translation>
        </message>
        <message>
            <source>No se pudo publicar en GitHub</source>
            <translation>Não foi possível publicar no GitHub</translation>
        </message>
        <message>
            <source>No se pudo recuperar texto sin guardar</source>
            <translation>Não foi possível recuperar texto não salvo</translation>
        </message>
        <message>
            <source>No se pudo renombrar</source>
            <translation>Não foi possível renomear</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a %2: %3</source>
            <translation>Não foi possível enviar %1 para %2: %3</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a través de un archivo temporal</source>
            <translation>Não foi possível enviar %1 por meio de um arquivo temporário</translation>
        </message>
        <message>
            <source>No se pudo subir «%1»</source>
            <translation>Não foi possível enviar «%1»</translation>
        </message>
        <message>
            <source>No se pudo volver a enviar el archivo desde el principio.</source>
            <translation>Não foi possível reenviar o arquivo desde o início.</translation>
        </message>
        <message>
            <source>No se puede abrir</source>
            <translation>Não é possível abrir</translation>
        </message>
        <message>
            <source>No se puede abrir la carpeta</source>
            <translation>Não é possível abrir a pasta</translation>
        </message>
        <message>
            <source>No se puede copiar una carpeta dentro de sí misma.</source>
            <translation>Não é possível copiar uma pasta dentro dela mesma.</translation>
        </message>
        <message>
            <source>No se puede ejecutar el archivo</source>
            <translation>Não é possível executar o arquivo</translation>
        </message>
        <message>
            <source>No se puede guardar en %1</source>
            <translation>Não é possível salvar em %1</translation>
        </message>
        <message>
            <source>No se puede guardar: «%1» no es un archivo común.</source>
            <translation>Não é possível salvar: «%1» não é um arquivo comum.</translation>
        </message>
        <message>
            <source>No se puede mover entre discos distintos.</source>
            <translation>Não é possível mover entre discos diferentes.</translation>
        </message>
        <message>
            <source>No se recargó %1: lo que escribiste mientras se leía sigue ahí. Para descartarlo, elegí «Recargar» otra vez.</source>
            <translation>%1 não foi recarregado: o que você digitou enquanto era lido continua aí. Para descartá-lo, escolha «Recarregar» de novo.</translation>
        </message>
        <message>
            <source>No se reemplazó nada: el documento cambió mientras se buscaba.</source>
            <translation>Nada foi substituído: o documento mudou durante a busca.</translation>
        </message>
        <message>
            <source>No se terminó de guardar %1</source>
            <translation>O salvamento de %1 não terminou</translation>
        </message>
        <message>
            <source>No sé cómo ejecutar </source>
            <translation>Não sei como executar </translation>
        </message>
        <message>
            <source>No tenés permiso para escribir %1</source>
            <translation>Você não tem permissão para gravar %1</translation>
        </message>
        <message>
            <source>No tenés permiso para ver lo que hay en la carpeta %1: no se abre como carpeta de proyecto.</source>
            <translation>Você não tem permissão para ver o que há na pasta %1: ela não é aberta como pasta de projeto.</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Nombre de archivo no válido en el servidor: «%1»</source>
            <translation>Nome de arquivo inválido no servidor: «%1»</translation>
        </message>
        <message>
            <source>Nombre de la carpeta en %1:</source>
            <translation>Nome da pasta em %1:</translation>
        </message>
        <message>
            <source>Nombre de la rama (se crea desde %1):</source>
            <translation>Nome do branch (criado a partir de %1):</translation>
        </message>
        <message>
            <source>Nombre del archivo</source>
            <translation>Nome do arquivo</translation>
        </message>
        <message>
            <source>Nombre del archivo en %1:</source>
            <translation>Nome do arquivo em %1:</translation>
        </message>
        <message>
            <source>Nombre del repositorio</source>
            <translation>Nome do repositório</translation>
        </message>
        <message>
            <source>Nombre:</source>
            <translation>Nome:</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Notas</translation>
        </message>
        <message>
            <source>Nueva carpeta</source>
            <translation>Nova pasta</translation>
        </message>
        <message>
            <source>Nueva carpeta…</source>
            <translation>Nova pasta…</translation>
        </message>
        <message>
            <source>Nueva pestaña (%1)</source>
            <translation>Nova aba (%1)</translation>
        </message>
        <message>
            <source>Nueva rama</source>
            <translation>Novo branch</translation>
        </message>
        <message>
            <source>Nueva rama…</source>
            <translation>Novo branch…</translation>
        </message>
        <message>
            <source>Nueva terminal</source>
            <translation>Novo terminal</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Novo</translation>
        </message>
        <message>
            <source>Nuevo archivo</source>
            <translation>Novo arquivo</translation>
        </message>
        <message>
            <source>Nuevo archivo…</source>
            <translation>Novo arquivo…</translation>
        </message>
        <message>
            <source>Nuevo nombre:</source>
            <translation>Novo nome:</translation>
        </message>
        <message>
            <source>Nuevo servidor</source>
            <translation>Novo servidor</translation>
        </message>
        <message>
            <source>Numerando…</source>
            <translation>Numerando…</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Numerar</translation>
        </message>
        <message>
            <source>Numerar líneas</source>
            <translation>Numerar linhas</translation>
        </message>
        <message>
            <source>Números de línea</source>
            <translation>Números de linha</translation>
        </message>
        <message>
            <source>Ocultar ZudeZAR</source>
            <translation>Ocultar o ZudeZAR</translation>
        </message>
        <message>
            <source>Ordenando…</source>
            <translation>Ordenando…</translation>
        </message>
        <message>
            <source>Ordenar</source>
            <translation>Ordenar</translation>
        </message>
        <message>
            <source>Ordenar claves</source>
            <translation>Ordenar chaves</translation>
        </message>
        <message>
            <source>Ordenar líneas (A→Z)</source>
            <translation>Ordenar linhas (A→Z)</translation>
        </message>
        <message>
            <source>Ordenar líneas (Z→A)</source>
            <translation>Ordenar linhas (Z→A)</translation>
        </message>
        <message>
            <source>Ordenar numéricamente</source>
            <translation>Ordenar numericamente</translation>
        </message>
        <message>
            <source>Ordenar por longitud</source>
            <translation>Ordenar por comprimento</translation>
        </message>
        <message>
            <source>Ordenar sin distinguir mayúsculas</source>
            <translation>Ordenar sem diferenciar maiúsculas</translation>
        </message>
        <message>
            <source>Oscuro</source>
            <translation>Escuro</translation>
        </message>
        <message>
            <source>Otra carpeta…</source>
            <translation>Outra pasta…</translation>
        </message>
        <message>
            <source>Otro ZudeZAR de esta computadora usa %1 y no respondió: no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>Outro ZudeZAR deste computador usa %1 e não respondeu: não foi possível passar-lhe os arquivos. Use aquele ou feche-o antes de abrir outro.</translation>
        </message>
        <message>
            <source>Otro ZudeZAR usa %1 (en otra sesión o en otro equipo) y no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>Outro ZudeZAR está usando %1 (em outra sessão ou em outro computador) e não foi possível passar os arquivos para ele. Use esse ou feche-o antes de abrir outro.</translation>
        </message>
        <message>
            <source>Otro programa escribió en el archivo mientras tanto.</source>
            <translation>Outro programa gravou no arquivo nesse meio-tempo.</translation>
        </message>
        <message>
            <source>Otro programa lo modificó después de que lo abriste. Si lo sobrescribís, se perderá lo que ese programa escribió.</source>
            <translation>Outro programa o modificou depois que você o abriu. Se você sobrescrevê-lo, o que esse programa escreveu será perdido.</translation>
        </message>
        <message>
            <source>Otro programa manda un texto sin decir cuánto mide: ya van %1, y puede seguir hasta el límite de %3. Tomarlo ocupa por lo menos %2 de memoria</source>
            <translation>Outro programa envia um texto sem dizer o tamanho: já são %1, e pode continuar até o limite de %3. Recebê-lo ocupa pelo menos %2 de memória</translation>
        </message>
        <message>
            <source>Otro programa modificó %1 mientras se preguntaba.</source>
            <translation>Outro programa modificou %1 enquanto a pergunta era feita.</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de %1 o más. Tomarlo ocupa unos %2 de memoria</source>
            <translation>Outro programa oferece um texto de %1 ou mais. Recebê-lo ocupa cerca de %2 de memória</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR pega textos de hasta %1.</source>
            <translation>Outro programa oferece um texto de mais de %1. O ZudeZAR cola textos de até %1.</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR toma textos soltados de hasta %1.</source>
            <translation>Outro programa oferece um texto de mais de %1. O ZudeZAR aceita textos soltos de até %1.</translation>
        </message>
        <message>
            <source>PHP</source>
            <translation>PHP</translation>
        </message>
        <message>
            <source>PHP escribió más de %1, demasiado para la vista previa, que muestra páginas de hasta %1.</source>
            <translation>O PHP escreveu mais de %1, demais para a pré-visualização, que mostra páginas de até %1.</translation>
        </message>
        <message>
            <source>PHP no está instalado</source>
            <translation>O PHP não está instalado</translation>
        </message>
        <message>
            <source>Palabra completa</source>
            <translation>Palavra inteira</translation>
        </message>
        <message>
            <source>Paleta de comandos…</source>
            <translation>Paleta de comandos…</translation>
        </message>
        <message>
            <source>Pantalla completa</source>
            <translation>Tela cheia</translation>
        </message>
        <message>
            <source>Para usarla de nuevo, hacé que sea solo tuya, con permisos 0700 (o un enlace tuyo a una carpeta así), o borrala o movela, y volvé a abrir ZudeZAR; también podés elegir otra con XDG_DATA_HOME o XDG_CACHE_HOME.</source>
            <translation>Para usá-la de novo, deixe-a só sua, com permissões 0700 (ou um link seu para uma pasta assim), ou apague-a ou mova-a, e abra o ZudeZAR de novo; você também pode escolher outra com XDG_DATA_HOME ou XDG_CACHE_HOME.</translation>
        </message>
        <message>
            <source>Para ver PHP hace falta tener PHP instalado (sudo apt install php-cli).</source>
            <translation>Para ver PHP é preciso ter o PHP instalado (sudo apt install php-cli).</translation>
        </message>
        <message>
            <source>PascalCase</source>
            <translation>PascalCase</translation>
        </message>
        <message>
            <source>Pegar</source>
            <translation>Colar</translation>
        </message>
        <message>
            <source>Pegar igual</source>
            <translation>Colar mesmo assim</translation>
        </message>
        <message>
            <source>Perl ejecuta los bloques BEGIN y las instrucciones use del archivo al comprobarlo. Seguí solo si confiás en su contenido.</source>
            <translation>O Perl executa os blocos BEGIN e as instruções use do arquivo ao verificá-lo. Continue apenas se você confia no conteúdo dele.</translation>
        </message>
        <message>
            <source>Permiso denegado</source>
            <translation>Permissão negada</translation>
        </message>
        <message>
            <source>Permiso denegado.</source>
            <translation>Permissão negada.</translation>
        </message>
        <message>
            <source>Permisos (chmod)…</source>
            <translation>Permissões (chmod)…</translation>
        </message>
        <message>
            <source>Permisos en octal (por ejemplo 644 para archivos, 755 para carpetas):</source>
            <translation>Permissões em octal (por exemplo 644 para arquivos, 755 para pastas):</translation>
        </message>
        <message>
            <source>Permisos: </source>
            <translation>Permissões: </translation>
        </message>
        <message>
            <source>Permitir desplazarse más allá del final</source>
            <translation>Permitir rolar além do final</translation>
        </message>
        <message>
            <source>Permitir edición</source>
            <translation>Permitir edição</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas</source>
            <translation>Personalizar barra de ferramentas</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas…</source>
            <translation>Personalizar barra de ferramentas…</translation>
        </message>
        <message>
            <source>Pestaña anterior</source>
            <translation>Aba anterior</translation>
        </message>
        <message>
            <source>Pestaña siguiente</source>
            <translation>Próxima aba</translation>
        </message>
        <message>
            <source>Plegado</source>
            <translation>Dobramento</translation>
        </message>
        <message>
            <source>Plegado de código</source>
            <translation>Dobramento de código</translation>
        </message>
        <message>
            <source>Plegar bloque</source>
            <translation>Dobrar bloco</translation>
        </message>
        <message>
            <source>Plegar nivel 2</source>
            <translation>Dobrar nível 2</translation>
        </message>
        <message>
            <source>Plegar nivel 3</source>
            <translation>Dobrar nível 3</translation>
        </message>
        <message>
            <source>Plegar resultados</source>
            <translation>Recolher resultados</translation>
        </message>
        <message>
            <source>Plegar todo</source>
            <translation>Dobrar tudo</translation>
        </message>
        <message>
            <source>Podés recuperarlo desde la papelera.</source>
            <translation>Você pode recuperá-lo da lixeira.</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>Você pode restaurar o conteúdo anterior, abrir os dois para compará-los ou decidir na próxima inicialização.</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, quedarte con el texto nuevo, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>Você pode restaurar o conteúdo anterior, ficar com o texto novo, abrir os dois para compará-los ou decidir na próxima inicialização.</translation>
        </message>
        <message>
            <source>Poner / quitar marcador</source>
            <translation>Pôr / tirar marcador</translation>
        </message>
        <message>
            <source>Portapapeles</source>
            <translation>Área de transferência</translation>
        </message>
        <message>
            <source>Preparados (%1)</source>
            <translation>Preparados (%1)</translation>
        </message>
        <message>
            <source>Preparando el texto…</source>
            <translation>Preparando o texto…</translation>
        </message>
        <message>
            <source>Preparar (stage)</source>
            <translation>Preparar (stage)</translation>
        </message>
        <message>
            <source>Preparar todo y confirmar</source>
            <translation>Preparar tudo e confirmar</translation>
        </message>
        <message>
            <source>Preparar todos</source>
            <translation>Preparar todos</translation>
        </message>
        <message>
            <source>Primer commit</source>
            <translation>Primeiro commit</translation>
        </message>
        <message>
            <source>Primero conectá tu cuenta de GitHub.</source>
            <translation>Primeiro conecte sua conta do GitHub.</translation>
        </message>
        <message>
            <source>Privado</source>
            <translation>Privado</translation>
        </message>
        <message>
            <source>Probar conexión</source>
            <translation>Testar conexão</translation>
        </message>
        <message>
            <source>Protocolo</source>
            <translation>Protocolo</translation>
        </message>
        <message>
            <source>Publicar</source>
            <translation>Publicar</translation>
        </message>
        <message>
            <source>Publicar en GitHub</source>
            <translation>Publicar no GitHub</translation>
        </message>
        <message>
            <source>Publicar en GitHub…</source>
            <translation>Publicar no GitHub…</translation>
        </message>
        <message>
            <source>Puede que otro programa la haya borrado o movido. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a crear la carpeta y guardá de nuevo.</source>
            <translation>Talvez outro programa a tenha apagado ou movido. Seu texto continua na aba: salve-o em outro lugar, ou crie a pasta de novo e salve de novo.</translation>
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
            <translation>Pull concluído</translation>
        </message>
        <message>
            <source>Push</source>
            <translation>Push</translation>
        </message>
        <message>
            <source>Push completado</source>
            <translation>Push concluído</translation>
        </message>
        <message>
            <source>Push y continuar</source>
            <translation>Push e continuar</translation>
        </message>
        <message>
            <source>Público</source>
            <translation>Público</translation>
        </message>
        <message>
            <source>Quedó en el servidor una copia de lo que se estaba guardando, en %1 (un archivo oculto), porque no se pudo borrar: podés borrarla a mano.</source>
            <translation>Ficou no servidor uma cópia do que estava sendo salvo, em %1 (um arquivo oculto), porque não foi possível apagá-la: você pode apagá-la à mão.</translation>
        </message>
        <message>
            <source>Quitando duplicadas…</source>
            <translation>Removendo duplicadas…</translation>
        </message>
        <message>
            <source>Quitando espacios finales…</source>
            <translation>Removendo espaços finais…</translation>
        </message>
        <message>
            <source>Quitando espacios…</source>
            <translation>Removendo espaços…</translation>
        </message>
        <message>
            <source>Quitando vacías…</source>
            <translation>Removendo vazias…</translation>
        </message>
        <message>
            <source>Quitar</source>
            <translation>Remover</translation>
        </message>
        <message>
            <source>Quitar del índice</source>
            <translation>Remover do índice</translation>
        </message>
        <message>
            <source>Quitar duplicadas</source>
            <translation>Remover duplicadas</translation>
        </message>
        <message>
            <source>Quitar duplicadas consecutivas</source>
            <translation>Remover duplicadas consecutivas</translation>
        </message>
        <message>
            <source>Quitar escapes</source>
            <translation>Remover escapes</translation>
        </message>
        <message>
            <source>Quitar escapes de cadena</source>
            <translation>Remover escapes de string</translation>
        </message>
        <message>
            <source>Quitar espacios</source>
            <translation>Remover espaços</translation>
        </message>
        <message>
            <source>Quitar espacios a ambos lados</source>
            <translation>Remover espaços dos dois lados</translation>
        </message>
        <message>
            <source>Quitar espacios al final de las líneas</source>
            <translation>Remover espaços no final das linhas</translation>
        </message>
        <message>
            <source>Quitar espacios al inicio</source>
            <translation>Remover espaços no início</translation>
        </message>
        <message>
            <source>Quitar espacios finales</source>
            <translation>Remover espaços finais</translation>
        </message>
        <message>
            <source>Quitar etiquetas</source>
            <translation>Remover tags</translation>
        </message>
        <message>
            <source>Quitar etiquetas HTML</source>
            <translation>Remover tags HTML</translation>
        </message>
        <message>
            <source>Quitar la carpeta del proyecto</source>
            <translation>Remover a pasta do projeto</translation>
        </message>
        <message>
            <source>Quitar las terminadas</source>
            <translation>Remover as concluídas</translation>
        </message>
        <message>
            <source>Quitar los espacios al final de las líneas</source>
            <translation>Remover os espaços no final das linhas</translation>
        </message>
        <message>
            <source>Quitar líneas duplicadas</source>
            <translation>Remover linhas duplicadas</translation>
        </message>
        <message>
            <source>Quitar líneas vacías</source>
            <translation>Remover linhas vazias</translation>
        </message>
        <message>
            <source>Quitar tildes</source>
            <translation>Remover acentos</translation>
        </message>
        <message>
            <source>Quitar todos</source>
            <translation>Remover todos</translation>
        </message>
        <message>
            <source>Quitar todos los marcadores</source>
            <translation>Remover todos os marcadores</translation>
        </message>
        <message>
            <source>Quitar vacías</source>
            <translation>Remover vazias</translation>
        </message>
        <message>
            <source>Rama actual</source>
            <translation>Branch atual</translation>
        </message>
        <message>
            <source>Reabrir pestaña cerrada</source>
            <translation>Reabrir aba fechada</translation>
        </message>
        <message>
            <source>Recargar</source>
            <translation>Recarregar</translation>
        </message>
        <message>
            <source>Recargar sin preguntar los archivos que cambian en disco (si no tienen cambios sin guardar)</source>
            <translation>Recarregar sem perguntar os arquivos que mudam no disco (se não tiverem alterações não salvas)</translation>
        </message>
        <message>
            <source>Recientes</source>
            <translation>Recentes</translation>
        </message>
        <message>
            <source>Recuperar stash</source>
            <translation>Recuperar stash</translation>
        </message>
        <message>
            <source>Reducir sangría</source>
            <translation>Diminuir indentação</translation>
        </message>
        <message>
            <source>Reducir texto</source>
            <translation>Diminuir texto</translation>
        </message>
        <message>
            <source>Reemplazado en %1 archivos</source>
            <translation>Substituído em %1 arquivos</translation>
        </message>
        <message>
            <source>Reemplazando…</source>
            <translation>Substituindo…</translation>
        </message>
        <message>
            <source>Reemplazar</source>
            <translation>Substituir</translation>
        </message>
        <message>
            <source>Reemplazar en archivos</source>
            <translation>Substituir em arquivos</translation>
        </message>
        <message>
            <source>Reemplazar en todos los archivos encontrados</source>
            <translation>Substituir em todos os arquivos encontrados</translation>
        </message>
        <message>
            <source>Reemplazar todo</source>
            <translation>Substituir tudo</translation>
        </message>
        <message>
            <source>Reemplazar «origin»</source>
            <translation>Substituir «origin»</translation>
        </message>
        <message>
            <source>Reemplazar…</source>
            <translation>Substituir…</translation>
        </message>
        <message>
            <source>Refrescar</source>
            <translation>Atualizar</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>Refazer</translation>
        </message>
        <message>
            <source>Rehaciendo…</source>
            <translation>Refazendo…</translation>
        </message>
        <message>
            <source>Reiniciar ahora</source>
            <translation>Reiniciar agora</translation>
        </message>
        <message>
            <source>Reintentar</source>
            <translation>Tentar novamente</translation>
        </message>
        <message>
            <source>Renombrado</source>
            <translation>Renomeado</translation>
        </message>
        <message>
            <source>Renombrar</source>
            <translation>Renomear</translation>
        </message>
        <message>
            <source>Renombrar archivo</source>
            <translation>Renomear arquivo</translation>
        </message>
        <message>
            <source>Renombrar archivo…</source>
            <translation>Renomear arquivo…</translation>
        </message>
        <message>
            <source>Renombrar…</source>
            <translation>Renomear…</translation>
        </message>
        <message>
            <source>Reproducir</source>
            <translation>Reproduzir</translation>
        </message>
        <message>
            <source>Reproducir hasta el final del archivo</source>
            <translation>Reproduzir até o final do arquivo</translation>
        </message>
        <message>
            <source>Reproducir macro</source>
            <translation>Reproduzir macro</translation>
        </message>
        <message>
            <source>Reproducir varias veces…</source>
            <translation>Reproduzir várias vezes…</translation>
        </message>
        <message>
            <source>Resaltar la línea actual</source>
            <translation>Destacar a linha atual</translation>
        </message>
        <message>
            <source>Resaltar las apariciones de la selección</source>
            <translation>Destacar as ocorrências da seleção</translation>
        </message>
        <message>
            <source>Respuesta SFTP incompleta</source>
            <translation>Resposta SFTP incompleta</translation>
        </message>
        <message>
            <source>Respuesta SFTP inesperada</source>
            <translation>Resposta SFTP inesperada</translation>
        </message>
        <message>
            <source>Restaurar el anterior</source>
            <translation>Restaurar o anterior</translation>
        </message>
        <message>
            <source>Restaurar predeterminados</source>
            <translation>Restaurar padrões</translation>
        </message>
        <message>
            <source>Resumen de </source>
            <translation>Resumo de </translation>
        </message>
        <message>
            <source>Resumen del documento…</source>
            <translation>Resumo do documento…</translation>
        </message>
        <message>
            <source>Revisá los permisos de %1.</source>
            <translation>Verifique as permissões de %1.</translation>
        </message>
        <message>
            <source>Ruta</source>
            <translation>Caminho</translation>
        </message>
        <message>
            <source>Ruta de php</source>
            <translation>Caminho do php</translation>
        </message>
        <message>
            <source>SFTP (SSH)</source>
            <translation>SFTP (SSH)</translation>
        </message>
        <message>
            <source>SHA-1 (copiar)</source>
            <translation>SHA-1 (copiar)</translation>
        </message>
        <message>
            <source>SHA-256 (copiar)</source>
            <translation>SHA-256 (copiar)</translation>
        </message>
        <message>
            <source>SHA-512 (copiar)</source>
            <translation>SHA-512 (copiar)</translation>
        </message>
        <message>
            <source>Salida</source>
            <translation>Saída</translation>
        </message>
        <message>
            <source>Salir de ZudeZAR</source>
            <translation>Sair do ZudeZAR</translation>
        </message>
        <message>
            <source>Salir igualmente</source>
            <translation>Sair mesmo assim</translation>
        </message>
        <message>
            <source>Salir sin guardar</source>
            <translation>Sair sem salvar</translation>
        </message>
        <message>
            <source>Sangría</source>
            <translation>Indentação</translation>
        </message>
        <message>
            <source>Sangría automática al pulsar Intro</source>
            <translation>Indentação automática ao pressionar Enter</translation>
        </message>
        <message>
            <source>Se abren de a poco y podés seguir trabajando mientras tanto. El primero es «%1» y el último, «%2».</source>
            <translation>Eles se abrem aos poucos e você pode continuar trabalhando enquanto isso. O primeiro é «%1» e o último, «%2».</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1</source>
            <translation>Sua cota de espaço no disco de %1 se esgotou</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Sua cota de espaço no disco de %1 se esgotou. Para salvar %2 gravando no mesmo arquivo (ele tem outros links, ou sua pasta não aceita arquivos novos), o ZudeZAR guarda antes uma cópia do seu conteúdo anterior ao lado do arquivo, em %1, e ela não cabe. O arquivo não foi modificado: libere espaço nesse disco e salve de novo, ou salve-o em outro lugar.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Sua cota de espaço no disco da pasta de dados do ZudeZAR (%1) se esgotou. Para salvar %2 gravando no mesmo arquivo (ele tem outros links, ou sua pasta não aceita arquivos novos), o ZudeZAR guarda antes ali uma cópia do seu conteúdo anterior, e ela não cabe. O arquivo não foi modificado: libere espaço nesse disco e salve de novo, ou salve-o em outro lugar.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco.</source>
            <translation>Sua cota de espaço no disco se esgotou.</translation>
        </message>
        <message>
            <source>Se añadieron %1 servidores desde ~/.ssh/config (se conectan con tu configuración y agente de SSH).</source>
            <translation>Foram adicionados %1 servidores de ~/.ssh/config (conectam-se com sua configuração e agente SSH).</translation>
        </message>
        <message>
            <source>Se borran también su contraseña guardada en el llavero.</source>
            <translation>A senha salva no chaveiro também será apagada.</translation>
        </message>
        <message>
            <source>Se canceló el listado de %1.</source>
            <translation>A listagem de %1 foi cancelada.</translation>
        </message>
        <message>
            <source>Se canceló la importación.</source>
            <translation>A importação foi cancelada.</translation>
        </message>
        <message>
            <source>Se canceló la subida de %1 a %2.</source>
            <translation>O envio de %1 para %2 foi cancelado.</translation>
        </message>
        <message>
            <source>Se cerró la conexión SFTP con %1 (código %2).</source>
            <translation>A conexão SFTP com %1 foi fechada (código %2).</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se enviaban datos.</source>
            <translation>A conexão com %1 caiu durante o envio de dados.</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se recibían datos.</source>
            <translation>A conexão com %1 caiu durante o recebimento de dados.</translation>
        </message>
        <message>
            <source>Se crea el repositorio en tu cuenta, se añade como «origin» y se hace el primer push de %1.</source>
            <translation>O repositório é criado na sua conta, adicionado como «origin» e é feito o primeiro push de %1.</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores (con sus contraseñas, si estaban guardadas).</source>
            <translation>Foram importados %1 servidores (com suas senhas, se estavam salvas).</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero %2 contraseñas no se guardaron: el llavero del sistema no las aceptó o no está disponible. Se van a pedir al conectar.</source>
            <translation>Foram importados %1 servidores, mas %2 senhas não foram salvas: o chaveiro do sistema não as aceitou ou não está disponível. Elas serão pedidas ao conectar.</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero 1 contraseña no se guardó: el llavero del sistema no la aceptó o no está disponible. Se va a pedir al conectar.</source>
            <translation>Foram importados %1 servidores, mas 1 senha não foi salva: o chaveiro do sistema não a aceitou ou não está disponível. Ela será pedida ao conectar.</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin confirmar.</source>
            <translation>As alterações não confirmadas serão perdidas.</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin guardar.</source>
            <translation>As alterações não salvas serão perdidas.</translation>
        </message>
        <message>
            <source>Se publica la carpeta del proyecto.</source>
            <translation>A pasta do projeto é publicada.</translation>
        </message>
        <message>
            <source>Se publica la selección (o el documento entero si no hay selección) y se copia la URL.</source>
            <translation>A seleção (ou o documento inteiro, se não houver seleção) é publicada e a URL é copiada.</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el archivo local no cambia). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>É possível escrever diretamente sobre o arquivo do servidor, mas se a conexão cair no meio do caminho, o arquivo fica incompleto no servidor (o arquivo local não muda). Escrever diretamente em %1 quando for preciso?</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el texto sigue en el editor). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>É possível escrever diretamente sobre o arquivo do servidor, mas se a conexão cair no meio do caminho, o arquivo fica incompleto no servidor (o texto continua no editor). Escrever diretamente em %1 quando for preciso?</translation>
        </message>
        <message>
            <source>Se puede formatear HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL y los lenguajes con llaves (se re-sangran).</source>
            <translation>É possível formatar HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL e as linguagens com chaves (são reindentadas).</translation>
        </message>
        <message>
            <source>Se sube %1 a la carpeta abierta en el explorador del servidor.</source>
            <translation>%1 será enviado para a pasta aberta no explorador do servidor.</translation>
        </message>
        <message>
            <source>Se usa para comprobar la sintaxis, la vista previa de PHP, «Ejecutar» y el servidor local (php -S).</source>
            <translation>Usado para verificar a sintaxe, a pré-visualização de PHP, «Executar» e o servidor local (php -S).</translation>
        </message>
        <message>
            <source>Se volverá a cargar la versión guardada en disco.</source>
            <translation>A versão salva no disco será carregada de novo.</translation>
        </message>
        <message>
            <source>Se volverá a descargar del servidor.</source>
            <translation>Será baixado de novo do servidor.</translation>
        </message>
        <message>
            <source>Según el sistema</source>
            <translation>Conforme o sistema</translation>
        </message>
        <message>
            <source>Seleccionar hasta la llave</source>
            <translation>Selecionar até a chave</translation>
        </message>
        <message>
            <source>Seleccionar línea</source>
            <translation>Selecionar linha</translation>
        </message>
        <message>
            <source>Seleccionar todas (varios cursores)</source>
            <translation>Selecionar todas (vários cursores)</translation>
        </message>
        <message>
            <source>Seleccionar todas las apariciones</source>
            <translation>Selecionar todas as ocorrências</translation>
        </message>
        <message>
            <source>Seleccionar todo</source>
            <translation>Selecionar tudo</translation>
        </message>
        <message>
            <source>Selección</source>
            <translation>Seleção</translation>
        </message>
        <message>
            <source>Servidor</source>
            <translation>Servidor</translation>
        </message>
        <message>
            <source>Servidor PHP en %1 (raíz %2)</source>
            <translation>Servidor PHP em %1 (raiz %2)</translation>
        </message>
        <message>
            <source>Servidor PHP integrado</source>
            <translation>Servidor PHP integrado</translation>
        </message>
        <message>
            <source>Servidor conectado (SFTP)</source>
            <translation>Servidor conectado (SFTP)</translation>
        </message>
        <message>
            <source>Servidores</source>
            <translation>Servidores</translation>
        </message>
        <message>
            <source>Sesión</source>
            <translation>Sessão</translation>
        </message>
        <message>
            <source>Si el archivo tenía otros nombres (enlaces), ZudeZAR no los encontró: siguen guardados a medias.</source>
            <translation>Se o arquivo tinha outros nomes (links), o ZudeZAR não os encontrou: continuam salvos só em parte.</translation>
        </message>
        <message>
            <source>Si la clave tiene frase de contraseña, se pedirá al conectar (o la toma del agente SSH o del llavero del sistema).</source>
            <translation>Se a chave tiver frase secreta, ela será pedida ao conectar (ou obtida do agente SSH ou do chaveiro do sistema).</translation>
        </message>
        <message>
            <source>Si lo editás y guardás podés dañarlo.</source>
            <translation>Se você editá-lo e salvá-lo, pode danificá-lo.</translation>
        </message>
        <message>
            <source>Si no es UTF-8, leer como</source>
            <translation>Se não for UTF-8, ler como</translation>
        </message>
        <message>
            <source>Si no los guardás, se perderán.</source>
            <translation>Se não salvá-los, serão perdidos.</translation>
        </message>
        <message>
            <source>Si salís ahora puede que no terminen de subirse.</source>
            <translation>Se sair agora, talvez não terminem de ser enviados.</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>Próximo</translation>
        </message>
        <message>
            <source>Sin cambios</source>
            <translation>Sem alterações</translation>
        </message>
        <message>
            <source>Sin coincidencias</source>
            <translation>Nenhuma ocorrência</translation>
        </message>
        <message>
            <source>Sin comprobador para %1</source>
            <translation>Sem verificador para %1</translation>
        </message>
        <message>
            <source>Sin contar diferencias de espacios.</source>
            <translation>Sem contar diferenças de espaços.</translation>
        </message>
        <message>
            <source>Sin información de Git para esta línea</source>
            <translation>Sem informações do Git para esta linha</translation>
        </message>
        <message>
            <source>Sin lista de funciones para %1.</source>
            <translation>Sem lista de funções para %1.</translation>
        </message>
        <message>
            <source>Sin remoto</source>
            <translation>Sem remoto</translation>
        </message>
        <message>
            <source>Sin resultados</source>
            <translation>Sem resultados</translation>
        </message>
        <message>
            <source>Sin seguimiento</source>
            <translation>Não rastreado</translation>
        </message>
        <message>
            <source>Sin título</source>
            <translation>Sem título</translation>
        </message>
        <message>
            <source>Sin título %1</source>
            <translation>Sem título %1</translation>
        </message>
        <message>
            <source>Sin versión en Git</source>
            <translation>Sem versão no Git</translation>
        </message>
        <message>
            <source>Sin vista previa para </source>
            <translation>Sem pré-visualização para </translation>
        </message>
        <message>
            <source>Slug</source>
            <translation>Slug</translation>
        </message>
        <message>
            <source>Sobrescribir</source>
            <translation>Sobrescrever</translation>
        </message>
        <message>
            <source>Solo lectura</source>
            <translation>Somente leitura</translation>
        </message>
        <message>
            <source>Soltar</source>
            <translation>Soltar</translation>
        </message>
        <message>
            <source>Soltar igual</source>
            <translation>Soltar mesmo assim</translation>
        </message>
        <message>
            <source>Su pregunta quedó sin respuesta y se cerró.</source>
            <translation>A pergunta dele ficou sem resposta e foi fechada.</translation>
        </message>
        <message>
            <source>Subido %1 a %2</source>
            <translation>%1 enviado para %2</translation>
        </message>
        <message>
            <source>Subido %1 a %2 directamente, sin archivo temporal: %3</source>
            <translation>%1 enviado para %2 diretamente, sem arquivo temporário: %3</translation>
        </message>
        <message>
            <source>Subido a %1</source>
            <translation>Enviado para %1</translation>
        </message>
        <message>
            <source>Subido a %1 directamente, sin archivo temporal:</source>
            <translation>Enviado para %1 diretamente, sem arquivo temporário:</translation>
        </message>
        <message>
            <source>Subido a %1 sin archivo temporal</source>
            <translation>Enviado para %1 sem arquivo temporário</translation>
        </message>
        <message>
            <source>Subiendo a %1…</source>
            <translation>Enviando para %1…</translation>
        </message>
        <message>
            <source>Subir</source>
            <translation>Enviar</translation>
        </message>
        <message>
            <source>Subir a servidor</source>
            <translation>Enviar ao servidor</translation>
        </message>
        <message>
            <source>Subir al servidor al guardar archivos de la carpeta local</source>
            <translation>Enviar ao servidor ao salvar arquivos da pasta local</translation>
        </message>
        <message>
            <source>Subir archivos aquí…</source>
            <translation>Enviar arquivos aqui…</translation>
        </message>
        <message>
            <source>Subir archivos…</source>
            <translation>Enviar arquivos…</translation>
        </message>
        <message>
            <source>Subir el archivo actual al servidor</source>
            <translation>Enviar o arquivo atual ao servidor</translation>
        </message>
        <message>
            <source>Sí</source>
            <translation>Sim</translation>
        </message>
        <message>
            <source>Tabs a espacios</source>
            <translation>Tabs para espaços</translation>
        </message>
        <message>
            <source>Tabulaciones</source>
            <translation>Tabulações</translation>
        </message>
        <message>
            <source>Tabulaciones → espacios</source>
            <translation>Tabulações → espaços</translation>
        </message>
        <message>
            <source>Tamaño de letra (%1 / %2)</source>
            <translation>Tamanho da fonte (%1 / %2)</translation>
        </message>
        <message>
            <source>Tamaño de letra: %1 pt</source>
            <translation>Tamanho da fonte: %1 pt</translation>
        </message>
        <message>
            <source>Tamaño de texto por omisión</source>
            <translation>Tamanho de texto padrão</translation>
        </message>
        <message>
            <source>Tamaño: %1 pt</source>
            <translation>Tamanho: %1 pt</translation>
        </message>
        <message>
            <source>También se borra la contraseña guardada.</source>
            <translation>A senha salva também será apagada.</translation>
        </message>
        <message>
            <source>Tema</source>
            <translation>Tema</translation>
        </message>
        <message>
            <source>Tema para la apariencia clara</source>
            <translation>Tema para a aparência clara</translation>
        </message>
        <message>
            <source>Tema para la apariencia oscura</source>
            <translation>Tema para a aparência escura</translation>
        </message>
        <message>
            <source>Temas</source>
            <translation>Temas</translation>
        </message>
        <message>
            <source>Temas claros (en Ajustes)</source>
            <translation>Temas claros (em Ajustes)</translation>
        </message>
        <message>
            <source>Temas oscuros (en Ajustes)</source>
            <translation>Temas escuros (em Ajustes)</translation>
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
            <translation>Terminar o arquivo com uma quebra de linha</translation>
        </message>
        <message>
            <source>Texto</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Texto demasiado grande</source>
            <translation>Texto grande demais</translation>
        </message>
        <message>
            <source>Texto nuevo</source>
            <translation>Texto novo</translation>
        </message>
        <message>
            <source>Texto → hexadecimal</source>
            <translation>Texto → hexadecimal</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con %1.</source>
            <translation>Tempo esgotado ao conectar a %1.</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con GitHub.</source>
            <translation>Tempo esgotado ao conectar ao GitHub.</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado con %1.</source>
            <translation>Tempo esgotado com %1.</translation>
        </message>
        <message>
            <source>Tipo Título</source>
            <translation>Tipo Título</translation>
        </message>
        <message>
            <source>Tipo oración</source>
            <translation>Tipo frase</translation>
        </message>
        <message>
            <source>Tipo título</source>
            <translation>Maiúsculas iniciais</translation>
        </message>
        <message>
            <source>Tocá «Refrescar» para mostrarla de nuevo.</source>
            <translation>Clique em «Atualizar» para mostrá-la de novo.</translation>
        </message>
        <message>
            <source>Todavía no hay servidores</source>
            <translation>Ainda não há servidores</translation>
        </message>
        <message>
            <source>Todo</source>
            <translation>Tudo</translation>
        </message>
        <message>
            <source>Traer (pull)</source>
            <translation>Trazer (pull)</translation>
        </message>
        <message>
            <source>Traer todo al frente</source>
            <translation>Trazer tudo para a frente</translation>
        </message>
        <message>
            <source>Transferencia cancelada.</source>
            <translation>Transferência cancelada.</translation>
        </message>
        <message>
            <source>Transferencias</source>
            <translation>Transferências</translation>
        </message>
        <message>
            <source>Tu rama y la remota tienen cada una commits que la otra no tiene, así que no se puede traer avanzando sin más (fast-forward). Uní las dos con un merge o poné tus commits encima de los remotos con un rebase; por ejemplo, desde la terminal: «git pull --no-rebase» o «git pull --rebase».</source>
            <translation>Seu branch e o remoto têm cada um commits que o outro não tem, então não é possível avançar simplesmente (fast-forward). Una os dois com um merge ou coloque seus commits sobre os remotos com um rebase; por exemplo, pelo terminal: «git pull --no-rebase» ou «git pull --rebase».</translation>
        </message>
        <message>
            <source>Tus repositorios en GitHub</source>
            <translation>Seus repositórios no GitHub</translation>
        </message>
        <message>
            <source>URL del repositorio</source>
            <translation>URL do repositório</translation>
        </message>
        <message>
            <source>URL pública</source>
            <translation>URL pública</translation>
        </message>
        <message>
            <source>URL: codificar</source>
            <translation>URL: codificar</translation>
        </message>
        <message>
            <source>URL: decodificar</source>
            <translation>URL: decodificar</translation>
        </message>
        <message>
            <source>Un archivo nuevo en su lugar cambiaría su dueño o su grupo (%1:%2 → %3:%4).</source>
            <translation>Um arquivo novo no lugar mudaria seu dono ou seu grupo (%1:%2 → %3:%4).</translation>
        </message>
        <message>
            <source>Un cursor por línea admite hasta %1 líneas.</source>
            <translation>Um cursor por linha admite até %1 linhas.</translation>
        </message>
        <message>
            <source>Un cursor por línea seleccionada</source>
            <translation>Um cursor por linha selecionada</translation>
        </message>
        <message>
            <source>Un reemplazo en archivos se interrumpió</source>
            <translation>Uma substituição em arquivos foi interrompida</translation>
        </message>
        <message>
            <source>Una parte de la ruta no es una carpeta.</source>
            <translation>Uma parte do caminho não é uma pasta.</translation>
        </message>
        <message>
            <source>Uniendo líneas…</source>
            <translation>Unindo linhas…</translation>
        </message>
        <message>
            <source>Unir líneas</source>
            <translation>Unir linhas</translation>
        </message>
        <message>
            <source>Unix / macOS (LF)</source>
            <translation>Unix / macOS (LF)</translation>
        </message>
        <message>
            <source>Usa tu configuración de SSH: ~/.ssh/config, el agente y las claves por omisión.</source>
            <translation>Usa sua configuração de SSH: ~/.ssh/config, o agente e as chaves padrão.</translation>
        </message>
        <message>
            <source>Usar %1</source>
            <translation>Usar %1</translation>
        </message>
        <message>
            <source>Usar la selección para buscar</source>
            <translation>Usar a seleção para buscar</translation>
        </message>
        <message>
            <source>Usar tabulaciones</source>
            <translation>Usar tabulações</translation>
        </message>
        <message>
            <source>Usuario</source>
            <translation>Usuário</translation>
        </message>
        <message>
            <source>Usuario o contraseña incorrectos en %1.</source>
            <translation>Usuário ou senha incorretos em %1.</translation>
        </message>
        <message>
            <source>Ventana</source>
            <translation>Janela</translation>
        </message>
        <message>
            <source>Ver cambios (comparar con HEAD)</source>
            <translation>Ver alterações (comparar com HEAD)</translation>
        </message>
        <message>
            <source>Ver mensaje completo</source>
            <translation>Ver mensagem completa</translation>
        </message>
        <message>
            <source>Versión %1</source>
            <translation>Versão %1</translation>
        </message>
        <message>
            <source>Vista</source>
            <translation>Visualização</translation>
        </message>
        <message>
            <source>Vista previa</source>
            <translation>Pré-visualização</translation>
        </message>
        <message>
            <source>Vista previa (HTML / Markdown / PHP)</source>
            <translation>Pré-visualização (HTML / Markdown / PHP)</translation>
        </message>
        <message>
            <source>Vista previa: </source>
            <translation>Pré-visualização: </translation>
        </message>
        <message>
            <source>Vista previa: la página pidió un diálogo (%1); la vista previa no muestra diálogos.</source>
            <translation>Pré-visualização: a página pediu um diálogo (%1); a pré-visualização não mostra diálogos.</translation>
        </message>
        <message>
            <source>Volver a abrir</source>
            <translation>Reabrir</translation>
        </message>
        <message>
            <source>Volver a abrir con…</source>
            <translation>Reabrir com…</translation>
        </message>
        <message>
            <source>Volver a descargar del servidor</source>
            <translation>Baixar de novo do servidor</translation>
        </message>
        <message>
            <source>Volver a la lista de servidores</source>
            <translation>Voltar à lista de servidores</translation>
        </message>
        <message>
            <source>Volver a la versión guardada</source>
            <translation>Voltar à versão salva</translation>
        </message>
        <message>
            <source>Volver al principio al llegar al final</source>
            <translation>Voltar ao início ao chegar ao fim</translation>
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
            <translation>XML inválido</translation>
        </message>
        <message>
            <source>Y %1 nombres más que tampoco se abren.</source>
            <translation>E mais %1 nomes que também não se abrem.</translation>
        </message>
        <message>
            <source>Ya estaba formateado</source>
            <translation>Já estava formatado</translation>
        </message>
        <message>
            <source>Ya existe un archivo con ese nombre.</source>
            <translation>Já existe um arquivo com esse nome.</translation>
        </message>
        <message>
            <source>Ya existe un ítem con ese nombre.</source>
            <translation>Já existe um item com esse nome.</translation>
        </message>
        <message>
            <source>Ya existe una rama con ese nombre. Elegí otro.</source>
            <translation>Já existe um branch com esse nome. Escolha outro.</translation>
        </message>
        <message>
            <source>Ya existe una rama «%1».</source>
            <translation>Já existe um branch «%1».</translation>
        </message>
        <message>
            <source>Ya existe «%1» en esta carpeta.</source>
            <translation>Já existe «%1» nesta pasta.</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Zoom</translation>
        </message>
        <message>
            <source>ZudeZAR comprueba PHP, JavaScript, JSON, XML, Python, Shell, Ruby y Perl (usando los intérpretes instalados).</source>
            <translation>O ZudeZAR verifica PHP, JavaScript, JSON, XML, Python, Shell, Ruby e Perl (usando os interpretadores instalados).</translation>
        </message>
        <message>
            <source>ZudeZAR dejó solo para vos (permisos 0700) la carpeta %1, a la que lleva tu enlace %2: ahí guarda el texto que no guardaste, y otros usuarios podían leerlo.</source>
            <translation>O ZudeZAR deixou só para você (permissões 0700) a pasta %1, para a qual leva seu link %2: ali ele guarda o texto que você não salvou, e outros usuários podiam lê-lo.</translation>
        </message>
        <message>
            <source>ZudeZAR guardó %1 entero mientras se preguntaba, así que no escribió nada más en él.</source>
            <translation>O ZudeZAR salvou %1 inteiro enquanto a pergunta era feita, então não gravou mais nada nele.</translation>
        </message>
        <message>
            <source>ZudeZAR no escribió nada. Las copias siguen guardadas y se volverá a preguntar en el próximo inicio.</source>
            <translation>O ZudeZAR não gravou nada. As cópias continuam guardadas e a pergunta será feita de novo na próxima inicialização.</translation>
        </message>
        <message>
            <source>ZudeZAR no lee los recursos de %1: %2</source>
            <translation>O ZudeZAR não lê os recursos de %1: %2</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo traer lo que quedó sin guardar en %1, la carpeta provisoria de una sesión anterior (%2: %3). Queda ahí y lo vuelve a intentar en el próximo inicio.</source>
            <translation>O ZudeZAR não conseguiu trazer o que ficou sem salvar em %1, a pasta provisória de uma sessão anterior (%2: %3). Fica lá e ele tenta de novo no próximo início.</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos</source>
            <translation>O ZudeZAR não pôde usar sua pasta de dados</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos y en esta sesión guarda las copias de lo que no guardaste en %1, una carpeta provisoria. El próximo inicio las trae de vuelta, pero se pierden si antes se apaga la computadora o se cierra tu sesión.</source>
            <translation>O ZudeZAR não pôde usar sua pasta de dados e nesta sessão guarda as cópias do que você não salvou em %1, uma pasta provisória. O próximo início as traz de volta, mas elas se perdem se antes o computador for desligado ou sua sessão for encerrada.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. En esta sesión usa en su lugar %3, una carpeta privada provisoria: el próximo inicio trae de ahí el texto que no guardaste, pero se pierde si antes se apaga la computadora o se cierra tu sesión, así que guardá tus archivos antes de cerrar.</source>
            <translation>O ZudeZAR não usa %1: %2. Nesta sessão usa no lugar %3, uma pasta privada provisória: o próximo início traz de lá o texto que você não salvou, mas ele se perde se antes o computador for desligado ou sua sessão for encerrada, então salve seus arquivos antes de fechar.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. Tampoco pudo crear una carpeta privada para usar en su lugar, así que no se abre.</source>
            <translation>O ZudeZAR não usa %1: %2. Também não conseguiu criar uma pasta privada para usar no lugar, então não abre.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: el archivo que los nombra, %1, no es de confianza (%2).</source>
            <translation>O ZudeZAR não usa os recursos desta compilação: o arquivo que os indica, %1, não é confiável (%2).</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: no pudo leer el archivo que los nombra, %1 (%2).</source>
            <translation>O ZudeZAR não usa os recursos desta compilação: não conseguiu ler o arquivo que os indica, %1 (%2).</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró antes de escribir %1: el archivo tiene su contenido anterior, entero.</source>
            <translation>O ZudeZAR fechou antes de escrever %1: o arquivo tem seu conteúdo anterior, inteiro.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras escribía el texto nuevo en %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>O ZudeZAR fechou enquanto gravava o texto novo em %1: o que ficou no disco mistura o texto novo com o anterior.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y después otro programa lo modificó. ZudeZAR no escribe sobre ese cambio.</source>
            <translation>O ZudeZAR foi fechado enquanto salvava %1 gravando no mesmo arquivo, e depois outro programa o modificou. O ZudeZAR não grava por cima dessa mudança.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y el archivo ya no tiene su contenido anterior: puede haber quedado a medias.</source>
            <translation>O ZudeZAR fechou enquanto salvava %1 escrevendo no mesmo arquivo, e o arquivo já não tem seu conteúdo anterior: pode ter ficado salvo só em parte.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>O ZudeZAR fechou enquanto salvava %1 escrevendo no mesmo arquivo: o que ficou no disco mistura o texto novo com o anterior.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y el archivo ya no está en el disco.</source>
            <translation>O ZudeZAR fechou enquanto salvava %1, e o arquivo já não está no disco.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y en su lugar ahora hay otro archivo, que queda como está.</source>
            <translation>O ZudeZAR foi fechado enquanto salvava %1, e no lugar dele agora há outro arquivo, que fica como está.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras restauraba el contenido anterior de %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>O ZudeZAR fechou enquanto restaurava o conteúdo anterior de %1: o que ficou no disco mistura o texto novo com o anterior.</translation>
        </message>
        <message>
            <source>ZudeZAR usa el token para listar y crear repositorios, publicar gists y hacer push/pull por HTTPS sin volver a pedir la contraseña. Se guarda en el llavero del sistema (el que desbloqueás al iniciar sesión).</source>
            <translation>O ZudeZAR usa o token para listar e criar repositórios, publicar gists e fazer push/pull por HTTPS sem pedir a senha de novo. Ele fica guardado no chaveiro do sistema (o que você desbloqueia ao iniciar a sessão).</translation>
        </message>
        <message>
            <source>ZudeZAR ya se está ejecutando para esta carpeta</source>
            <translation>O ZudeZAR já está em execução para esta pasta</translation>
        </message>
        <message>
            <source>al menos %1</source>
            <translation>pelo menos %1</translation>
        </message>
        <message>
            <source>archivo</source>
            <translation>arquivo</translation>
        </message>
        <message>
            <source>copia</source>
            <translation>cópia</translation>
        </message>
        <message>
            <source>código</source>
            <translation>código</translation>
        </message>
        <message>
            <source>dejó como estaban %1</source>
            <translation>deixou %1 como estavam</translation>
        </message>
        <message>
            <source>dejó como estaban en el servidor %1</source>
            <translation>deixou %1 como estavam no servidor</translation>
        </message>
        <message>
            <source>el documento cambió mientras se reemplazaba</source>
            <translation>o documento mudou enquanto era substituído</translation>
        </message>
        <message>
            <source>el documento es de solo lectura</source>
            <translation>o documento é somente leitura</translation>
        </message>
        <message>
            <source>el servidor lista hasta %1 líneas de cada archivo</source>
            <translation>o servidor lista até %1 linhas de cada arquivo</translation>
        </message>
        <message>
            <source>en el futuro</source>
            <translation>no futuro</translation>
        </message>
        <message>
            <source>es demasiado grande para abrirlo</source>
            <translation>é grande demais para abrir</translation>
        </message>
        <message>
            <source>fecha desconocida</source>
            <translation>data desconhecida</translation>
        </message>
        <message>
            <source>function </source>
            <translation>function </translation>
        </message>
        <message>
            <source>guardó aparte %1</source>
            <translation>guardou à parte %1</translation>
        </message>
        <message>
            <source>hace %1</source>
            <translation>há %1</translation>
        </message>
        <message>
            <source>hace %1 y %2</source>
            <translation>há %1 e %2</translation>
        </message>
        <message>
            <source>https://example.com (para «Abrir en el navegador»)</source>
            <translation>https://example.com (para «Abrir no navegador»)</translation>
        </message>
        <message>
            <source>iNVERTIR mAYÚSCULAS</source>
            <translation>iNVERTER mAIÚSCULAS</translation>
        </message>
        <message>
            <source>la carpeta</source>
            <translation>a pasta</translation>
        </message>
        <message>
            <source>la carpeta %1 es de otro usuario</source>
            <translation>a pasta %1 é de outro usuário</translation>
        </message>
        <message>
            <source>la expresión regular tarda demasiado</source>
            <translation>a expressão regular demora demais</translation>
        </message>
        <message>
            <source>la lista del servidor se cortó en %1 líneas</source>
            <translation>a lista do servidor foi cortada em %1 linhas</translation>
        </message>
        <message>
            <source>la lista muestra las primeras %1 de cada archivo</source>
            <translation>a lista mostra as primeiras %1 ocorrências de cada arquivo</translation>
        </message>
        <message>
            <source>la plantilla de reemplazo no es válida</source>
            <translation>o modelo de substituição é inválido</translation>
        </message>
        <message>
            <source>la selección</source>
            <translation>a seleção</translation>
        </message>
        <message>
            <source>lleva fuera de las carpetas de la búsqueda</source>
            <translation>leva para fora das pastas da busca</translation>
        </message>
        <message>
            <source>línea %1</source>
            <translation>linha %1</translation>
        </message>
        <message>
            <source>minúsculas</source>
            <translation>minúsculas</translation>
        </message>
        <message>
            <source>más de %1</source>
            <translation>mais de %1</translation>
        </message>
        <message>
            <source>más de %1 niveles anidados</source>
            <translation>mais de %1 níveis aninhados</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede empezar con «.».</source>
            <translation>nenhuma de suas partes entre «/» pode começar com «.».</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede terminar en «.lock».</source>
            <translation>nenhuma de suas partes entre «/» pode terminar em «.lock».</translation>
        </message>
        <message>
            <source>no es un archivo común</source>
            <translation>não é um arquivo comum</translation>
        </message>
        <message>
            <source>no existe %1</source>
            <translation>%1 não existe</translation>
        </message>
        <message>
            <source>no puede empezar con «-».</source>
            <translation>não pode começar com «-».</translation>
        </message>
        <message>
            <source>no puede empezar ni terminar con «/», ni tener dos «/» seguidas.</source>
            <translation>não pode começar nem terminar com «/», nem ter duas «/» seguidas.</translation>
        </message>
        <message>
            <source>no puede tener caracteres de control ni ninguno de estos: ~ ^ : ? * [ \</source>
            <translation>não pode ter caracteres de controle nem nenhum destes: ~ ^ : ? * [ \</translation>
        </message>
        <message>
            <source>no puede tener dos puntos seguidos («..»).</source>
            <translation>não pode ter dois pontos seguidos («..»).</translation>
        </message>
        <message>
            <source>no puede tener espacios (podés usar «-» o «_», como en «mi-rama»).</source>
            <translation>não pode ter espaços (você pode usar «-» ou «_», como em «meu-branch»).</translation>
        </message>
        <message>
            <source>no puede tener «@{».</source>
            <translation>não pode ter «@{».</translation>
        </message>
        <message>
            <source>no puede terminar en «.».</source>
            <translation>não pode terminar em «.».</translation>
        </message>
        <message>
            <source>no se encontró %1 (buscado en %2)</source>
            <translation>%1 não foi encontrado (procurado em %2)</translation>
        </message>
        <message>
            <source>no se pudo abrir el servidor local de sus páginas (%1)</source>
            <translation>não foi possível abrir o servidor local das suas páginas (%1)</translation>
        </message>
        <message>
            <source>no se pudo leer</source>
            <translation>não foi possível ler</translation>
        </message>
        <message>
            <source>otros usuarios pueden entrar en la carpeta %1</source>
            <translation>outros usuários podem entrar na pasta %1</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar %1</source>
            <translation>outros usuários podem modificar %1</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar la carpeta %1</source>
            <translation>outros usuários podem modificar a pasta %1</translation>
        </message>
        <message>
            <source>parece un archivo binario</source>
            <translation>parece um arquivo binário</translation>
        </message>
        <message>
            <source>reemplazó %1</source>
            <translation>substituiu %1</translation>
        </message>
        <message>
            <source>reemplazó en el servidor %1</source>
            <translation>substituiu %1 no servidor</translation>
        </message>
        <message>
            <source>remoto</source>
            <translation>remoto</translation>
        </message>
        <message>
            <source>salir de la página</source>
            <translation>sair da página</translation>
        </message>
        <message>
            <source>saludar</source>
            <translation>saudar</translation>
        </message>
        <message>
            <source>se detuvo antes de terminar</source>
            <translation>parou antes de terminar</translation>
        </message>
        <message>
            <source>servidor.example.com o 192.168.1.10</source>
            <translation>servidor.example.com ou 192.168.1.10</translation>
        </message>
        <message>
            <source>ssh pide un dato para conectar con %1</source>
            <translation>O ssh pede um dado para conectar a %1</translation>
        </message>
        <message>
            <source>sus bytes no vuelven iguales al escribirlo (finales de línea mezclados o secuencias no válidas)</source>
            <translation>seus bytes não voltam iguais ao gravá-lo (finais de linha misturados ou sequências inválidas)</translation>
        </message>
        <message>
            <source>y %1 más</source>
            <translation>e mais %1</translation>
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
            <translation>“%1” é um arquivo de um servidor: abra-o pelo menu Servidores (Conexão rápida… ou o Gerenciador de servidores).</translation>
        </message>
        <message>
            <source>«%1» es una dirección %2:, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>“%1” é um endereço %2:, não um arquivo deste computador: o ZudeZAR não o abre.</translation>
        </message>
        <message>
            <source>«%1» es una dirección web, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>“%1” é um endereço web, não um arquivo deste computador: o ZudeZAR não o abre.</translation>
        </message>
        <message>
            <source>«%1» no es un archivo de esta computadora.</source>
            <translation>«%1» não é um arquivo deste computador.</translation>
        </message>
        <message>
            <source>«%1» no se pudo leer ni apartar (%2)</source>
            <translation>«%1» não pôde ser lido nem posto à parte (%2)</translation>
        </message>
        <message>
            <source>«%1» no sirve como nombre de rama: %2</source>
            <translation>«%1» não serve como nome de branch: %2</translation>
        </message>
        <message>
            <source>«%1» ya está en %2 y no es el que viste allí</source>
            <translation>«%1» já está em %2 e não é o que você viu lá</translation>
        </message>
        <message>
            <source>«%1» ya existe en %2 y es distinto</source>
            <translation>«%1» já existe em %2 e é diferente</translation>
        </message>
        <message>
            <source>«Excluir» dejó fuera %1</source>
            <translation>«Excluir» deixou de fora %1</translation>
        </message>
        <message>
            <source>«HEAD» es un nombre que git se reserva.</source>
            <translation>«HEAD» é um nome que o git reserva para si.</translation>
        </message>
        <message>
            <source>¿A qué servidor?</source>
            <translation>Para qual servidor?</translation>
        </message>
        <message>
            <source>¿Abrir %1 archivos?</source>
            <translation>Abrir %1 arquivos?</translation>
        </message>
        <message>
            <source>¿Comprobar este archivo Perl?</source>
            <translation>Verificar este arquivo Perl?</translation>
        </message>
        <message>
            <source>¿Cuántas veces?</source>
            <translation>Quantas vezes?</translation>
        </message>
        <message>
            <source>¿Descargarlo para editar?</source>
            <translation>Baixá-lo para editar?</translation>
        </message>
        <message>
            <source>¿Descartar los cambios de %1?</source>
            <translation>Descartar as alterações de %1?</translation>
        </message>
        <message>
            <source>¿Eliminar del servidor la carpeta «%1» y todo su contenido?</source>
            <translation>Excluir do servidor a pasta «%1» e todo o seu conteúdo?</translation>
        </message>
        <message>
            <source>¿Eliminar el servidor «%1»?</source>
            <translation>Excluir o servidor «%1»?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1» del servidor?</source>
            <translation>Excluir «%1» do servidor?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1»?</source>
            <translation>Excluir «%1»?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios antes de salir?</source>
            <translation>Salvar as alterações antes de sair?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios de "%1"?</source>
            <translation>Salvar as alterações de "%1"?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios del servidor?</source>
            <translation>Salvar as alterações do servidor?</translation>
        </message>
        <message>
            <source>¿Guardar una copia en otro lugar?</source>
            <translation>Salvar uma cópia em outro lugar?</translation>
        </message>
        <message>
            <source>¿Hacer push antes de abrir el pull request?</source>
            <translation>Fazer push antes de abrir o pull request?</translation>
        </message>
        <message>
            <source>¿Mover «%1» a la papelera?</source>
            <translation>Mover «%1» para a lixeira?</translation>
        </message>
        <message>
            <source>¿Pegar %1 de texto?</source>
            <translation>Colar %1 de texto?</translation>
        </message>
        <message>
            <source>¿Pegar un texto de tamaño todavía desconocido?</source>
            <translation>Colar um texto de tamanho ainda desconhecido?</translation>
        </message>
        <message>
            <source>¿Preparar todos los cambios y confirmarlos?</source>
            <translation>Preparar todas as alterações e confirmá-las?</translation>
        </message>
        <message>
            <source>¿Quién cambió esta línea? (blame)</source>
            <translation>Quem alterou esta linha? (blame)</translation>
        </message>
        <message>
            <source>¿Reemplazar %1 coincidencias en %2 archivos?</source>
            <translation>Substituir %1 ocorrências em %2 arquivos?</translation>
        </message>
        <message>
            <source>¿Soltar %1 de texto?</source>
            <translation>Soltar %1 de texto?</translation>
        </message>
        <message>
            <source>¿Soltar un texto de tamaño todavía desconocido?</source>
            <translation>Soltar um texto de tamanho ainda desconhecido?</translation>
        </message>
        <message>
            <source>¿Usar un árbol de trabajo fuera de la carpeta abierta?</source>
            <translation>Usar uma árvore de trabalho fora da pasta aberta?</translation>
        </message>
        <message>
            <source>¿Volver a abrir con %1?</source>
            <translation>Reabrir com %1?</translation>
        </message>
        <message>
            <source>…y %1 más (la lista completa está en el panel de salida).</source>
            <translation>…e mais %1 (a lista completa está no painel de saída).</translation>
        </message>
        <message>
            <source>✓ Sin errores de sintaxis</source>
            <translation>✓ Sem erros de sintaxe</translation>
        </message>
    </context>
</TS>
