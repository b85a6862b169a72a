// Writes the expected outputs of the formatter tests with node and the locked libraries:
//   node tools/js/make-fixtures.js
// For every input in tests/data/Tools/format/input, with the indents tab, two and four spaces,
// and with and without a final line feed: expected/<name>.<tab|2|4>.<lf|nolf>.
// The options are the ones the program passes.
const fs = require('fs');
const path = require('path');
const beautify = require('./node_modules/js-beautify');
const sql = require('./node_modules/sql-formatter');

const root = path.join(__dirname, '../../tests/data/Tools/format');
const indents = {tab: '\t', 2: '  ', 4: '    '};

function style(indent) {
  const tabs = indent === '\t';
  return {size: tabs ? 1 : indent.length, tabs, char: tabs ? '\t' : ' '};
}

function format(name, text, indent) {
  const s = style(indent);
  const ext = path.extname(name).slice(1);
  const end = text.endsWith('\n');
  if (ext === 'html' || ext === 'php') {
    return beautify.html(text, {
      indent_size: s.size, indent_char: s.char, indent_with_tabs: s.tabs, wrap_line_length: 0,
      preserve_newlines: true, max_preserve_newlines: 2, indent_inner_html: false, end_with_newline: end,
      templating: [ext === 'php' ? 'php' : 'auto'], indent_scripts: 'normal', extra_liners: []});
  }
  if (ext === 'css' || ext === 'scss') {
    return beautify.css(text, {
      indent_size: s.size, indent_char: s.char, indent_with_tabs: s.tabs, end_with_newline: end,
      newline_between_rules: true, selector_separator_newline: true});
  }
  if (ext === 'js' || ext === 'ts') {
    return beautify.js(text, {
      indent_size: s.size, indent_char: s.char, indent_with_tabs: s.tabs, preserve_newlines: true,
      max_preserve_newlines: 2, space_in_empty_paren: false, end_with_newline: end,
      brace_style: 'collapse,preserve-inline', e4x: true});
  }
  if (ext === 'sql') {
    // The program keeps the final line feed the library drops.
    const out = sql.format(text, {language: 'mysql', tabWidth: Math.max(s.size, 1), useTabs: s.tabs,
      keywordCase: 'upper', linesBetweenQueries: 1});
    return end && !out.endsWith('\n') ? out + '\n' : out;
  }
  throw new Error('no formatter for ' + name);
}

fs.mkdirSync(path.join(root, 'expected'), {recursive: true});
for (const name of fs.readdirSync(path.join(root, 'input')).sort()) {
  const withLF = fs.readFileSync(path.join(root, 'input', name), 'utf8');
  const texts = {lf: withLF.endsWith('\n') ? withLF : withLF + '\n', nolf: withLF.replace(/\n+$/, '')};
  for (const [indentName, indent] of Object.entries(indents)) {
    for (const [end, text] of Object.entries(texts)) {
      fs.writeFileSync(path.join(root, 'expected', `${name}.${indentName}.${end}`), format(name, text, indent));
    }
  }
}
