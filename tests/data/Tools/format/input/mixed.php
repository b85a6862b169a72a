<?php $items = ['a','b']; ?>
<html><body>
<div><?php foreach ($items as $i) { ?><span><?= $i ?></span><?php } ?></div>
</body></html>
