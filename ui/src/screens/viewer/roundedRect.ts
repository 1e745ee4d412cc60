export interface CornerRadii {
  topLeft: number;
  topRight: number;
  bottomRight: number;
  bottomLeft: number;
}

export function uniformRadii(radius: number): CornerRadii {
  return { topLeft: radius, topRight: radius, bottomRight: radius, bottomLeft: radius };
}

// Drawn with arcTo rather than roundRect so that older web views without roundRect draw the same.
export function roundedRectPath(
  ctx: CanvasRenderingContext2D,
  x: number,
  y: number,
  width: number,
  height: number,
  radii: CornerRadii,
): void {
  ctx.beginPath();
  ctx.moveTo(x + radii.topLeft, y);
  ctx.lineTo(x + width - radii.topRight, y);
  ctx.arcTo(x + width, y, x + width, y + radii.topRight, radii.topRight);
  ctx.lineTo(x + width, y + height - radii.bottomRight);
  ctx.arcTo(x + width, y + height, x + width - radii.bottomRight, y + height, radii.bottomRight);
  ctx.lineTo(x + radii.bottomLeft, y + height);
  ctx.arcTo(x, y + height, x, y + height - radii.bottomLeft, radii.bottomLeft);
  ctx.lineTo(x, y + radii.topLeft);
  ctx.arcTo(x, y, x + radii.topLeft, y, radii.topLeft);
  ctx.closePath();
}

export function fillRoundedRect(
  ctx: CanvasRenderingContext2D,
  x: number,
  y: number,
  width: number,
  height: number,
  radii: CornerRadii,
  color: string,
): void {
  roundedRectPath(ctx, x, y, width, height, radii);
  ctx.fillStyle = color;
  ctx.fill();
}
