interface P{name:string;age?:number}
function hi(p:P):string{return `hola ${p.name}`}
export const xs:Array<number>=[1,2,3].map(n=>n*2);
