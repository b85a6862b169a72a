<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="es">
    <context>
        <name>ZudeZAR</name>
        <message>
            <source>

Selección: </source>
            <translation>

Выделение: </translation>
        </message>
        <message>
            <source>
Codificación: </source>
            <translation>
Кодировка: </translation>
        </message>
        <message>
            <source>
Líneas: </source>
            <translation>
Строк: </translation>
        </message>
        <message>
            <source>
Palabras: </source>
            <translation>
Слов: </translation>
        </message>
        <message>
            <source>
Párrafos: </source>
            <translation>
Абзацев: </translation>
        </message>
        <message>
            <source>
Sin espacios: </source>
            <translation>
Без пробелов: </translation>
        </message>
        <message>
            <source>
Tamaño UTF-8: </source>
            <translation>
Размер в UTF-8: </translation>
        </message>
        <message>
            <source>  ($1, $2… para grupos)</source>
            <translation>  ($1, $2… для групп)</translation>
        </message>
        <message>
            <source>  // comentario</source>
            <translation>  // комментарий</translation>
        </message>
        <message>
            <source>  echo </source>
            <translation>  echo </translation>
        </message>
        <message>
            <source> (%1 junto con el archivo que se está abriendo)</source>
            <translation> (%1 вместе с открываемым файлом)</translation>
        </message>
        <message>
            <source> (%1 junto con los %2 archivos que se están abriendo)</source>
            <translation> (%1 вместе с открываемыми файлами: %2)</translation>
        </message>
        <message>
            <source> (%1 sel.</source>
            <translation> (выд. %1</translation>
        </message>
        <message>
            <source> (HEAD)</source>
            <translation> (HEAD)</translation>
        </message>
        <message>
            <source> (con errores: </source>
            <translation> (с ошибками: </translation>
        </message>
        <message>
            <source> (editor)</source>
            <translation> (редактор)</translation>
        </message>
        <message>
            <source> (en disco)</source>
            <translation> (на диске)</translation>
        </message>
        <message>
            <source> (servidor)</source>
            <translation> (сервер)</translation>
        </message>
        <message>
            <source> . </source>
            <translation> . </translation>
        </message>
        <message>
            <source> Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas.</source>
            <translation> Если память закончится, система может сильно замедлиться или закрыть программы.</translation>
        </message>
        <message>
            <source> También podés guardar la copia junto al archivo, en %1, hasta que termine de escribirse.</source>
            <translation> Можно также хранить копию рядом с файлом, в %1, пока он не будет записан.</translation>
        </message>
        <message>
            <source> caracteres, </source>
            <translation> символов, </translation>
        </message>
        <message>
            <source> copia</source>
            <translation> копия</translation>
        </message>
        <message>
            <source> de </source>
            <translation> из </translation>
        </message>
        <message>
            <source> líneas</source>
            <translation> строк</translation>
        </message>
        <message>
            <source> palabras, </source>
            <translation> слов, </translation>
        </message>
        <message>
            <source> parece un archivo binario</source>
            <translation> похож на двоичный файл</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR abre archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> занимает %1. ZudeZAR открывает файлы размером до %2 (%3 в UTF-16).</translation>
        </message>
        <message>
            <source> pesa %1. ZudeZAR compara archivos de hasta %2 (%3 en UTF-16).</source>
            <translation> занимает %1. ZudeZAR сравнивает файлы размером до %2 (%3 в UTF-16).</translation>
        </message>
        <message>
            <source> resultados</source>
            <translation> результатов</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles.</source>
            <translation> а у компьютера свободно %1.</translation>
        </message>
        <message>
            <source> y la máquina tiene %1 disponibles. Si la memoria se agota, el sistema puede volverse muy lento o cerrar programas. Podés cerrar documentos u otros programas antes de abrirlo.</source>
            <translation> а у компьютера свободно %1. Если память закончится, система может сильно замедлиться или закрыть программы. Перед открытием можно закрыть документы или другие программы.</translation>
        </message>
        <message>
            <source> · %1 cursores</source>
            <translation> · курсоров: %1</translation>
        </message>
        <message>
            <source> ¿Qué querés hacer?</source>
            <translation> Что ты хочешь сделать?</translation>
        </message>
        <message>
            <source>"Hola "</source>
            <translation>"Привет "</translation>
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
            <translation>%1 Копии сохранены, и при следующем запуске вопрос будет задан снова.</translation>
        </message>
        <message>
            <source>%1 abre la paleta con todos los comandos · %2 va a cualquier archivo del proyecto</source>
            <translation>%1 открывает палитру всех команд · %2 переходит к любому файлу проекта</translation>
        </message>
        <message>
            <source>%1 archivos</source>
            <translation>файлов: %1</translation>
        </message>
        <message>
            <source>%1 archivos no coinciden con «Incluir»</source>
            <translation>Файлов, не подходящих под «Включить»: %1</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (binarios)</source>
            <translation>Пропущено файлов: %1 (двоичные)</translation>
        </message>
        <message>
            <source>%1 archivos omitidos (la expresión regular tarda demasiado)</source>
            <translation>Пропущено файлов: %1 (регулярное выражение выполняется слишком долго)</translation>
        </message>
        <message>
            <source>%1 cambió después de un guardado interrumpido</source>
            <translation>%1 изменён после прерванного сохранения</translation>
        </message>
        <message>
            <source>%1 cambió en disco</source>
            <translation>%1 изменён на диске</translation>
        </message>
        <message>
            <source>%1 cambió en disco.</source>
            <translation>%1 изменён на диске.</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor</source>
            <translation>%1 изменён на сервере</translation>
        </message>
        <message>
            <source>%1 cambió en el servidor mientras se subía; no se reemplazó.</source>
            <translation>%1 изменился на сервере во время отправки; он не был заменён.</translation>
        </message>
        <message>
            <source>%1 cambió mientras se leía: otro programa lo está escribiendo. Volvé a abrirlo en un momento.</source>
            <translation>%1 изменился во время чтения: его записывает другая программа. Открой его снова чуть позже.</translation>
        </message>
        <message>
            <source>%1 carpetas</source>
            <translation>папок: %1</translation>
        </message>
        <message>
            <source>%1 cerró la conexión sin responder.</source>
            <translation>%1 закрыл соединение без ответа.</translation>
        </message>
        <message>
            <source>%1 copiado: %2…</source>
            <translation>%1 скопирован: %2…</translation>
        </message>
        <message>
            <source>%1 de %2</source>
            <translation>%1 из %2</translation>
        </message>
        <message>
            <source>%1 de %2: %3</source>
            <translation>%1 для %2: %3</translation>
        </message>
        <message>
            <source>%1 es de otra versión del programa</source>
            <translation>%1 относится к другой версии программы</translation>
        </message>
        <message>
            <source>%1 es de otro usuario</source>
            <translation>%1 принадлежит другому пользователю</translation>
        </message>
        <message>
            <source>%1 es un archivo especial del sistema, sin un tamaño fijo (se arma al leerlo): ZudeZAR no lo abre.</source>
            <translation>%1 — особый файл системы без постоянного размера (он создаётся при чтении): ZudeZAR его не открывает.</translation>
        </message>
        <message>
            <source>%1 es un enlace a %2, que no existe (¿está conectado ese disco?)</source>
            <translation>%1 — ссылка на %2, которого не существует (подключён ли этот диск?)</translation>
        </message>
        <message>
            <source>%1 es un enlace de otro usuario</source>
            <translation>%1 — ссылка другого пользователя</translation>
        </message>
        <message>
            <source>%1 es una cadena de enlaces sin fin</source>
            <translation>%1 — бесконечная цепочка ссылок</translation>
        </message>
        <message>
            <source>%1 espacios</source>
            <translation>Пробелов: %1</translation>
        </message>
        <message>
            <source>%1 está dentro de la carpeta %2, en la que no tenés permiso para entrar.</source>
            <translation>%1 находится в папке %2, в которую у тебя нет права входить.</translation>
        </message>
        <message>
            <source>%1 está en un disco de solo lectura</source>
            <translation>%1 находится на диске, доступном только для чтения</translation>
        </message>
        <message>
            <source>%1 líneas</source>
            <translation>Строк: %1</translation>
        </message>
        <message>
            <source>%1 no dio su motor web</source>
            <translation>%1 не предоставил свой веб-движок</translation>
        </message>
        <message>
            <source>%1 no es un archivo común</source>
            <translation>%1 — не обычный файл</translation>
        </message>
        <message>
            <source>%1 no es un archivo común.</source>
            <translation>%1 — не обычный файл.</translation>
        </message>
        <message>
            <source>%1 no es una carpeta</source>
            <translation>%1 — не папка</translation>
        </message>
        <message>
            <source>%1 pasa por enlaces simbólicos que forman un ciclo (o son demasiados).</source>
            <translation>%1 проходит через символические ссылки, образующие цикл (или их слишком много).</translation>
        </message>
        <message>
            <source>%1 pesa más de %2.</source>
            <translation>%1 больше %2.</translation>
        </message>
        <message>
            <source>%1 pt</source>
            <translation>%1 pt</translation>
        </message>
        <message>
            <source>%1 puede haber quedado guardado a medias</source>
            <translation>%1, возможно, сохранён лишь частично</translation>
        </message>
        <message>
            <source>%1 quedó guardado a medias</source>
            <translation>%1 сохранён лишь частично</translation>
        </message>
        <message>
            <source>%1 rechazó la conexión: el puerto no está abierto.</source>
            <translation>%1 отклонил подключение: порт не открыт.</translation>
        </message>
        <message>
            <source>%1 se reemplazó por otro archivo mientras se preguntaba.</source>
            <translation>%1 был заменён другим файлом, пока ожидался ответ на вопрос.</translation>
        </message>
        <message>
            <source>%1 y %2</source>
            <translation>%1 и %2</translation>
        </message>
        <message>
            <source>%1 ya está guardado</source>
            <translation>%1 уже сохранён</translation>
        </message>
        <message>
            <source>%1 ya existe en esa carpeta.</source>
            <translation>%1 уже есть в этой папке.</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco.</source>
            <translation>%1 больше нет на диске.</translation>
        </message>
        <message>
            <source>%1 ya no está en el disco: se borró o se movió mientras se preguntaba.</source>
            <translation>%1 больше нет на диске: его удалили или переместили, пока ожидался ответ на вопрос.</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>%3 archivos omitidos (más de %1, o de %2 en UTF-16: demasiado grandes para abrirlos)</source>
            <translation>пропущено файлов: %3 (больше %1 или %2 в UTF-16: слишком большие, чтобы открыть)</translation>
        </message>
        <message>
            <source>(</source>
            <translation>(</translation>
        </message>
        <message>
            <source>(eliminado)</source>
            <translation>(удалён)</translation>
        </message>
        <message>
            <source>(y %1 más)</source>
            <translation>(и ещё %1)</translation>
        </message>
        <message>
            <source>) {</source>
            <translation>) {</translation>
        </message>
        <message>
            <source>), o línea:columna</source>
            <translation>) или строка:столбец</translation>
        </message>
        <message>
            <source>, %1 lín.</source>
            <translation>, строк: %1</translation>
        </message>
        <message>
            <source>. Usá +10 / -10 para moverte relativo.</source>
            <translation>. Используй +10 / -10 для относительного перехода.</translation>
        </message>
        <message>
            <source>/var/www/html  (vacío = carpeta del usuario)</source>
            <translation>/var/www/html  (пусто = папка пользователя)</translation>
        </message>
        <message>
            <source>1 archivo</source>
            <translation>файлов: 1</translation>
        </message>
        <message>
            <source>1 archivo no coincide con «Incluir»</source>
            <translation>1 файл не подходит под «Включить»</translation>
        </message>
        <message>
            <source>1 archivo omitido (binario)</source>
            <translation>Пропущен 1 файл (двоичный)</translation>
        </message>
        <message>
            <source>1 archivo omitido (la expresión regular tarda demasiado)</source>
            <translation>Пропущен 1 файл (регулярное выражение выполняется слишком долго)</translation>
        </message>
        <message>
            <source>1 archivo omitido (más de %1, o de %2 en UTF-16: demasiado grande para abrirlo)</source>
            <translation>пропущен 1 файл (больше %1 или %2 в UTF-16: слишком большой, чтобы открыть)</translation>
        </message>
        <message>
            <source>1 carpeta</source>
            <translation>папок: 1</translation>
        </message>
        <message>
            <source>42</source>
            <translation>42</translation>
        </message>
        <message>
            <source>: sin errores de sintaxis</source>
            <translation>: синтаксических ошибок нет</translation>
        </message>
        <message>
            <source>;</source>
            <translation>;</translation>
        </message>
        <message>
            <source>; %1 sin cambiar</source>
            <translation>; без изменений: %1</translation>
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
            <translation>ОТКРЫТЫЕ</translation>
        </message>
        <message>
            <source>Abierto</source>
            <translation>Открыт</translation>
        </message>
        <message>
            <source>Abreviaturas Emmet con Tab (HTML y CSS)</source>
            <translation>Сокращения Emmet по Tab (HTML и CSS)</translation>
        </message>
        <message>
            <source>Abrir</source>
            <translation>Открыть</translation>
        </message>
        <message>
            <source>Abrir %1 puede agotar la memoria</source>
            <translation>Открытие %1 может исчерпать память</translation>
        </message>
        <message>
            <source>Abrir archivo</source>
            <translation>Открыть файл</translation>
        </message>
        <message>
            <source>Abrir carpeta</source>
            <translation>Открыть папку</translation>
        </message>
        <message>
            <source>Abrir carpeta…</source>
            <translation>Открыть папку…</translation>
        </message>
        <message>
            <source>Abrir como raíz</source>
            <translation>Открыть как корень</translation>
        </message>
        <message>
            <source>Abrir con la app predeterminada</source>
            <translation>Открыть в приложении по умолчанию</translation>
        </message>
        <message>
            <source>Abrir en GitHub</source>
            <translation>Открыть на GitHub</translation>
        </message>
        <message>
            <source>Abrir en el navegador</source>
            <translation>Открыть в браузере</translation>
        </message>
        <message>
            <source>Abrir en la otra vista</source>
            <translation>Открыть в другой панели</translation>
        </message>
        <message>
            <source>Abrir igual</source>
            <translation>Всё равно открыть</translation>
        </message>
        <message>
            <source>Abrir igualmente</source>
            <translation>Всё равно открыть</translation>
        </message>
        <message>
            <source>Abrir los dos</source>
            <translation>Открыть оба</translation>
        </message>
        <message>
            <source>Abrir reciente</source>
            <translation>Открыть недавние</translation>
        </message>
        <message>
            <source>Abrir sitio web</source>
            <translation>Открыть сайт</translation>
        </message>
        <message>
            <source>Abrir terminal SSH</source>
            <translation>Открыть терминал SSH</translation>
        </message>
        <message>
            <source>Abrir terminal SSH aquí</source>
            <translation>Открыть SSH-терминал здесь</translation>
        </message>
        <message>
            <source>Abrir terminal aquí</source>
            <translation>Открыть терминал здесь</translation>
        </message>
        <message>
            <source>Abrir una terminal</source>
            <translation>Открыть терминал</translation>
        </message>
        <message>
            <source>Abrirlo como texto puede mostrar caracteres extraños y, si lo guardás, dañarlo.</source>
            <translation>При открытии как текста могут появиться странные символы, а при сохранении файл может повредиться.</translation>
        </message>
        <message>
            <source>Abrirlo ocupa unos %1 de memoria</source>
            <translation>Он займёт около %1 памяти</translation>
        </message>
        <message>
            <source>Abrir…</source>
            <translation>Открыть…</translation>
        </message>
        <message>
            <source>Abrí un archivo.</source>
            <translation>Открой файл.</translation>
        </message>
        <message>
            <source>Abrí una carpeta (%1) para buscar entre sus archivos.</source>
            <translation>Открой папку (%1), чтобы искать среди её файлов.</translation>
        </message>
        <message>
            <source>Abrí una carpeta de proyecto o elegí otra carpeta.</source>
            <translation>Открой папку проекта или выбери другую папку.</translation>
        </message>
        <message>
            <source>Abrí una carpeta para usar Git.</source>
            <translation>Открой папку, чтобы работать с Git.</translation>
        </message>
        <message>
            <source>Abrí una carpeta primero</source>
            <translation>Сначала открой папку</translation>
        </message>
        <message>
            <source>Abrí una terminal (%1) para ejecutarlo a mano.</source>
            <translation>Открой терминал (%1), чтобы запустить вручную.</translation>
        </message>
        <message>
            <source>Acceso denegado en %1. Revisá el usuario, la contraseña o la clave.</source>
            <translation>Доступ к %1 запрещён. Проверь пользователя, пароль или ключ.</translation>
        </message>
        <message>
            <source>Acceso denegado.</source>
            <translation>Доступ запрещён.</translation>
        </message>
        <message>
            <source>Aceptar</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Aceptar certificados TLS no válidos o autofirmados</source>
            <translation>Принимать недействительные и самоподписанные TLS-сертификаты</translation>
        </message>
        <message>
            <source>Acerca de ZudeZAR</source>
            <translation>О ZudeZAR</translation>
        </message>
        <message>
            <source>Actual: %1</source>
            <translation>Текущая: %1</translation>
        </message>
        <message>
            <source>Actual: línea </source>
            <translation>Текущая: строка </translation>
        </message>
        <message>
            <source>Actualizar</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>Actualizar (fetch)</source>
            <translation>Получить (fetch)</translation>
        </message>
        <message>
            <source>Agente SSH / ~/.ssh/config</source>
            <translation>Агент SSH / ~/.ssh/config</translation>
        </message>
        <message>
            <source>Ajuste de línea</source>
            <translation>Перенос строк</translation>
        </message>
        <message>
            <source>Ajustes</source>
            <translation>Настройки</translation>
        </message>
        <message>
            <source>Ajustes (%1)</source>
            <translation>Настройки (%1)</translation>
        </message>
        <message>
            <source>Ajustes…</source>
            <translation>Настройки…</translation>
        </message>
        <message>
            <source>Al abrir</source>
            <translation>При открытии</translation>
        </message>
        <message>
            <source>Al abrir, restaurar las pestañas y carpetas de la última vez</source>
            <translation>При запуске восстанавливать вкладки и папки прошлого сеанса</translation>
        </message>
        <message>
            <source>Al guardar</source>
            <translation>При сохранении</translation>
        </message>
        <message>
            <source>Al guardar se reemplazarán por "?".</source>
            <translation>При сохранении они будут заменены на "?".</translation>
        </message>
        <message>
            <source>Alguien lo modificó después de que lo abriste (%1). ¿Qué querés hacer?</source>
            <translation>Кто-то изменил файл после того, как ты его открыл (%1). Что сделать?</translation>
        </message>
        <message>
            <source>Alguien lo modificó mientras se guardaba (%1); tu versión no lo reemplazó. ¿Qué querés hacer?</source>
            <translation>Кто-то изменил файл во время сохранения (%1); ваша версия его не заменила. Что вы хотите сделать?</translation>
        </message>
        <message>
            <source>Algunas macros guardadas no se pudieron leer; quedaron aparte en «%1».</source>
            <translation>Некоторые сохранённые макросы не прочитаны; они отложены в «%1».</translation>
        </message>
        <message>
            <source>Algunos elementos no se transfirieron; el resto sí:</source>
            <translation>Некоторые элементы не переданы; остальные переданы:</translation>
        </message>
        <message>
            <source>Ancho de tabulación: %1</source>
            <translation>Ширина табуляции: %1</translation>
        </message>
        <message>
            <source>Anterior</source>
            <translation>Предыдущее</translation>
        </message>
        <message>
            <source>Antes de guardar</source>
            <translation>Перед сохранением</translation>
        </message>
        <message>
            <source>Apariencia</source>
            <translation>Оформление</translation>
        </message>
        <message>
            <source>Apunta a %1. Si seguís, se reemplaza por el repositorio nuevo de GitHub.</source>
            <translation>Он указывает на %1. Если продолжить, он будет заменён новым репозиторием GitHub.</translation>
        </message>
        <message>
            <source>Archivo</source>
            <translation>Файл</translation>
        </message>
        <message>
            <source>Archivo demasiado grande</source>
            <translation>Файл слишком большой</translation>
        </message>
        <message>
            <source>Archivos</source>
            <translation>Файлы</translation>
        </message>
        <message>
            <source>Archivos nuevos</source>
            <translation>Новые файлы</translation>
        </message>
        <message>
            <source>Archivos ya cambiados:</source>
            <translation>Уже изменённые файлы:</translation>
        </message>
        <message>
            <source>Are you sure you want to leave this page? Changes that you made may not be saved.</source>
            <translation>Вы действительно хотите покинуть эту страницу? Внесённые изменения могут не сохраниться.</translation>
        </message>
        <message>
            <source>Atajos de teclado y comandos…</source>
            <translation>Сочетания клавиш и команды…</translation>
        </message>
        <message>
            <source>Aumentar sangría</source>
            <translation>Увеличить отступ</translation>
        </message>
        <message>
            <source>Aumentar texto</source>
            <translation>Увеличить текст</translation>
        </message>
        <message>
            <source>Autenticación</source>
            <translation>Аутентификация</translation>
        </message>
        <message>
            <source>Autocompletar</source>
            <translation>Автодополнение</translation>
        </message>
        <message>
            <source>Autocompletar palabras y funciones</source>
            <translation>Автодополнение слов и функций</translation>
        </message>
        <message>
            <source>Avisar si el archivo cambió en el servidor antes de sobrescribirlo</source>
            <translation>Предупреждать, если файл изменился на сервере, перед перезаписью</translation>
        </message>
        <message>
            <source>Ayuda</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>Ayudas al escribir</source>
            <translation>Помощь при наборе</translation>
        </message>
        <message>
            <source>Añadido</source>
            <translation>Добавлен</translation>
        </message>
        <message>
            <source>Añadir</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Añadir carpeta al proyecto</source>
            <translation>Добавить папку в проект</translation>
        </message>
        <message>
            <source>Añadir cursor abajo</source>
            <translation>Добавить курсор ниже</translation>
        </message>
        <message>
            <source>Añadir cursor arriba</source>
            <translation>Добавить курсор выше</translation>
        </message>
        <message>
            <source>Añadir servidor…</source>
            <translation>Добавить сервер…</translation>
        </message>
        <message>
            <source>Añadir siguiente aparición</source>
            <translation>Добавить следующее вхождение</translation>
        </message>
        <message>
            <source>Bajar</source>
            <translation>Скачать</translation>
        </message>
        <message>
            <source>Barra de herramientas</source>
            <translation>Панель инструментов</translation>
        </message>
        <message>
            <source>Base64: codificar</source>
            <translation>Base64: закодировать</translation>
        </message>
        <message>
            <source>Base64: decodificar</source>
            <translation>Base64: декодировать</translation>
        </message>
        <message>
            <source>Borrar la lista</source>
            <translation>Очистить список</translation>
        </message>
        <message>
            <source>Borrar marcas</source>
            <translation>Очистить отметки</translation>
        </message>
        <message>
            <source>Buscando…</source>
            <translation>Поиск…</translation>
        </message>
        <message>
            <source>Buscar</source>
            <translation>Найти</translation>
        </message>
        <message>
            <source>Buscar anterior</source>
            <translation>Найти предыдущее</translation>
        </message>
        <message>
            <source>Buscar aquí</source>
            <translation>Искать здесь</translation>
        </message>
        <message>
            <source>Buscar en archivos</source>
            <translation>Найти в файлах</translation>
        </message>
        <message>
            <source>Buscar en archivos…</source>
            <translation>Найти в файлах…</translation>
        </message>
        <message>
            <source>Buscar en el servidor…</source>
            <translation>Искать на сервере…</translation>
        </message>
        <message>
            <source>Buscar en esta carpeta…</source>
            <translation>Найти в этой папке…</translation>
        </message>
        <message>
            <source>Buscar la selección en archivos</source>
            <translation>Найти выделенное в файлах</translation>
        </message>
        <message>
            <source>Buscar siguiente</source>
            <translation>Найти следующее</translation>
        </message>
        <message>
            <source>Buscar solo en la selección</source>
            <translation>Искать только в выделенном</translation>
        </message>
        <message>
            <source>Buscar…</source>
            <translation>Найти…</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el final</source>
            <translation>Поиск продолжен с конца</translation>
        </message>
        <message>
            <source>Búsqueda reiniciada desde el principio</source>
            <translation>Поиск продолжен с начала</translation>
        </message>
        <message>
            <source>Búsquedas recientes</source>
            <translation>Недавние запросы</translation>
        </message>
        <message>
            <source>CONSTANTE</source>
            <translation>КОНСТАНТА</translation>
        </message>
        <message>
            <source>Cada parte del nombre entre «/» tiene que tener algo, y no puede ser «.» ni «..».</source>
            <translation>Каждая часть имени между «/» должна что-то содержать и не может быть «.» или «..».</translation>
        </message>
        <message>
            <source>Calculando el resumen…</source>
            <translation>Вычисление хеша…</translation>
        </message>
        <message>
            <source>Cambiando la sangría…</source>
            <translation>Изменение отступов…</translation>
        </message>
        <message>
            <source>Cambiar de rama</source>
            <translation>Сменить ветку</translation>
        </message>
        <message>
            <source>Cambiar de rama…</source>
            <translation>Сменить ветку…</translation>
        </message>
        <message>
            <source>Cambios (%1)</source>
            <translation>Изменения (%1)</translation>
        </message>
        <message>
            <source>Cambios externos</source>
            <translation>Внешние изменения</translation>
        </message>
        <message>
            <source>Cancelado</source>
            <translation>Отменено</translation>
        </message>
        <message>
            <source>Cancelado.</source>
            <translation>Отменено.</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Caracteres: </source>
            <translation>Символов: </translation>
        </message>
        <message>
            <source>Carpeta local (opcional)</source>
            <translation>Локальная папка (необязательно)</translation>
        </message>
        <message>
            <source>Carpeta remota inicial</source>
            <translation>Начальная удалённая папка</translation>
        </message>
        <message>
            <source>Carpeta superior</source>
            <translation>Родительская папка</translation>
        </message>
        <message>
            <source>Carpetas</source>
            <translation>Папки</translation>
        </message>
        <message>
            <source>Carpetas del proyecto</source>
            <translation>Папки проекта</translation>
        </message>
        <message>
            <source>Cerrar</source>
            <translation>Закрыть</translation>
        </message>
        <message>
            <source>Cerrar (Esc)</source>
            <translation>Закрыть (Esc)</translation>
        </message>
        <message>
            <source>Cerrar etiquetas HTML/XML</source>
            <translation>Закрывать теги HTML/XML</translation>
        </message>
        <message>
            <source>Cerrar las de la derecha</source>
            <translation>Закрыть справа</translation>
        </message>
        <message>
            <source>Cerrar las demás</source>
            <translation>Закрыть остальные</translation>
        </message>
        <message>
            <source>Cerrar las demás pestañas</source>
            <translation>Закрыть другие вкладки</translation>
        </message>
        <message>
            <source>Cerrar las guardadas</source>
            <translation>Закрыть сохранённые</translation>
        </message>
        <message>
            <source>Cerrar panel</source>
            <translation>Закрыть панель</translation>
        </message>
        <message>
            <source>Cerrar paréntesis, corchetes y comillas</source>
            <translation>Закрывать скобки и кавычки</translation>
        </message>
        <message>
            <source>Cerrar pestaña</source>
            <translation>Закрыть вкладку</translation>
        </message>
        <message>
            <source>Cerrar sesión</source>
            <translation>Выйти</translation>
        </message>
        <message>
            <source>Cerrar todas</source>
            <translation>Закрыть все</translation>
        </message>
        <message>
            <source>Cerrar todas las pestañas</source>
            <translation>Закрыть все вкладки</translation>
        </message>
        <message>
            <source>Claro</source>
            <translation>Светлое</translation>
        </message>
        <message>
            <source>Clave privada</source>
            <translation>Закрытый ключ</translation>
        </message>
        <message>
            <source>Clic para escribir una ruta</source>
            <translation>Нажми, чтобы ввести путь</translation>
        </message>
        <message>
            <source>Clientes, Producción…</source>
            <translation>Клиенты, Продакшн…</translation>
        </message>
        <message>
            <source>Clonar</source>
            <translation>Клонировать</translation>
        </message>
        <message>
            <source>Clonar aquí</source>
            <translation>Клонировать сюда</translation>
        </message>
        <message>
            <source>Clonar en la otra vista</source>
            <translation>Клонировать в другую панель</translation>
        </message>
        <message>
            <source>Clonar repositorio</source>
            <translation>Клонировать репозиторий</translation>
        </message>
        <message>
            <source>Clonar repositorio…</source>
            <translation>Клонировать репозиторий…</translation>
        </message>
        <message>
            <source>Clonar…</source>
            <translation>Клонировать…</translation>
        </message>
        <message>
            <source>Codificación</source>
            <translation>Кодировка</translation>
        </message>
        <message>
            <source>Codificación (convertir al guardar)</source>
            <translation>Кодировка (преобразовать при сохранении)</translation>
        </message>
        <message>
            <source>Codificar</source>
            <translation>Кодировать</translation>
        </message>
        <message>
            <source>Codificar / decodificar</source>
            <translation>Кодировать / декодировать</translation>
        </message>
        <message>
            <source>Comandos</source>
            <translation>Команды</translation>
        </message>
        <message>
            <source>Comentando…</source>
            <translation>Комментирование…</translation>
        </message>
        <message>
            <source>Comentar</source>
            <translation>Закомментировать</translation>
        </message>
        <message>
            <source>Comentar / descomentar</source>
            <translation>Закомментировать / раскомментировать</translation>
        </message>
        <message>
            <source>Compactar</source>
            <translation>Сжать</translation>
        </message>
        <message>
            <source>Compactar (minificar)</source>
            <translation>Сжать (минифицировать)</translation>
        </message>
        <message>
            <source>Compactar no está disponible para %1. Funciona con JSON, XML, CSS y HTML.</source>
            <translation>Сжатие недоступно для %1. Поддерживаются JSON, XML, CSS и HTML.</translation>
        </message>
        <message>
            <source>Comparación aproximada: hay demasiadas diferencias.</source>
            <translation>Приблизительное сравнение: слишком много различий.</translation>
        </message>
        <message>
            <source>Comparar</source>
            <translation>Сравнить</translation>
        </message>
        <message>
            <source>Comparar con Git (HEAD)</source>
            <translation>Сравнить с Git (HEAD)</translation>
        </message>
        <message>
            <source>Comparar con HEAD</source>
            <translation>Сравнить с HEAD</translation>
        </message>
        <message>
            <source>Comparar con el portapapeles</source>
            <translation>Сравнить с буфером обмена</translation>
        </message>
        <message>
            <source>Comparar con la otra vista</source>
            <translation>Сравнить с другой панелью</translation>
        </message>
        <message>
            <source>Comparar con la versión guardada</source>
            <translation>Сравнить с сохранённой версией</translation>
        </message>
        <message>
            <source>Completado</source>
            <translation>Завершено</translation>
        </message>
        <message>
            <source>Comprobando la codificación…</source>
            <translation>Проверка кодировки…</translation>
        </message>
        <message>
            <source>Comprobar</source>
            <translation>Проверить</translation>
        </message>
        <message>
            <source>Comprobar sintaxis</source>
            <translation>Проверить синтаксис</translation>
        </message>
        <message>
            <source>Con esto activado podés salir sin guardar y, al volver, encontrás todo como lo dejaste.</source>
            <translation>Если включено, можно выйти без сохранения и при возвращении найти всё как было.</translation>
        </message>
        <message>
            <source>Con estos %1 servidores la lista de sitios pasaría de %2, más de lo que el programa puede guardar; no se importó ninguno.</source>
            <translation>С этими серверами (%1) список сайтов превысил бы %2 — больше, чем программа может сохранить; ни один не импортирован.</translation>
        </message>
        <message>
            <source>Conectado a %1 (%2, %3)</source>
            <translation>Подключено к %1 (%2, %3)</translation>
        </message>
        <message>
            <source>Conectando con %1…</source>
            <translation>Подключение к %1…</translation>
        </message>
        <message>
            <source>Conectar</source>
            <translation>Подключить</translation>
        </message>
        <message>
            <source>Conectar a servidor</source>
            <translation>Подключиться к серверу</translation>
        </message>
        <message>
            <source>Conectar…</source>
            <translation>Подключить…</translation>
        </message>
        <message>
            <source>Conectate a un servidor SFTP en la pestaña Servidores para buscar allí.</source>
            <translation>Подключись к SFTP-серверу на вкладке «Серверы», чтобы искать там.</translation>
        </message>
        <message>
            <source>Conectá tu cuenta con un token personal</source>
            <translation>Подключи учётную запись с помощью личного токена</translation>
        </message>
        <message>
            <source>Conectá tu cuenta de GitHub para ver tus repositorios.</source>
            <translation>Подключи учётную запись GitHub, чтобы увидеть свои репозитории.</translation>
        </message>
        <message>
            <source>Conexión cancelada.</source>
            <translation>Подключение отменено.</translation>
        </message>
        <message>
            <source>Conexión correcta. %1 tiene %2 elementos.</source>
            <translation>Подключение работает. В %1 элементов: %2.</translation>
        </message>
        <message>
            <source>Conexión rápida</source>
            <translation>Быстрое подключение</translation>
        </message>
        <message>
            <source>Conexión rápida…</source>
            <translation>Быстрое подключение…</translation>
        </message>
        <message>
            <source>Confirmar</source>
            <translation>Зафиксировать</translation>
        </message>
        <message>
            <source>Confirmar (commit)…</source>
            <translation>Зафиксировать (commit)…</translation>
        </message>
        <message>
            <source>Confirmar y enviar (push)</source>
            <translation>Зафиксировать и отправить (push)</translation>
        </message>
        <message>
            <source>Conflictos (%1)</source>
            <translation>Конфликты (%1)</translation>
        </message>
        <message>
            <source>Conservar ambos</source>
            <translation>Оставить оба</translation>
        </message>
        <message>
            <source>Conservar el del servidor</source>
            <translation>Оставить серверный</translation>
        </message>
        <message>
            <source>Conservar el local</source>
            <translation>Оставить локальный</translation>
        </message>
        <message>
            <source>Conservar el nuevo</source>
            <translation>Оставить новый</translation>
        </message>
        <message>
            <source>Conservar lo no guardado entre sesiones (copias de seguridad automáticas)</source>
            <translation>Сохранять несохранённое между сеансами (автоматические резервные копии)</translation>
        </message>
        <message>
            <source>Contando…</source>
            <translation>Подсчёт…</translation>
        </message>
        <message>
            <source>Contraseña</source>
            <translation>Пароль</translation>
        </message>
        <message>
            <source>Contraseña de %1</source>
            <translation>Пароль для %1</translation>
        </message>
        <message>
            <source>Control de código</source>
            <translation>Система контроля версий</translation>
        </message>
        <message>
            <source>Control de código (Git)</source>
            <translation>Система контроля версий (Git)</translation>
        </message>
        <message>
            <source>Convertir a…</source>
            <translation>Преобразовать в…</translation>
        </message>
        <message>
            <source>Convertir en slug</source>
            <translation>Преобразовать в slug</translation>
        </message>
        <message>
            <source>Convertir igualmente</source>
            <translation>Всё равно преобразовать</translation>
        </message>
        <message>
            <source>Convirtiendo…</source>
            <translation>Преобразование…</translation>
        </message>
        <message>
            <source>Copia de %1</source>
            <translation>Копия %1</translation>
        </message>
        <message>
            <source>Copia local del sitio</source>
            <translation>Локальная копия сайта</translation>
        </message>
        <message>
            <source>Copia local — volvé a cargar para ver la versión del servidor</source>
            <translation>Локальная копия — перезагрузи, чтобы увидеть версию с сервера</translation>
        </message>
        <message>
            <source>Copiado</source>
            <translation>Скопировано</translation>
        </message>
        <message>
            <source>Copiando…</source>
            <translation>Копирование…</translation>
        </message>
        <message>
            <source>Copiar</source>
            <translation>Копировать</translation>
        </message>
        <message>
            <source>Copiar hash</source>
            <translation>Копировать хеш</translation>
        </message>
        <message>
            <source>Copiar la dirección</source>
            <translation>Копировать адрес</translation>
        </message>
        <message>
            <source>Copiar la ruta</source>
            <translation>Копировать путь</translation>
        </message>
        <message>
            <source>Copiar ruta</source>
            <translation>Копировать путь</translation>
        </message>
        <message>
            <source>Copiar ruta relativa</source>
            <translation>Копировать относительный путь</translation>
        </message>
        <message>
            <source>Corregir el último commit (amend)</source>
            <translation>Исправить последний коммит (amend)</translation>
        </message>
        <message>
            <source>Cortar</source>
            <translation>Вырезать</translation>
        </message>
        <message>
            <source>Crear gist</source>
            <translation>Создать gist</translation>
        </message>
        <message>
            <source>Crear gist con la selección…</source>
            <translation>Создать gist из выделенного…</translation>
        </message>
        <message>
            <source>Crear pull request…</source>
            <translation>Создать pull request…</translation>
        </message>
        <message>
            <source>Crear repositorio</source>
            <translation>Создать репозиторий</translation>
        </message>
        <message>
            <source>Crear repositorio aquí</source>
            <translation>Создать репозиторий здесь</translation>
        </message>
        <message>
            <source>Crear un token en GitHub (permisos «repo» y «gist»)</source>
            <translation>Создать токен на GitHub (права «repo» и «gist»)</translation>
        </message>
        <message>
            <source>Cuenta de GitHub</source>
            <translation>Учётная запись GitHub</translation>
        </message>
        <message>
            <source>Cuenta de GitHub…</source>
            <translation>Учётная запись GitHub…</translation>
        </message>
        <message>
            <source>Datos</source>
            <translation>Данные</translation>
        </message>
        <message>
            <source>Decodificando…</source>
            <translation>Декодирование…</translation>
        </message>
        <message>
            <source>Del texto nuevo no quedó copia.</source>
            <translation>Копии нового текста не осталось.</translation>
        </message>
        <message>
            <source>Descargando %1…</source>
            <translation>Скачивание %1…</translation>
        </message>
        <message>
            <source>Descargando…</source>
            <translation>Скачивание…</translation>
        </message>
        <message>
            <source>Descargar</source>
            <translation>Скачать</translation>
        </message>
        <message>
            <source>Descargar aquí</source>
            <translation>Скачать сюда</translation>
        </message>
        <message>
            <source>Descargar…</source>
            <translation>Скачать…</translation>
        </message>
        <message>
            <source>Descartar</source>
            <translation>Отменить</translation>
        </message>
        <message>
            <source>Descartar cambios</source>
            <translation>Отменить изменения</translation>
        </message>
        <message>
            <source>Descartar cambios…</source>
            <translation>Отменить изменения…</translation>
        </message>
        <message>
            <source>Desconectar</source>
            <translation>Отключить</translation>
        </message>
        <message>
            <source>Desconectar todo</source>
            <translation>Отключить всё</translation>
        </message>
        <message>
            <source>Descripción</source>
            <translation>Описание</translation>
        </message>
        <message>
            <source>Deshacer</source>
            <translation>Отменить</translation>
        </message>
        <message>
            <source>Deshaciendo…</source>
            <translation>Отмена…</translation>
        </message>
        <message>
            <source>Desplegar bloque</source>
            <translation>Развернуть блок</translation>
        </message>
        <message>
            <source>Desplegar todo</source>
            <translation>Развернуть всё</translation>
        </message>
        <message>
            <source>Despliegue</source>
            <translation>Развёртывание</translation>
        </message>
        <message>
            <source>Detectar a partir del contenido</source>
            <translation>Определить по содержимому</translation>
        </message>
        <message>
            <source>Detectar la sangría de cada archivo</source>
            <translation>Определять отступы каждого файла</translation>
        </message>
        <message>
            <source>Detectar sangría</source>
            <translation>Определить отступы</translation>
        </message>
        <message>
            <source>Detener</source>
            <translation>Остановить</translation>
        </message>
        <message>
            <source>Detener el servidor PHP</source>
            <translation>Остановить сервер PHP</translation>
        </message>
        <message>
            <source>Detener la grabación</source>
            <translation>Остановить запись</translation>
        </message>
        <message>
            <source>Diferencia anterior</source>
            <translation>Предыдущее различие</translation>
        </message>
        <message>
            <source>Diferencia siguiente</source>
            <translation>Следующее различие</translation>
        </message>
        <message>
            <source>Dirección no válida</source>
            <translation>Недопустимый адрес</translation>
        </message>
        <message>
            <source>Disponibles</source>
            <translation>Доступные</translation>
        </message>
        <message>
            <source>Distinguir mayúsculas</source>
            <translation>Учитывать регистр</translation>
        </message>
        <message>
            <source>Dividir</source>
            <translation>Разделить</translation>
        </message>
        <message>
            <source>Dividir el editor</source>
            <translation>Разделить редактор</translation>
        </message>
        <message>
            <source>Dividir en horizontal</source>
            <translation>Разделить по горизонтали</translation>
        </message>
        <message>
            <source>Documento formateado</source>
            <translation>Документ отформатирован</translation>
        </message>
        <message>
            <source>Documento grande: la vista previa no se actualiza mientras escribís. Tocá «Actualizar» cuando quieras verla al día.</source>
            <translation>Большой документ: предпросмотр не обновляется, пока вы печатаете. Нажмите «Обновить», когда захотите увидеть актуальный вид.</translation>
        </message>
        <message>
            <source>Documentos abiertos</source>
            <translation>Открытые документы</translation>
        </message>
        <message>
            <source>Duplicar</source>
            <translation>Дублировать</translation>
        </message>
        <message>
            <source>Duplicar línea</source>
            <translation>Дублировать строку</translation>
        </message>
        <message>
            <source>Duplicar línea o selección</source>
            <translation>Дублировать строку или выделение</translation>
        </message>
        <message>
            <source>Dónde buscar</source>
            <translation>Где искать</translation>
        </message>
        <message>
            <source>Edición</source>
            <translation>Правка</translation>
        </message>
        <message>
            <source>Editar servidor…</source>
            <translation>Изменить сервер…</translation>
        </message>
        <message>
            <source>Editar…</source>
            <translation>Изменить…</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Редактор</translation>
        </message>
        <message>
            <source>Editor de código para archivos locales y servidores</source>
            <translation>Редактор кода для локальных файлов и серверов</translation>
        </message>
        <message>
            <source>Ejecutar</source>
            <translation>Запустить</translation>
        </message>
        <message>
            <source>Ejecutar archivo</source>
            <translation>Запустить файл</translation>
        </message>
        <message>
            <source>Ejecutar la macro varias veces</source>
            <translation>Выполнить макрос несколько раз</translation>
        </message>
        <message>
            <source>El archivo anida más de %1 elementos (línea %2); no se importa un archivo así.</source>
            <translation>В файле вложенность элементов больше %1 (строка %2); такой файл не импортируется.</translation>
        </message>
        <message>
            <source>El archivo declara entidades XML (línea %1); no se importa un archivo así.</source>
            <translation>Файл объявляет сущности XML (строка %1); такой файл не импортируется.</translation>
        </message>
        <message>
            <source>El archivo del servidor cambió desde que se listó su carpeta, o no se había listado. «Conservar ambos» sube el tuyo como «%1».</source>
            <translation>Файл на сервере изменился с тех пор, как была получена его папка, или папка не была получена. «Оставить оба» загружает ваш как «%1».</translation>
        </message>
        <message>
            <source>El archivo es un programa que se está ejecutando.</source>
            <translation>Файл — это запущенная программа.</translation>
        </message>
        <message>
            <source>El archivo local no es igual al que se descarga. «Conservar ambos» guarda el del servidor como «%1».</source>
            <translation>Локальный файл не совпадает с загружаемым. «Оставить оба» сохраняет серверный как «%1».</translation>
        </message>
        <message>
            <source>El archivo no es un XML válido (línea %1): %2</source>
            <translation>Файл не является корректным XML (строка %1): %2</translation>
        </message>
        <message>
            <source>El archivo no está en el último commit (HEAD) o no hay repositorio.</source>
            <translation>Файла нет в последнем коммите (HEAD), или репозиторий отсутствует.</translation>
        </message>
        <message>
            <source>El archivo o la carpeta no existe.</source>
            <translation>Файл или папка не существует.</translation>
        </message>
        <message>
            <source>El archivo que se estaba guardando sigue en %1.</source>
            <translation>Файл, который сохранялся, по-прежнему доступен как %1.</translation>
        </message>
        <message>
            <source>El archivo quedó como estaba. Liberá espacio en ese disco y volvé a guardar, o guardá una copia en otro lugar.</source>
            <translation>Файл остался прежним. Освободите место на этом диске и сохраните снова или сохраните копию в другом месте.</translation>
        </message>
        <message>
            <source>El archivo se moverá a la papelera.</source>
            <translation>Файл будет перемещён в корзину.</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite el servidor.</source>
            <translation>Файл превышает размер, допустимый сервером.</translation>
        </message>
        <message>
            <source>El archivo supera el tamaño que admite su disco.</source>
            <translation>Файл больше, чем допускает его диск.</translation>
        </message>
        <message>
            <source>El archivo tiene otros nombres en el servidor (enlaces duros): un archivo nuevo en su lugar los separaría.</source>
            <translation>У файла есть другие имена на сервере (жёсткие ссылки): новый файл на его месте разъединил бы их.</translation>
        </message>
        <message>
            <source>El archivo tiene un texto demasiado largo en «%1» (línea %2): pasa de %3 caracteres.</source>
            <translation>В файле слишком длинный текст в «%1» (строка %2): больше %3 символов.</translation>
        </message>
        <message>
            <source>El archivo ya no está disponible (se reemplazó, o el disco de red lo perdió).</source>
            <translation>Файл больше недоступен (его заменили, или сетевой диск его потерял).</translation>
        </message>
        <message>
            <source>El cambio se aplica al reiniciar ZudeZAR.</source>
            <translation>Изменение вступит в силу после перезапуска ZudeZAR.</translation>
        </message>
        <message>
            <source>El certificado TLS de %1 no es válido. Si confiás en el servidor, activá «Aceptar certificados no válidos».</source>
            <translation>TLS-сертификат %1 недействителен. Если ты доверяешь серверу, включи «Принимать недействительные сертификаты».</translation>
        </message>
        <message>
            <source>El contenido anterior y el nuevo siguen guardados aparte: podés abrirlos para compararlos, o decidir en el próximo inicio.</source>
            <translation>Прежнее и новое содержимое по-прежнему сохранены отдельно: можно открыть их, чтобы сравнить, или решить при следующем запуске.</translation>
        </message>
        <message>
            <source>El disco de %1 dio un error</source>
            <translation>Диск %1 сообщил об ошибке</translation>
        </message>
        <message>
            <source>El disco de %1 no está conectado</source>
            <translation>Диск %1 не подключён</translation>
        </message>
        <message>
            <source>El disco de red o el programa que lo montaba (como sshfs) se desconectó. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a conectar el disco y guardá de nuevo.</source>
            <translation>Сетевой диск или программа, которая его монтировала (например, sshfs), отключились. Ваш текст остаётся во вкладке: сохраните его в другом месте или снова подключите диск и сохраните ещё раз.</translation>
        </message>
        <message>
            <source>El disco de red ya no encuentra %1</source>
            <translation>Сетевой диск больше не находит %1</translation>
        </message>
        <message>
            <source>El disco es de solo lectura.</source>
            <translation>Диск доступен только для чтения.</translation>
        </message>
        <message>
            <source>El disco no está conectado (se desconectó el disco de red o el programa que lo montaba).</source>
            <translation>Диск не подключён (отключился сетевой диск или программа, которая его монтировала).</translation>
        </message>
        <message>
            <source>El disco no respondió a tiempo.</source>
            <translation>Диск не ответил вовремя.</translation>
        </message>
        <message>
            <source>El dispositivo no está disponible.</source>
            <translation>Устройство недоступно.</translation>
        </message>
        <message>
            <source>El enlace lleva fuera de la carpeta que se sube.</source>
            <translation>Ссылка ведёт за пределы загружаемой папки.</translation>
        </message>
        <message>
            <source>El enlace no lleva a ningún archivo: su destino no existe o forma un ciclo.</source>
            <translation>Ссылка не ведёт ни к какому файлу: её цель не существует или образует цикл.</translation>
        </message>
        <message>
            <source>El formateador no devolvió nada.</source>
            <translation>Форматировщик ничего не вернул.</translation>
        </message>
        <message>
            <source>El formateador no terminó en %1 s y se detuvo.</source>
            <translation>Форматировщик не завершился за %1 с и был остановлен.</translation>
        </message>
        <message>
            <source>El historial para deshacer de «%1» llegó a su límite en el disco: se descartaron los pasos más antiguos.</source>
            <translation>История отмены «%1» достигла своего предела на диске: самые старые шаги удалены.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: el servidor envió una entrada de más de %2 KiB.</source>
            <translation>Получение списка %1 остановлено: сервер прислал запись больше %2 КиБ.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: supera los %2.</source>
            <translation>Получение списка %1 остановлено: он превышает %2.</translation>
        </message>
        <message>
            <source>El listado de %1 se detuvo: tiene más de %2 elementos.</source>
            <translation>Получение списка %1 остановлено: в нём больше %2 элементов.</translation>
        </message>
        <message>
            <source>El llavero del sistema no está disponible</source>
            <translation>Системная связка ключей недоступна</translation>
        </message>
        <message>
            <source>El nombre de usuario no es válido.</source>
            <translation>Недопустимое имя пользователя.</translation>
        </message>
        <message>
            <source>El nombre del servidor no es válido: usá letras, números, puntos y guiones, o una dirección IP.</source>
            <translation>Недопустимое имя сервера: используй буквы, цифры, точки и дефисы или IP-адрес.</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo para el disco local.</source>
            <translation>Имя слишком длинное для локального диска.</translation>
        </message>
        <message>
            <source>El nombre es demasiado largo.</source>
            <translation>Имя слишком длинное.</translation>
        </message>
        <message>
            <source>El nombre no puede contener el carácter nulo.</source>
            <translation>Имя не может содержать нулевой символ.</translation>
        </message>
        <message>
            <source>El nombre no puede contener «/» ni ser «.» o «..».</source>
            <translation>Имя не может содержать «/» или быть «.» или «..».</translation>
        </message>
        <message>
            <source>El nombre tiene caracteres de control, que FTP no puede transferir.</source>
            <translation>Имя содержит управляющие символы, которые FTP не может передать.</translation>
        </message>
        <message>
            <source>El nombre «%1» es demasiado largo para ser el de un archivo: ZudeZAR no lo abre.</source>
            <translation>Имя «%1» слишком длинное для имени файла: ZudeZAR его не открывает.</translation>
        </message>
        <message>
            <source>El nombre «%1» no es texto UTF-8 válido: ZudeZAR no lo abre para no abrir otro archivo en su lugar.</source>
            <translation>Имя «%1» не является корректным текстом UTF-8: ZudeZAR не открывает его, чтобы не открыть вместо него другой файл.</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa falló (señal %1).</source>
            <translation>Процесс, рисовавший предпросмотр, аварийно завершился (сигнал %1).</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa fue cerrado desde afuera (señal %1).</source>
            <translation>Процесс, рисовавший предпросмотр, был закрыт извне (сигнал %1).</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó con el código %1.</source>
            <translation>Процесс, рисовавший предпросмотр, завершился с кодом %1.</translation>
        </message>
        <message>
            <source>El proceso que dibujaba la vista previa terminó.</source>
            <translation>Процесс, рисовавший предпросмотр, завершился.</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre las direcciones (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiala para abrirla en un navegador.</source>
            <translation>Программа рабочего стола, открывающая адреса (xdg-open), завершилась с ошибкой (код %1) и не открыла:

%2

Скопируйте адрес, чтобы открыть его в браузере.</translation>
        </message>
        <message>
            <source>El programa del escritorio que abre los archivos (xdg-open) terminó con un error (código %1) y no abrió:

%2

Copiá la ruta para abrirla de otro modo.</source>
            <translation>Программа рабочего стола, открывающая файлы (xdg-open), завершилась с ошибкой (код %1) и не открыла:

%2

Скопируйте путь, чтобы открыть его другим способом.</translation>
        </message>
        <message>
            <source>El puerto tiene que estar entre 1 y 65535.</source>
            <translation>Порт должен быть от 1 до 65535.</translation>
        </message>
        <message>
            <source>El repositorio de %1 pertenece a otro usuario y git no lo abre (dubious ownership). Si confiás en esta carpeta, agregala como segura con el comando que indica git:</source>
            <translation>Репозиторий %1 принадлежит другому пользователю, и git его не открывает (dubious ownership). Если вы доверяете этой папке, добавьте её как безопасную командой, которую указывает git:</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2, fuera de la carpeta abierta. ZudeZAR no lo usa.</source>
            <translation>Рабочее дерево репозитория %1 находится в %2, вне открытой папки. ZudeZAR его не использует.</translation>
        </message>
        <message>
            <source>El repositorio de %1 tiene su árbol de trabajo en %2. ZudeZAR leerá y vigilará esa carpeta.</source>
            <translation>Рабочее дерево репозитория %1 находится в %2. ZudeZAR будет читать эту папку и следить за ней.</translation>
        </message>
        <message>
            <source>El repositorio de %1 toma %2 como su árbol de trabajo. ZudeZAR no usa la raíz del sistema ni la carpeta personal como repositorio.</source>
            <translation>Репозиторий %1 использует %2 как рабочее дерево. ZudeZAR не использует корень системы или домашнюю папку как репозиторий.</translation>
        </message>
        <message>
            <source>El repositorio no tiene un remoto «origin».</source>
            <translation>В репозитории нет удалённого «origin».</translation>
        </message>
        <message>
            <source>El repositorio ya tiene un remoto «origin»</source>
            <translation>У репозитория уже есть удалённый «origin»</translation>
        </message>
        <message>
            <source>El resultado ocuparía más de %1 MB.</source>
            <translation>Результат занял бы больше %1 МБ.</translation>
        </message>
        <message>
            <source>El servidor dejó de enviar el listado; su conexión pasó a otra transferencia.</source>
            <translation>Сервер перестал отправлять список; его соединение передано другой передаче.</translation>
        </message>
        <message>
            <source>El servidor del disco de red ya no reconoce el archivo o su carpeta (se borró, se reemplazó o el servidor se reinició). Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a montar el disco y guardá de nuevo.</source>
            <translation>Сервер сетевого диска больше не узнаёт файл или его папку (их удалили, заменили или сервер перезапустился). Ваш текст остаётся во вкладке: сохраните его в другом месте или заново смонтируйте диск и сохраните ещё раз.</translation>
        </message>
        <message>
            <source>El servidor envió un paquete SFTP demasiado grande.</source>
            <translation>Сервер прислал слишком большой пакет SFTP.</translation>
        </message>
        <message>
            <source>El servidor no aceptó el modo binario.</source>
            <translation>Сервер не принял двоичный режим.</translation>
        </message>
        <message>
            <source>El servidor no admite FTPS (TLS). Probá con FTP simple.</source>
            <translation>Сервер не поддерживает FTPS (TLS). Попробуй обычный FTP.</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto a %1.</source>
            <translation>Сервер не позволяет создать временный файл рядом с %1.</translation>
        </message>
        <message>
            <source>El servidor no deja crear un archivo temporal junto al archivo.</source>
            <translation>Сервер не позволяет создать временный файл рядом с файлом.</translation>
        </message>
        <message>
            <source>El servidor no deja dar a un archivo nuevo el dueño de %1.</source>
            <translation>Сервер не позволяет назначить новому файлу владельца %1.</translation>
        </message>
        <message>
            <source>El servidor no deja dar al archivo temporal los permisos del archivo (%1): reemplazarlo lo dejaría a la vista de más usuarios.</source>
            <translation>Сервер не позволяет дать временному файлу права файла (%1): замена сделала бы его видимым для большего числа пользователей.</translation>
        </message>
        <message>
            <source>El servidor no deja reemplazar archivos en esta carpeta a través de un archivo temporal.</source>
            <translation>Сервер не позволяет заменять файлы в этой папке через временный файл.</translation>
        </message>
        <message>
            <source>El servidor no deja renombrar un archivo temporal sobre el archivo.</source>
            <translation>Сервер не позволяет переименовать временный файл поверх файла.</translation>
        </message>
        <message>
            <source>El servidor no entregó el archivo.</source>
            <translation>Сервер не отдал файл.</translation>
        </message>
        <message>
            <source>El servidor no muestra el dueño ni el grupo de los archivos: un archivo nuevo en su lugar podría cambiarlos sin que se note.</source>
            <translation>Сервер не показывает владельца и группу файлов: новый файл на их месте мог бы незаметно их изменить.</translation>
        </message>
        <message>
            <source>El servidor no permite retomar una transferencia.</source>
            <translation>Сервер не позволяет возобновить передачу.</translation>
        </message>
        <message>
            <source>El servidor no sabe reemplazar %1 de una vez.</source>
            <translation>Сервер не умеет заменить %1 за один раз.</translation>
        </message>
        <message>
            <source>El servidor no tiene espacio libre.</source>
            <translation>На сервере нет свободного места.</translation>
        </message>
        <message>
            <source>El servidor no tiene habilitado SFTP.</source>
            <translation>На сервере не включён SFTP.</translation>
        </message>
        <message>
            <source>El servidor rechazó la operación</source>
            <translation>Сервер отклонил операцию</translation>
        </message>
        <message>
            <source>El servidor rechazó la orden.</source>
            <translation>Сервер отклонил команду.</translation>
        </message>
        <message>
            <source>El servidor respondió algo inesperado.</source>
            <translation>Сервер прислал неожиданный ответ.</translation>
        </message>
        <message>
            <source>El servidor ya no existe.</source>
            <translation>Сервер больше не существует.</translation>
        </message>
        <message>
            <source>El texto es demasiado largo para el formateador (hasta %1 millones de caracteres).</source>
            <translation>Текст слишком длинный для форматирования (не более %1 млн символов).</translation>
        </message>
        <message>
            <source>El texto no es %1 válido.</source>
            <translation>Текст не является допустимым %1.</translation>
        </message>
        <message>
            <source>El texto nuevo quedó a salvo aparte.</source>
            <translation>Новый текст сохранён отдельно.</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que UTF-8 no puede guardar.</source>
            <translation>В тексте есть символы, которые нельзя сохранить в UTF-8.</translation>
        </message>
        <message>
            <source>El texto tiene caracteres que no existen en la codificación %1.</source>
            <translation>В тексте есть символы, которых нет в кодировке %1.</translation>
        </message>
        <message>
            <source>El token de GitHub no es válido o expiró.</source>
            <translation>Токен GitHub недействителен или истёк.</translation>
        </message>
        <message>
            <source>El token de GitHub se guardó solo para esta sesión.</source>
            <translation>Токен GitHub сохранён только на этот сеанс.</translation>
        </message>
        <message>
            <source>El ítem está en uso.</source>
            <translation>Элемент используется.</translation>
        </message>
        <message>
            <source>El último guardado de este archivo no terminó y el archivo del servidor ya no es el que se leyó (%1): puede haber quedado a medias. ¿Qué querés hacer?</source>
            <translation>Последнее сохранение этого файла не завершилось, а файл на сервере уже не тот, что был прочитан (%1): возможно, он записан лишь частично. Что вы хотите сделать?</translation>
        </message>
        <message>
            <source>Elegir…</source>
            <translation>Выбрать…</translation>
        </message>
        <message>
            <source>Elegí archivos o carpetas para subir a %1</source>
            <translation>Выбери файлы или папки для загрузки на %1</translation>
        </message>
        <message>
            <source>Elegí archivos para editar o una carpeta para abrirla como proyecto</source>
            <translation>Выбери файлы для правки или папку, чтобы открыть её как проект</translation>
        </message>
        <message>
            <source>Elegí dónde guardar «%1»</source>
            <translation>Выбери, куда сохранить «%1»</translation>
        </message>
        <message>
            <source>Elegí la carpeta donde crear el repositorio</source>
            <translation>Выбери папку для создания репозитория</translation>
        </message>
        <message>
            <source>Elegí sitemanager.xml (en ~/.config/filezilla/ o exportado desde FileZilla › Archivo › Exportar)</source>
            <translation>Выбери sitemanager.xml (в ~/.config/filezilla/ или экспортированный через FileZilla › Файл › Экспорт)</translation>
        </message>
        <message>
            <source>Elegí una carpeta de proyecto</source>
            <translation>Выбери папку проекта</translation>
        </message>
        <message>
            <source>Eliminado</source>
            <translation>Удалён</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Eliminar la última macro guardada</source>
            <translation>Удалить последний сохранённый макрос</translation>
        </message>
        <message>
            <source>Eliminar línea</source>
            <translation>Удалить строку</translation>
        </message>
        <message>
            <source>Eliminar…</source>
            <translation>Удалить…</translation>
        </message>
        <message>
            <source>Emmet</source>
            <translation>Emmet</translation>
        </message>
        <message>
            <source>Empezar a grabar</source>
            <translation>Начать запись</translation>
        </message>
        <message>
            <source>En %1 ahora hay otro archivo, que queda como está.</source>
            <translation>Теперь по пути %1 находится другой файл; он остаётся без изменений.</translation>
        </message>
        <message>
            <source>En conflicto</source>
            <translation>Конфликт</translation>
        </message>
        <message>
            <source>En disco</source>
            <translation>На диске</translation>
        </message>
        <message>
            <source>En la barra de herramientas</source>
            <translation>На панели инструментов</translation>
        </message>
        <message>
            <source>En la carpeta local hay un enlace o un archivo con ese nombre: se dejó como estaba.</source>
            <translation>В локальной папке есть ссылка или файл с таким именем: оставлено как было.</translation>
        </message>
        <message>
            <source>Entidades</source>
            <translation>Сущности</translation>
        </message>
        <message>
            <source>Enviar (push)</source>
            <translation>Отправить (push)</translation>
        </message>
        <message>
            <source>Error al subir %1: %2</source>
            <translation>Ошибка загрузки %1: %2</translation>
        </message>
        <message>
            <source>Error al subir: %1</source>
            <translation>Ошибка загрузки: %1</translation>
        </message>
        <message>
            <source>Error de JavaScript</source>
            <translation>Ошибка JavaScript</translation>
        </message>
        <message>
            <source>Error de lectura o escritura del disco.</source>
            <translation>Ошибка чтения или записи диска.</translation>
        </message>
        <message>
            <source>Error de sintaxis</source>
            <translation>Синтаксическая ошибка</translation>
        </message>
        <message>
            <source>Error del sistema: %1.</source>
            <translation>Системная ошибка: %1.</translation>
        </message>
        <message>
            <source>Es una carpeta.</source>
            <translation>Это папка.</translation>
        </message>
        <message>
            <source>Escapar</source>
            <translation>Экранировать</translation>
        </message>
        <message>
            <source>Escapar cadena (\n, \")</source>
            <translation>Экранировать строку (\n, \")</translation>
        </message>
        <message>
            <source>Escribir directamente</source>
            <translation>Писать напрямую</translation>
        </message>
        <message>
            <source>Escribí un comando…  (Tip: «&gt;» no hace falta)</source>
            <translation>Введи команду…  (Совет: «&gt;» не нужен)</translation>
        </message>
        <message>
            <source>Escribí un mensaje para el commit.</source>
            <translation>Напиши сообщение для коммита.</translation>
        </message>
        <message>
            <source>Escritura</source>
            <translation>Запись</translation>
        </message>
        <message>
            <source>Espacio fijo</source>
            <translation>Фиксированный промежуток</translation>
        </message>
        <message>
            <source>Espacio flexible</source>
            <translation>Гибкий промежуток</translation>
        </message>
        <message>
            <source>Espacios a tabs</source>
            <translation>Пробелы в табуляции</translation>
        </message>
        <message>
            <source>Espacios iniciales → tabulaciones</source>
            <translation>Начальные пробелы → табуляция</translation>
        </message>
        <message>
            <source>Espacios: %1</source>
            <translation>Пробелы: %1</translation>
        </message>
        <message>
            <source>Esperando el texto de otro programa, que todavía no lo entregó. Esc cancela.</source>
            <translation>Ожидание текста другой программы, которая его ещё не передала. Esc отменяет.</translation>
        </message>
        <message>
            <source>Esta acción no se puede deshacer.</source>
            <translation>Это действие нельзя отменить.</translation>
        </message>
        <message>
            <source>Esta operación no se admite para este ítem o en este disco.</source>
            <translation>Эта операция не поддерживается для этого элемента или на этом диске.</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, que cuentan como %2 (las imágenes incrustadas, los scripts y los trazados cuentan un octavo), y la vista previa muestra documentos de hasta %3.</source>
            <translation>Этот документ слишком большой для предпросмотра: он занимает %1, что считается как %2 (встроенные изображения, скрипты и контуры считаются за одну восьмую), а предпросмотр показывает документы до %3.</translation>
        </message>
        <message>
            <source>Este documento es demasiado grande para la vista previa: pesa %1, y la vista previa muestra documentos de hasta %2.</source>
            <translation>Этот документ слишком большой для предпросмотра: он занимает %1, а предпросмотр показывает документы до %2.</translation>
        </message>
        <message>
            <source>Estos archivos ya tenían el reemplazo; los demás quedaron como estaban:</source>
            <translation>В этих файлах замена уже была; остальные остались как были:</translation>
        </message>
        <message>
            <source>Excluir</source>
            <translation>Исключить</translation>
        </message>
        <message>
            <source>Expandir abreviatura (Emmet)</source>
            <translation>Развернуть сокращение (Emmet)</translation>
        </message>
        <message>
            <source>Explorador</source>
            <translation>Проводник</translation>
        </message>
        <message>
            <source>Expresión regular</source>
            <translation>Регулярное выражение</translation>
        </message>
        <message>
            <source>Expresión regular no válida</source>
            <translation>Недопустимое регулярное выражение</translation>
        </message>
        <message>
            <source>FTP envía la contraseña sin cifrar. Si el servidor lo admite, usá FTPS o SFTP.</source>
            <translation>FTP передаёт пароль в открытом виде. Если сервер поддерживает, используй FTPS или SFTP.</translation>
        </message>
        <message>
            <source>FTPS explícito (TLS)</source>
            <translation>Явный FTPS (TLS)</translation>
        </message>
        <message>
            <source>FTPS implícito</source>
            <translation>Неявный FTPS</translation>
        </message>
        <message>
            <source>Falló el modo activo. Probá activar «Modo pasivo» en el sitio.</source>
            <translation>Активный режим не сработал. Попробуй включить «Пассивный режим» для сайта.</translation>
        </message>
        <message>
            <source>Falló el modo pasivo. Probá desactivar «Modo pasivo» en el sitio.</source>
            <translation>Пассивный режим не сработал. Попробуй отключить «Пассивный режим» для сайта.</translation>
        </message>
        <message>
            <source>Falló la conexión segura (TLS) con GitHub.</source>
            <translation>Не удалось установить защищённое соединение (TLS) с GitHub.</translation>
        </message>
        <message>
            <source>Falló la negociación TLS con %1.</source>
            <translation>Не удалось согласовать TLS с %1.</translation>
        </message>
        <message>
            <source>Falló la subida.</source>
            <translation>Загрузка не удалась.</translation>
        </message>
        <message>
            <source>Falló la subida: el servidor guardó %1 de %2 bytes.</source>
            <translation>Ошибка загрузки: сервер сохранил %1 из %2 байт.</translation>
        </message>
        <message>
            <source>Falló la transferencia (error %1 de libcurl).</source>
            <translation>Передача не удалась (ошибка libcurl %1).</translation>
        </message>
        <message>
            <source>Falta completar el campo «Servidor».</source>
            <translation>Заполните поле «Сервер».</translation>
        </message>
        <message>
            <source>Falta el mensaje</source>
            <translation>Нет сообщения</translation>
        </message>
        <message>
            <source>Falta el token de GitHub</source>
            <translation>Нет токена GitHub</translation>
        </message>
        <message>
            <source>Falta la biblioteca de formato (%1).</source>
            <translation>Нет библиотеки форматирования (%1).</translation>
        </message>
        <message>
            <source>Falta marked.js</source>
            <translation>Нет marked.js</translation>
        </message>
        <message>
            <source>Filtrar</source>
            <translation>Фильтр</translation>
        </message>
        <message>
            <source>Filtrar ramas</source>
            <translation>Фильтр веток</translation>
        </message>
        <message>
            <source>Filtrar repositorios</source>
            <translation>Фильтр репозиториев</translation>
        </message>
        <message>
            <source>Fin de archivo</source>
            <translation>Конец файла</translation>
        </message>
        <message>
            <source>Fin de línea</source>
            <translation>Конец строки</translation>
        </message>
        <message>
            <source>Formateando…</source>
            <translation>Форматирование…</translation>
        </message>
        <message>
            <source>Formatear</source>
            <translation>Форматировать</translation>
        </message>
        <message>
            <source>Formatear documento</source>
            <translation>Форматировать документ</translation>
        </message>
        <message>
            <source>Formatear selección</source>
            <translation>Форматировать выделение</translation>
        </message>
        <message>
            <source>Formato</source>
            <translation>Формат</translation>
        </message>
        <message>
            <source>Fragmento</source>
            <translation>Фрагмент</translation>
        </message>
        <message>
            <source>Fuente</source>
            <translation>Шрифт</translation>
        </message>
        <message>
            <source>General</source>
            <translation>Общие</translation>
        </message>
        <message>
            <source>Gestor de servidores</source>
            <translation>Диспетчер серверов</translation>
        </message>
        <message>
            <source>Gestor de servidores…</source>
            <translation>Диспетчер серверов…</translation>
        </message>
        <message>
            <source>Gist creado — URL copiada</source>
            <translation>Gist создан — URL скопирован</translation>
        </message>
        <message>
            <source>Git</source>
            <translation>Git</translation>
        </message>
        <message>
            <source>Git no acepta ese nombre de rama. Un nombre de rama no puede tener espacios, caracteres de control ni ~ ^ : ? * [ \, ni «..» o «@{», ni empezar con «-» o «.», ni terminar en «/», «.» o «.lock».</source>
            <translation>Git не принимает такое имя ветки. Имя ветки не может содержать пробелы, управляющие символы и ~ ^ : ? * [ \, а также «..» или «@{», не может начинаться с «-» или «.» и заканчиваться на «/», «.» или «.lock».</translation>
        </message>
        <message>
            <source>Git no pudo leer el estado del repositorio.</source>
            <translation>Git не смог прочитать состояние репозитория.</translation>
        </message>
        <message>
            <source>Git no puede usar el repositorio de %1:</source>
            <translation>Git не может использовать репозиторий %1:</translation>
        </message>
        <message>
            <source>Git no respondió en %1 s y se detuvo. Puede que un archivo que git lee (.gitignore, .git/HEAD o uno que incluya la configuración) no sea un archivo común.</source>
            <translation>Git не ответил за %1 с и был остановлен. Возможно, файл, который читает git (.gitignore, .git/HEAD или включаемый конфигурацией), не является обычным файлом.</translation>
        </message>
        <message>
            <source>Git no sabe quién firma el commit. Poné tu nombre y tu correo, por ejemplo desde la terminal: «git config --global user.name "Tu Nombre"» y «git config --global user.email tu@correo»; después volvé a confirmar.</source>
            <translation>Git не знает, кто подписывает коммит. Укажите своё имя и почту, например в терминале: «git config --global user.name "Tu Nombre"» и «git config --global user.email tu@correo»; затем зафиксируйте снова.</translation>
        </message>
        <message>
            <source>Git toma el nombre «-» como la rama anterior; no se puede cambiar a una rama que se llame así.</source>
            <translation>Git понимает имя «-» как предыдущую ветку; переключиться на ветку с таким именем нельзя.</translation>
        </message>
        <message>
            <source>Git trabaja sobre una carpeta de proyecto.</source>
            <translation>Git работает с папкой проекта.</translation>
        </message>
        <message>
            <source>Git: no se pudo actualizar (fetch)</source>
            <translation>Git: не удалось выполнить fetch</translation>
        </message>
        <message>
            <source>Git: no se pudo cambiar de rama</source>
            <translation>Git: не удалось сменить ветку</translation>
        </message>
        <message>
            <source>Git: no se pudo confirmar (commit)</source>
            <translation>Git: не удалось зафиксировать (commit)</translation>
        </message>
        <message>
            <source>Git: no se pudo descartar los cambios</source>
            <translation>Git: не удалось отменить изменения</translation>
        </message>
        <message>
            <source>Git: no se pudo enviar (push)</source>
            <translation>Git: не удалось отправить (push)</translation>
        </message>
        <message>
            <source>Git: no se pudo guardar en stash</source>
            <translation>Git: не удалось сохранить в stash</translation>
        </message>
        <message>
            <source>Git: no se pudo preparar los cambios</source>
            <translation>Git: не удалось подготовить изменения</translation>
        </message>
        <message>
            <source>Git: no se pudo quitar del índice</source>
            <translation>Git: не удалось убрать из индекса</translation>
        </message>
        <message>
            <source>Git: no se pudo recuperar el stash</source>
            <translation>Git: не удалось восстановить stash</translation>
        </message>
        <message>
            <source>Git: no se pudo traer (pull)</source>
            <translation>Git: не удалось выполнить pull</translation>
        </message>
        <message>
            <source>GitHub</source>
            <translation>GitHub</translation>
        </message>
        <message>
            <source>GitHub respondió una dirección para clonar que no es de %1: «%2». No se usó: no se envió ni se guardó nada.</source>
            <translation>GitHub вернул адрес для клонирования, который не принадлежит %1: «%2». Он не использован: ничего не отправлено и не сохранено.</translation>
        </message>
        <message>
            <source>Grabando macro</source>
            <translation>Запись макроса</translation>
        </message>
        <message>
            <source>Grabando macro… (%1 otra vez no; usá «Detener»)</source>
            <translation>Запись макроса… (не %1 повторно; используй «Остановить»)</translation>
        </message>
        <message>
            <source>Grabar macro</source>
            <translation>Записать макрос</translation>
        </message>
        <message>
            <source>Grupo (opcional)</source>
            <translation>Группа (необязательно)</translation>
        </message>
        <message>
            <source>Guardado interrumpido: %1</source>
            <translation>Сохранение прервано: %1</translation>
        </message>
        <message>
            <source>Guardando…</source>
            <translation>Сохранение…</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Guardar automáticamente los archivos locales al dejar de escribir</source>
            <translation>Автоматически сохранять локальные файлы, когда ты перестаёшь печатать</translation>
        </message>
        <message>
            <source>Guardar cambios en stash</source>
            <translation>Сохранить изменения в stash</translation>
        </message>
        <message>
            <source>Guardar como UTF-8</source>
            <translation>Сохранить как UTF-8</translation>
        </message>
        <message>
            <source>Guardar como…</source>
            <translation>Сохранить как…</translation>
        </message>
        <message>
            <source>Guardar con la copia junto al archivo</source>
            <translation>Сохранить с копией рядом с файлом</translation>
        </message>
        <message>
            <source>Guardar con pérdida</source>
            <translation>Сохранить с потерями</translation>
        </message>
        <message>
            <source>Guardar la contraseña en el llavero</source>
            <translation>Сохранить пароль в связке ключей</translation>
        </message>
        <message>
            <source>Guardar la macro…</source>
            <translation>Сохранить макрос…</translation>
        </message>
        <message>
            <source>Guardar macro</source>
            <translation>Сохранить макрос</translation>
        </message>
        <message>
            <source>Guardar todo</source>
            <translation>Сохранить все</translation>
        </message>
        <message>
            <source>Guardar una copia…</source>
            <translation>Сохранить копию…</translation>
        </message>
        <message>
            <source>Guardar…</source>
            <translation>Сохранить…</translation>
        </message>
        <message>
            <source>Guardá tus servidores SFTP, FTP o FTPS para editar sus archivos directamente.</source>
            <translation>Сохрани свои серверы SFTP, FTP или FTPS, чтобы редактировать их файлы напрямую.</translation>
        </message>
        <message>
            <source>Guía de columna: %1</source>
            <translation>Направляющая столбца: %1</translation>
        </message>
        <message>
            <source>Guía de columna: no</source>
            <translation>Направляющая столбца: нет</translation>
        </message>
        <message>
            <source>Guías de sangría</source>
            <translation>Направляющие отступов</translation>
        </message>
        <message>
            <source>HTML: codificar entidades</source>
            <translation>HTML: закодировать сущности</translation>
        </message>
        <message>
            <source>HTML: decodificar entidades</source>
            <translation>HTML: декодировать сущности</translation>
        </message>
        <message>
            <source>Hacer lo mismo con los demás</source>
            <translation>Так же поступить с остальными</translation>
        </message>
        <message>
            <source>Hash</source>
            <translation>Хеш</translation>
        </message>
        <message>
            <source>Hay archivos en conflicto. Resolvé cada conflicto, prepará esos archivos y volvé a confirmar.</source>
            <translation>Есть файлы с конфликтами. Разрешите каждый конфликт, подготовьте эти файлы и зафиксируйте снова.</translation>
        </message>
        <message>
            <source>Hay archivos subiéndose a un servidor</source>
            <translation>Идёт загрузка файлов на сервер</translation>
        </message>
        <message>
            <source>Hay caracteres que no existen en %1</source>
            <translation>Есть символы, которых нет в %1</translation>
        </message>
        <message>
            <source>Hay demasiados archivos abiertos.</source>
            <translation>Открыто слишком много файлов.</translation>
        </message>
        <message>
            <source>Hay demasiados enlaces simbólicos en la ruta.</source>
            <translation>Слишком много символических ссылок в пути.</translation>
        </message>
        <message>
            <source>Herramientas</source>
            <translation>Инструменты</translation>
        </message>
        <message>
            <source>Hexadecimal → texto</source>
            <translation>Шестнадцатеричный → текст</translation>
        </message>
        <message>
            <source>Historial</source>
            <translation>История</translation>
        </message>
        <message>
            <source>Hubo un error de lectura o escritura en el disco (puede estar fallando o desconectado). Tu texto sigue en la pestaña: guardalo en otro lugar.</source>
            <translation>Произошла ошибка чтения или записи на диске (возможно, он неисправен или отключён). Ваш текст остаётся во вкладке: сохраните его в другом месте.</translation>
        </message>
        <message>
            <source>Idioma</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>Ignorar</source>
            <translation>Игнорировать</translation>
        </message>
        <message>
            <source>Ignorar espacios</source>
            <translation>Игнорировать пробелы</translation>
        </message>
        <message>
            <source>Importación terminada</source>
            <translation>Импорт завершён</translation>
        </message>
        <message>
            <source>Importar</source>
            <translation>Импорт</translation>
        </message>
        <message>
            <source>Importar de FileZilla…</source>
            <translation>Импорт из FileZilla…</translation>
        </message>
        <message>
            <source>Importar de ~/.ssh/config</source>
            <translation>Импорт из ~/.ssh/config</translation>
        </message>
        <message>
            <source>Imprimir…</source>
            <translation>Печать…</translation>
        </message>
        <message>
            <source>Incluir (p. ej. *.php, *.js)</source>
            <translation>Включить (напр. *.php, *.js)</translation>
        </message>
        <message>
            <source>Insertar</source>
            <translation>Вставка</translation>
        </message>
        <message>
            <source>Insertar Lorem ipsum</source>
            <translation>Вставить Lorem ipsum</translation>
        </message>
        <message>
            <source>Insertar UUID</source>
            <translation>Вставить UUID</translation>
        </message>
        <message>
            <source>Insertar espacios al pulsar Tab</source>
            <translation>Вставлять пробелы по Tab</translation>
        </message>
        <message>
            <source>Insertar fecha</source>
            <translation>Вставить дату</translation>
        </message>
        <message>
            <source>Insertar fecha y hora</source>
            <translation>Вставить дату и время</translation>
        </message>
        <message>
            <source>Insertar marca Unix</source>
            <translation>Вставить метку времени Unix</translation>
        </message>
        <message>
            <source>Instalá PHP (por ejemplo con apt: sudo apt install php-cli) o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>Установи PHP (например, через apt: sudo apt install php-cli) или укажи путь в Настройки › Инструменты.</translation>
        </message>
        <message>
            <source>Interlineado: %1</source>
            <translation>Межстрочный интервал: %1</translation>
        </message>
        <message>
            <source>Invertir</source>
            <translation>Обратить</translation>
        </message>
        <message>
            <source>Invertir el orden de las líneas</source>
            <translation>Обратить порядок строк</translation>
        </message>
        <message>
            <source>Invertir mayúsculas</source>
            <translation>Инвертировать регистр</translation>
        </message>
        <message>
            <source>Invirtiendo…</source>
            <translation>Обращение порядка…</translation>
        </message>
        <message>
            <source>Invisibles</source>
            <translation>Невидимые символы</translation>
        </message>
        <message>
            <source>Ir a la definición</source>
            <translation>Перейти к определению</translation>
        </message>
        <message>
            <source>Ir a la llave correspondiente</source>
            <translation>Перейти к парной скобке</translation>
        </message>
        <message>
            <source>Ir a la línea %1</source>
            <translation>Перейти к строке %1</translation>
        </message>
        <message>
            <source>Ir a la línea (%1)</source>
            <translation>Перейти к строке (%1)</translation>
        </message>
        <message>
            <source>Ir a la línea…</source>
            <translation>Перейти к строке…</translation>
        </message>
        <message>
            <source>Ir a la otra vista</source>
            <translation>Перейти в другую панель</translation>
        </message>
        <message>
            <source>Ir a un archivo del proyecto…  (escribí «:» para ir a una línea, «@» para símbolos)</source>
            <translation>Перейти к файлу проекта…  («:» — к строке, «@» — к символам)</translation>
        </message>
        <message>
            <source>Ir a un archivo…</source>
            <translation>Перейти к файлу…</translation>
        </message>
        <message>
            <source>Ir a un símbolo…</source>
            <translation>Перейти к символу…</translation>
        </message>
        <message>
            <source>Ir a una función, clase o sección…</source>
            <translation>Перейти к функции, классу или разделу…</translation>
        </message>
        <message>
            <source>JSON no válido</source>
            <translation>Недопустимый JSON</translation>
        </message>
        <message>
            <source>JSON: ordenar claves</source>
            <translation>JSON: сортировать ключи</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 1.000.000 de caracteres).</source>
            <translation>Сокращение слишком велико (более 1 000 000 символов).</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 10.000 elementos).</source>
            <translation>Сокращение слишком велико (более 10 000 элементов).</translation>
        </message>
        <message>
            <source>La abreviatura es demasiado grande para expandirla (más de 100 niveles).</source>
            <translation>Сокращение слишком велико (более 100 уровней).</translation>
        </message>
        <message>
            <source>La búsqueda falló en el servidor: </source>
            <translation>Поиск на сервере не удался: </translation>
        </message>
        <message>
            <source>La carpeta abierta no es un repositorio Git.</source>
            <translation>Открытая папка не является репозиторием Git.</translation>
        </message>
        <message>
            <source>La carpeta de %1 no existe</source>
            <translation>Папка %1 не существует</translation>
        </message>
        <message>
            <source>La carpeta ya tiene un repositorio Git.</source>
            <translation>В папке уже есть репозиторий Git.</translation>
        </message>
        <message>
            <source>La comprobación no terminó en %1 s y se detuvo.</source>
            <translation>Проверка не завершилась за %1 с и была остановлена.</translation>
        </message>
        <message>
            <source>La configuración quedó guardada en «%1».</source>
            <translation>Настройки сохранены в «%1».</translation>
        </message>
        <message>
            <source>La contraseña se guardó solo para esta sesión.</source>
            <translation>Пароль сохранён только на этот сеанс.</translation>
        </message>
        <message>
            <source>La contraseña tiene caracteres no válidos.</source>
            <translation>Пароль содержит недопустимые символы.</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» (%2) no se pudo leer. Quedó en su lugar y se volverá a intentar la próxima vez que abras ZudeZAR.</source>
            <translation>Не удалось прочитать резервную копию «%1» (%2). Она оставлена на месте; попытка повторится при следующем запуске ZudeZAR.</translation>
        </message>
        <message>
            <source>La copia de respaldo de «%1» no es texto UTF-8 válido; quedó guardada aparte en %2.</source>
            <translation>Резервная копия «%1» не является допустимым текстом UTF-8; она отложена в %2.</translation>
        </message>
        <message>
            <source>La dirección no nombra un repositorio.</source>
            <translation>Адрес не указывает на репозиторий.</translation>
        </message>
        <message>
            <source>La expresión regular tarda demasiado</source>
            <translation>Регулярное выражение выполняется слишком долго</translation>
        </message>
        <message>
            <source>La huella del servidor %1 cambió respecto de la guardada en ~/.ssh/known_hosts. Si es un cambio legítimo, quitá la línea vieja con: ssh-keygen -R %2</source>
            <translation>Отпечаток сервера %1 отличается от сохранённого в ~/.ssh/known_hosts. Если изменение законно, удали старую строку командой: ssh-keygen -R %2</translation>
        </message>
        <message>
            <source>La huella del servidor %1 no está en ~/.ssh/known_hosts y la configuración de ssh pide conocerla de antemano. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>Отпечатка сервера %1 нет в ~/.ssh/known_hosts, а настройки ssh требуют знать его заранее. Подключитесь один раз с помощью ssh в терминале, чтобы проверить и принять его.</translation>
        </message>
        <message>
            <source>La lista de sitios quedó guardada en «%1».</source>
            <translation>Список сайтов сохранён в «%1».</translation>
        </message>
        <message>
            <source>La operación no es válida para este ítem.</source>
            <translation>Операция недопустима для этого элемента.</translation>
        </message>
        <message>
            <source>La pestaña tiene el texto nuevo, sin guardar.</source>
            <translation>Во вкладке новый текст, не сохранённый.</translation>
        </message>
        <message>
            <source>La rama %1 tiene commits sin enviar</source>
            <translation>В ветке %1 есть неотправленные коммиты</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es JSON válido (%1).</source>
            <translation>Ответ GitHub не является корректным JSON (%1).</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta la lista de repositorios.</source>
            <translation>Неожиданный ответ GitHub: нет списка репозиториев.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: falta un objeto de repositorio.</source>
            <translation>Неожиданный ответ GitHub: нет объекта репозитория.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub no es la esperada: «%1» falta o no tiene el tipo correcto.</source>
            <translation>Неожиданный ответ GitHub: «%1» отсутствует или имеет неверный тип.</translation>
        </message>
        <message>
            <source>La respuesta de GitHub pasó de %1 y se descartó. Probá de nuevo más tarde.</source>
            <translation>Ответ GitHub превысил %1 и был отброшен. Попробуйте ещё раз позже.</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres de control.</source>
            <translation>Путь содержит управляющие символы.</translation>
        </message>
        <message>
            <source>La ruta tiene caracteres no válidos (saltos de línea o caracteres nulos).</source>
            <translation>Путь содержит недопустимые символы (переводы строк или нулевые символы).</translation>
        </message>
        <message>
            <source>La transferencia quedó incompleta.</source>
            <translation>Передача осталась незавершённой.</translation>
        </message>
        <message>
            <source>La versión de libcurl instalada no admite FTP o FTPS.</source>
            <translation>Установленная версия libcurl не поддерживает FTP или FTPS.</translation>
        </message>
        <message>
            <source>La vista previa no muestra tus últimos cambios: con un documento tan grande no se actualiza mientras escribís. Tocá «Actualizar» para verlos.</source>
            <translation>Предпросмотр не показывает последние изменения: для такого большого документа он не обновляется, пока вы печатаете. Нажмите «Обновить», чтобы их увидеть.</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el proceso que dibujaba la página llegó a su límite y se cerró.</source>
            <translation>Предпросмотру не хватило памяти: процесс, рисовавший страницу, достиг своего предела и закрылся.</translation>
        </message>
        <message>
            <source>La vista previa se quedó sin memoria: el sistema cerró el proceso que dibujaba la página.</source>
            <translation>Предпросмотру не хватило памяти: система закрыла процесс, рисовавший страницу.</translation>
        </message>
        <message>
            <source>Las copias de seguridad y la sesión están al día de nuevo.</source>
            <translation>Резервные копии и сеанс снова актуальны.</translation>
        </message>
        <message>
            <source>Las macros guardadas no se pudieron leer ni apartar; «%1» no se modificará: %2.</source>
            <translation>Сохранённые макросы не удалось ни прочитать, ни отложить; «%1» не будет изменён: %2.</translation>
        </message>
        <message>
            <source>Las macros quedaron guardadas.</source>
            <translation>Макросы сохранены.</translation>
        </message>
        <message>
            <source>Lenguaje</source>
            <translation>Язык</translation>
        </message>
        <message>
            <source>Letra</source>
            <translation>Шрифт</translation>
        </message>
        <message>
            <source>Limpiar</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>Lista de funciones</source>
            <translation>Список функций</translation>
        </message>
        <message>
            <source>Lista de pestañas</source>
            <translation>Список вкладок</translation>
        </message>
        <message>
            <source>Lo que respondió git:</source>
            <translation>Ответ git:</translation>
        </message>
        <message>
            <source>Los archivos abiertos se modifican en el editor (se puede deshacer); los demás se guardan directamente en disco.</source>
            <translation>Открытые файлы изменяются в редакторе (можно отменить); остальные сохраняются сразу на диск.</translation>
        </message>
        <message>
            <source>Los archivos con BOM o UTF-8 válido se detectan solos. Los sitios PHP antiguos suelen estar en Windows-1252 o ISO-8859-1.</source>
            <translation>Файлы с BOM или корректным UTF-8 определяются автоматически. Старые PHP-сайты часто в Windows-1252 или ISO-8859-1.</translation>
        </message>
        <message>
            <source>Los cambios del stash chocan con los del árbol de trabajo. Resolvé los conflictos; el stash se conserva hasta que lo borres.</source>
            <translation>Изменения из stash конфликтуют с изменениями рабочего дерева. Разрешите конфликты; stash сохраняется, пока вы его не удалите.</translation>
        </message>
        <message>
            <source>Los cambios no se pueden guardar</source>
            <translation>Изменения нельзя сохранить</translation>
        </message>
        <message>
            <source>Los permisos se escriben en octal, con cifras del 0 al 7 (hasta 7777).</source>
            <translation>Права записываются в восьмеричном виде, цифрами от 0 до 7 (не больше 7777).</translation>
        </message>
        <message>
            <source>Los textos son idénticos</source>
            <translation>Тексты идентичны</translation>
        </message>
        <message>
            <source>Lín %1, Col %2</source>
            <translation>Стр %1, Стлб %2</translation>
        </message>
        <message>
            <source>Línea %1: sin confirmar todavía</source>
            <translation>Строка %1: ещё не зафиксирована</translation>
        </message>
        <message>
            <source>Línea (1–</source>
            <translation>Строка (1–</translation>
        </message>
        <message>
            <source>Línea añadida</source>
            <translation>Строка добавлена</translation>
        </message>
        <message>
            <source>Línea eliminada</source>
            <translation>Строка удалена</translation>
        </message>
        <message>
            <source>Línea modificada</source>
            <translation>Строка изменена</translation>
        </message>
        <message>
            <source>MAYÚSCULAS</source>
            <translation>ПРОПИСНЫЕ</translation>
        </message>
        <message>
            <source>Mac clásico (CR)</source>
            <translation>Классический Mac (CR)</translation>
        </message>
        <message>
            <source>Macro</source>
            <translation>Макрос</translation>
        </message>
        <message>
            <source>Macro %1</source>
            <translation>Макрос %1</translation>
        </message>
        <message>
            <source>Macro grabada: %1 pasos</source>
            <translation>Макрос записан: шагов %1</translation>
        </message>
        <message>
            <source>Macros guardadas</source>
            <translation>Сохранённые макросы</translation>
        </message>
        <message>
            <source>Mapa del documento</source>
            <translation>Карта документа</translation>
        </message>
        <message>
            <source>Mapa del documento (minimapa)</source>
            <translation>Карта документа (миникарта)</translation>
        </message>
        <message>
            <source>Marcador anterior</source>
            <translation>Предыдущая закладка</translation>
        </message>
        <message>
            <source>Marcador siguiente</source>
            <translation>Следующая закладка</translation>
        </message>
        <message>
            <source>Marcadores</source>
            <translation>Закладки</translation>
        </message>
        <message>
            <source>Marcar en el margen las líneas cambiadas respecto de Git</source>
            <translation>Отмечать на полях строки, изменённые относительно Git</translation>
        </message>
        <message>
            <source>Marcar todas</source>
            <translation>Отметить все</translation>
        </message>
        <message>
            <source>Marcar todas las coincidencias</source>
            <translation>Отметить все совпадения</translation>
        </message>
        <message>
            <source>Mayúsculas</source>
            <translation>Прописные</translation>
        </message>
        <message>
            <source>Mensaje del commit (Ctrl+↩ para confirmar)</source>
            <translation>Сообщение коммита (Ctrl+↩ — зафиксировать)</translation>
        </message>
        <message>
            <source>Mezclando…</source>
            <translation>Перемешивание…</translation>
        </message>
        <message>
            <source>Mezclar</source>
            <translation>Перемешать</translation>
        </message>
        <message>
            <source>Mezclar líneas</source>
            <translation>Перемешать строки</translation>
        </message>
        <message>
            <source>Minimizar</source>
            <translation>Свернуть</translation>
        </message>
        <message>
            <source>Minúsculas</source>
            <translation>Строчные</translation>
        </message>
        <message>
            <source>Modificado</source>
            <translation>Изменён</translation>
        </message>
        <message>
            <source>Modificado: </source>
            <translation>Изменён: </translation>
        </message>
        <message>
            <source>Modo extendido (\n, \t, \0)</source>
            <translation>Расширенный режим (\n, \t, \0)</translation>
        </message>
        <message>
            <source>Modo pasivo</source>
            <translation>Пассивный режим</translation>
        </message>
        <message>
            <source>Mostrar archivos ocultos en el explorador</source>
            <translation>Показывать скрытые файлы в проводнике</translation>
        </message>
        <message>
            <source>Mostrar en el explorador</source>
            <translation>Показать в проводнике</translation>
        </message>
        <message>
            <source>Mostrar en el gestor de archivos</source>
            <translation>Показать в файловом менеджере</translation>
        </message>
        <message>
            <source>Mostrar espacios y tabulaciones</source>
            <translation>Показывать пробелы и табуляцию</translation>
        </message>
        <message>
            <source>Mostrar espacios, tabulaciones y saltos</source>
            <translation>Показывать пробелы, табуляции и переводы строк</translation>
        </message>
        <message>
            <source>Mostrar la carpeta de datos de ZudeZAR</source>
            <translation>Показать папку данных ZudeZAR</translation>
        </message>
        <message>
            <source>Mostrar reemplazar</source>
            <translation>Показать замену</translation>
        </message>
        <message>
            <source>Mostrar u ocultar la barra lateral</source>
            <translation>Показать или скрыть боковую панель</translation>
        </message>
        <message>
            <source>Mover a la otra vista</source>
            <translation>Переместить в другую панель</translation>
        </message>
        <message>
            <source>Mover a la papelera</source>
            <translation>Переместить в корзину</translation>
        </message>
        <message>
            <source>Mover a la papelera…</source>
            <translation>Переместить в корзину…</translation>
        </message>
        <message>
            <source>Mover líneas</source>
            <translation>Переместить строки</translation>
        </message>
        <message>
            <source>Mover líneas abajo</source>
            <translation>Переместить строки вниз</translation>
        </message>
        <message>
            <source>Mover líneas arriba</source>
            <translation>Переместить строки вверх</translation>
        </message>
        <message>
            <source>Más</source>
            <translation>Ещё</translation>
        </message>
        <message>
            <source>Más tarde</source>
            <translation>Позже</translation>
        </message>
        <message>
            <source>Método</source>
            <translation>Метод</translation>
        </message>
        <message>
            <source>Nada todavía</source>
            <translation>Пока ничего</translation>
        </message>
        <message>
            <source>Navegador</source>
            <translation>Браузер</translation>
        </message>
        <message>
            <source>Ninguna aplicación del escritorio abre:

%1

Copiá la ruta para abrirla de otro modo.</source>
            <translation>Ни одно приложение рабочего стола не открывает:

%1

Скопируйте путь, чтобы открыть другим способом.</translation>
        </message>
        <message>
            <source>No</source>
            <translation>Нет</translation>
        </message>
        <message>
            <source>No encontrado — por ejemplo /usr/bin/php</source>
            <translation>Не найден — например, /usr/bin/php</translation>
        </message>
        <message>
            <source>No es un archivo común: es una tubería, un dispositivo o un socket.</source>
            <translation>Не обычный файл: это канал, устройство или сокет.</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta</source>
            <translation>Файл или папка не существует</translation>
        </message>
        <message>
            <source>No existe el archivo o la carpeta.</source>
            <translation>Файл или папка не существует.</translation>
        </message>
        <message>
            <source>No guardar</source>
            <translation>Не сохранять</translation>
        </message>
        <message>
            <source>No había cambiado ningún archivo todavía.</source>
            <translation>Ни один файл ещё не был изменён.</translation>
        </message>
        <message>
            <source>No había hosts nuevos.</source>
            <translation>Новых хостов не было.</translation>
        </message>
        <message>
            <source>No hay cambios</source>
            <translation>Нет изменений</translation>
        </message>
        <message>
            <source>No hay cambios guardados en el stash. Guardá cambios con «Guardar cambios en stash» para recuperarlos después.</source>
            <translation>В stash нет сохранённых изменений. Сохраните изменения командой «Сохранить изменения в stash», чтобы вернуть их позже.</translation>
        </message>
        <message>
            <source>No hay cambios preparados</source>
            <translation>Нет подготовленных изменений</translation>
        </message>
        <message>
            <source>No hay conexión SFTP abierta.</source>
            <translation>Нет открытого подключения SFTP.</translation>
        </message>
        <message>
            <source>No hay conexión con el servidor.</source>
            <translation>Нет соединения с сервером.</translation>
        </message>
        <message>
            <source>No hay conexión disponible con %1.</source>
            <translation>Нет доступного соединения с %1.</translation>
        </message>
        <message>
            <source>No hay formateador para %1</source>
            <translation>Нет форматировщика для %1</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera de %1 al lado del original: el disco está lleno.</source>
            <translation>На сервере нет места для полной копии %1 рядом с оригиналом: диск заполнен.</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor para una copia entera del archivo al lado del original: el disco o la cuota están llenos.</source>
            <translation>На сервере нет места для полной копии файла рядом с оригиналом: диск или квота заполнены.</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco está lleno (%1).</source>
            <translation>На сервере нет места: диск заполнен (%1).</translation>
        </message>
        <message>
            <source>No hay lugar en el servidor: el disco o la cuota están llenos.</source>
            <translation>На сервере нет места: диск или квота заполнены.</translation>
        </message>
        <message>
            <source>No hay macros guardadas</source>
            <translation>Нет сохранённых макросов</translation>
        </message>
        <message>
            <source>No hay memoria suficiente para la transferencia.</source>
            <translation>Недостаточно памяти для передачи.</translation>
        </message>
        <message>
            <source>No hay memoria suficiente.</source>
            <translation>Недостаточно памяти.</translation>
        </message>
        <message>
            <source>No hay nada en el stash</source>
            <translation>В stash ничего нет</translation>
        </message>
        <message>
            <source>No hay nada para confirmar.</source>
            <translation>Нечего фиксировать.</translation>
        </message>
        <message>
            <source>No hay ninguna carpeta abierta.</source>
            <translation>Нет открытых папок.</translation>
        </message>
        <message>
            <source>No hay ningún servidor configurado con ese identificador.</source>
            <translation>Нет сервера с таким идентификатором.</translation>
        </message>
        <message>
            <source>No hay repositorio</source>
            <translation>Нет репозитория</translation>
        </message>
        <message>
            <source>No hay ruta hasta %1. Revisá la red o la VPN.</source>
            <translation>Нет маршрута до %1. Проверь сеть или VPN.</translation>
        </message>
        <message>
            <source>No hay transferencias. Arrastrá archivos al explorador del servidor para subirlos.</source>
            <translation>Передач нет. Перетащи файлы в проводник сервера, чтобы загрузить их.</translation>
        </message>
        <message>
            <source>No hay un navegador instalado que abra esta dirección:

%1

Copiala para abrirla en otro navegador, o instalá uno.</source>
            <translation>Нет установленного браузера, который открыл бы этот адрес:

%1

Скопируйте его, чтобы открыть в другом браузере, или установите браузер.</translation>
        </message>
        <message>
            <source>No hay una papelera disponible para este ítem.</source>
            <translation>Для этого элемента нет корзины.</translation>
        </message>
        <message>
            <source>No hay ~/.ssh/config</source>
            <translation>Нет ~/.ssh/config</translation>
        </message>
        <message>
            <source>No hubo lugar en el disco para el historial para deshacer de «%1»: se descartaron sus pasos para no llenar la memoria.</source>
            <translation>На диске не хватило места для истории отмены «%1»: её шаги удалены, чтобы не заполнять память.</translation>
        </message>
        <message>
            <source>No lo pide el servidor de «%1» sino otro paso de la conexión (un servidor intermedio o un programa de la configuración de ssh): la contraseña guardada del sitio no se le envía.</source>
            <translation>Это спрашивает не сервер «%1», а другой шаг соединения (промежуточный сервер или программа из настроек ssh): сохранённый пароль сайта ему не отправляется.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>На диске %1 не осталось места. Чтобы сохранить %2, записывая в тот же файл (у него есть другие ссылки, или его папка не принимает новые файлы), ZudeZAR сначала сохраняет копию прежнего содержимого рядом с файлом, в %1, и она не помещается. Файл не изменён: освободите место на этом диске и сохраните снова или сохраните его в другом месте.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>На диске папки данных ZudeZAR не осталось места (%1). Чтобы сохранить %2 записью в тот же файл (у него есть другие ссылки, или его папка не допускает новых файлов), ZudeZAR сначала сохраняет там копию прежнего содержимого, а она не помещается. Файл не изменён: освободите место на этом диске и сохраните снова или сохраните его в другом месте.</translation>
        </message>
        <message>
            <source>No queda espacio en el disco para guardar %1</source>
            <translation>На диске не осталось места, чтобы сохранить %1</translation>
        </message>
        <message>
            <source>No queda espacio en el disco.</source>
            <translation>На диске не осталось места.</translation>
        </message>
        <message>
            <source>No se aceptó la huella de un servidor de la conexión, que no está en ~/.ssh/known_hosts. Conectá una vez con ssh en una terminal para revisarla y aceptarla.</source>
            <translation>Отпечаток сервера соединения, которого нет в ~/.ssh/known_hosts, не был принят. Подключитесь один раз с помощью ssh в терминале, чтобы проверить и принять его.</translation>
        </message>
        <message>
            <source>No se aplicó el formato: el documento cambió mientras se formateaba.</source>
            <translation>Форматирование не применено: документ изменился во время форматирования.</translation>
        </message>
        <message>
            <source>No se aplicó «%1»: el documento cambió mientras tanto.</source>
            <translation>«%1» не применено: документ тем временем изменился.</translation>
        </message>
        <message>
            <source>No se convirtió a %1: el documento cambió mientras se comprobaba.</source>
            <translation>Не преобразовано в %1: документ изменился во время проверки.</translation>
        </message>
        <message>
            <source>No se encontraron funciones.</source>
            <translation>Функции не найдены.</translation>
        </message>
        <message>
            <source>No se encontró PHP. Instalalo (por ejemplo con «sudo apt install php-cli») o indicá la ruta en Ajustes › Herramientas.</source>
            <translation>PHP не найден. Установи его (например, «sudo apt install php-cli») или укажи путь в Настройки › Инструменты.</translation>
        </message>
        <message>
            <source>No se encontró el archivo</source>
            <translation>Файл не найден</translation>
        </message>
        <message>
            <source>No se encontró el archivo de configuración de SSH.</source>
            <translation>Файл конфигурации SSH не найден.</translation>
        </message>
        <message>
            <source>No se encontró git. Instalalo con «sudo apt install git».</source>
            <translation>git не найден. Установи его командой «sudo apt install git».</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1.</source>
            <translation>Сервер %1 не найден.</translation>
        </message>
        <message>
            <source>No se encuentra el servidor %1. Revisá el nombre.</source>
            <translation>Сервер %1 не найден. Проверь имя.</translation>
        </message>
        <message>
            <source>No se escribió en %1</source>
            <translation>В %1 ничего не записано</translation>
        </message>
        <message>
            <source>No se escribió encima directamente: un corte lo dejaría incompleto.</source>
            <translation>Прямая перезапись не выполнена: обрыв оставил бы файл неполным.</translation>
        </message>
        <message>
            <source>No se guardaron los cambios de los sitios: «%1» pasaría de %2, más de lo que el programa puede volver a leer. El archivo conserva la lista anterior.</source>
            <translation>Изменения сайтов не сохранены: «%1» превысил бы %2 — больше, чем программа может прочитать обратно. В файле остался прежний список.</translation>
        </message>
        <message>
            <source>No se pudieron guardar las copias de seguridad de %1 — %2</source>
            <translation>Не удалось сохранить резервные копии %1 — %2</translation>
        </message>
        <message>
            <source>No se pudieron guardar las macros: %1.</source>
            <translation>Не удалось сохранить макросы: %1.</translation>
        </message>
        <message>
            <source>No se pudieron leer los certificados de confianza del sistema.</source>
            <translation>Не удалось прочитать доверенные сертификаты системы.</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados en «%1» ni apartarlos; no se escribirá sobre ellos.</source>
            <translation>Сохранённые сайты в «%1» не удалось ни прочитать, ни отложить; они не будут перезаписаны.</translation>
        </message>
        <message>
            <source>No se pudieron leer los sitios guardados; quedaron aparte en «%1».</source>
            <translation>Не удалось прочитать сохранённые сайты; они отложены в «%1».</translation>
        </message>
        <message>
            <source>No se pudo abrir %1</source>
            <translation>Не удалось открыть %1</translation>
        </message>
        <message>
            <source>No se pudo abrir con otra aplicación</source>
            <translation>Не удалось открыть в другом приложении</translation>
        </message>
        <message>
            <source>No se pudo abrir el navegador</source>
            <translation>Не удалось открыть браузер</translation>
        </message>
        <message>
            <source>No se pudo arreglar %1</source>
            <translation>Не удалось исправить %1</translation>
        </message>
        <message>
            <source>No se pudo cambiar los permisos</source>
            <translation>Не удалось изменить права доступа</translation>
        </message>
        <message>
            <source>No se pudo cargar la página de la vista previa.</source>
            <translation>Не удалось загрузить страницу предпросмотра.</translation>
        </message>
        <message>
            <source>No se pudo cargar la vista previa: %1</source>
            <translation>Не удалось загрузить предпросмотр: %1</translation>
        </message>
        <message>
            <source>No se pudo clonar</source>
            <translation>Не удалось клонировать</translation>
        </message>
        <message>
            <source>No se pudo compactar</source>
            <translation>Не удалось сжать</translation>
        </message>
        <message>
            <source>No se pudo comparar con HEAD</source>
            <translation>Не удалось сравнить с HEAD</translation>
        </message>
        <message>
            <source>No se pudo conectar a través del proxy (variables ftp_proxy o all_proxy).</source>
            <translation>Не удалось подключиться через прокси (переменные ftp_proxy или all_proxy).</translation>
        </message>
        <message>
            <source>No se pudo conectar con %1:%2.</source>
            <translation>Не удалось подключиться к %1:%2.</translation>
        </message>
        <message>
            <source>No se pudo conectar con GitHub. Revisá tu conexión a internet.</source>
            <translation>Не удалось подключиться к GitHub. Проверь подключение к интернету.</translation>
        </message>
        <message>
            <source>No se pudo copiar %1</source>
            <translation>Не удалось скопировать %1</translation>
        </message>
        <message>
            <source>No se pudo crear el archivo</source>
            <translation>Не удалось создать файл</translation>
        </message>
        <message>
            <source>No se pudo crear el gist</source>
            <translation>Не удалось создать gist</translation>
        </message>
        <message>
            <source>No se pudo crear el repositorio</source>
            <translation>Не удалось создать репозиторий</translation>
        </message>
        <message>
            <source>No se pudo crear la carpeta</source>
            <translation>Не удалось создать папку</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1. Revisá el espacio libre y los permisos.</source>
            <translation>Не удалось создать временный файл в %1. Проверьте свободное место и права доступа.</translation>
        </message>
        <message>
            <source>No se pudo crear un archivo temporal en %1: la ruta de esa carpeta no deja lugar para el nombre de un archivo. Elegí en TMPDIR una carpeta de ruta más corta.</source>
            <translation>Не удалось создать временный файл в %1: путь к этой папке не оставляет места для имени файла. Укажите в TMPDIR папку с более коротким путём.</translation>
        </message>
        <message>
            <source>No se pudo decodificar</source>
            <translation>Не удалось декодировать</translation>
        </message>
        <message>
            <source>No se pudo descargar</source>
            <translation>Не удалось скачать</translation>
        </message>
        <message>
            <source>No se pudo duplicar</source>
            <translation>Не удалось дублировать</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: </source>
            <translation>Не удалось запустить %1: </translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: %2</source>
            <translation>Не удалось запустить %1: %2</translation>
        </message>
        <message>
            <source>No se pudo ejecutar %1: no está instalado. Instalalo con «sudo apt install openssh-client».</source>
            <translation>Не удалось запустить %1: он не установлен. Установи его командой «sudo apt install openssh-client».</translation>
        </message>
        <message>
            <source>No se pudo ejecutar PHP: </source>
            <translation>Не удалось запустить PHP: </translation>
        </message>
        <message>
            <source>No se pudo eliminar</source>
            <translation>Не удалось удалить</translation>
        </message>
        <message>
            <source>No se pudo escribir el texto editado en %1 para preguntarle a Git. Revisá el espacio libre y los permisos.</source>
            <translation>Не удалось записать изменённый текст в %1, чтобы спросить Git. Проверьте свободное место и права доступа.</translation>
        </message>
        <message>
            <source>No se pudo formatear</source>
            <translation>Не удалось отформатировать</translation>
        </message>
        <message>
            <source>No se pudo guardar</source>
            <translation>Не удалось сохранить</translation>
        </message>
        <message>
            <source>No se pudo guardar </source>
            <translation>Не удалось сохранить </translation>
        </message>
        <message>
            <source>No se pudo guardar %1</source>
            <translation>Не удалось сохранить %1</translation>
        </message>
        <message>
            <source>No se pudo guardar %1 a través de un archivo temporal</source>
            <translation>Не удалось сохранить %1 через временный файл</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 en la carpeta de datos de ZudeZAR (%2): %3 El archivo no se modificó.</source>
            <translation>Не удалось заранее сохранить копию прежнего содержимого %1 в папке данных ZudeZAR (%2): %3 Файл не изменён.</translation>
        </message>
        <message>
            <source>No se pudo guardar antes una copia del contenido anterior de %1 junto al archivo, en %2: %3 El archivo no se modificó.</source>
            <translation>Не удалось заранее сохранить копию прежнего содержимого %1 рядом с файлом, в %2: %3 Файл не изменён.</translation>
        </message>
        <message>
            <source>No se pudo guardar la configuración en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>Не удалось сохранить настройки в «%1» — %2 ZudeZAR сам попробует ещё раз.</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia</source>
            <translation>Не удалось сохранить копию</translation>
        </message>
        <message>
            <source>No se pudo guardar la copia de seguridad de %1 — %2</source>
            <translation>Не удалось сохранить резервную копию %1 — %2</translation>
        </message>
        <message>
            <source>No se pudo guardar la lista de sitios en «%1» — %2 ZudeZAR lo vuelve a intentar solo.</source>
            <translation>Не удалось сохранить список сайтов в «%1» — %2 ZudeZAR сам попробует ещё раз.</translation>
        </message>
        <message>
            <source>No se pudo guardar la sesión — %1</source>
            <translation>Не удалось сохранить сеанс — %1</translation>
        </message>
        <message>
            <source>No se pudo iniciar JavaScriptCore</source>
            <translation>Не удалось запустить JavaScriptCore</translation>
        </message>
        <message>
            <source>No se pudo iniciar el servidor PHP</source>
            <translation>Не удалось запустить PHP-сервер</translation>
        </message>
        <message>
            <source>No se pudo iniciar libcurl</source>
            <translation>Не удалось запустить libcurl</translation>
        </message>
        <message>
            <source>No se pudo leer %1.</source>
            <translation>Не удалось прочитать %1.</translation>
        </message>
        <message>
            <source>No se pudo leer del disco el historial para deshacer de «%1»: se descartó, y el texto quedó como estaba.</source>
            <translation>Не удалось прочитать с диска историю отмены «%1»: она удалена, а текст остался прежним.</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo</source>
            <translation>Не удалось прочитать файл</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo.</source>
            <translation>Не удалось прочитать файл.</translation>
        </message>
        <message>
            <source>No se pudo leer el archivo: </source>
            <translation>Не удалось прочитать файл: </translation>
        </message>
        <message>
            <source>No se pudo leer la configuración «%1» ni apartarla; los cambios de esta sesión no se guardarán.</source>
            <translation>Файл настроек «%1» не удалось ни прочитать, ни отложить; изменения этого сеанса не будут сохранены.</translation>
        </message>
        <message>
            <source>No se pudo leer la configuración; quedó guardada aparte en «%1».</source>
            <translation>Не удалось прочитать настройки; они отложены в «%1».</translation>
        </message>
        <message>
            <source>No se pudo leer la copia local del archivo.</source>
            <translation>Не удалось прочитать локальную копию файла.</translation>
        </message>
        <message>
            <source>No se pudo leer la sesión anterior; quedó guardada aparte.</source>
            <translation>Не удалось прочитать предыдущий сеанс; он сохранён отдельно.</translation>
        </message>
        <message>
            <source>No se pudo mover a la papelera</source>
            <translation>Не удалось переместить в корзину</translation>
        </message>
        <message>
            <source>No se pudo publicar en GitHub</source>
            <translation>Не удалось опубликовать на GitHub</translation>
        </message>
        <message>
            <source>No se pudo recuperar texto sin guardar</source>
            <translation>Не удалось восстановить несохранённый текст</translation>
        </message>
        <message>
            <source>No se pudo renombrar</source>
            <translation>Не удалось переименовать</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a %2: %3</source>
            <translation>Не удалось загрузить %1 на %2: %3</translation>
        </message>
        <message>
            <source>No se pudo subir %1 a través de un archivo temporal</source>
            <translation>Не удалось отправить %1 через временный файл</translation>
        </message>
        <message>
            <source>No se pudo subir «%1»</source>
            <translation>Не удалось загрузить «%1»</translation>
        </message>
        <message>
            <source>No se pudo volver a enviar el archivo desde el principio.</source>
            <translation>Не удалось повторно отправить файл с начала.</translation>
        </message>
        <message>
            <source>No se puede abrir</source>
            <translation>Невозможно открыть</translation>
        </message>
        <message>
            <source>No se puede abrir la carpeta</source>
            <translation>Не удаётся открыть папку</translation>
        </message>
        <message>
            <source>No se puede copiar una carpeta dentro de sí misma.</source>
            <translation>Нельзя скопировать папку в саму себя.</translation>
        </message>
        <message>
            <source>No se puede ejecutar el archivo</source>
            <translation>Невозможно запустить файл</translation>
        </message>
        <message>
            <source>No se puede guardar en %1</source>
            <translation>Невозможно сохранить в %1</translation>
        </message>
        <message>
            <source>No se puede guardar: «%1» no es un archivo común.</source>
            <translation>Невозможно сохранить: «%1» — не обычный файл.</translation>
        </message>
        <message>
            <source>No se puede mover entre discos distintos.</source>
            <translation>Нельзя перемещать между разными дисками.</translation>
        </message>
        <message>
            <source>No se recargó %1: lo que escribiste mientras se leía sigue ahí. Para descartarlo, elegí «Recargar» otra vez.</source>
            <translation>%1 не перезагружен: то, что вы напечатали во время чтения, сохранилось. Чтобы отбросить это, снова выберите «Перезагрузить».</translation>
        </message>
        <message>
            <source>No se reemplazó nada: el documento cambió mientras se buscaba.</source>
            <translation>Ничего не заменено: документ изменился во время поиска.</translation>
        </message>
        <message>
            <source>No se terminó de guardar %1</source>
            <translation>Сохранение %1 не завершилось</translation>
        </message>
        <message>
            <source>No sé cómo ejecutar </source>
            <translation>Неизвестно, как запускать </translation>
        </message>
        <message>
            <source>No tenés permiso para escribir %1</source>
            <translation>Нет прав на запись %1</translation>
        </message>
        <message>
            <source>No tenés permiso para ver lo que hay en la carpeta %1: no se abre como carpeta de proyecto.</source>
            <translation>У тебя нет права видеть содержимое папки %1: она не открывается как папка проекта.</translation>
        </message>
        <message>
            <source>Nombre</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Nombre de archivo no válido en el servidor: «%1»</source>
            <translation>Недопустимое имя файла на сервере: «%1»</translation>
        </message>
        <message>
            <source>Nombre de la carpeta en %1:</source>
            <translation>Имя папки в %1:</translation>
        </message>
        <message>
            <source>Nombre de la rama (se crea desde %1):</source>
            <translation>Имя ветки (создаётся от %1):</translation>
        </message>
        <message>
            <source>Nombre del archivo</source>
            <translation>Имя файла</translation>
        </message>
        <message>
            <source>Nombre del archivo en %1:</source>
            <translation>Имя файла в %1:</translation>
        </message>
        <message>
            <source>Nombre del repositorio</source>
            <translation>Имя репозитория</translation>
        </message>
        <message>
            <source>Nombre:</source>
            <translation>Имя:</translation>
        </message>
        <message>
            <source>Notas</source>
            <translation>Заметки</translation>
        </message>
        <message>
            <source>Nueva carpeta</source>
            <translation>Новая папка</translation>
        </message>
        <message>
            <source>Nueva carpeta…</source>
            <translation>Новая папка…</translation>
        </message>
        <message>
            <source>Nueva pestaña (%1)</source>
            <translation>Новая вкладка (%1)</translation>
        </message>
        <message>
            <source>Nueva rama</source>
            <translation>Новая ветка</translation>
        </message>
        <message>
            <source>Nueva rama…</source>
            <translation>Новая ветка…</translation>
        </message>
        <message>
            <source>Nueva terminal</source>
            <translation>Новый терминал</translation>
        </message>
        <message>
            <source>Nuevo</source>
            <translation>Новый</translation>
        </message>
        <message>
            <source>Nuevo archivo</source>
            <translation>Новый файл</translation>
        </message>
        <message>
            <source>Nuevo archivo…</source>
            <translation>Новый файл…</translation>
        </message>
        <message>
            <source>Nuevo nombre:</source>
            <translation>Новое имя:</translation>
        </message>
        <message>
            <source>Nuevo servidor</source>
            <translation>Новый сервер</translation>
        </message>
        <message>
            <source>Numerando…</source>
            <translation>Нумерация…</translation>
        </message>
        <message>
            <source>Numerar</source>
            <translation>Пронумеровать</translation>
        </message>
        <message>
            <source>Numerar líneas</source>
            <translation>Пронумеровать строки</translation>
        </message>
        <message>
            <source>Números de línea</source>
            <translation>Номера строк</translation>
        </message>
        <message>
            <source>Ocultar ZudeZAR</source>
            <translation>Скрыть ZudeZAR</translation>
        </message>
        <message>
            <source>Ordenando…</source>
            <translation>Сортировка…</translation>
        </message>
        <message>
            <source>Ordenar</source>
            <translation>Сортировка</translation>
        </message>
        <message>
            <source>Ordenar claves</source>
            <translation>Сортировать ключи</translation>
        </message>
        <message>
            <source>Ordenar líneas (A→Z)</source>
            <translation>Сортировать строки (А→Я)</translation>
        </message>
        <message>
            <source>Ordenar líneas (Z→A)</source>
            <translation>Сортировать строки (Я→А)</translation>
        </message>
        <message>
            <source>Ordenar numéricamente</source>
            <translation>Сортировать по числам</translation>
        </message>
        <message>
            <source>Ordenar por longitud</source>
            <translation>Сортировать по длине</translation>
        </message>
        <message>
            <source>Ordenar sin distinguir mayúsculas</source>
            <translation>Сортировать без учёта регистра</translation>
        </message>
        <message>
            <source>Oscuro</source>
            <translation>Тёмное</translation>
        </message>
        <message>
            <source>Otra carpeta…</source>
            <translation>Другая папка…</translation>
        </message>
        <message>
            <source>Otro ZudeZAR de esta computadora usa %1 y no respondió: no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>Другой ZudeZAR на этом компьютере использует %1 и не ответил: файлы не удалось ему передать. Используйте его или закройте, прежде чем открывать другой.</translation>
        </message>
        <message>
            <source>Otro ZudeZAR usa %1 (en otra sesión o en otro equipo) y no se le pudieron pasar los archivos. Usá ese o cerralo antes de abrir otro.</source>
            <translation>Другой ZudeZAR использует %1 (в другом сеансе или на другом компьютере), и передать ему файлы не удалось. Используй его или закрой, прежде чем открывать новый.</translation>
        </message>
        <message>
            <source>Otro programa escribió en el archivo mientras tanto.</source>
            <translation>Тем временем другая программа записала в файл.</translation>
        </message>
        <message>
            <source>Otro programa lo modificó después de que lo abriste. Si lo sobrescribís, se perderá lo que ese programa escribió.</source>
            <translation>Другая программа изменила файл после того, как ты его открыл. Если перезаписать его, то, что записала та программа, будет потеряно.</translation>
        </message>
        <message>
            <source>Otro programa manda un texto sin decir cuánto mide: ya van %1, y puede seguir hasta el límite de %3. Tomarlo ocupa por lo menos %2 de memoria</source>
            <translation>Другая программа передаёт текст, не сообщая его размер: уже %1, и передача может продолжаться до предела %3. Чтобы взять его, нужно не меньше %2 памяти</translation>
        </message>
        <message>
            <source>Otro programa modificó %1 mientras se preguntaba.</source>
            <translation>Другая программа изменила %1, пока ожидался ответ на вопрос.</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de %1 o más. Tomarlo ocupa unos %2 de memoria</source>
            <translation>Другая программа предлагает текст размером %1 или больше. Чтобы взять его, нужно около %2 памяти</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR pega textos de hasta %1.</source>
            <translation>Другая программа предлагает текст больше %1. ZudeZAR вставляет тексты до %1.</translation>
        </message>
        <message>
            <source>Otro programa ofrece un texto de más de %1. ZudeZAR toma textos soltados de hasta %1.</source>
            <translation>Другая программа предлагает текст больше %1. ZudeZAR принимает перетащенные тексты до %1.</translation>
        </message>
        <message>
            <source>PHP</source>
            <translation>PHP</translation>
        </message>
        <message>
            <source>PHP escribió más de %1, demasiado para la vista previa, que muestra páginas de hasta %1.</source>
            <translation>PHP вывел больше %1 — слишком много для предпросмотра, который показывает страницы до %1.</translation>
        </message>
        <message>
            <source>PHP no está instalado</source>
            <translation>PHP не установлен</translation>
        </message>
        <message>
            <source>Palabra completa</source>
            <translation>Слово целиком</translation>
        </message>
        <message>
            <source>Paleta de comandos…</source>
            <translation>Палитра команд…</translation>
        </message>
        <message>
            <source>Pantalla completa</source>
            <translation>Полноэкранный режим</translation>
        </message>
        <message>
            <source>Para usarla de nuevo, hacé que sea solo tuya, con permisos 0700 (o un enlace tuyo a una carpeta así), o borrala o movela, y volvé a abrir ZudeZAR; también podés elegir otra con XDG_DATA_HOME o XDG_CACHE_HOME.</source>
            <translation>Чтобы снова её использовать, сделайте её только своей, с правами 0700 (или своей ссылкой на такую папку), либо удалите или переместите её, и снова откройте ZudeZAR; можно также выбрать другую через XDG_DATA_HOME или XDG_CACHE_HOME.</translation>
        </message>
        <message>
            <source>Para ver PHP hace falta tener PHP instalado (sudo apt install php-cli).</source>
            <translation>Для просмотра PHP нужен установленный PHP (sudo apt install php-cli).</translation>
        </message>
        <message>
            <source>PascalCase</source>
            <translation>PascalCase</translation>
        </message>
        <message>
            <source>Pegar</source>
            <translation>Вставить</translation>
        </message>
        <message>
            <source>Pegar igual</source>
            <translation>Всё равно вставить</translation>
        </message>
        <message>
            <source>Perl ejecuta los bloques BEGIN y las instrucciones use del archivo al comprobarlo. Seguí solo si confiás en su contenido.</source>
            <translation>При проверке Perl выполняет блоки BEGIN и инструкции use из файла. Продолжай, только если доверяешь его содержимому.</translation>
        </message>
        <message>
            <source>Permiso denegado</source>
            <translation>Доступ запрещён</translation>
        </message>
        <message>
            <source>Permiso denegado.</source>
            <translation>Доступ запрещён.</translation>
        </message>
        <message>
            <source>Permisos (chmod)…</source>
            <translation>Права доступа (chmod)…</translation>
        </message>
        <message>
            <source>Permisos en octal (por ejemplo 644 para archivos, 755 para carpetas):</source>
            <translation>Права в восьмеричном виде (например, 644 для файлов, 755 для папок):</translation>
        </message>
        <message>
            <source>Permisos: </source>
            <translation>Права: </translation>
        </message>
        <message>
            <source>Permitir desplazarse más allá del final</source>
            <translation>Разрешить прокрутку за конец</translation>
        </message>
        <message>
            <source>Permitir edición</source>
            <translation>Разрешить правку</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas</source>
            <translation>Настроить панель инструментов</translation>
        </message>
        <message>
            <source>Personalizar barra de herramientas…</source>
            <translation>Настроить панель инструментов…</translation>
        </message>
        <message>
            <source>Pestaña anterior</source>
            <translation>Предыдущая вкладка</translation>
        </message>
        <message>
            <source>Pestaña siguiente</source>
            <translation>Следующая вкладка</translation>
        </message>
        <message>
            <source>Plegado</source>
            <translation>Сворачивание</translation>
        </message>
        <message>
            <source>Plegado de código</source>
            <translation>Сворачивание кода</translation>
        </message>
        <message>
            <source>Plegar bloque</source>
            <translation>Свернуть блок</translation>
        </message>
        <message>
            <source>Plegar nivel 2</source>
            <translation>Свернуть уровень 2</translation>
        </message>
        <message>
            <source>Plegar nivel 3</source>
            <translation>Свернуть уровень 3</translation>
        </message>
        <message>
            <source>Plegar resultados</source>
            <translation>Свернуть результаты</translation>
        </message>
        <message>
            <source>Plegar todo</source>
            <translation>Свернуть всё</translation>
        </message>
        <message>
            <source>Podés recuperarlo desde la papelera.</source>
            <translation>Его можно восстановить из корзины.</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>Можно восстановить прежнее содержимое, открыть оба, чтобы сравнить, или решить при следующем запуске.</translation>
        </message>
        <message>
            <source>Podés restaurar el contenido anterior, quedarte con el texto nuevo, abrir los dos para compararlos o decidir en el próximo inicio.</source>
            <translation>Можно восстановить прежнее содержимое, оставить новый текст, открыть оба, чтобы сравнить, или решить при следующем запуске.</translation>
        </message>
        <message>
            <source>Poner / quitar marcador</source>
            <translation>Поставить / снять закладку</translation>
        </message>
        <message>
            <source>Portapapeles</source>
            <translation>Буфер обмена</translation>
        </message>
        <message>
            <source>Preparados (%1)</source>
            <translation>Подготовлено (%1)</translation>
        </message>
        <message>
            <source>Preparando el texto…</source>
            <translation>Подготовка текста…</translation>
        </message>
        <message>
            <source>Preparar (stage)</source>
            <translation>Подготовить (stage)</translation>
        </message>
        <message>
            <source>Preparar todo y confirmar</source>
            <translation>Подготовить всё и зафиксировать</translation>
        </message>
        <message>
            <source>Preparar todos</source>
            <translation>Подготовить все</translation>
        </message>
        <message>
            <source>Primer commit</source>
            <translation>Первый коммит</translation>
        </message>
        <message>
            <source>Primero conectá tu cuenta de GitHub.</source>
            <translation>Сначала подключи учётную запись GitHub.</translation>
        </message>
        <message>
            <source>Privado</source>
            <translation>Закрытый</translation>
        </message>
        <message>
            <source>Probar conexión</source>
            <translation>Проверить подключение</translation>
        </message>
        <message>
            <source>Protocolo</source>
            <translation>Протокол</translation>
        </message>
        <message>
            <source>Publicar</source>
            <translation>Опубликовать</translation>
        </message>
        <message>
            <source>Publicar en GitHub</source>
            <translation>Опубликовать на GitHub</translation>
        </message>
        <message>
            <source>Publicar en GitHub…</source>
            <translation>Опубликовать на GitHub…</translation>
        </message>
        <message>
            <source>Puede que otro programa la haya borrado o movido. Tu texto sigue en la pestaña: guardalo en otro lugar, o volvé a crear la carpeta y guardá de nuevo.</source>
            <translation>Возможно, другая программа удалила или переместила её. Ваш текст остаётся во вкладке: сохраните его в другом месте или создайте папку заново и сохраните ещё раз.</translation>
        </message>
        <message>
            <source>Puerto</source>
            <translation>Порт</translation>
        </message>
        <message>
            <source>Pull</source>
            <translation>Pull</translation>
        </message>
        <message>
            <source>Pull completado</source>
            <translation>Pull выполнен</translation>
        </message>
        <message>
            <source>Push</source>
            <translation>Push</translation>
        </message>
        <message>
            <source>Push completado</source>
            <translation>Push выполнен</translation>
        </message>
        <message>
            <source>Push y continuar</source>
            <translation>Push и продолжить</translation>
        </message>
        <message>
            <source>Público</source>
            <translation>Публичный</translation>
        </message>
        <message>
            <source>Quedó en el servidor una copia de lo que se estaba guardando, en %1 (un archivo oculto), porque no se pudo borrar: podés borrarla a mano.</source>
            <translation>На сервере осталась копия того, что сохранялось, в %1 (скрытый файл), потому что её не удалось удалить: её можно удалить вручную.</translation>
        </message>
        <message>
            <source>Quitando duplicadas…</source>
            <translation>Удаление дубликатов…</translation>
        </message>
        <message>
            <source>Quitando espacios finales…</source>
            <translation>Удаление пробелов в конце строк…</translation>
        </message>
        <message>
            <source>Quitando espacios…</source>
            <translation>Удаление пробелов…</translation>
        </message>
        <message>
            <source>Quitando vacías…</source>
            <translation>Удаление пустых строк…</translation>
        </message>
        <message>
            <source>Quitar</source>
            <translation>Убрать</translation>
        </message>
        <message>
            <source>Quitar del índice</source>
            <translation>Убрать из индекса</translation>
        </message>
        <message>
            <source>Quitar duplicadas</source>
            <translation>Удалить дубликаты</translation>
        </message>
        <message>
            <source>Quitar duplicadas consecutivas</source>
            <translation>Удалить повторы подряд</translation>
        </message>
        <message>
            <source>Quitar escapes</source>
            <translation>Убрать экранирование</translation>
        </message>
        <message>
            <source>Quitar escapes de cadena</source>
            <translation>Убрать экранирование строки</translation>
        </message>
        <message>
            <source>Quitar espacios</source>
            <translation>Удалить пробелы</translation>
        </message>
        <message>
            <source>Quitar espacios a ambos lados</source>
            <translation>Удалить пробелы с обеих сторон</translation>
        </message>
        <message>
            <source>Quitar espacios al final de las líneas</source>
            <translation>Удалить пробелы в конце строк</translation>
        </message>
        <message>
            <source>Quitar espacios al inicio</source>
            <translation>Удалить пробелы в начале</translation>
        </message>
        <message>
            <source>Quitar espacios finales</source>
            <translation>Удалить конечные пробелы</translation>
        </message>
        <message>
            <source>Quitar etiquetas</source>
            <translation>Удалить теги</translation>
        </message>
        <message>
            <source>Quitar etiquetas HTML</source>
            <translation>Удалить теги HTML</translation>
        </message>
        <message>
            <source>Quitar la carpeta del proyecto</source>
            <translation>Убрать папку из проекта</translation>
        </message>
        <message>
            <source>Quitar las terminadas</source>
            <translation>Убрать завершённые</translation>
        </message>
        <message>
            <source>Quitar los espacios al final de las líneas</source>
            <translation>Удалять пробелы в конце строк</translation>
        </message>
        <message>
            <source>Quitar líneas duplicadas</source>
            <translation>Удалить повторяющиеся строки</translation>
        </message>
        <message>
            <source>Quitar líneas vacías</source>
            <translation>Удалить пустые строки</translation>
        </message>
        <message>
            <source>Quitar tildes</source>
            <translation>Удалить диакритические знаки</translation>
        </message>
        <message>
            <source>Quitar todos</source>
            <translation>Убрать все</translation>
        </message>
        <message>
            <source>Quitar todos los marcadores</source>
            <translation>Удалить все закладки</translation>
        </message>
        <message>
            <source>Quitar vacías</source>
            <translation>Удалить пустые строки</translation>
        </message>
        <message>
            <source>Rama actual</source>
            <translation>Текущая ветка</translation>
        </message>
        <message>
            <source>Reabrir pestaña cerrada</source>
            <translation>Вновь открыть закрытую вкладку</translation>
        </message>
        <message>
            <source>Recargar</source>
            <translation>Перезагрузить</translation>
        </message>
        <message>
            <source>Recargar sin preguntar los archivos que cambian en disco (si no tienen cambios sin guardar)</source>
            <translation>Перезагружать без вопросов файлы, изменённые на диске (если в них нет несохранённых изменений)</translation>
        </message>
        <message>
            <source>Recientes</source>
            <translation>Недавние</translation>
        </message>
        <message>
            <source>Recuperar stash</source>
            <translation>Восстановить stash</translation>
        </message>
        <message>
            <source>Reducir sangría</source>
            <translation>Уменьшить отступ</translation>
        </message>
        <message>
            <source>Reducir texto</source>
            <translation>Уменьшить текст</translation>
        </message>
        <message>
            <source>Reemplazado en %1 archivos</source>
            <translation>Заменено в файлах: %1</translation>
        </message>
        <message>
            <source>Reemplazando…</source>
            <translation>Замена…</translation>
        </message>
        <message>
            <source>Reemplazar</source>
            <translation>Заменить</translation>
        </message>
        <message>
            <source>Reemplazar en archivos</source>
            <translation>Заменить в файлах</translation>
        </message>
        <message>
            <source>Reemplazar en todos los archivos encontrados</source>
            <translation>Заменить во всех найденных файлах</translation>
        </message>
        <message>
            <source>Reemplazar todo</source>
            <translation>Заменить все</translation>
        </message>
        <message>
            <source>Reemplazar «origin»</source>
            <translation>Заменить «origin»</translation>
        </message>
        <message>
            <source>Reemplazar…</source>
            <translation>Заменить…</translation>
        </message>
        <message>
            <source>Refrescar</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>Rehacer</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>Rehaciendo…</source>
            <translation>Повтор…</translation>
        </message>
        <message>
            <source>Reiniciar ahora</source>
            <translation>Перезапустить сейчас</translation>
        </message>
        <message>
            <source>Reintentar</source>
            <translation>Повторить</translation>
        </message>
        <message>
            <source>Renombrado</source>
            <translation>Переименован</translation>
        </message>
        <message>
            <source>Renombrar</source>
            <translation>Переименовать</translation>
        </message>
        <message>
            <source>Renombrar archivo</source>
            <translation>Переименовать файл</translation>
        </message>
        <message>
            <source>Renombrar archivo…</source>
            <translation>Переименовать файл…</translation>
        </message>
        <message>
            <source>Renombrar…</source>
            <translation>Переименовать…</translation>
        </message>
        <message>
            <source>Reproducir</source>
            <translation>Воспроизвести</translation>
        </message>
        <message>
            <source>Reproducir hasta el final del archivo</source>
            <translation>Воспроизводить до конца файла</translation>
        </message>
        <message>
            <source>Reproducir macro</source>
            <translation>Воспроизвести макрос</translation>
        </message>
        <message>
            <source>Reproducir varias veces…</source>
            <translation>Воспроизвести несколько раз…</translation>
        </message>
        <message>
            <source>Resaltar la línea actual</source>
            <translation>Подсвечивать текущую строку</translation>
        </message>
        <message>
            <source>Resaltar las apariciones de la selección</source>
            <translation>Подсвечивать вхождения выделенного</translation>
        </message>
        <message>
            <source>Respuesta SFTP incompleta</source>
            <translation>Неполный ответ SFTP</translation>
        </message>
        <message>
            <source>Respuesta SFTP inesperada</source>
            <translation>Неожиданный ответ SFTP</translation>
        </message>
        <message>
            <source>Restaurar el anterior</source>
            <translation>Восстановить прежний</translation>
        </message>
        <message>
            <source>Restaurar predeterminados</source>
            <translation>Восстановить по умолчанию</translation>
        </message>
        <message>
            <source>Resumen de </source>
            <translation>Сводка: </translation>
        </message>
        <message>
            <source>Resumen del documento…</source>
            <translation>Сводка документа…</translation>
        </message>
        <message>
            <source>Revisá los permisos de %1.</source>
            <translation>Проверь права доступа к %1.</translation>
        </message>
        <message>
            <source>Ruta</source>
            <translation>Путь</translation>
        </message>
        <message>
            <source>Ruta de php</source>
            <translation>Путь к php</translation>
        </message>
        <message>
            <source>SFTP (SSH)</source>
            <translation>SFTP (SSH)</translation>
        </message>
        <message>
            <source>SHA-1 (copiar)</source>
            <translation>SHA-1 (копировать)</translation>
        </message>
        <message>
            <source>SHA-256 (copiar)</source>
            <translation>SHA-256 (копировать)</translation>
        </message>
        <message>
            <source>SHA-512 (copiar)</source>
            <translation>SHA-512 (копировать)</translation>
        </message>
        <message>
            <source>Salida</source>
            <translation>Вывод</translation>
        </message>
        <message>
            <source>Salir de ZudeZAR</source>
            <translation>Выйти из ZudeZAR</translation>
        </message>
        <message>
            <source>Salir igualmente</source>
            <translation>Всё равно выйти</translation>
        </message>
        <message>
            <source>Salir sin guardar</source>
            <translation>Выйти без сохранения</translation>
        </message>
        <message>
            <source>Sangría</source>
            <translation>Отступы</translation>
        </message>
        <message>
            <source>Sangría automática al pulsar Intro</source>
            <translation>Автоотступ по Enter</translation>
        </message>
        <message>
            <source>Se abren de a poco y podés seguir trabajando mientras tanto. El primero es «%1» y el último, «%2».</source>
            <translation>Они открываются постепенно, а вы тем временем можете продолжать работу. Первый — «%1», последний — «%2».</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1</source>
            <translation>Исчерпана ваша квота на диске, где находится %1</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de %1. Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes una copia de su contenido anterior junto al archivo, en %1, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Исчерпана ваша квота на диске %1. Чтобы сохранить %2, записывая в тот же файл (у него есть другие ссылки, или его папка не принимает новые файлы), ZudeZAR сначала сохраняет копию прежнего содержимого рядом с файлом, в %1, и она не помещается. Файл не изменён: освободите место на этом диске и сохраните снова или сохраните его в другом месте.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco de la carpeta de datos de ZudeZAR (%1). Para guardar %2 escribiendo en el mismo archivo (tiene otros enlaces, o su carpeta no admite archivos nuevos), ZudeZAR guarda antes allí una copia de su contenido anterior, y no cabe. El archivo no se modificó: liberá espacio en ese disco y volvé a guardar, o guardalo en otro lugar.</source>
            <translation>Исчерпана ваша квота на диске папки данных ZudeZAR (%1). Чтобы сохранить %2, записывая в тот же файл (у него есть другие ссылки, или его папка не принимает новые файлы), ZudeZAR сначала сохраняет там копию прежнего содержимого, и она не помещается. Файл не изменён: освободите место на этом диске и сохраните снова или сохраните его в другом месте.</translation>
        </message>
        <message>
            <source>Se agotó tu cuota de espacio en el disco.</source>
            <translation>Исчерпана ваша дисковая квота.</translation>
        </message>
        <message>
            <source>Se añadieron %1 servidores desde ~/.ssh/config (se conectan con tu configuración y agente de SSH).</source>
            <translation>Добавлено серверов из ~/.ssh/config: %1 (подключаются с твоими настройками и агентом SSH).</translation>
        </message>
        <message>
            <source>Se borran también su contraseña guardada en el llavero.</source>
            <translation>Сохранённый в связке ключей пароль тоже будет удалён.</translation>
        </message>
        <message>
            <source>Se canceló el listado de %1.</source>
            <translation>Получение списка %1 отменено.</translation>
        </message>
        <message>
            <source>Se canceló la importación.</source>
            <translation>Импорт отменён.</translation>
        </message>
        <message>
            <source>Se canceló la subida de %1 a %2.</source>
            <translation>Загрузка %1 на %2 отменена.</translation>
        </message>
        <message>
            <source>Se cerró la conexión SFTP con %1 (código %2).</source>
            <translation>Подключение SFTP к %1 закрыто (код %2).</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se enviaban datos.</source>
            <translation>Соединение с %1 прервалось во время отправки данных.</translation>
        </message>
        <message>
            <source>Se cortó la conexión con %1 mientras se recibían datos.</source>
            <translation>Соединение с %1 прервалось во время получения данных.</translation>
        </message>
        <message>
            <source>Se crea el repositorio en tu cuenta, se añade como «origin» y se hace el primer push de %1.</source>
            <translation>Репозиторий будет создан в твоей учётной записи, добавлен как «origin», и %1 будет отправлен первым push.</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores (con sus contraseñas, si estaban guardadas).</source>
            <translation>Импортировано серверов: %1 (с паролями, если они были сохранены).</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero %2 contraseñas no se guardaron: el llavero del sistema no las aceptó o no está disponible. Se van a pedir al conectar.</source>
            <translation>Импортировано серверов: %1, но паролей не сохранено: %2 — системная связка ключей их не приняла или недоступна. Они будут запрошены при подключении.</translation>
        </message>
        <message>
            <source>Se importaron %1 servidores, pero 1 contraseña no se guardó: el llavero del sistema no la aceptó o no está disponible. Se va a pedir al conectar.</source>
            <translation>Импортировано серверов: %1, но 1 пароль не сохранён: системная связка ключей его не приняла или недоступна. Он будет запрошен при подключении.</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin confirmar.</source>
            <translation>Незафиксированные изменения будут потеряны.</translation>
        </message>
        <message>
            <source>Se perderán los cambios sin guardar.</source>
            <translation>Несохранённые изменения будут потеряны.</translation>
        </message>
        <message>
            <source>Se publica la carpeta del proyecto.</source>
            <translation>Публикуется папка проекта.</translation>
        </message>
        <message>
            <source>Se publica la selección (o el documento entero si no hay selección) y se copia la URL.</source>
            <translation>Публикуется выделение (или весь документ, если ничего не выделено), URL копируется.</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el archivo local no cambia). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>Файл на сервере можно перезаписать напрямую, но если соединение оборвётся на полпути, файл на сервере останется неполным (локальный файл не меняется). Писать напрямую в %1, когда нужно?</translation>
        </message>
        <message>
            <source>Se puede escribir directamente sobre el archivo del servidor, pero si la conexión se corta a mitad de camino, el archivo queda incompleto en el servidor (el texto sigue en el editor). ¿Escribir directamente en %1 cuando haga falta?</source>
            <translation>Файл на сервере можно перезаписать напрямую, но если соединение оборвётся на полпути, файл на сервере останется неполным (текст остаётся в редакторе). Писать напрямую в %1, когда нужно?</translation>
        </message>
        <message>
            <source>Se puede formatear HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL y los lenguajes con llaves (se re-sangran).</source>
            <translation>Форматировать можно HTML, PHP, JavaScript, TypeScript, CSS, SCSS, JSON, XML, SQL и языки с фигурными скобками (с переотступом).</translation>
        </message>
        <message>
            <source>Se sube %1 a la carpeta abierta en el explorador del servidor.</source>
            <translation>%1 будет загружен в папку, открытую в проводнике сервера.</translation>
        </message>
        <message>
            <source>Se usa para comprobar la sintaxis, la vista previa de PHP, «Ejecutar» y el servidor local (php -S).</source>
            <translation>Используется для проверки синтаксиса, предпросмотра PHP, «Запуска» и локального сервера (php -S).</translation>
        </message>
        <message>
            <source>Se volverá a cargar la versión guardada en disco.</source>
            <translation>Будет загружена версия, сохранённая на диске.</translation>
        </message>
        <message>
            <source>Se volverá a descargar del servidor.</source>
            <translation>Будет заново загружен с сервера.</translation>
        </message>
        <message>
            <source>Según el sistema</source>
            <translation>Как в системе</translation>
        </message>
        <message>
            <source>Seleccionar hasta la llave</source>
            <translation>Выделить до скобки</translation>
        </message>
        <message>
            <source>Seleccionar línea</source>
            <translation>Выделить строку</translation>
        </message>
        <message>
            <source>Seleccionar todas (varios cursores)</source>
            <translation>Выделить все (несколько курсоров)</translation>
        </message>
        <message>
            <source>Seleccionar todas las apariciones</source>
            <translation>Выделить все вхождения</translation>
        </message>
        <message>
            <source>Seleccionar todo</source>
            <translation>Выделить всё</translation>
        </message>
        <message>
            <source>Selección</source>
            <translation>Выделение</translation>
        </message>
        <message>
            <source>Servidor</source>
            <translation>Сервер</translation>
        </message>
        <message>
            <source>Servidor PHP en %1 (raíz %2)</source>
            <translation>PHP-сервер на %1 (корень %2)</translation>
        </message>
        <message>
            <source>Servidor PHP integrado</source>
            <translation>Встроенный сервер PHP</translation>
        </message>
        <message>
            <source>Servidor conectado (SFTP)</source>
            <translation>Подключённый сервер (SFTP)</translation>
        </message>
        <message>
            <source>Servidores</source>
            <translation>Серверы</translation>
        </message>
        <message>
            <source>Sesión</source>
            <translation>Сеанс</translation>
        </message>
        <message>
            <source>Si el archivo tenía otros nombres (enlaces), ZudeZAR no los encontró: siguen guardados a medias.</source>
            <translation>Если у файла были другие имена (ссылки), ZudeZAR их не нашёл: они остаются сохранёнными лишь частично.</translation>
        </message>
        <message>
            <source>Si la clave tiene frase de contraseña, se pedirá al conectar (o la toma del agente SSH o del llavero del sistema).</source>
            <translation>Если у ключа есть парольная фраза, она будет запрошена при подключении (или взята из агента SSH либо системной связки ключей).</translation>
        </message>
        <message>
            <source>Si lo editás y guardás podés dañarlo.</source>
            <translation>Если отредактировать и сохранить его, он может быть повреждён.</translation>
        </message>
        <message>
            <source>Si no es UTF-8, leer como</source>
            <translation>Если не UTF-8, читать как</translation>
        </message>
        <message>
            <source>Si no los guardás, se perderán.</source>
            <translation>Если не сохранить, они будут потеряны.</translation>
        </message>
        <message>
            <source>Si salís ahora puede que no terminen de subirse.</source>
            <translation>Если выйти сейчас, загрузка может не завершиться.</translation>
        </message>
        <message>
            <source>Siguiente</source>
            <translation>Следующее</translation>
        </message>
        <message>
            <source>Sin cambios</source>
            <translation>Изменений нет</translation>
        </message>
        <message>
            <source>Sin coincidencias</source>
            <translation>Совпадений нет</translation>
        </message>
        <message>
            <source>Sin comprobador para %1</source>
            <translation>Нет проверки для %1</translation>
        </message>
        <message>
            <source>Sin contar diferencias de espacios.</source>
            <translation>Без учёта различий в пробелах.</translation>
        </message>
        <message>
            <source>Sin información de Git para esta línea</source>
            <translation>Нет сведений Git для этой строки</translation>
        </message>
        <message>
            <source>Sin lista de funciones para %1.</source>
            <translation>Нет списка функций для %1.</translation>
        </message>
        <message>
            <source>Sin remoto</source>
            <translation>Нет удалённого</translation>
        </message>
        <message>
            <source>Sin resultados</source>
            <translation>Нет результатов</translation>
        </message>
        <message>
            <source>Sin seguimiento</source>
            <translation>Не отслеживается</translation>
        </message>
        <message>
            <source>Sin título</source>
            <translation>Без названия</translation>
        </message>
        <message>
            <source>Sin título %1</source>
            <translation>Без названия %1</translation>
        </message>
        <message>
            <source>Sin versión en Git</source>
            <translation>Нет версии в Git</translation>
        </message>
        <message>
            <source>Sin vista previa para </source>
            <translation>Нет предпросмотра для </translation>
        </message>
        <message>
            <source>Slug</source>
            <translation>Slug</translation>
        </message>
        <message>
            <source>Sobrescribir</source>
            <translation>Перезаписать</translation>
        </message>
        <message>
            <source>Solo lectura</source>
            <translation>Только чтение</translation>
        </message>
        <message>
            <source>Soltar</source>
            <translation>Перетаскивание</translation>
        </message>
        <message>
            <source>Soltar igual</source>
            <translation>Всё равно перетащить</translation>
        </message>
        <message>
            <source>Su pregunta quedó sin respuesta y se cerró.</source>
            <translation>Его вопрос остался без ответа и был закрыт.</translation>
        </message>
        <message>
            <source>Subido %1 a %2</source>
            <translation>%1 загружен на %2</translation>
        </message>
        <message>
            <source>Subido %1 a %2 directamente, sin archivo temporal: %3</source>
            <translation>%1 отправлен в %2 напрямую, без временного файла: %3</translation>
        </message>
        <message>
            <source>Subido a %1</source>
            <translation>Загружено на %1</translation>
        </message>
        <message>
            <source>Subido a %1 directamente, sin archivo temporal:</source>
            <translation>Отправлено в %1 напрямую, без временного файла:</translation>
        </message>
        <message>
            <source>Subido a %1 sin archivo temporal</source>
            <translation>Отправлено в %1 без временного файла</translation>
        </message>
        <message>
            <source>Subiendo a %1…</source>
            <translation>Загрузка на %1…</translation>
        </message>
        <message>
            <source>Subir</source>
            <translation>Загрузить</translation>
        </message>
        <message>
            <source>Subir a servidor</source>
            <translation>Загрузить на сервер</translation>
        </message>
        <message>
            <source>Subir al servidor al guardar archivos de la carpeta local</source>
            <translation>Загружать на сервер при сохранении файлов локальной папки</translation>
        </message>
        <message>
            <source>Subir archivos aquí…</source>
            <translation>Загрузить файлы сюда…</translation>
        </message>
        <message>
            <source>Subir archivos…</source>
            <translation>Загрузить файлы…</translation>
        </message>
        <message>
            <source>Subir el archivo actual al servidor</source>
            <translation>Загрузить текущий файл на сервер</translation>
        </message>
        <message>
            <source>Sí</source>
            <translation>Да</translation>
        </message>
        <message>
            <source>Tabs a espacios</source>
            <translation>Табуляции в пробелы</translation>
        </message>
        <message>
            <source>Tabulaciones</source>
            <translation>Табуляция</translation>
        </message>
        <message>
            <source>Tabulaciones → espacios</source>
            <translation>Табуляция → пробелы</translation>
        </message>
        <message>
            <source>Tamaño de letra (%1 / %2)</source>
            <translation>Размер шрифта (%1 / %2)</translation>
        </message>
        <message>
            <source>Tamaño de letra: %1 pt</source>
            <translation>Размер шрифта: %1 pt</translation>
        </message>
        <message>
            <source>Tamaño de texto por omisión</source>
            <translation>Размер текста по умолчанию</translation>
        </message>
        <message>
            <source>Tamaño: %1 pt</source>
            <translation>Размер: %1 pt</translation>
        </message>
        <message>
            <source>También se borra la contraseña guardada.</source>
            <translation>Сохранённый пароль тоже будет удалён.</translation>
        </message>
        <message>
            <source>Tema</source>
            <translation>Тема</translation>
        </message>
        <message>
            <source>Tema para la apariencia clara</source>
            <translation>Тема для светлого оформления</translation>
        </message>
        <message>
            <source>Tema para la apariencia oscura</source>
            <translation>Тема для тёмного оформления</translation>
        </message>
        <message>
            <source>Temas</source>
            <translation>Темы</translation>
        </message>
        <message>
            <source>Temas claros (en Ajustes)</source>
            <translation>Светлые темы (в настройках)</translation>
        </message>
        <message>
            <source>Temas oscuros (en Ajustes)</source>
            <translation>Тёмные темы (в настройках)</translation>
        </message>
        <message>
            <source>Terminal</source>
            <translation>Терминал</translation>
        </message>
        <message>
            <source>Terminal (%1)</source>
            <translation>Терминал (%1)</translation>
        </message>
        <message>
            <source>Terminal local</source>
            <translation>Локальный терминал</translation>
        </message>
        <message>
            <source>Terminar el archivo con un salto de línea</source>
            <translation>Завершать файл переводом строки</translation>
        </message>
        <message>
            <source>Texto</source>
            <translation>Текст</translation>
        </message>
        <message>
            <source>Texto demasiado grande</source>
            <translation>Слишком большой текст</translation>
        </message>
        <message>
            <source>Texto nuevo</source>
            <translation>Новый текст</translation>
        </message>
        <message>
            <source>Texto → hexadecimal</source>
            <translation>Текст → шестнадцатеричный</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con %1.</source>
            <translation>Истекло время ожидания подключения к %1.</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado al conectar con GitHub.</source>
            <translation>Истекло время ожидания подключения к GitHub.</translation>
        </message>
        <message>
            <source>Tiempo de espera agotado con %1.</source>
            <translation>Истекло время ожидания %1.</translation>
        </message>
        <message>
            <source>Tipo Título</source>
            <translation>Как В Заголовке</translation>
        </message>
        <message>
            <source>Tipo oración</source>
            <translation>Как в предложении</translation>
        </message>
        <message>
            <source>Tipo título</source>
            <translation>Как в заголовке</translation>
        </message>
        <message>
            <source>Tocá «Refrescar» para mostrarla de nuevo.</source>
            <translation>Нажмите «Обновить», чтобы показать его снова.</translation>
        </message>
        <message>
            <source>Todavía no hay servidores</source>
            <translation>Пока нет серверов</translation>
        </message>
        <message>
            <source>Todo</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>Traer (pull)</source>
            <translation>Получить (pull)</translation>
        </message>
        <message>
            <source>Traer todo al frente</source>
            <translation>Все окна на передний план</translation>
        </message>
        <message>
            <source>Transferencia cancelada.</source>
            <translation>Передача отменена.</translation>
        </message>
        <message>
            <source>Transferencias</source>
            <translation>Передачи</translation>
        </message>
        <message>
            <source>Tu rama y la remota tienen cada una commits que la otra no tiene, así que no se puede traer avanzando sin más (fast-forward). Uní las dos con un merge o poné tus commits encima de los remotos con un rebase; por ejemplo, desde la terminal: «git pull --no-rebase» o «git pull --rebase».</source>
            <translation>У вашей ветки и удалённой есть коммиты, которых нет у другой, поэтому просто перемотать вперёд (fast-forward) нельзя. Объедините их через merge или поставьте свои коммиты поверх удалённых через rebase; например, из терминала: «git pull --no-rebase» или «git pull --rebase».</translation>
        </message>
        <message>
            <source>Tus repositorios en GitHub</source>
            <translation>Твои репозитории на GitHub</translation>
        </message>
        <message>
            <source>URL del repositorio</source>
            <translation>URL репозитория</translation>
        </message>
        <message>
            <source>URL pública</source>
            <translation>Публичный URL</translation>
        </message>
        <message>
            <source>URL: codificar</source>
            <translation>URL: закодировать</translation>
        </message>
        <message>
            <source>URL: decodificar</source>
            <translation>URL: декодировать</translation>
        </message>
        <message>
            <source>Un archivo nuevo en su lugar cambiaría su dueño o su grupo (%1:%2 → %3:%4).</source>
            <translation>Новый файл на его месте изменил бы владельца или группу (%1:%2 → %3:%4).</translation>
        </message>
        <message>
            <source>Un cursor por línea admite hasta %1 líneas.</source>
            <translation>Курсор на каждой строке возможен не более чем для %1 строк.</translation>
        </message>
        <message>
            <source>Un cursor por línea seleccionada</source>
            <translation>Курсор на каждой выделенной строке</translation>
        </message>
        <message>
            <source>Un reemplazo en archivos se interrumpió</source>
            <translation>Замена в файлах была прервана</translation>
        </message>
        <message>
            <source>Una parte de la ruta no es una carpeta.</source>
            <translation>Часть пути не является папкой.</translation>
        </message>
        <message>
            <source>Uniendo líneas…</source>
            <translation>Объединение строк…</translation>
        </message>
        <message>
            <source>Unir líneas</source>
            <translation>Объединить строки</translation>
        </message>
        <message>
            <source>Unix / macOS (LF)</source>
            <translation>Unix / macOS (LF)</translation>
        </message>
        <message>
            <source>Usa tu configuración de SSH: ~/.ssh/config, el agente y las claves por omisión.</source>
            <translation>Используются твои настройки SSH: ~/.ssh/config, агент и ключи по умолчанию.</translation>
        </message>
        <message>
            <source>Usar %1</source>
            <translation>Использовать %1</translation>
        </message>
        <message>
            <source>Usar la selección para buscar</source>
            <translation>Искать выделенное</translation>
        </message>
        <message>
            <source>Usar tabulaciones</source>
            <translation>Использовать табуляцию</translation>
        </message>
        <message>
            <source>Usuario</source>
            <translation>Пользователь</translation>
        </message>
        <message>
            <source>Usuario o contraseña incorrectos en %1.</source>
            <translation>Неверный пользователь или пароль на %1.</translation>
        </message>
        <message>
            <source>Ventana</source>
            <translation>Окно</translation>
        </message>
        <message>
            <source>Ver cambios (comparar con HEAD)</source>
            <translation>Просмотреть изменения (сравнить с HEAD)</translation>
        </message>
        <message>
            <source>Ver mensaje completo</source>
            <translation>Показать сообщение целиком</translation>
        </message>
        <message>
            <source>Versión %1</source>
            <translation>Версия %1</translation>
        </message>
        <message>
            <source>Vista</source>
            <translation>Вид</translation>
        </message>
        <message>
            <source>Vista previa</source>
            <translation>Предпросмотр</translation>
        </message>
        <message>
            <source>Vista previa (HTML / Markdown / PHP)</source>
            <translation>Предпросмотр (HTML / Markdown / PHP)</translation>
        </message>
        <message>
            <source>Vista previa: </source>
            <translation>Предпросмотр: </translation>
        </message>
        <message>
            <source>Vista previa: la página pidió un diálogo (%1); la vista previa no muestra diálogos.</source>
            <translation>Предпросмотр: страница запросила диалог (%1); предпросмотр не показывает диалоги.</translation>
        </message>
        <message>
            <source>Volver a abrir</source>
            <translation>Открыть заново</translation>
        </message>
        <message>
            <source>Volver a abrir con…</source>
            <translation>Открыть заново с…</translation>
        </message>
        <message>
            <source>Volver a descargar del servidor</source>
            <translation>Заново загрузить с сервера</translation>
        </message>
        <message>
            <source>Volver a la lista de servidores</source>
            <translation>Назад к списку серверов</translation>
        </message>
        <message>
            <source>Volver a la versión guardada</source>
            <translation>Вернуться к сохранённой версии</translation>
        </message>
        <message>
            <source>Volver al principio al llegar al final</source>
            <translation>Продолжать с начала по достижении конца</translation>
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
            <translation>Недопустимый XML</translation>
        </message>
        <message>
            <source>Y %1 nombres más que tampoco se abren.</source>
            <translation>И ещё %1 имён, которые тоже не открываются.</translation>
        </message>
        <message>
            <source>Ya estaba formateado</source>
            <translation>Уже отформатировано</translation>
        </message>
        <message>
            <source>Ya existe un archivo con ese nombre.</source>
            <translation>Файл с таким именем уже существует.</translation>
        </message>
        <message>
            <source>Ya existe un ítem con ese nombre.</source>
            <translation>Элемент с таким именем уже существует.</translation>
        </message>
        <message>
            <source>Ya existe una rama con ese nombre. Elegí otro.</source>
            <translation>Ветка с таким именем уже существует. Выберите другое.</translation>
        </message>
        <message>
            <source>Ya existe una rama «%1».</source>
            <translation>Ветка «%1» уже существует.</translation>
        </message>
        <message>
            <source>Ya existe «%1» en esta carpeta.</source>
            <translation>«%1» уже есть в этой папке.</translation>
        </message>
        <message>
            <source>Zoom</source>
            <translation>Масштаб</translation>
        </message>
        <message>
            <source>ZudeZAR comprueba PHP, JavaScript, JSON, XML, Python, Shell, Ruby y Perl (usando los intérpretes instalados).</source>
            <translation>ZudeZAR проверяет PHP, JavaScript, JSON, XML, Python, Shell, Ruby и Perl (с помощью установленных интерпретаторов).</translation>
        </message>
        <message>
            <source>ZudeZAR dejó solo para vos (permisos 0700) la carpeta %1, a la que lleva tu enlace %2: ahí guarda el texto que no guardaste, y otros usuarios podían leerlo.</source>
            <translation>ZudeZAR сделал папку %1, на которую ведёт ваша ссылка %2, доступной только вам (права 0700): там хранится несохранённый вами текст, а другие пользователи могли его прочитать.</translation>
        </message>
        <message>
            <source>ZudeZAR guardó %1 entero mientras se preguntaba, así que no escribió nada más en él.</source>
            <translation>ZudeZAR полностью сохранил %1, пока ожидался ответ на вопрос, поэтому больше ничего в него не записал.</translation>
        </message>
        <message>
            <source>ZudeZAR no escribió nada. Las copias siguen guardadas y se volverá a preguntar en el próximo inicio.</source>
            <translation>ZudeZAR ничего не записал. Копии сохранены, и при следующем запуске вопрос будет задан снова.</translation>
        </message>
        <message>
            <source>ZudeZAR no lee los recursos de %1: %2</source>
            <translation>ZudeZAR не читает ресурсы из %1: %2</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo traer lo que quedó sin guardar en %1, la carpeta provisoria de una sesión anterior (%2: %3). Queda ahí y lo vuelve a intentar en el próximo inicio.</source>
            <translation>ZudeZAR не смог вернуть несохранённое из %1, временной папки прошлого сеанса (%2: %3). Оно остаётся там, и ZudeZAR попробует снова при следующем запуске.</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos</source>
            <translation>ZudeZAR не смог использовать свою папку данных</translation>
        </message>
        <message>
            <source>ZudeZAR no pudo usar su carpeta de datos y en esta sesión guarda las copias de lo que no guardaste en %1, una carpeta provisoria. El próximo inicio las trae de vuelta, pero se pierden si antes se apaga la computadora o se cierra tu sesión.</source>
            <translation>ZudeZAR не смог использовать свою папку данных и в этом сеансе хранит копии несохранённого в %1, временной папке. Следующий запуск вернёт их, но они пропадут, если до этого компьютер выключится или ваш сеанс завершится.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. En esta sesión usa en su lugar %3, una carpeta privada provisoria: el próximo inicio trae de ahí el texto que no guardaste, pero se pierde si antes se apaga la computadora o se cierra tu sesión, así que guardá tus archivos antes de cerrar.</source>
            <translation>ZudeZAR не использует %1: %2. В этом сеансе вместо неё используется %3, временная личная папка: следующий запуск вернёт оттуда несохранённый текст, но он пропадёт, если до этого компьютер выключится или ваш сеанс завершится, поэтому сохраните файлы перед закрытием.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa %1: %2. Tampoco pudo crear una carpeta privada para usar en su lugar, así que no se abre.</source>
            <translation>ZudeZAR не использует %1: %2. Создать личную папку взамен тоже не удалось, поэтому программа не запускается.</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: el archivo que los nombra, %1, no es de confianza (%2).</source>
            <translation>ZudeZAR не использует ресурсы этой сборки: файлу, который их указывает, %1, нельзя доверять (%2).</translation>
        </message>
        <message>
            <source>ZudeZAR no usa los recursos de esta compilación: no pudo leer el archivo que los nombra, %1 (%2).</source>
            <translation>ZudeZAR не использует ресурсы этой сборки: не удалось прочитать файл, который их указывает, %1 (%2).</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró antes de escribir %1: el archivo tiene su contenido anterior, entero.</source>
            <translation>ZudeZAR закрылся до записи %1: у файла прежнее содержимое, целиком.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras escribía el texto nuevo en %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR закрылся, когда записывал новый текст в %1: на диске смешались новый и прежний текст.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y después otro programa lo modificó. ZudeZAR no escribe sobre ese cambio.</source>
            <translation>ZudeZAR закрылся во время сохранения %1 с записью в тот же файл, а потом другая программа его изменила. ZudeZAR не записывает поверх этого изменения.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo, y el archivo ya no tiene su contenido anterior: puede haber quedado a medias.</source>
            <translation>ZudeZAR закрылся, когда сохранял %1 записью в тот же файл, и прежнего содержимого в файле уже нет: возможно, он сохранён лишь частично.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1 escribiendo en el mismo archivo: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR закрылся, когда сохранял %1 записью в тот же файл: на диске смешались новый и прежний текст.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y el archivo ya no está en el disco.</source>
            <translation>ZudeZAR закрылся, когда сохранял %1, и файла больше нет на диске.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras guardaba %1, y en su lugar ahora hay otro archivo, que queda como está.</source>
            <translation>ZudeZAR закрылся во время сохранения %1, и теперь на его месте другой файл; он остаётся без изменений.</translation>
        </message>
        <message>
            <source>ZudeZAR se cerró mientras restauraba el contenido anterior de %1: lo que quedó en el disco mezcla el texto nuevo con el anterior.</source>
            <translation>ZudeZAR закрылся, когда восстанавливал прежнее содержимое %1: на диске смешались новый и прежний текст.</translation>
        </message>
        <message>
            <source>ZudeZAR usa el token para listar y crear repositorios, publicar gists y hacer push/pull por HTTPS sin volver a pedir la contraseña. Se guarda en el llavero del sistema (el que desbloqueás al iniciar sesión).</source>
            <translation>ZudeZAR использует токен, чтобы показывать и создавать репозитории, публиковать gist’ы и выполнять push/pull по HTTPS без повторного запроса пароля. Он хранится в системной связке ключей (той, что разблокируется при входе в систему).</translation>
        </message>
        <message>
            <source>ZudeZAR ya se está ejecutando para esta carpeta</source>
            <translation>ZudeZAR уже запущен для этой папки</translation>
        </message>
        <message>
            <source>al menos %1</source>
            <translation>не менее %1</translation>
        </message>
        <message>
            <source>archivo</source>
            <translation>файл</translation>
        </message>
        <message>
            <source>copia</source>
            <translation>копия</translation>
        </message>
        <message>
            <source>código</source>
            <translation>код</translation>
        </message>
        <message>
            <source>dejó como estaban %1</source>
            <translation>оставила %1 как было</translation>
        </message>
        <message>
            <source>dejó como estaban en el servidor %1</source>
            <translation>оставила %1 на сервере как было</translation>
        </message>
        <message>
            <source>el documento cambió mientras se reemplazaba</source>
            <translation>документ изменился во время замены</translation>
        </message>
        <message>
            <source>el documento es de solo lectura</source>
            <translation>документ доступен только для чтения</translation>
        </message>
        <message>
            <source>el servidor lista hasta %1 líneas de cada archivo</source>
            <translation>сервер выдаёт не больше %1 строк каждого файла</translation>
        </message>
        <message>
            <source>en el futuro</source>
            <translation>в будущем</translation>
        </message>
        <message>
            <source>es demasiado grande para abrirlo</source>
            <translation>слишком большой, чтобы открыть</translation>
        </message>
        <message>
            <source>fecha desconocida</source>
            <translation>дата неизвестна</translation>
        </message>
        <message>
            <source>function </source>
            <translation>function </translation>
        </message>
        <message>
            <source>guardó aparte %1</source>
            <translation>сохранила отдельно %1</translation>
        </message>
        <message>
            <source>hace %1</source>
            <translation>%1 назад</translation>
        </message>
        <message>
            <source>hace %1 y %2</source>
            <translation>%1 и %2 назад</translation>
        </message>
        <message>
            <source>https://example.com (para «Abrir en el navegador»)</source>
            <translation>https://example.com (для «Открыть в браузере»)</translation>
        </message>
        <message>
            <source>iNVERTIR mAYÚSCULAS</source>
            <translation>иНВЕРТИРОВАТЬ рЕГИСТР</translation>
        </message>
        <message>
            <source>la carpeta</source>
            <translation>папку</translation>
        </message>
        <message>
            <source>la carpeta %1 es de otro usuario</source>
            <translation>папка %1 принадлежит другому пользователю</translation>
        </message>
        <message>
            <source>la expresión regular tarda demasiado</source>
            <translation>регулярное выражение выполняется слишком долго</translation>
        </message>
        <message>
            <source>la lista del servidor se cortó en %1 líneas</source>
            <translation>список сервера обрезан на %1 строк</translation>
        </message>
        <message>
            <source>la lista muestra las primeras %1 de cada archivo</source>
            <translation>в списке показаны только первые совпадения каждого файла (%1)</translation>
        </message>
        <message>
            <source>la plantilla de reemplazo no es válida</source>
            <translation>недопустимый шаблон замены</translation>
        </message>
        <message>
            <source>la selección</source>
            <translation>выделения</translation>
        </message>
        <message>
            <source>lleva fuera de las carpetas de la búsqueda</source>
            <translation>ведёт за пределы папок поиска</translation>
        </message>
        <message>
            <source>línea %1</source>
            <translation>строка %1</translation>
        </message>
        <message>
            <source>minúsculas</source>
            <translation>строчные</translation>
        </message>
        <message>
            <source>más de %1</source>
            <translation>больше %1</translation>
        </message>
        <message>
            <source>más de %1 niveles anidados</source>
            <translation>вложенность больше %1 уровней</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede empezar con «.».</source>
            <translation>ни одна из его частей между «/» не может начинаться с «.».</translation>
        </message>
        <message>
            <source>ninguna de sus partes entre «/» puede terminar en «.lock».</source>
            <translation>ни одна из его частей между «/» не может заканчиваться на «.lock».</translation>
        </message>
        <message>
            <source>no es un archivo común</source>
            <translation>не обычный файл</translation>
        </message>
        <message>
            <source>no existe %1</source>
            <translation>%1 не существует</translation>
        </message>
        <message>
            <source>no puede empezar con «-».</source>
            <translation>оно не может начинаться с «-».</translation>
        </message>
        <message>
            <source>no puede empezar ni terminar con «/», ni tener dos «/» seguidas.</source>
            <translation>оно не может начинаться или заканчиваться на «/» и содержать две «/» подряд.</translation>
        </message>
        <message>
            <source>no puede tener caracteres de control ni ninguno de estos: ~ ^ : ? * [ \</source>
            <translation>оно не может содержать управляющие символы и любой из этих: ~ ^ : ? * [ \</translation>
        </message>
        <message>
            <source>no puede tener dos puntos seguidos («..»).</source>
            <translation>оно не может содержать две точки подряд («..»).</translation>
        </message>
        <message>
            <source>no puede tener espacios (podés usar «-» o «_», como en «mi-rama»).</source>
            <translation>оно не может содержать пробелы (можно использовать «-» или «_», как в «моя-ветка»).</translation>
        </message>
        <message>
            <source>no puede tener «@{».</source>
            <translation>оно не может содержать «@{».</translation>
        </message>
        <message>
            <source>no puede terminar en «.».</source>
            <translation>оно не может заканчиваться на «.».</translation>
        </message>
        <message>
            <source>no se encontró %1 (buscado en %2)</source>
            <translation>%1 не найден (искали в %2)</translation>
        </message>
        <message>
            <source>no se pudo abrir el servidor local de sus páginas (%1)</source>
            <translation>не удалось открыть локальный сервер для её страниц (%1)</translation>
        </message>
        <message>
            <source>no se pudo leer</source>
            <translation>не удалось прочитать</translation>
        </message>
        <message>
            <source>otros usuarios pueden entrar en la carpeta %1</source>
            <translation>другие пользователи могут входить в папку %1</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar %1</source>
            <translation>другие пользователи могут изменять %1</translation>
        </message>
        <message>
            <source>otros usuarios pueden modificar la carpeta %1</source>
            <translation>другие пользователи могут изменять папку %1</translation>
        </message>
        <message>
            <source>parece un archivo binario</source>
            <translation>похож на двоичный файл</translation>
        </message>
        <message>
            <source>reemplazó %1</source>
            <translation>заменила %1</translation>
        </message>
        <message>
            <source>reemplazó en el servidor %1</source>
            <translation>заменила %1 на сервере</translation>
        </message>
        <message>
            <source>remoto</source>
            <translation>удалённый</translation>
        </message>
        <message>
            <source>salir de la página</source>
            <translation>уход со страницы</translation>
        </message>
        <message>
            <source>saludar</source>
            <translation>greet</translation>
        </message>
        <message>
            <source>se detuvo antes de terminar</source>
            <translation>остановлено до завершения</translation>
        </message>
        <message>
            <source>servidor.example.com o 192.168.1.10</source>
            <translation>server.example.com или 192.168.1.10</translation>
        </message>
        <message>
            <source>ssh pide un dato para conectar con %1</source>
            <translation>ssh запрашивает данные для подключения к %1</translation>
        </message>
        <message>
            <source>sus bytes no vuelven iguales al escribirlo (finales de línea mezclados o secuencias no válidas)</source>
            <translation>при записи его байты не совпадают с исходными (смешанные концы строк или недопустимые последовательности)</translation>
        </message>
        <message>
            <source>y %1 más</source>
            <translation>и ещё %1</translation>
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
            <translation>«%1» — файл на сервере: открой его через меню «Серверы» («Быстрое подключение…» или «Менеджер серверов»).</translation>
        </message>
        <message>
            <source>«%1» es una dirección %2:, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>«%1» — адрес %2:, а не файл этого компьютера: ZudeZAR его не открывает.</translation>
        </message>
        <message>
            <source>«%1» es una dirección web, no un archivo de esta computadora: ZudeZAR no la abre.</source>
            <translation>«%1» — веб-адрес, а не файл этого компьютера: ZudeZAR его не открывает.</translation>
        </message>
        <message>
            <source>«%1» no es un archivo de esta computadora.</source>
            <translation>«%1» — не файл этого компьютера.</translation>
        </message>
        <message>
            <source>«%1» no se pudo leer ni apartar (%2)</source>
            <translation>«%1» не удалось ни прочитать, ни отложить (%2)</translation>
        </message>
        <message>
            <source>«%1» no sirve como nombre de rama: %2</source>
            <translation>«%1» не подходит как имя ветки: %2</translation>
        </message>
        <message>
            <source>«%1» ya está en %2 y no es el que viste allí</source>
            <translation>«%1» уже есть на %2, и это не тот файл, который вы там видели</translation>
        </message>
        <message>
            <source>«%1» ya existe en %2 y es distinto</source>
            <translation>«%1» уже есть в %2 и отличается</translation>
        </message>
        <message>
            <source>«Excluir» dejó fuera %1</source>
            <translation>отсеяно фильтром «Исключить» (%1)</translation>
        </message>
        <message>
            <source>«HEAD» es un nombre que git se reserva.</source>
            <translation>«HEAD» — имя, которое git резервирует для себя.</translation>
        </message>
        <message>
            <source>¿A qué servidor?</source>
            <translation>На какой сервер?</translation>
        </message>
        <message>
            <source>¿Abrir %1 archivos?</source>
            <translation>Открыть файлов: %1?</translation>
        </message>
        <message>
            <source>¿Comprobar este archivo Perl?</source>
            <translation>Проверить этот файл Perl?</translation>
        </message>
        <message>
            <source>¿Cuántas veces?</source>
            <translation>Сколько раз?</translation>
        </message>
        <message>
            <source>¿Descargarlo para editar?</source>
            <translation>Скачать для редактирования?</translation>
        </message>
        <message>
            <source>¿Descartar los cambios de %1?</source>
            <translation>Отменить изменения %1?</translation>
        </message>
        <message>
            <source>¿Eliminar del servidor la carpeta «%1» y todo su contenido?</source>
            <translation>Удалить с сервера папку «%1» со всем содержимым?</translation>
        </message>
        <message>
            <source>¿Eliminar el servidor «%1»?</source>
            <translation>Удалить сервер «%1»?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1» del servidor?</source>
            <translation>Удалить «%1» с сервера?</translation>
        </message>
        <message>
            <source>¿Eliminar «%1»?</source>
            <translation>Удалить «%1»?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios antes de salir?</source>
            <translation>Сохранить изменения перед выходом?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios de "%1"?</source>
            <translation>Сохранить изменения в "%1"?</translation>
        </message>
        <message>
            <source>¿Guardar los cambios del servidor?</source>
            <translation>Сохранить изменения сервера?</translation>
        </message>
        <message>
            <source>¿Guardar una copia en otro lugar?</source>
            <translation>Сохранить копию в другом месте?</translation>
        </message>
        <message>
            <source>¿Hacer push antes de abrir el pull request?</source>
            <translation>Выполнить push перед открытием pull request?</translation>
        </message>
        <message>
            <source>¿Mover «%1» a la papelera?</source>
            <translation>Переместить «%1» в корзину?</translation>
        </message>
        <message>
            <source>¿Pegar %1 de texto?</source>
            <translation>Вставить %1 текста?</translation>
        </message>
        <message>
            <source>¿Pegar un texto de tamaño todavía desconocido?</source>
            <translation>Вставить текст пока неизвестного размера?</translation>
        </message>
        <message>
            <source>¿Preparar todos los cambios y confirmarlos?</source>
            <translation>Подготовить все изменения и зафиксировать их?</translation>
        </message>
        <message>
            <source>¿Quién cambió esta línea? (blame)</source>
            <translation>Кто изменил эту строку? (blame)</translation>
        </message>
        <message>
            <source>¿Reemplazar %1 coincidencias en %2 archivos?</source>
            <translation>Заменить совпадения (%1) в файлах (%2)?</translation>
        </message>
        <message>
            <source>¿Soltar %1 de texto?</source>
            <translation>Перетащить %1 текста?</translation>
        </message>
        <message>
            <source>¿Soltar un texto de tamaño todavía desconocido?</source>
            <translation>Перетащить текст пока неизвестного размера?</translation>
        </message>
        <message>
            <source>¿Usar un árbol de trabajo fuera de la carpeta abierta?</source>
            <translation>Использовать рабочее дерево вне открытой папки?</translation>
        </message>
        <message>
            <source>¿Volver a abrir con %1?</source>
            <translation>Открыть заново с %1?</translation>
        </message>
        <message>
            <source>…y %1 más (la lista completa está en el panel de salida).</source>
            <translation>…и ещё %1 (полный список — в панели вывода).</translation>
        </message>
        <message>
            <source>✓ Sin errores de sintaxis</source>
            <translation>✓ Синтаксических ошибок нет</translation>
        </message>
    </context>
</TS>
