select a.id,b.name from users a left join roles b on a.role=b.id where a.active=1 and b.name like 'adm%' order by a.id desc limit 10;
insert into t(a,b) values (1,'x'),(2,'y');
