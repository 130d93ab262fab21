// Makes one of the pages' scripts small with Debian's terser, run by node at build time with
// NODE_PATH naming Debian's node modules: comments and blanks out, expressions folded, local
// names shortened. Names at the top of a script, properties and the quotes of strings stay as
// they are, as the page's other scripts, the program and the tests read them.
// Usage: node minify_script.js INPUT OUTPUT (which may be INPUT).
'use strict';
const fs = require('fs');
const {minify} = require('terser');

const [input, output] = process.argv.slice(2);
if (!input || !output) {
  console.error('usage: node minify_script.js INPUT OUTPUT');
  process.exit(2);
}
minify(fs.readFileSync(input, 'utf8'), {ecma: 2020, compress: true, mangle: true, format: {quote_style: 3}}).then(
  (result) => fs.writeFileSync(output, result.code + '\n'),
  (error) => {
    console.error(`${input}: ${error.message}`);
    process.exit(1);
  });
