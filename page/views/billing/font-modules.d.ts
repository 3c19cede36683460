// The bundler turns a "?inline" import into a data URL text of the file.
declare module '*.ttf?inline' {
  const dataUrl: string;
  export default dataUrl;
}
