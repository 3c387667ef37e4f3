/** A Save As name with ".pptx" appended unless it ends so already, in any case. */
export function pptxName(name: string): string {
  return name.toLowerCase().endsWith(".pptx") ? name : `${name}.pptx`;
}
