const f=(a,b)=>{if(a>b){return a}else{return b}};
class K{constructor(x){this.x=x}get v(){return this.x*2}}
async function g(){const r=await fetch(`/api/${1}`);return r.json()}
